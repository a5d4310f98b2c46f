-- parameters: @ReportDate datetime
-- Works out the receipts used in the month of @ReportDate (its receipts not cancelled, "first - last") and leaves
-- them for spCash_GetReceipts; a month without receipts leaves none.
DELETE FROM BILLING.tbCashMonthlyReceipts;
INSERT INTO BILLING.tbCashMonthlyReceipts (ReportMonth, Receipts)
SELECT @ReportDate, s.Receipts
  FROM (SELECT min(o.RefNum) || ' - ' || max(o.RefNum) AS Receipts, count(*) AS Used
          FROM BILLING.tbCashORMaster o
         WHERE ifnull(o.Status, '') <> 'C'
           AND strftime('%Y-%m', coalesce(o.CutOffDate, o.TransDate)) = strftime('%Y-%m', @ReportDate)) s
 WHERE s.Used > 0;
