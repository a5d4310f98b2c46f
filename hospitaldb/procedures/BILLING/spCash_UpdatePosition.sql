-- parameters: @ReportDate datetime, @Balance money, @ReceiptSeries varchar(100), @ReceiptAmount money
-- , @ReceiptNotes varchar(2000), @CheckSeries varchar(200), @CheckAmount money, @Notes varchar(2000), @NetCash money
-- Stores the position of a date, replacing the one saved for it before.
DELETE FROM BILLING.tbCashPosition WHERE date(ReportDate) = date(@ReportDate);
INSERT INTO BILLING.tbCashPosition (ReportDate, Balance, ReceiptSeries, ReceiptAmount, ReceiptNotes, CheckSeries,
       CheckAmount, Notes, NetCash, SaveDate)
VALUES (@ReportDate, @Balance, @ReceiptSeries, @ReceiptAmount, @ReceiptNotes, @CheckSeries, @CheckAmount, @Notes,
       @NetCash, getdate());
