-- parameters:
-- The receipts used in the month last worked out by spCash_ReportTotalMonthlyCollection_Receipts. No row when
-- that month had none.
SELECT r.Receipts FROM BILLING.tbCashMonthlyReceipts r;
