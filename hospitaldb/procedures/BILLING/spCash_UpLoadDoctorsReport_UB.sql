-- parameters: @StartDate datetime, @EndDate datetime, @Encoder varchar(10), @TaxType varchar(1), @Year varchar(4), @Month varchar(2), @Batch varchar(4)
-- Loads the doctors' report of a period into the bank table under the batch key (year, month and batch joined as
-- given), for the receipts of the encoder (empty: every encoder). A doctor's fee line (revenue code MD, neither a
-- reversal row nor a refund's own row) is paid once and never what went back of it to the patient:
-- 1. A fee line of a receipt of the period that no batch has paid yet is paid at what was collected, with the tax
--    withheld on it for tax type W (none for O). A line that went back whole before (a cancelled receipt, a line
--    adjusted, credited or refunded in full) is left out; one that went back in part gets its deductions below in
--    the same batch, so that it nets to what is left. A line some batch paid already is left out.
-- 2. What went back of a paid line is deducted once per give-back, with its share of the line's tax, never beyond
--    what the bank table still pays for the line: every give-back of a line paid in this batch; of a line paid in
--    an earlier batch, those of the days of the period: a reversal row (a line adjustment; a cancellation's, which
--    carry the receipt's own day) on its date, a whole cancellation on the day it was made, a credit memo line on
--    its collection date, an item refund (its cash row or its payment line under the "AS" number), which is made on
--    the receipt's own collection day, on the receipt's day.
-- The recordset is one row: the fee lines paid, the deductions made and the fee lines of the period left out for
-- having been paid by another batch (AlreadyUploaded, counted before this upload).
-- The period's receipts are read by their date and each one's lines by the receipt (the + keeps the revenue code,
-- of every fee line the hospital ever took, from being the key read); the give-backs of other days by their date.
DECLARE @Key varchar(10) = @Year || @Month || @Batch;
DECLARE @Before datetime = dateadd('day', 1, @EndDate);
DECLARE @AlreadyUploaded int =
    (SELECT count(*)
       FROM BILLING.tbCashORMaster o
       JOIN BILLING.tbCashTrans t ON t.RefNum = o.RefNum
      WHERE o.TransDate >= @StartDate AND o.TransDate < @Before AND (@Encoder = '' OR o.UserID = @Encoder)
        AND +t.RevenueID = 'MD' AND COALESCE(t.IsReversal, 0) = 0 AND t.Amount > 0 AND COALESCE(t.Quantity, 0) >= 0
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
                    THEN min(CAST(t.WTax AS REAL), COALESCE(t.NetAmount, t.Amount)) ELSE 0 END AS Tax,
               CASE WHEN COALESCE(o.Status, '') = 'C' THEN COALESCE(t.NetAmount, t.Amount) ELSE 0 END
               + COALESCE((SELECT sum(-COALESCE(r.NetAmount, r.Amount)) FROM BILLING.tbCashTrans r
                            WHERE r.ReversedID = t.TransID), 0)
               + COALESCE((SELECT sum(c.Amount) FROM BILLING.tbCashCreditMemo c
                            WHERE c.ORNumber = t.RefNum AND c.RevenueID = t.RevenueID AND c.ItemID = t.ItemID
                              AND COALESCE(c.ChargeSlip, '') = COALESCE(t.ChargeSlip, '')), 0)
               + COALESCE(t.NetAmount, t.Amount) *
                 min(1, (COALESCE((SELECT sum(-x.Quantity) FROM BILLING.tbCashTrans x
                                    WHERE x.RefNum = t.RefNum AND x.RevenueID = t.RevenueID AND x.ItemID = t.ItemID
                                      AND COALESCE(x.IsReversal, 0) = 0 AND x.Quantity < 0), 0)
                         + COALESCE((SELECT sum(-p.Quantity) FROM BILLING.tbCashPaymentDiscount p
                                      WHERE p.RefNum = replace(t.RefNum, 'OR', 'AS') AND p.TransCode = t.RevenueID
                                        AND p.ItemID = t.ItemID AND p.Quantity < 0), 0))
                        / CASE WHEN COALESCE(t.Quantity, 0) > 0 THEN t.Quantity ELSE 1 END) AS GivenBack
          FROM BILLING.tbCashORMaster o
          JOIN BILLING.tbCashTrans t ON t.RefNum = o.RefNum
         WHERE o.TransDate >= @StartDate AND o.TransDate < @Before AND (@Encoder = '' OR o.UserID = @Encoder)
           AND +t.RevenueID = 'MD' AND COALESCE(t.IsReversal, 0) = 0 AND t.Amount > 0
           AND COALESCE(t.Quantity, 0) >= 0
           AND NOT EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB u
                            WHERE u.TransID = t.TransID AND u.GivenBackBy = '')) f
  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = f.ItemID
 WHERE f.GivenBack < f.Fee - 0.004;
-- The give-backs to deduct, each with its day and amount: those of the lines this batch paid (any day), the
-- refunds of the period's receipts, and the reversal rows and memo lines of the period's days.
INSERT INTO BILLING.tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, DoctorName, BankAccount, RefNum,
                                       TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType, EmployeeID,
                                       UploadDate)
