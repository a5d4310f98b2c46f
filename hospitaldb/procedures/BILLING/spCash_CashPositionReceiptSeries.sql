-- parameters: @ReportDate datetime
-- The receipts of a collection date: their series of OR numbers ("first - last") and the cash the date took in
-- less the cash it gave back, from the money of the date (vwCashCollection). A temporary receipt counts in the
-- cash, never in the series (posted as an OR it counts as that OR). No row when the date has no money.
SELECT s.ReceiptSeries, s.ReceiptAmount
  FROM (SELECT min(CASE WHEN c.Receipts = 1 AND c.RefNum NOT LIKE 'PR%' THEN c.RefNum END) || ' - ' ||
                   max(CASE WHEN c.Receipts = 1 AND c.RefNum NOT LIKE 'PR%' THEN c.RefNum END) AS ReceiptSeries,
               round(sum(c.Cash), 4) AS ReceiptAmount, count(*) AS Entries
          FROM BILLING.vwCashCollection c
         WHERE c.CollectionDate >= date(@ReportDate) AND c.CollectionDate < date(@ReportDate, '+1 day')) s
 WHERE s.Entries > 0;
