-- parameters: @ReportDate datetime, @UserID varchar(10), @Shift varchar(10), @PrintedAmt money, @ManualAmt money
-- , @PrintedReceipt varchar(50), @ManualReceipt varchar(50), @CashAmt money, @ChecksAmt money, @CardAmt money
-- , @BankAmt money, @Dollar money, @DollarRate money, @BankOtherA varchar(50), @BankOtherAmtA money
-- , @BankOtherB varchar(50), @BankOtherAmtB money, @BankOtherC varchar(50), @BankOtherAmtC money
-- , @UndepositedAmt money, @Remarks varchar(150), @CashOnHand money, @Replenishment money, @Unreplenished money
-- , @Unliquidated money, @UserCode varchar(10)
-- Stores the register under its report date, collector and shift, replacing the one saved there before.
DELETE FROM BILLING.tbCashRegister
 WHERE date(ReportDate) = date(@ReportDate) AND UserID = @UserID AND Shift = @Shift;
INSERT INTO BILLING.tbCashRegister (ReportDate, UserID, Shift, PrintedAmt, ManualAmt, PrintedReceipt, ManualReceipt,
       CashAmt, ChecksAmt, CardAmt, BankAmt, Dollar, DollarRate, BankOtherA, BankOtherAmtA, BankOtherB, BankOtherAmtB,
       BankOtherC, BankOtherAmtC, UndepositedAmt, Remarks, CashOnHand, Replenishment, Unreplenished, Unliquidated,
       UserCode, SaveDate)
VALUES (@ReportDate, @UserID, @Shift, @PrintedAmt, @ManualAmt, @PrintedReceipt, @ManualReceipt, @CashAmt, @ChecksAmt,
       @CardAmt, @BankAmt, @Dollar, @DollarRate, @BankOtherA, @BankOtherAmtA, @BankOtherB, @BankOtherAmtB, @BankOtherC,
       @BankOtherAmtC, @UndepositedAmt, @Remarks, @CashOnHand, @Replenishment, @Unreplenished, @Unliquidated, @UserCode,
       getdate());
