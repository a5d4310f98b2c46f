-- parameters: @ReportDate datetime
-- The receipts of a collection date not cancelled: their series ("first - last") and the cash they took in. No row
-- when the date has none.
SELECT s.ReceiptSeries, s.ReceiptAmount
  FROM (SELECT min(o.RefNum) || ' - ' || max(o.RefNum) AS ReceiptSeries,
               sum(ifnull(o.CashAmount, 0)) AS ReceiptAmount, count(*) AS Receipts
          FROM BILLING.tbCashORMaster o
         WHERE ifnull(o.Status, '') <> 'C'
           AND date(coalesce(o.CutOffDate, o.TransDate)) = date(@ReportDate)) s
 WHERE s.Receipts > 0;
