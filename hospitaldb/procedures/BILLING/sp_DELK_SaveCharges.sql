-- parameters: @ChargeType varchar(1), @IDNum varchar(15), @HospNum varchar(15), @RefNum varchar(20), @RevenueID varchar(10), @ItemID varchar(20), @Quantity int, @Amount money, @UserID varchar(10), @Remarks varchar(50), @DrCr varchar(1), @Reference varchar(20)
-- Posts one charge row to the payee's account, dated now.
INSERT INTO BILLING.tbDelkCharges (ChargeType, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID,
    Remarks, DrCr, Reference, TransDate)
VALUES (@ChargeType, @IDNum, @HospNum, @RefNum, @RevenueID, @ItemID, @Quantity, @Amount, @UserID,
    @Remarks, @DrCr, @Reference, getdate());
