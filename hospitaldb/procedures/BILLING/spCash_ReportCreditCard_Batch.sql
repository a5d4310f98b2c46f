-- parameters: @Batch varchar(10)
-- The batch of that code.
SELECT Batch, ReportDate FROM BILLING.tbCashCardBatch WHERE Batch = @Batch;
