-- parameters: @DepartmentID varchar(10), @DiscountCode varchar(10), @RefNum varchar(20), @Discount money
-- , @ItemID varchar(20), @Reference varchar(20)
-- Stores the discount of one item of a discounted assessed line.
INSERT INTO BILLING.tbCashDiscountDetails (DepartmentID, DiscountCode, RefNum, Discount, ItemID, Reference, TransDate)
VALUES (@DepartmentID, @DiscountCode, @RefNum, @Discount, @ItemID, @Reference, getdate());
