-- parameters: @RevenueID varchar(10), @RefNum varchar(20), @PaymentFrom varchar(100), @Amount money
-- , @Quantity float, @UserID varchar(10), @ItemID varchar(20), @DepartmentID varchar(10), @RequestDocID varchar(10)
-- , @AssessID varchar(20), @Hospnum varchar(10), @DiscountType varchar(10), @NetAmount money
-- Stores the communication row of one posted item of a receipt; its discount code is the receipt's DiscountType.
INSERT INTO BILLING.tbCashCommunication (RefNum, DiscountType, RevenueID, PaymentFrom, Amount, Quantity, UserID,
       ItemID, DepartmentID, RequestDocID, AssessID, Hospnum, NetAmount)
VALUES (@RefNum, @DiscountType, @RevenueID, @PaymentFrom, @Amount, @Quantity, @UserID, @ItemID, @DepartmentID,
       @RequestDocID, @AssessID, @Hospnum, @NetAmount);
