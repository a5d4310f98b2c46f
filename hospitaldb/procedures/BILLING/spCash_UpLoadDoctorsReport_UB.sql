-- parameters: @StartDate datetime, @EndDate datetime, @Encoder varchar(10), @TaxType varchar(1), @Year varchar(4), @Month varchar(2), @Batch varchar(4)
-- Loads the doctors' report of a period into the bank table under the batch key (year, month and batch joined as
-- given), for the receipts of the encoder (empty: every encoder). A doctor's fee line (revenue code MD, neither a
-- reversal row nor a refund's own row) is paid once and never what went back of it to the patient (its give-backs,
-- vwDoctorsFeeGivenBack):
-- 1. A fee line of a receipt of the period that no batch has paid yet is paid at what was collected, with the tax
--    withheld on it for tax type W, none for O or when the line is marked to exclude it (WTaxYN of its line in the
--    daily tables, as sp_Search_OR reads it). A line that went back whole before (a cancelled receipt, a line
--    adjusted, credited or refunded in full) is left out; one that went back in part gets its deductions below in
--    the same batch, so that it nets to what is left.
-- 2. Every give-back of a paid line that no batch has deducted yet is deducted, with its share of what the line's
--    rows withhold, never beyond what the bank table still pays for the line: those of the lines this batch pays, and
--    those of any line some batch paid, given back since the last upload for the same receipts
--    (tbDoctorsReportUBUpload: the items, memo lines and payment rows written after the last ones it saw, the
--    receipts cancelled since it ran), whatever period this one covers.
-- The upload is recorded for the next one; an overwrite (the batch's rows deleted by the caller) replaces the
-- batch's record, and reads from the upload before it.
-- The recordset is one row: the fee lines paid, the deductions made and the fee lines of the period left out for
-- having been paid by another batch (AlreadyUploaded).
-- The period's receipts are read by their date and each one's fee lines by the receipt (ixCashTransFeeRefNum); what
-- gave a fee back since the last upload by the tables' keys and the cancellations by their time; a line's
-- give-backs by the line.
DECLARE @Key varchar(10) = @Year || @Month || @Batch;
DECLARE @Before datetime = dateadd('day', 1, @EndDate);
DECLARE @Since int = (SELECT max(u.UploadID) FROM BILLING.tbDoctorsReportUBUpload u
                       WHERE u.Batch <> @Key AND (COALESCE(u.Encoder, '') = '' OR u.Encoder = @Encoder));
DECLARE @FromTransID int =
    COALESCE((SELECT LastTransID FROM BILLING.tbDoctorsReportUBUpload WHERE UploadID = @Since), 0);
DECLARE @FromLineID int = COALESCE((SELECT LastLineID FROM BILLING.tbDoctorsReportUBUpload WHERE UploadID = @Since), 0);
DECLARE @FromPaymentID int =
    COALESCE((SELECT LastPaymentID FROM BILLING.tbDoctorsReportUBUpload WHERE UploadID = @Since), 0);
DECLARE @FromCancel datetime =
    COALESCE((SELECT UploadDate FROM BILLING.tbDoctorsReportUBUpload WHERE UploadID = @Since), '01/01/1900');
DELETE FROM BILLING.tbDoctorsReportUBUpload WHERE Batch = @Key;
INSERT INTO BILLING.tbDoctorsReportUBUpload (UploadID, Batch, Encoder, UploadDate, LastTransID, LastLineID,
                                             LastPaymentID)
VALUES ((SELECT COALESCE(max(UploadID), 0) + 1 FROM BILLING.tbDoctorsReportUBUpload), @Key, @Encoder, getdate(),
        COALESCE((SELECT max(TransID) FROM BILLING.tbCashTrans), 0),
        COALESCE((SELECT max(LineID) FROM BILLING.tbCashCreditMemo), 0),
        COALESCE((SELECT max(PaymentID) FROM BILLING.tbCashPaymentDiscount), 0));
DECLARE @AlreadyUploaded int =
    (SELECT count(*)
       FROM BILLING.tbCashORMaster o
      CROSS JOIN BILLING.tbCashTrans t
      WHERE o.TransDate >= @StartDate AND o.TransDate < @Before AND (@Encoder = '' OR o.UserID = @Encoder)
        AND t.RefNum = o.RefNum AND t.RevenueID = 'MD'
        AND COALESCE(t.IsReversal, 0) = 0 AND t.Amount > 0 AND COALESCE(t.Quantity, 0) >= 0
        AND EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB u WHERE u.TransID = t.TransID AND u.GivenBackBy = ''));
