-- parameters: @ReportDate datetime
-- Works out the receipts used in the month of @ReportDate (the OR numbers whose money counts, "first - last", from
-- vwCashCollection; a temporary receipt posted as an OR counts as that OR) and leaves them for
-- spCash_GetReceipts; a month without receipts leaves none.
DELETE FROM BILLING.tbCashMonthlyReceipts;
INSERT INTO BILLING.tbCashMonthlyReceipts (ReportMonth, Receipts)
SELECT @ReportDate, s.Receipts
  FROM (SELECT min(CASE WHEN c.RefNum NOT LIKE 'PR%' THEN c.RefNum END) || ' - ' ||
                   max(CASE WHEN c.RefNum NOT LIKE 'PR%' THEN c.RefNum END) AS Receipts, count(*) AS Used
          FROM BILLING.vwCashCollection c
         WHERE c.Receipts = 1
           AND c.CollectionDate >= date(@ReportDate, 'start of month')
           AND c.CollectionDate < date(@ReportDate, 'start of month', '+1 month')) s
 WHERE s.Used > 0;
