-- parameters: @UserID varchar(10), @LineNum smallint, @AccountCode varchar(20), @Description varchar(200)
-- , @Quantity float, @Amount money, @RefNum varchar(20), @AmountInWords varchar(300), @CashMode varchar(1)
-- , @CheckMode varchar(1), @CardMode varchar(1), @ChargeSlip varchar(20), @Discount money, @Reserved int
-- , @ManualDiscount money, @CashPrice money, @DiscPercent money, @LoyaltyAmount float, @LoyaltyAmountDr float
-- , @DiscountHolderID varchar(50)
-- Adds one row of the receipt print buffer.
INSERT INTO BILLING.tbCashDumpOR (userid, LineNum, AccountCode, Description, Quantity, Amount, RefNum, AmountInWords,
       CashMode, CheckMode, CardMode, ChargeSlip, Discount, ManualDiscount, CashPrice, DiscPercent, LoyaltyAmount,
       LoyaltyAmountDr, DiscountHolderID)
VALUES (@UserID, @LineNum, @AccountCode, @Description, @Quantity, @Amount, @RefNum, @AmountInWords,
       @CashMode, @CheckMode, @CardMode, @ChargeSlip, @Discount, @ManualDiscount, @CashPrice, @DiscPercent,
       @LoyaltyAmount, @LoyaltyAmountDr, @DiscountHolderID);
