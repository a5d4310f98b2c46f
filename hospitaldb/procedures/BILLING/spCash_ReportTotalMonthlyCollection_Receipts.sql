-- parameters: @ReportDate datetime
-- Works out the receipts used in the month of @ReportDate (its OR numbers not cancelled, "first - last"; a
-- temporary receipt posted as an OR counts as that OR) and leaves them for spCash_GetReceipts; a month without
-- receipts leaves none.
DELETE FROM BILLING.tbCashMonthlyReceipts;
INSERT INTO BILLING.tbCashMonthlyReceipts (ReportMonth, Receipts)
SELECT @ReportDate, s.Receipts
  FROM (SELECT min(CASE WHEN o.RefNum NOT LIKE 'PR%' THEN o.RefNum END) || ' - ' ||
                   max(CASE WHEN o.RefNum NOT LIKE 'PR%' THEN o.RefNum END) AS Receipts, count(*) AS Used
          FROM BILLING.tbCashORMaster o
         WHERE ifnull(o.Status, '') NOT IN ('C', 'P')
           AND strftime('%Y-%m', coalesce(o.CutOffDate, o.TransDate)) = strftime('%Y-%m', @ReportDate)) s
 WHERE s.Used > 0;
