-- parameters: @ReportDate datetime, @UserID varchar(10), @Shift varchar(10)
-- The register saved under the report date, collector and shift; no row when none is on file.
SELECT * FROM BILLING.tbCashRegister
 WHERE date(ReportDate) = date(@ReportDate) AND UserID = @UserID AND Shift = @Shift;
