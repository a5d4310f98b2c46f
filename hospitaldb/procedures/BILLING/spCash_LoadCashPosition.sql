-- parameters: @ReportDate datetime
-- The position saved for a date: its notes and cheques. No row when none was saved.
SELECT p.ReceiptNotes, p.CheckSeries, p.CheckAmount, p.Notes
  FROM BILLING.tbCashPosition p
 WHERE date(p.ReportDate) = date(@ReportDate);
