-- parameters: @ReportDate datetime, @DoctorID varchar(10), @DoctorName varchar(100), @LastName varchar(50), @FirstName varchar(50), @BankAccount varchar(30), @Amount money, @StartDate datetime, @EndDate datetime
-- Records a doctor's line of the bank copy, in place of the line of the same report date, doctor and period.
DELETE FROM BILLING.tbCashDoctorRefundBank
 WHERE ReportDate = @ReportDate AND DoctorID = @DoctorID AND StartDate = @StartDate AND EndDate = @EndDate;
INSERT INTO BILLING.tbCashDoctorRefundBank (ReportDate, DoctorID, DoctorName, LastName, FirstName, BankAccount,
    Amount, StartDate, EndDate)
VALUES (@ReportDate, @DoctorID, @DoctorName, @LastName, @FirstName, @BankAccount, @Amount, @StartDate, @EndDate);
