-- parameters: @IDNum varchar(15), @PatientName varchar(100), @Amount money, @ORNumber varchar(20), @Status int
-- , @PaymentType varchar(50), @UserID varchar(10)
-- Adds a request for an advance deposit, dated now, under the next request number (one above the highest
-- number on file: RequestNumber, the request number as a whole number, whose index gives the highest at once).
INSERT INTO BILLING.tbCashAdvanceDeposit (IDNum, PatientName, Amount, ORNumber, TransDate, PaymentType, RequestNum,
       Status, RequestStatus, UserID)
VALUES (@IDNum, @PatientName, @Amount, @ORNumber, getdate(), @PaymentType,
       (SELECT CAST(ifnull(max(RequestNumber), 0) + 1 AS text) FROM BILLING.tbCashAdvanceDeposit),
       @Status, NULL, @UserID);
