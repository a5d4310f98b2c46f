-- parameters: @ChargeType varchar(1), @IDNum varchar(15), @HospNum varchar(15), @RefNum varchar(20), @RevenueID varchar(10), @ItemID varchar(20), @Quantity int, @Amount money, @UserID varchar(10), @Remarks varchar(50), @DrCr varchar(1), @Reference varchar(20), @DiscountRef varchar(20)
-- Posts one discount charge to the patient's account, dated now: the control number as RefNum, the discount
-- type as RevenueID.
INSERT INTO BILLING.tbDelkCharges (ChargeType, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID,
    Remarks, DrCr, Reference, DiscountRef, TransDate)
VALUES (@ChargeType, @IDNum, @HospNum, @RefNum, @RevenueID, @ItemID, @Quantity, @Amount, @UserID,
    @Remarks, @DrCr, @Reference, @DiscountRef, getdate());