INSERT INTO BILLING.tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, DoctorName, BankAccount, RefNum,
                                       TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType, EmployeeID,
                                       UploadDate)
SELECT @Key, f.TransID, '', f.ItemID,
       COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') ||
           CASE WHEN COALESCE(d.MiddleName, '') = '' THEN '' ELSE ' ' || substr(d.MiddleName, 1, 1) || '.' END,
       COALESCE(d.BankAccount, ''), f.RefNum, f.ReceiptDate, f.PaymentFrom, f.Fee, f.Tax, f.Fee - f.Tax, @TaxType,
       f.UserID, getdate()
  FROM (SELECT t.TransID, t.ItemID, o.RefNum, o.TransDate AS ReceiptDate, o.PaymentFrom, o.UserID,
               COALESCE(t.NetAmount, t.Amount) AS Fee,
               CASE WHEN @TaxType = 'W' AND COALESCE(t.WTax, '') <> ''
                         AND NOT EXISTS (SELECT 1 FROM BILLING.tbBillDailyBill b
                                          WHERE b.RefNum = o.RefNum AND +b.IDNum = o.IDNum AND b.ItemID = t.ItemID
                                            AND b.WTaxYN = 1)
                         AND NOT EXISTS (SELECT 1 FROM BILLING.tbBillOPDailyOut b
                                          WHERE b.RefNum = o.RefNum AND +b.IDNum = o.IDNum AND b.ItemID = t.ItemID
                                            AND b.WTaxYN = 1)
                    THEN min(CAST(t.WTax AS REAL), COALESCE(t.NetAmount, t.Amount)) ELSE 0 END AS Tax,
               COALESCE((SELECT sum(g.Amount) FROM BILLING.vwDoctorsFeeGivenBack g WHERE g.TransID = t.TransID), 0)
                   AS GivenBack
          FROM BILLING.tbCashORMaster o
         CROSS JOIN BILLING.tbCashTrans t
         WHERE o.TransDate >= @StartDate AND o.TransDate < @Before AND (@Encoder = '' OR o.UserID = @Encoder)
           AND t.RefNum = o.RefNum AND t.RevenueID = 'MD'
           AND COALESCE(t.IsReversal, 0) = 0 AND t.Amount > 0 AND COALESCE(t.Quantity, 0) >= 0
           AND NOT EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB u
                            WHERE u.TransID = t.TransID AND u.GivenBackBy = '')) f
  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = f.ItemID
 WHERE f.GivenBack < f.Fee - 0.004;
-- The give-backs to deduct: every one of the lines this batch paid, and of the paid lines given back since the last
-- upload.
INSERT INTO BILLING.tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, DoctorName, BankAccount, RefNum,
                                       TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType, EmployeeID,
                                       UploadDate)