WITH lines AS (
    SELECT u.TransID FROM BILLING.tbDoctorsReportUB u WHERE u.Batch = @Key AND u.GivenBackBy = ''
    UNION
    SELECT t.TransID
      FROM BILLING.tbCashORMaster o
      JOIN BILLING.tbCashTrans t ON t.RefNum = o.RefNum
     WHERE o.TransDate >= @StartDate AND o.TransDate < @Before AND +t.RevenueID = 'MD'
       AND COALESCE(t.IsReversal, 0) = 0 AND t.Amount > 0 AND COALESCE(t.Quantity, 0) >= 0
),
back AS (
    -- Reversal rows of the lines paid here, and of the period's days.
    SELECT r.ReversedID AS TransID, 'RV' || r.TransID AS GivenBackBy, r.TransDate AS Day,
           -COALESCE(r.NetAmount, r.Amount) AS Amount
      FROM BILLING.tbDoctorsReportUB u
      JOIN BILLING.tbCashTrans r ON r.ReversedID = u.TransID
     WHERE u.Batch = @Key AND u.GivenBackBy = ''
    UNION
    SELECT r.ReversedID, 'RV' || r.TransID, r.TransDate, -COALESCE(r.NetAmount, r.Amount)
      FROM BILLING.tbCashTrans r
     WHERE r.IsReversal = 1 AND r.TransDate >= @StartDate AND r.TransDate < @Before AND +r.RevenueID = 'MD'
       AND r.ReversedID IS NOT NULL
    -- Credit memo lines of the lines paid here, and of the period's days.
    UNION
    SELECT t.TransID, 'CM' || c.LineID, c.CollectionDate, c.Amount
      FROM BILLING.tbDoctorsReportUB u
      JOIN BILLING.tbCashTrans t ON t.TransID = u.TransID
      JOIN BILLING.tbCashCreditMemo c ON c.ORNumber = t.RefNum AND c.RevenueID = t.RevenueID AND c.ItemID = t.ItemID
                                     AND COALESCE(c.ChargeSlip, '') = COALESCE(t.ChargeSlip, '')
     WHERE u.Batch = @Key AND u.GivenBackBy = ''
    UNION
    SELECT t.TransID, 'CM' || c.LineID, c.CollectionDate, c.Amount
      FROM BILLING.tbCashCreditMemo c
      JOIN BILLING.tbCashTrans t ON t.RefNum = c.ORNumber AND t.RevenueID = c.RevenueID AND t.ItemID = c.ItemID
                                AND COALESCE(t.ChargeSlip, '') = COALESCE(c.ChargeSlip, '')
     WHERE c.CollectionDate >= @StartDate AND c.CollectionDate < @Before AND +c.RevenueID = 'MD'
       AND COALESCE(t.IsReversal, 0) = 0 AND t.Amount > 0 AND COALESCE(t.Quantity, 0) >= 0
    -- Whole cancellations of the period's days, on the day the receipt was cancelled (its reversal rows carry the
    -- receipt's own day): each fee line back whole. An adjusted receipt, moved aside to its number followed by "-A"
    -- and a count, keeps its lines' keys.
    UNION
    SELECT t.TransID, 'CN', c.CancelDate, COALESCE(t.NetAmount, t.Amount)
      FROM (SELECT a.RefNum, min(a.CancelDate) AS CancelDate
              FROM (SELECT o.RefNum, x.CancelDate
                      FROM BILLING.tbCashCancelledOR x
                      JOIN BILLING.tbCashORMaster o ON o.RefNum = x.Refnum
                     WHERE x.CancelDate >= @StartDate AND x.CancelDate < @Before AND o.Status = 'C'
                    UNION ALL
                    SELECT o.RefNum, x.CancelDate
                      FROM BILLING.tbCashCancelledOR x
                      JOIN BILLING.tbCashORMaster o ON o.RefNum >= x.Refnum || '-A'
                                                    AND o.RefNum < x.Refnum || '-A' || char(65533)
                     WHERE x.CancelDate >= @StartDate AND x.CancelDate < @Before AND +o.Status = 'C') a
             GROUP BY a.RefNum) c
      JOIN BILLING.tbCashTrans t ON t.RefNum = c.RefNum
     WHERE +t.RevenueID = 'MD' AND COALESCE(t.IsReversal, 0) = 0 AND t.Amount > 0 AND COALESCE(t.Quantity, 0) >= 0
    -- Item refunds of the lines paid here and of the period's receipts: the refunded quantity's share of the fee.
    UNION
    SELECT t.TransID, 'RC' || x.TransID, NULL,
           COALESCE(t.NetAmount, t.Amount) * min(1, -x.Quantity /
               CASE WHEN COALESCE(t.Quantity, 0) > 0 THEN t.Quantity ELSE 1 END)
      FROM lines l
      JOIN BILLING.tbCashTrans t ON t.TransID = l.TransID
      JOIN BILLING.tbCashTrans x ON x.RefNum = t.RefNum AND x.RevenueID = t.RevenueID AND x.ItemID = t.ItemID
                                AND COALESCE(x.IsReversal, 0) = 0 AND x.Quantity < 0
    UNION
    SELECT t.TransID, 'RP' || p.PaymentID, NULL,
           COALESCE(t.NetAmount, t.Amount) * min(1, -p.Quantity /
               CASE WHEN COALESCE(t.Quantity, 0) > 0 THEN t.Quantity ELSE 1 END)
      FROM lines l
      JOIN BILLING.tbCashTrans t ON t.TransID = l.TransID
      JOIN BILLING.tbCashPaymentDiscount p ON p.RefNum = replace(t.RefNum, 'OR', 'AS') AND p.TransCode = t.RevenueID
                                          AND p.ItemID = t.ItemID AND p.Quantity < 0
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
SELECT (SELECT count(*) FROM BILLING.tbDoctorsReportUB WHERE Batch = @Key AND GivenBackBy = '') AS Paid,
       (SELECT count(*) FROM BILLING.tbDoctorsReportUB WHERE Batch = @Key AND GivenBackBy <> '') AS Deducted,
       @AlreadyUploaded AS AlreadyUploaded;
