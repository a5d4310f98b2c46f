-- parameters: @ReportDate datetime
-- The balance forwarded to a date: the net cash of the last position saved before it (NULL when there is none);
-- with the receipts of the date's own saved position (NULL when the date has none saved). Always one row.
SELECT (SELECT p.NetCash FROM BILLING.tbCashPosition p
         WHERE date(p.ReportDate) < date(@ReportDate) ORDER BY p.ReportDate DESC LIMIT 1) AS Balance,
       (SELECT p.ReceiptSeries FROM BILLING.tbCashPosition p WHERE date(p.ReportDate) = date(@ReportDate))
           AS ReceiptSeries,
       (SELECT p.ReceiptAmount FROM BILLING.tbCashPosition p WHERE date(p.ReportDate) = date(@ReportDate))
           AS ReceiptAmount;