WITH touched AS (
    SELECT u.TransID FROM BILLING.tbDoctorsReportUB u WHERE u.Batch = @Key AND u.GivenBackBy = ''
    -- Reversal rows, and a cash payor's item refunds, written since.
    UNION
    SELECT r.ReversedID
      FROM BILLING.tbCashTrans r
     WHERE (r.IsReversal = 1 OR r.Quantity < 0) AND r.TransID > @FromTransID AND r.IsReversal = 1
       AND r.ReversedID IS NOT NULL
    UNION
    SELECT t.TransID
      FROM BILLING.tbCashTrans x
      JOIN BILLING.tbCashTrans t ON t.RefNum = x.RefNum AND t.RevenueID = 'MD' AND t.ItemID = x.ItemID
     WHERE (x.IsReversal = 1 OR x.Quantity < 0) AND x.TransID > @FromTransID AND COALESCE(x.IsReversal, 0) = 0
       AND x.RevenueID = 'MD'
    -- Credit memo lines and refund payment rows written since.
    UNION
    SELECT t.TransID
      FROM BILLING.tbCashCreditMemo c
      JOIN BILLING.tbCashTrans t ON t.RefNum = c.ORNumber AND t.RevenueID = 'MD' AND t.ItemID = c.ItemID
     WHERE c.LineID > @FromLineID AND c.RevenueID = 'MD'
    UNION
    SELECT t.TransID
      FROM BILLING.tbCashPaymentDiscount p
      JOIN BILLING.tbCashTrans t ON t.RefNum = replace(p.RefNum, 'AS', 'OR') AND t.RevenueID = 'MD'
                                AND t.ItemID = p.ItemID
     WHERE p.Quantity < 0 AND p.PaymentID > @FromPaymentID AND p.TransCode = 'MD'
    -- Receipts cancelled (or adjusted and moved aside) since.
    UNION
    SELECT t.TransID
      FROM BILLING.tbCashORMaster o
      JOIN BILLING.tbCashTrans t ON t.RefNum = o.RefNum AND t.RevenueID = 'MD'
     WHERE o.CancelDate >= @FromCancel AND o.Status = 'C'
),
due AS (
    -- Each give-back not yet deducted of a line the bank table pays, of the encoder's receipts, with what the
    -- table still pays and withholds for the line, and what the line's give-backs up to this one come to.
    SELECT b.TransID, b.GivenBackBy, pay.DoctorID, pay.DoctorName, pay.BankAccount, pay.RefNum, pay.TransDate,
           pay.PatientName, pay.TaxType, pay.EmployeeID,
           (SELECT sum(a.Amount) FROM BILLING.tbDoctorsReportUB a WHERE a.TransID = b.TransID) AS Paid,
           COALESCE((SELECT sum(a.WithheldTax) FROM BILLING.tbDoctorsReportUB a WHERE a.TransID = b.TransID), 0)
               AS Withheld,
           sum(b.Amount) OVER (PARTITION BY b.TransID ORDER BY b.Day, b.GivenBackBy
                               ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS UpTo,
           b.Amount
      FROM touched l
      JOIN BILLING.tbDoctorsReportUB pay ON pay.TransID = l.TransID AND pay.GivenBackBy = ''
      JOIN BILLING.vwDoctorsFeeGivenBack b ON b.TransID = l.TransID
     WHERE b.Amount > 0 AND (@Encoder = '' OR pay.EmployeeID = @Encoder)
       AND NOT EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB k
                        WHERE k.TransID = b.TransID AND k.GivenBackBy = b.GivenBackBy)
),
taken AS (
    -- What the line's give-backs take of what is paid, before this one and with it, never beyond it.
    SELECT d.*, round(max(0, min(d.Paid, d.UpTo - d.Amount)), 2) AS TakenBefore,
           round(max(0, min(d.Paid, d.UpTo)), 2) AS TakenAfter
      FROM due d
     WHERE d.Paid > 0
),
deducted AS (
    SELECT t.*, t.TakenAfter - t.TakenBefore AS Deduction,
           round(t.Withheld * t.TakenAfter / t.Paid, 2) - round(t.Withheld * t.TakenBefore / t.Paid, 2) AS Tax
      FROM taken t
)
SELECT @Key, d.TransID, d.GivenBackBy, d.DoctorID, d.DoctorName, d.BankAccount, d.RefNum, d.TransDate,
       d.PatientName, -d.Deduction, -d.Tax, -(d.Deduction - d.Tax), d.TaxType, d.EmployeeID, getdate()
  FROM deducted d
 WHERE d.Deduction > 0.004;
SELECT (SELECT count(*) FROM BILLING.tbDoctorsReportUB WHERE Batch = @Key AND GivenBackBy = '') AS Paid,
       (SELECT count(*) FROM BILLING.tbDoctorsReportUB WHERE Batch = @Key AND GivenBackBy <> '') AS Deducted,
       @AlreadyUploaded AS AlreadyUploaded;
