-- parameters: @ReportDate datetime
-- Hands the cash receipts of a day to accounting's cash receipts book. The stand-in records the run.
INSERT INTO BILLING.tbNorvaneAcctgCashReceiptsRun (ReportDate, RunDate) VALUES (@ReportDate, getdate());
