-- parameters: @IDNum varchar(15), @DiscountType varchar(10), @Department varchar(20), @DiscAmount money, @GrossAmount money, @ControlNum varchar(20), @PHIC money, @RevenueID varchar(10), @Value9 varchar(50), @Value10 varchar(50)
-- Records one discount's details, dated now.
INSERT INTO BILLING.tbBillDiscountDetails (IDNum, DiscountType, Department, DiscAmount, GrossAmount, ControlNum,
    PHIC, RevenueID, Value9, Value10, TransDate)
VALUES (@IDNum, @DiscountType, @Department, @DiscAmount, @GrossAmount, @ControlNum, @PHIC, @RevenueID, @Value9,
    @Value10, getdate());
