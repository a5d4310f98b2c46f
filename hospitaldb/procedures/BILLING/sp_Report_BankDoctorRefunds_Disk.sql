-- parameters: @ReportDate datetime
-- Prepares the bank's data of the day's lines: each account number as the bank reads it, digits only.
UPDATE BILLING.tbCashDoctorRefundBank
   SET AccountNo = replace(replace(COALESCE(BankAccount, ''), '-', ''), ' ', '')
 WHERE ReportDate = @ReportDate;
