-- parameters:
-- Closes a new card batch: records it (the next batch number) with the moment as its report date, which becomes
-- the options' last card-report date.
INSERT INTO BILLING.tbCashCardBatch (Batch, ReportDate)
SELECT CAST(ifnull(max(CAST(Batch AS integer)), 0) + 1 AS text), getdate() FROM BILLING.tbCashCardBatch;
UPDATE BILLING.tbCashOptions SET CardReportDate = (SELECT max(ReportDate) FROM BILLING.tbCashCardBatch);
