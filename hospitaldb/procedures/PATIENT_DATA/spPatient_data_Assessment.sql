-- parameters: @RefNum varchar(20), @PatientName varchar(100), @ItemID varchar(20), @RevenueID varchar(10)
-- , @Quantity float, @Amount money, @DepartmentID varchar(10), @UserID varchar(10), @IDNum varchar(10)
-- , @HospNum varchar(10), @Value11 varchar(20), @Value12 varchar(20)
-- Makes one cash-assessment item of a registered cash payer under the receipt (BILLING..tbCashAssessment, RefNum
-- the receipt number) with a fresh AssessID, the next whole number after the highest on file (AssessNumber, the
-- AssessID as a whole number, whose index gives the highest at once).
INSERT INTO BILLING.tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity,
       Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES (@RefNum,
       (SELECT CAST(ifnull(max(AssessNumber), 0) + 1 AS TEXT) FROM BILLING.tbCashAssessment),
       @IDNum, @HospNum, @PatientName, @RevenueID, @ItemID, @Quantity, @Amount, 0, '', getdate(), '', NULL);
