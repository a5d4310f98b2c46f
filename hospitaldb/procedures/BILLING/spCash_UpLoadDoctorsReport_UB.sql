-- parameters: @StartDate datetime, @EndDate datetime, @Encoder varchar(10), @TaxType varchar(1), @Year varchar(4), @Month varchar(2), @Batch varchar(4)
-- Loads the doctors' report of a period into the bank table: one row per doctor's fee line (revenue code MD) of
-- a receipt that is not cancelled, of the encoder (empty: every encoder), under the batch key (year, month and
-- batch joined as given). Tax type W deducts the tax withheld on the line; O loads the fees whole.
-- The period's receipts are read by their date and each one's lines by the receipt (the + keeps the revenue code,
-- of every fee line the hospital ever took, from being the key read).
INSERT INTO BILLING.tbDoctorsReportUB (Batch, DoctorID, DoctorName, BankAccount, RefNum, TransDate, PatientName,
                                       Amount, WithheldTax, NetAmount, TaxType, EmployeeID, UploadDate)
SELECT @Year || @Month || @Batch, t.ItemID,
       COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') ||
           CASE WHEN COALESCE(d.MiddleName, '') = '' THEN '' ELSE ' ' || substr(d.MiddleName, 1, 1) || '.' END,
       COALESCE(d.BankAccount, ''), o.RefNum, o.TransDate, o.PaymentFrom, t.Amount,
       CASE WHEN @TaxType = 'W' AND COALESCE(t.WTax, '') <> '' THEN CAST(t.WTax AS REAL) ELSE 0 END,
       t.Amount - CASE WHEN @TaxType = 'W' AND COALESCE(t.WTax, '') <> '' THEN CAST(t.WTax AS REAL) ELSE 0 END,
       @TaxType, o.UserID, getdate()
  FROM BILLING.tbCashTrans t
  JOIN BILLING.tbCashORMaster o ON o.RefNum = t.RefNum
  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = t.ItemID
 WHERE +t.RevenueID = 'MD' AND COALESCE(o.Status, '') <> 'C'
   AND o.TransDate >= @StartDate AND o.TransDate < dateadd('day', 1, @EndDate)
   AND (@Encoder = '' OR o.UserID = @Encoder);
