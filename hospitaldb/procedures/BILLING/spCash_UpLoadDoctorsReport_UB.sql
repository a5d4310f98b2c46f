-- parameters: @StartDate datetime, @EndDate datetime, @Encoder varchar(10), @TaxType varchar(1), @Year varchar(4), @Month varchar(2), @Batch varchar(4)
-- Loads the doctors' report of a period into the bank table under the batch key (year, month and batch joined as
-- given), for the receipts of the encoder (empty: every encoder). A doctor's fee line (revenue code MD, neither a
-- reversal row nor a refund's own row) is paid once and never what went back of it to the patient:
-- 1. A fee line of a receipt of the period that no batch has paid yet is paid at what was collected, with the tax
--    withheld on it for tax type W, none for O or when the line is marked to exclude it (WTaxYN of its line in the
--    daily tables, as sp_Search_OR reads it). Its give-backs are deducted in the same batch (2.), so that it nets to
--    what is left; a line that went back whole before (a cancelled receipt, a line adjusted, credited or refunded
--    in full) nets to nothing and is left out.
-- 2. Every give-back of a paid line that no batch has deducted yet is deducted, with its share of what the line's
--    rows withhold, never beyond what the bank table still pays for the line: those of the lines this batch pays, and
--    those of any line some batch paid, given back since the last upload for the same receipts
--    (tbDoctorsReportUBUpload: the items, memo lines and payment rows written after the last ones it saw, the
--    receipts cancelled since it ran), whatever period this one covers. A give-back is the very fee line's: a
--    reversal row ("RV") by the line it reverses; the receipt cancelled whole ("CN", also an adjusted receipt moved
--    aside); a credit memo line ("CM") and a refund payment row naming a slip ("RP") by the line's slip; a refund
--    that names no slip (a cash payor's item row "RC", a payment row without reference "RP") by position: the
--    receipt's refunded quantities of the doctor, in the order written, taken off his fee lines in the order
--    posted, each up to its quantity.
-- The upload is recorded for the next one; an overwrite (the batch's rows deleted by the caller) replaces the
-- batch's record, and reads from the upload before it.
-- The recordset is one row: the fee lines paid, the deductions made and the fee lines of the period left out for
-- having been paid by another batch (AlreadyUploaded).
-- The period's receipts are read by their date and each one's fee lines by the receipt (ixCashTransFeeRefNum); what
-- gave a fee back since the last upload by the tables' keys and the cancellations by their time; a line's
-- give-backs by the line (each read joined to the lines, never as a view of every give-back, which would be read
-- whole).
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
                    THEN min(CAST(t.WTax AS REAL), COALESCE(t.NetAmount, t.Amount)) ELSE 0 END AS Tax
          FROM BILLING.tbCashORMaster o
         CROSS JOIN BILLING.tbCashTrans t
         WHERE o.TransDate >= @StartDate AND o.TransDate < @Before AND (@Encoder = '' OR o.UserID = @Encoder)
           AND t.RefNum = o.RefNum AND t.RevenueID = 'MD'
           AND COALESCE(t.IsReversal, 0) = 0 AND t.Amount > 0 AND COALESCE(t.Quantity, 0) >= 0
           AND NOT EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB u
                            WHERE u.TransID = t.TransID AND u.GivenBackBy = '')) f
  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = f.ItemID;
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
     WHERE r.TransID > @FromTransID AND r.IsReversal = 1 AND r.ReversedID IS NOT NULL
    UNION
    SELECT t.TransID
      FROM BILLING.tbCashTrans x
     CROSS JOIN BILLING.tbCashTrans t
     WHERE x.TransID > @FromTransID AND x.Quantity < 0 AND COALESCE(x.IsReversal, 0) = 0 AND x.RevenueID = 'MD' AND t.RefNum = x.RefNum AND t.RevenueID = 'MD' AND t.ItemID = x.ItemID
    -- Credit memo lines and refund payment rows written since.
    UNION
    SELECT t.TransID
      FROM BILLING.tbCashCreditMemo c
     CROSS JOIN BILLING.tbCashTrans t
     WHERE c.LineID > @FromLineID AND c.RevenueID = 'MD'
       AND t.RefNum = c.ORNumber AND t.RevenueID = 'MD' AND t.ItemID = c.ItemID
    UNION
    SELECT t.TransID
      FROM BILLING.tbCashPaymentDiscount p
     CROSS JOIN BILLING.tbCashTrans t
     WHERE p.Quantity < 0 AND p.PaymentID > @FromPaymentID AND p.TransCode = 'MD'
       AND t.RefNum = replace(p.RefNum, 'AS', 'OR') AND t.RevenueID = 'MD' AND t.ItemID = p.ItemID
    -- Receipts cancelled (or adjusted and moved aside) since.
    UNION
    SELECT t.TransID
      FROM BILLING.tbCashORMaster o
     CROSS JOIN BILLING.tbCashTrans t
     WHERE o.CancelDate >= @FromCancel AND o.Status = 'C' AND t.RefNum = o.RefNum AND t.RevenueID = 'MD'
),
lines AS (
    SELECT l.TransID, t.RefNum, t.RevenueID, t.ItemID, t.ChargeSlip, t.TransDate, COALESCE(t.NetAmount, t.Amount) AS Fee,
           CASE WHEN COALESCE(t.Quantity, 0) > 0 THEN t.Quantity ELSE 1 END AS Held
      FROM touched l
     CROSS JOIN BILLING.tbCashTrans t
     WHERE t.TransID = l.TransID
),
back AS (
    SELECT l.TransID, 'RV' || r.TransID AS GivenBackBy, r.TransDate AS Day, -COALESCE(r.NetAmount, r.Amount) AS Amount
      FROM lines l
     CROSS JOIN BILLING.tbCashTrans r
     WHERE r.ReversedID = l.TransID AND r.IsReversal = 1
    UNION ALL
    SELECT l.TransID, 'CN', o.CancelDate, l.Fee
      FROM lines l
     CROSS JOIN BILLING.tbCashORMaster o
     WHERE o.RefNum = l.RefNum AND o.Status = 'C'
    UNION ALL
    SELECT l.TransID, 'CM' || c.LineID, c.CollectionDate, c.Amount
      FROM lines l
     CROSS JOIN BILLING.tbCashCreditMemo c
     WHERE c.ORNumber = l.RefNum AND c.RevenueID = l.RevenueID AND c.ItemID = l.ItemID
       AND COALESCE(c.ChargeSlip, '') = COALESCE(l.ChargeSlip, '')
    UNION ALL
    SELECT l.TransID, 'RP' || p.PaymentID, l.TransDate, l.Fee * min(1, -p.Quantity / l.Held)
      FROM lines l
     CROSS JOIN BILLING.tbCashPaymentDiscount p
     WHERE p.RefNum = replace(l.RefNum, 'OR', 'AS') AND p.TransCode = l.RevenueID AND p.ItemID = l.ItemID
       AND p.Quantity < 0 AND COALESCE(p.Reference, '') <> '' AND p.Reference = l.ChargeSlip
    UNION ALL
    SELECT v.TransID, v.GivenBackBy, v.TransDate,
           v.Fee / v.Held * (min(v.HeldBefore + v.Held, v.TakenBefore + v.Taken) - max(v.HeldBefore, v.TakenBefore))
      FROM (SELECT l.*, 'RC' || x.TransID AS GivenBackBy, -x.Quantity AS Taken,
                   (SELECT COALESCE(sum(CASE WHEN COALESCE(e.Quantity, 0) > 0 THEN e.Quantity ELSE 1 END), 0)
                      FROM BILLING.tbCashTrans e
                     WHERE e.RefNum = l.RefNum AND e.RevenueID = l.RevenueID AND e.ItemID = l.ItemID
                       AND COALESCE(e.IsReversal, 0) = 0 AND e.Amount > 0 AND COALESCE(e.Quantity, 0) >= 0
                       AND e.TransID < l.TransID) AS HeldBefore,
                   (SELECT COALESCE(sum(-y.Quantity), 0) FROM BILLING.tbCashTrans y
                     WHERE y.RefNum = x.RefNum AND y.RevenueID = x.RevenueID AND y.ItemID = x.ItemID
                       AND COALESCE(y.IsReversal, 0) = 0 AND y.Quantity < 0 AND y.TransID < x.TransID) AS TakenBefore
              FROM lines l
             CROSS JOIN BILLING.tbCashTrans x
             WHERE x.RefNum = l.RefNum AND x.RevenueID = l.RevenueID AND x.ItemID = l.ItemID
               AND COALESCE(x.IsReversal, 0) = 0 AND x.Quantity < 0) v
     WHERE min(v.HeldBefore + v.Held, v.TakenBefore + v.Taken) > max(v.HeldBefore, v.TakenBefore)
    UNION ALL
    SELECT v.TransID, v.GivenBackBy, v.TransDate,
           v.Fee / v.Held * (min(v.HeldBefore + v.Held, v.TakenBefore + v.Taken) - max(v.HeldBefore, v.TakenBefore))
      FROM (SELECT l.*, 'RP' || p.PaymentID AS GivenBackBy, -p.Quantity AS Taken,
                   (SELECT COALESCE(sum(CASE WHEN COALESCE(e.Quantity, 0) > 0 THEN e.Quantity ELSE 1 END), 0)
                      FROM BILLING.tbCashTrans e
                     WHERE e.RefNum = l.RefNum AND e.RevenueID = l.RevenueID AND e.ItemID = l.ItemID
                       AND COALESCE(e.IsReversal, 0) = 0 AND e.Amount > 0 AND COALESCE(e.Quantity, 0) >= 0
                       AND e.TransID < l.TransID) AS HeldBefore,
                   (SELECT COALESCE(sum(-q.Quantity), 0) FROM BILLING.tbCashPaymentDiscount q
                     WHERE q.RefNum = p.RefNum AND q.TransCode = p.TransCode AND q.ItemID = p.ItemID
                       AND q.Quantity < 0 AND COALESCE(q.Reference, '') = '' AND q.PaymentID < p.PaymentID)
                       AS TakenBefore
              FROM lines l
             CROSS JOIN BILLING.tbCashPaymentDiscount p
             WHERE p.RefNum = replace(l.RefNum, 'OR', 'AS') AND p.TransCode = l.RevenueID AND p.ItemID = l.ItemID
               AND p.Quantity < 0 AND COALESCE(p.Reference, '') = '') v
     WHERE min(v.HeldBefore + v.Held, v.TakenBefore + v.Taken) > max(v.HeldBefore, v.TakenBefore)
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
      FROM back b
      JOIN BILLING.tbDoctorsReportUB pay ON pay.TransID = b.TransID AND pay.GivenBackBy = ''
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
-- A line this batch paid that went back whole before nets to nothing: left out.
DELETE FROM BILLING.tbDoctorsReportUB
 WHERE Batch = @Key
   AND TransID IN (SELECT d.TransID FROM BILLING.tbDoctorsReportUB d
                    WHERE d.Batch = @Key AND d.GivenBackBy <> ''
                      AND EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB p
                                   WHERE p.TransID = d.TransID AND p.GivenBackBy = '' AND p.Batch = @Key)
                      AND (SELECT sum(a.Amount) FROM BILLING.tbDoctorsReportUB a WHERE a.TransID = d.TransID) < 0.005);
SELECT (SELECT count(*) FROM BILLING.tbDoctorsReportUB WHERE Batch = @Key AND GivenBackBy = '') AS Paid,
       (SELECT count(*) FROM BILLING.tbDoctorsReportUB WHERE Batch = @Key AND GivenBackBy <> '') AS Deducted,
       -- The period's fee lines other batches paid, by their payment rows (which keep the receipt's date and
       -- encoder).
       (SELECT count(*)
          FROM BILLING.tbDoctorsReportUB u
         WHERE u.TransDate >= @StartDate AND u.TransDate < @Before AND u.GivenBackBy = '' AND u.Batch <> @Key
           AND COALESCE(u.TransID, 0) > 0 AND (@Encoder = '' OR u.EmployeeID = @Encoder)) AS AlreadyUploaded;
