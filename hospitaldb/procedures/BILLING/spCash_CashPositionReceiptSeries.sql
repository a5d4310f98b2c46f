-- parameters: @ReportDate datetime
-- The receipts of a collection date not cancelled: their series of OR numbers ("first - last") and the cash they
-- took in. A temporary receipt posted as an OR (status "P") counts as that OR only. No row when the date has none.
SELECT s.ReceiptSeries, s.ReceiptAmount
  FROM (SELECT min(CASE WHEN o.RefNum NOT LIKE 'PR%' THEN o.RefNum END) || ' - ' ||
                   max(CASE WHEN o.RefNum NOT LIKE 'PR%' THEN o.RefNum END) AS ReceiptSeries,
               sum(ifnull(o.CashAmount, 0)) AS ReceiptAmount, count(*) AS Receipts
          FROM BILLING.tbCashORMaster o
         WHERE ifnull(o.Status, '') NOT IN ('C', 'P')
           AND date(coalesce(o.CutOffDate, o.TransDate)) = date(@ReportDate)) s
 WHERE s.Receipts > 0;
