-- parameters: @RefNum varchar(20), @Reference varchar(20), @TransCode varchar(10), @ItemID varchar(20), @Amount money
-- , @DiscCode varchar(10), @DiscPercent smallint, @DiscAmount money, @NetAmount money, @AccountCode varchar(20)
-- , @PrincipalOR varchar(20), @UserID varchar(10), @Particulars varchar(500), @MSS varchar(100), @DrCr varchar(5)
-- , @GroupCode varchar(10), @FromCharge varchar(5), @IDNum varchar(15), @SourceID varchar(10)
-- , @CardDiscountAmount money, @CardDiscountBase money, @CardDiscount money
-- Stores one line record of a receipt; the loyalty shares stay empty until the save writes them.
INSERT INTO BILLING.tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent, DiscAmount,
       NetAmount, AccountCode, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID,
       CardDiscountAmount, CardDiscountBase, CardDiscount, TransDate)
VALUES (@RefNum, @Reference, @TransCode, @ItemID, @Amount, @DiscCode, @DiscPercent, @DiscAmount,
       @NetAmount, @AccountCode, @PrincipalOR, @UserID, @Particulars, @MSS, @DrCr, @GroupCode, @FromCharge, @IDNum,
       @SourceID, @CardDiscountAmount, @CardDiscountBase, @CardDiscount, getdate());
