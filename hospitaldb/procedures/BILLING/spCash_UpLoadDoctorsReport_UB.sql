-- parameters: @StartDate datetime, @EndDate datetime, @Encoder varchar(10), @TaxType varchar(1), @Year varchar(4), @Month varchar(2), @Batch varchar(4)
-- Loads the doctors' report of a period into the bank table under the batch key (year, month and batch joined as
-- given), for the receipts of the encoder (empty: every encoder). A doctor's fee line (revenue code MD, neither a
-- reversal row nor a refund's own row) is paid once, while its money stands, and never what went back of it:
-- 1. A fee line of a receipt of the period that no batch has paid yet is paid at what was collected, with the tax
--    withheld on it for tax type W, none for O or when the line is marked to exclude it (WTaxYN of its line in the
--    daily tables, as sp_Search_OR reads it), when its receipt's money stands: a receipt neither cancelled ("C") nor
--    a temporary receipt applied to an OR or posted ("P"; the OR it was applied to, or posted as, pays its own
--    lines). Its give-backs are deducted in the same batch (2.), so that it nets to what is left; a line that went
--    back whole before nets to nothing and is left out.
--    The period's fee lines are those of vwCashDoctorsFeeLines, the one definition the bank window's report reads too:
--    the doctors' fee lines of the receipts, and the professional fees of the departments' charge slips
--    (vwCashSlipFees: the payment row ("FP") a slip's payment writes for each of its doctors, never another posting's
--    "FP" row), each paid as a fee line of its own, keyed by the payment row (PaymentID), while it stands.
-- 2. Every give-back of a paid line that no batch has deducted yet is deducted, with its share of what the line's
--    rows withhold, never beyond what the bank table still pays for the line. A give-back is deducted from its own
--    line, for what it gave back of that line:
--    - a reversal row ("RV" and its TransID: a line adjustment, a cancellation, a TR's line posted to an OR), by
--      ReversedID, for its net amount;
--    - an item refund's cash row ("RC" and its TransID), a credit memo line ("CM" and its LineID) and a refund
--      payment row ("RP" and its PaymentID), by LineTransID, for the row's own amount (net where it has one);
--    - the receipt cancelled whole ("CN", also an adjusted receipt moved aside), and the temporary receipt applied
--      to an OR or posted after its fees were paid ("AP", then "AP2", ... each time it is applied again, naming the
--      OR that applied it in HeldBy): the line's whole fee.
--    A temporary receipt freed again after that (the OR that applied it cancelled, or adjusted and moved aside) has
--    its money standing for its fees again, for the charges it holds again: the next upload pays back what its "AP"
--    deduction took of such a line ("FR", "FR2", ... of the same count), once; applied or posted again later, it is
--    deducted again. A charge another receipt paid meanwhile stays that receipt's, and its fee is paid back to the
--    temporary receipt only when the charge comes back to it (that receipt cancelled, its line adjusted or its item
--    refunded).
-- 3. A charge slip's fee the bank table pays is held to what stands of it (vwCashSlipFees): what it pays less what
--    stands is deducted, by the road that took the fee off ("CN" its holder cancelled or adjusted, "AP" its temporary
--    receipt applied to an OR, naming that OR in HeldBy, "LA" the slip's line adjusted or the slip held by another
--    receipt), and what stands again beyond what it pays is paid back ("FR"); each code counted on ("AP2", ...) when
--    it comes again. The fees read: those of the receipts cancelled, adjusted or written since the last upload, of
--    the temporary receipts applied, posted or freed since, and of the slips whose line records were reversed since.
--    Rows written before give-backs named their line (LineTransID empty) are matched by what they carry first: an
--    item refund's cash row by the assessment key it carries, then each such row by the item, quantity and amount it
--    took (of its slip, when it names one: a memo line, a refund payment row naming a slip), the n-th alike row the
--    n-th alike line; what is left by position, the doctor's rows of the receipt in the order written taken off his
--    fee lines left (of the slip, when they name one) in the order posted, each up to its quantity. An old row
--    matched to one line never takes another line's place.
--    The lines whose give-backs are read: those this batch pays, and those some batch paid that something gave
--    back since the last upload for the same receipts (tbDoctorsReportUBUpload: the items, memo lines and payment
--    rows written after the last ones it saw, the receipts cancelled since it ran, the temporary receipts applied
--    to a receipt that wrote its rows since). The last upload for these receipts is the last one of the encoder or of
--    every encoder; for an every-encoder upload made only after per-encoder ones, the earliest of each encoder's last
--    uploads (each encoder's lines were paid by his own uploads, which deducted what went back before them). With
--    no earlier upload for these receipts at all (the first upload of an encoder, of a hospital, an overwrite of the
--    only batch) no batch paid a line of them that could have gone back since: only this batch's lines are read.
--    No upload reads the bank table's history or every give-back on file.
-- The upload is recorded for the next one; an overwrite (the batch's rows deleted by the caller) replaces the
-- batch's record, and reads from the upload before it.
-- The recordset is one row: the fee lines paid, the deductions made and the fee lines of the period left out for
-- having been paid by another batch (AlreadyUploaded).
-- The period's fee lines are read by their receipt's date (ReceiptDate, kept on each fee row by the schema's
-- triggers), each one's receipt by its number; what gave a fee back since the last upload by the tables' keys and
-- the cancellations by their time; a line's give-backs by the line (LineTransID, ReversedID, the receipt), each read
-- joined to the lines, never as a view of every give-back, which would be read whole.
DECLARE @Key varchar(10) = @Year || @Month || @Batch;
DECLARE @Before datetime = dateadd('day', 1, @EndDate);
DECLARE @Since int =
    COALESCE((SELECT max(u.UploadID) FROM BILLING.tbDoctorsReportUBUpload u
               WHERE u.Batch <> @Key AND (COALESCE(u.Encoder, '') = '' OR u.Encoder = @Encoder)),
             (SELECT min(e.LastUploadID)
                FROM (SELECT max(u.UploadID) AS LastUploadID FROM BILLING.tbDoctorsReportUBUpload u
                       WHERE u.Batch <> @Key GROUP BY COALESCE(u.Encoder, '')) e
               WHERE @Encoder = ''));
-- Without an earlier upload nothing counts as written since.
DECLARE @FromTransID int =
    COALESCE((SELECT LastTransID FROM BILLING.tbDoctorsReportUBUpload WHERE UploadID = @Since),
             (SELECT max(TransID) FROM BILLING.tbCashTrans), 0);
DECLARE @FromLineID int =
    COALESCE((SELECT LastLineID FROM BILLING.tbDoctorsReportUBUpload WHERE UploadID = @Since),
             (SELECT max(LineID) FROM BILLING.tbCashCreditMemo), 0);
DECLARE @FromPaymentID int =
    COALESCE((SELECT LastPaymentID FROM BILLING.tbDoctorsReportUBUpload WHERE UploadID = @Since),
             (SELECT max(PaymentID) FROM BILLING.tbCashPaymentDiscount), 0);
DECLARE @FromSlipLine int =
    COALESCE((SELECT LastSlipLineID FROM BILLING.tbDoctorsReportUBUpload WHERE UploadID = @Since),
             (SELECT max(rowid) FROM BILLING.tbCashChargeSlips), 0);
DECLARE @FromCancel datetime =
    COALESCE((SELECT UploadDate FROM BILLING.tbDoctorsReportUBUpload WHERE UploadID = @Since), '9999-12-31');
DELETE FROM BILLING.tbDoctorsReportUBUpload WHERE Batch = @Key;
INSERT INTO BILLING.tbDoctorsReportUBUpload (UploadID, Batch, Encoder, UploadDate, LastTransID, LastLineID,
                                             LastPaymentID, LastSlipLineID)
VALUES ((SELECT COALESCE(max(UploadID), 0) + 1 FROM BILLING.tbDoctorsReportUBUpload), @Key, @Encoder, getdate(),
        COALESCE((SELECT max(TransID) FROM BILLING.tbCashTrans), 0),
        COALESCE((SELECT max(LineID) FROM BILLING.tbCashCreditMemo), 0),
        COALESCE((SELECT max(PaymentID) FROM BILLING.tbCashPaymentDiscount), 0),
        COALESCE((SELECT max(rowid) FROM BILLING.tbCashChargeSlips), 0));
INSERT INTO BILLING.tbDoctorsReportUB (Batch, TransID, PaymentID, GivenBackBy, DoctorID, DoctorName, BankAccount,
                                       RefNum, TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType,
                                       EmployeeID, UploadDate)
SELECT @Key, f.TransID, f.PaymentID, '', f.DoctorID,
       COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') ||
           CASE WHEN COALESCE(d.MiddleName, '') = '' THEN '' ELSE ' ' || substr(d.MiddleName, 1, 1) || '.' END,
       COALESCE(d.BankAccount, ''), f.RefNum, f.ReceiptDate, f.PaymentFrom, f.Fee, f.Withheld, f.Fee - f.Withheld,
       @TaxType, f.UserID, getdate()
  FROM (SELECT l.*, CASE WHEN @TaxType = 'W' THEN l.Tax ELSE 0 END AS Withheld
          FROM BILLING.vwCashDoctorsFeeLines l
         WHERE l.ReceiptDate >= @StartDate AND l.ReceiptDate < @Before AND (@Encoder = '' OR l.UserID = @Encoder)
           AND NOT EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB u
                            WHERE u.TransID = l.TransID AND u.GivenBackBy = '')
           AND NOT EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB u
                            WHERE u.PaymentID = l.PaymentID AND u.GivenBackBy = '')) f
  LEFT JOIN BUILD_FILE.tbCoDoctor d ON d.DoctorID = f.DoctorID;
-- A temporary receipt applied to an OR after its fees were paid had them deducted; freed since (that OR cancelled, or
-- adjusted and moved aside), its money stands for them again: each such deduction is paid back, once, for a line
-- whose charge the temporary receipt holds (an assessment item marked paid by it, or no assessment item at all). Its
-- deductions name the OR (HeldBy), found among the ORs cancelled since the last upload; a charge that another receipt
-- paid meanwhile and that came back to the temporary receipt since (that receipt cancelled, its line adjusted or its
-- item refunded) is found by the assessment item the receipt gave back.
INSERT INTO BILLING.tbDoctorsReportUB (Batch, TransID, PaymentID, GivenBackBy, DoctorID, DoctorName, BankAccount,
                                       RefNum, TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType,
                                       EmployeeID, UploadDate)
WITH cancelled AS (
    SELECT o.RefNum FROM BILLING.tbCashORMaster o WHERE o.CancelDate >= @FromCancel AND o.Status = 'C'
),
handed AS (
    -- The assessment items given back since by a cancellation, a line adjustment (its reversal row) or an item refund
    -- (its cash row or payment line, naming the item).
    SELECT x.AssessID
      FROM cancelled c
     CROSS JOIN BILLING.tbCashTrans x
     WHERE x.RefNum = c.RefNum AND COALESCE(x.AssessID, '') <> ''
    UNION
    SELECT x.AssessID
      FROM BILLING.tbCashTrans r
     CROSS JOIN BILLING.tbCashTrans x
     WHERE r.TransID > @FromTransID AND x.TransID = COALESCE(r.ReversedID, r.LineTransID)
       AND COALESCE(x.AssessID, '') <> ''
    UNION
    SELECT x.AssessID
      FROM BILLING.tbCashPaymentDiscount r
     CROSS JOIN BILLING.tbCashTrans x
     WHERE r.PaymentID > @FromPaymentID AND r.LineTransID IS NOT NULL AND x.TransID = r.LineTransID
       AND COALESCE(x.AssessID, '') <> ''
),
freed AS (
    SELECT a.*
      FROM cancelled c
     CROSS JOIN BILLING.tbDoctorsReportUB a
     WHERE a.HeldBy = c.RefNum AND a.GivenBackBy LIKE 'AP%' AND a.TransID IS NOT NULL
    UNION
    SELECT a.*
      FROM handed g
     CROSS JOIN BILLING.tbCashAssessment s
     CROSS JOIN BILLING.tbCashTrans t
     CROSS JOIN BILLING.tbDoctorsReportUB a
     WHERE s.AssessID = g.AssessID AND s.ORNumber LIKE 'PR%' AND t.RefNum = s.ORNumber AND t.AssessID = g.AssessID
       AND t.RevenueID = 'MD' AND a.TransID = t.TransID AND a.GivenBackBy LIKE 'AP%'
)
SELECT @Key, a.TransID, NULL, 'FR' || substr(a.GivenBackBy, 3), a.DoctorID, a.DoctorName, a.BankAccount, a.RefNum,
       a.TransDate, a.PatientName, -a.Amount, -a.WithheldTax, -a.NetAmount, a.TaxType, a.EmployeeID, getdate()
  FROM freed a
 CROSS JOIN BILLING.tbCashORMaster r
 WHERE (@Encoder = '' OR a.EmployeeID = @Encoder) AND r.RefNum = a.RefNum
   AND NOT (COALESCE(r.Status, '') = 'P' AND COALESCE(r.AppliedOR, '') = a.HeldBy)
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans t
                    CROSS JOIN BILLING.tbCashAssessment s
                    WHERE t.TransID = a.TransID AND COALESCE(t.AssessID, '') <> '' AND s.AssessID = t.AssessID
                      AND COALESCE(s.ORNumber, '') <> a.RefNum)
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB f
                    WHERE f.TransID = a.TransID AND f.GivenBackBy = 'FR' || substr(a.GivenBackBy, 3));
-- The give-backs to deduct: every one of the lines this batch paid, and of the paid lines given back since the last
-- upload. They are worked out in steps, each a statement of its own, the rows of one step kept for the next in a
-- temporary table of the connection, emptied first: SQLite prepares a statement that names the same rows in many
-- places by copying them into each place, which made one statement of it cost the first upload of a session most of
-- its time. Each column has the type and collation of what it holds (none for a computed value), so that the steps
-- compare their rows as the one statement did.
CREATE TEMP TABLE IF NOT EXISTS UploadLines (TransID int PRIMARY KEY, RefNum varchar(20) COLLATE NORVANE,
                                             RevenueID varchar(10) COLLATE NORVANE,
                                             ItemID varchar(20) COLLATE NORVANE, ChargeSlip varchar(20) COLLATE NORVANE,
                                             TransDate datetime COLLATE NORVANE, Fee, Held);
CREATE TEMP TABLE IF NOT EXISTS UploadOldRows (RefNum varchar(20) COLLATE NORVANE,
                                               RevenueID varchar(10) COLLATE NORVANE,
                                               ItemID varchar(20) COLLATE NORVANE, GivenBackBy, Kind, Slip, Ord int, Day,
                                               Taken, Amount, AssessID);
CREATE TEMP TABLE IF NOT EXISTS UploadFees (TransID int, RefNum varchar(20) COLLATE NORVANE,
                                            RevenueID varchar(10) COLLATE NORVANE, ItemID varchar(20) COLLATE NORVANE,
                                            Slip, AssessID, Fee, Held);
DELETE FROM temp.UploadLines;
DELETE FROM temp.UploadOldRows;
DELETE FROM temp.UploadFees;
-- The touched fee lines, of those a batch pays.
INSERT INTO temp.UploadLines (TransID, RefNum, RevenueID, ItemID, ChargeSlip, TransDate, Fee, Held)
WITH touched AS (
    SELECT u.TransID FROM BILLING.tbDoctorsReportUB u WHERE u.Batch = @Key AND u.GivenBackBy = ''
    -- What gave back a line some batch pays since the last upload.
    UNION
    SELECT s.TransID
      FROM (
        -- Reversal rows, and the rows naming the line they give back, written since.
        SELECT r.ReversedID AS TransID
          FROM BILLING.tbCashTrans r
         WHERE r.TransID > @FromTransID AND r.IsReversal = 1 AND r.ReversedID IS NOT NULL
        UNION
        SELECT x.LineTransID FROM BILLING.tbCashTrans x WHERE x.TransID > @FromTransID AND x.LineTransID IS NOT NULL
        UNION
        SELECT c.LineTransID FROM BILLING.tbCashCreditMemo c WHERE c.LineID > @FromLineID AND c.LineTransID IS NOT NULL
        UNION
        SELECT p.LineTransID
          FROM BILLING.tbCashPaymentDiscount p
         WHERE p.PaymentID > @FromPaymentID AND p.LineTransID IS NOT NULL
        -- Rows written since that name no line: a cash payor's item refunds, credit memo lines, refund payment rows.
        UNION
        SELECT t.TransID
          FROM BILLING.tbCashTrans x
         CROSS JOIN BILLING.tbCashTrans t
         WHERE x.TransID > @FromTransID AND x.Quantity < 0 AND COALESCE(x.IsReversal, 0) = 0 AND x.RevenueID = 'MD'
           AND x.LineTransID IS NULL AND t.RefNum = x.RefNum AND t.RevenueID = 'MD' AND t.ItemID = x.ItemID
        UNION
        SELECT t.TransID
          FROM BILLING.tbCashCreditMemo c
         CROSS JOIN BILLING.tbCashTrans t
         WHERE c.LineID > @FromLineID AND c.RevenueID = 'MD' AND c.LineTransID IS NULL
           AND t.RefNum = c.ORNumber AND t.RevenueID = 'MD' AND t.ItemID = c.ItemID
        UNION
        SELECT t.TransID
          FROM BILLING.tbCashPaymentDiscount p
         CROSS JOIN BILLING.tbCashTrans t
         WHERE p.Quantity < 0 AND p.PaymentID > @FromPaymentID AND p.TransCode = 'MD' AND p.LineTransID IS NULL
           AND t.RefNum = replace(p.RefNum, 'AS', 'OR') AND t.RevenueID = 'MD' AND t.ItemID = p.ItemID
        -- Receipts cancelled (or adjusted and moved aside) since.
        UNION
        SELECT t.TransID
          FROM BILLING.tbCashORMaster o
         CROSS JOIN BILLING.tbCashTrans t
         WHERE o.CancelDate >= @FromCancel AND o.Status = 'C' AND t.RefNum = o.RefNum AND t.RevenueID = 'MD'
        -- Temporary receipts applied since: to a receipt that wrote its items or payment rows since, in that save.
        UNION
        SELECT t.TransID
          FROM (SELECT x.RefNum FROM BILLING.tbCashTrans x WHERE x.TransID > @FromTransID
                UNION
                SELECT p.RefNum FROM BILLING.tbCashPaymentDiscount p WHERE p.PaymentID > @FromPaymentID) w
         CROSS JOIN BILLING.tbCashORMaster a
         CROSS JOIN BILLING.tbCashTrans t
         WHERE a.AppliedOR = w.RefNum AND a.Status = 'P' AND t.RefNum = a.RefNum AND t.RevenueID = 'MD') s
     WHERE EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB k WHERE k.TransID = s.TransID AND k.GivenBackBy = '')
)
SELECT l.TransID, t.RefNum, t.RevenueID, t.ItemID, t.ChargeSlip, t.TransDate, COALESCE(t.NetAmount, t.Amount) AS Fee,
       CASE WHEN COALESCE(t.Quantity, 0) > 0 THEN t.Quantity ELSE 1 END AS Held
  FROM touched l
 CROSS JOIN BILLING.tbCashTrans t
 WHERE t.TransID = l.TransID AND t.RevenueID = 'MD';
-- The give-backs of those written before give-backs named their line (LineTransID empty): an item refund's cash row
-- (Kind 1, with the assessment key it carries), a refund payment row naming no slip (2) or a slip (3), a credit memo
-- line (4, of its slip); what each took (a quantity, else an amount) in the order written.
INSERT INTO temp.UploadOldRows (RefNum, RevenueID, ItemID, GivenBackBy, Kind, Slip, Ord, Day, Taken, Amount, AssessID)
WITH groups AS (
    -- The receipts and doctors of the touched lines.
    SELECT DISTINCT l.RefNum, l.RevenueID, l.ItemID FROM temp.UploadLines l
)
SELECT g.RefNum, g.RevenueID, g.ItemID, 'RC' || x.TransID AS GivenBackBy, 1 AS Kind, '' AS Slip,
       x.TransID AS Ord, NULL AS Day, -COALESCE(x.Quantity, 0) AS Taken, -COALESCE(x.NetAmount, x.Amount) AS Amount,
       COALESCE(x.AssessID, '') AS AssessID
  FROM groups g
 CROSS JOIN BILLING.tbCashTrans x
 WHERE x.RefNum = g.RefNum AND x.RevenueID = 'MD' AND x.RevenueID = g.RevenueID AND x.ItemID = g.ItemID
   AND COALESCE(x.IsReversal, 0) = 0 AND x.Quantity < 0 AND x.LineTransID IS NULL
UNION ALL
SELECT g.RefNum, g.RevenueID, g.ItemID, 'RP' || p.PaymentID,
       CASE WHEN COALESCE(p.Reference, '') = '' THEN 2 ELSE 3 END, COALESCE(p.Reference, ''), p.PaymentID, NULL,
       -p.Quantity, -COALESCE(p.NetAmount, p.Amount), ''
  FROM groups g
 CROSS JOIN BILLING.tbCashPaymentDiscount p
 WHERE p.RefNum = replace(g.RefNum, 'OR', 'AS') AND p.TransCode = g.RevenueID AND p.ItemID = g.ItemID
   AND p.Quantity < 0 AND p.LineTransID IS NULL
UNION ALL
SELECT g.RefNum, g.RevenueID, g.ItemID, 'CM' || c.LineID, 4, COALESCE(c.ChargeSlip, ''), c.LineID,
       c.CollectionDate, abs(COALESCE(c.Quantity, 0)), c.Amount, ''
  FROM groups g
 CROSS JOIN BILLING.tbCashCreditMemo c
 WHERE c.ORNumber = g.RefNum AND c.RevenueID = g.RevenueID AND c.ItemID = g.ItemID AND c.LineTransID IS NULL;
-- Every fee line of the receipts' doctors that have such rows, in the order posted.
INSERT INTO temp.UploadFees (TransID, RefNum, RevenueID, ItemID, Slip, AssessID, Fee, Held)
SELECT e.TransID, g.RefNum, g.RevenueID, g.ItemID, COALESCE(e.ChargeSlip, '') AS Slip,
       COALESCE(e.AssessID, '') AS AssessID, COALESCE(e.NetAmount, e.Amount) AS Fee,
       CASE WHEN COALESCE(e.Quantity, 0) > 0 THEN e.Quantity ELSE 1 END AS Held
  FROM (SELECT DISTINCT o.RefNum, o.RevenueID, o.ItemID FROM temp.UploadOldRows o) g
 CROSS JOIN BILLING.tbCashTrans e
 WHERE e.RefNum = g.RefNum AND e.RevenueID = 'MD' AND e.RevenueID = g.RevenueID AND e.ItemID = g.ItemID
   AND COALESCE(e.IsReversal, 0) = 0 AND e.Amount > 0 AND COALESCE(e.Quantity, 0) >= 0;
-- The give-backs written before they named their line placed on the lines, and every give-back deducted.
INSERT INTO BILLING.tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, DoctorName, BankAccount, RefNum,
                                       TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType, EmployeeID,
                                       UploadDate, HeldBy)
WITH keyed AS MATERIALIZED (
    -- An old row placed by what it carries: first the fee line of its assessment key...
    SELECT o.GivenBackBy, f.TransID
      FROM temp.UploadOldRows o
      JOIN temp.UploadFees f ON f.RefNum = o.RefNum AND f.RevenueID = o.RevenueID AND f.ItemID = o.ItemID
     WHERE o.AssessID <> '' AND f.AssessID = o.AssessID
),
alike AS MATERIALIZED (
    -- ... then, of the others, the fee line (of its slip, when it names one) of the quantity and amount it took, the
    -- n-th such row the n-th such line.
    SELECT o.GivenBackBy, f.TransID
      FROM (SELECT o.*, row_number() OVER (PARTITION BY o.RefNum, o.RevenueID, o.ItemID, o.Kind,
                                                          CASE WHEN o.Kind >= 3 THEN o.Slip END, o.Taken,
                                                          round(o.Amount, 2) ORDER BY o.Ord) AS Nth
              FROM temp.UploadOldRows o WHERE o.GivenBackBy NOT IN (SELECT k.GivenBackBy FROM keyed k)) o
      JOIN (SELECT f.*,
                   row_number() OVER (PARTITION BY f.RefNum, f.RevenueID, f.ItemID, f.Held, round(f.Fee, 2)
                                      ORDER BY f.TransID) AS NthOfAll,
                   row_number() OVER (PARTITION BY f.RefNum, f.RevenueID, f.ItemID, f.Slip, f.Held, round(f.Fee, 2)
                                      ORDER BY f.TransID) AS NthOfSlip
              FROM temp.UploadFees f WHERE f.TransID NOT IN (SELECT k.TransID FROM keyed k)) f
        ON f.RefNum = o.RefNum AND f.RevenueID = o.RevenueID AND f.ItemID = o.ItemID AND o.Taken > 0
       AND f.Held = o.Taken AND round(f.Fee, 2) = round(o.Amount, 2)
       AND ((o.Kind <= 2 AND f.NthOfAll = o.Nth) OR (o.Kind >= 3 AND f.Slip = o.Slip AND f.NthOfSlip = o.Nth))
),
rest AS MATERIALIZED (
    -- The old rows left, taken off the fee lines left (of their slip, when they name one) in the order posted, each up
    -- to what it holds: by quantity, or by amount for a row that took none.
    SELECT o.*, CASE WHEN o.Taken > 0 THEN o.Taken ELSE o.Amount END AS Units
      FROM temp.UploadOldRows o
     WHERE o.GivenBackBy NOT IN (SELECT k.GivenBackBy FROM keyed k)
       AND o.GivenBackBy NOT IN (SELECT a.GivenBackBy FROM alike a)
),
free AS MATERIALIZED (
    SELECT f.* FROM temp.UploadFees f
     WHERE f.TransID NOT IN (SELECT k.TransID FROM keyed k) AND f.TransID NOT IN (SELECT a.TransID FROM alike a)
),
placed AS (
    SELECT o.GivenBackBy, k.TransID, o.Kind, o.Day, o.Taken, o.Amount, 0 AS ByPosition, 0 AS Share
      FROM keyed k JOIN temp.UploadOldRows o ON o.GivenBackBy = k.GivenBackBy
    UNION ALL
    SELECT o.GivenBackBy, a.TransID, o.Kind, o.Day, o.Taken, o.Amount, 0, 0
      FROM alike a JOIN temp.UploadOldRows o ON o.GivenBackBy = a.GivenBackBy
    UNION ALL
    SELECT v.GivenBackBy, v.TransID, v.Kind, v.Day, v.Taken, v.Amount, 1,
           v.Fee / v.Size * (min(v.SizeBefore + v.Size, v.UnitsBefore + v.Units) - max(v.SizeBefore, v.UnitsBefore))
      FROM (SELECT r.GivenBackBy, r.Kind, r.Day, r.Taken, r.Amount, r.Units, f.TransID, f.Fee,
                   CASE WHEN r.Taken > 0 THEN f.Held ELSE f.Fee END AS Size,
                   (SELECT COALESCE(sum(CASE WHEN r.Taken > 0 THEN e.Held ELSE e.Fee END), 0) FROM free e
                     WHERE e.RefNum = f.RefNum AND e.RevenueID = f.RevenueID AND e.ItemID = f.ItemID
                       AND (r.Kind <= 2 OR e.Slip = r.Slip) AND e.TransID < f.TransID) AS SizeBefore,
                   (SELECT COALESCE(sum(y.Units), 0) FROM rest y
                     WHERE y.RefNum = r.RefNum AND y.RevenueID = r.RevenueID AND y.ItemID = r.ItemID
                       AND y.Kind = r.Kind AND y.Slip = r.Slip AND (y.Taken > 0) = (r.Taken > 0)
                       AND y.Ord < r.Ord) AS UnitsBefore
              FROM rest r
              JOIN free f ON f.RefNum = r.RefNum AND f.RevenueID = r.RevenueID AND f.ItemID = r.ItemID
                         AND (r.Kind <= 2 OR f.Slip = r.Slip)) v
     WHERE min(v.SizeBefore + v.Size, v.UnitsBefore + v.Units) > max(v.SizeBefore, v.UnitsBefore)
),
back AS (
    SELECT l.TransID, 'RV' || r.TransID AS GivenBackBy, r.TransDate AS Day, -COALESCE(r.NetAmount, r.Amount) AS Amount,
           NULL AS HeldBy
      FROM temp.UploadLines l
     CROSS JOIN BILLING.tbCashTrans r
     WHERE r.ReversedID = l.TransID AND r.IsReversal = 1
    UNION ALL
    -- A temporary receipt applied or posted: once each time it was, while no earlier deduction of it stands unpaid
    -- back ("AP", then "AP2", ...), naming the OR that applied it.
    SELECT x.TransID,
           CASE WHEN x.Status = 'C' THEN 'CN' WHEN x.Applied = 0 THEN 'AP' ELSE 'AP' || (x.Applied + 1) END, x.Day,
           x.Fee, x.HeldBy
      FROM (SELECT l.TransID, o.Status, COALESCE(o.CancelDate, l.TransDate) AS Day, l.Fee,
                   CASE WHEN o.Status = 'P' THEN o.AppliedOR END AS HeldBy,
                   (SELECT count(*) FROM BILLING.tbDoctorsReportUB k
                     WHERE k.TransID = l.TransID AND k.GivenBackBy LIKE 'AP%') AS Applied,
                   (SELECT count(*) FROM BILLING.tbDoctorsReportUB k
                     WHERE k.TransID = l.TransID AND k.GivenBackBy LIKE 'FR%') AS Freed
              FROM temp.UploadLines l
             CROSS JOIN BILLING.tbCashORMaster o
             WHERE o.RefNum = l.RefNum AND o.Status IN ('C', 'P')) x
     WHERE x.Status = 'C' OR x.Applied = x.Freed
    -- The rows that name the line they give back, each for its own amount.
    UNION ALL
    SELECT l.TransID, 'RC' || x.TransID, x.TransDate, -COALESCE(x.NetAmount, x.Amount), NULL
      FROM temp.UploadLines l
     CROSS JOIN BILLING.tbCashTrans x
     WHERE x.LineTransID = l.TransID AND COALESCE(x.IsReversal, 0) = 0
    UNION ALL
    SELECT l.TransID, 'CM' || c.LineID, c.CollectionDate, c.Amount, NULL
      FROM temp.UploadLines l
     CROSS JOIN BILLING.tbCashCreditMemo c
     WHERE c.LineTransID = l.TransID
    UNION ALL
    SELECT l.TransID, 'RP' || p.PaymentID, p.TransDate, -COALESCE(p.NetAmount, p.Amount), NULL
      FROM temp.UploadLines l
     CROSS JOIN BILLING.tbCashPaymentDiscount p
     WHERE p.LineTransID = l.TransID
    -- The rows written before give-backs named their line, each where it was placed (below).
    UNION ALL
    SELECT l.TransID, o.GivenBackBy, COALESCE(o.Day, l.TransDate),
           CASE WHEN o.ByPosition = 1 THEN o.Share
                WHEN o.Kind = 4 THEN o.Amount
                WHEN o.Taken > 0 THEN l.Fee * min(1, o.Taken / l.Held)
                ELSE min(l.Fee, o.Amount) END,
           NULL
      FROM temp.UploadLines l
     CROSS JOIN placed o
     WHERE o.TransID = l.TransID
),
due AS (
    -- Each give-back not yet deducted of a line the bank table pays, of the encoder's receipts, with what the
    -- table still pays and withholds for the line, and what the line's give-backs up to this one come to.
    SELECT b.TransID, b.GivenBackBy, b.HeldBy, pay.DoctorID, pay.DoctorName, pay.BankAccount, pay.RefNum, pay.TransDate,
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
       d.PatientName, -d.Deduction, -d.Tax, -(d.Deduction - d.Tax), d.TaxType, d.EmployeeID, getdate(), d.HeldBy
  FROM deducted d
 WHERE d.Deduction > 0.004;
-- A charge slip's fee the bank table pays is held to what stands of it (vwCashSlipFees): the difference is written as
-- a deduction named by the road that took the fee off, or a payment back ("FR") of what stands again. The fees read:
-- those of the temporary receipts applied to or posted as a receipt written since the last upload, of the temporary
-- receipts freed since (their "AP" deductions name the cancelled OR), and of the slips whose line records were
-- reversed since or whose receipt was cancelled or adjusted since, on every receipt with a line record of the slip.
INSERT INTO BILLING.tbDoctorsReportUB (Batch, TransID, PaymentID, GivenBackBy, DoctorID, DoctorName, BankAccount,
                                       RefNum, TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType,
                                       EmployeeID, UploadDate, HeldBy)
WITH cancelled AS (
    SELECT o.RefNum FROM BILLING.tbCashORMaster o WHERE o.CancelDate >= @FromCancel AND o.Status = 'C'
),
written AS (
    -- The receipts that wrote items or payment rows since the last upload.
    SELECT x.RefNum FROM BILLING.tbCashTrans x WHERE x.TransID > @FromTransID
    UNION
    SELECT q.RefNum FROM BILLING.tbCashPaymentDiscount q WHERE q.PaymentID > @FromPaymentID
),
slips AS (
    -- The slips whose line records were reversed since, or that a receipt cancelled since had paid.
    SELECT k.Reference FROM BILLING.tbCashChargeSlips k
     WHERE k.rowid > @FromSlipLine AND k.IsReversal = 1 AND COALESCE(k.Reference, '') <> ''
    UNION
    SELECT k.Reference
      FROM cancelled c
     CROSS JOIN BILLING.tbCashChargeSlips k
     WHERE k.RefNum = c.RefNum AND COALESCE(k.Reference, '') <> ''
),
fees AS (
    -- The slip fees of the temporary receipts applied to, or posted as, a receipt written since.
    SELECT p.PaymentID
      FROM written w
     CROSS JOIN BILLING.tbCashORMaster a
     CROSS JOIN BILLING.tbCashPaymentDiscount p
     WHERE a.AppliedOR = w.RefNum AND a.Status = 'P' AND p.RefNum = a.RefNum AND p.TransCode = 'FP'
    UNION
    SELECT p.PaymentID
      FROM written w
     CROSS JOIN BILLING.tbCashORMaster n
     CROSS JOIN BILLING.tbCashPaymentDiscount p
     WHERE n.RefNum = w.RefNum AND n.PRNumber IS NOT NULL AND p.RefNum = n.PRNumber AND p.TransCode = 'FP'
    UNION
    -- Those whose deductions name an OR cancelled since (their temporary receipt freed).
    SELECT a.PaymentID
      FROM cancelled c
     CROSS JOIN BILLING.tbDoctorsReportUB a
     WHERE a.HeldBy = c.RefNum AND a.PaymentID IS NOT NULL
    UNION
    -- Each fee of those slips on every receipt with a line record of the slip: the receipt that gave it back, the
    -- temporary receipt an OR was posted from, a temporary receipt the slip came back to.
    SELECT p.PaymentID
      FROM slips k
     CROSS JOIN BILLING.tbCashChargeSlips t
     CROSS JOIN BILLING.tbCashPaymentDiscount p
     WHERE t.Reference = k.Reference AND p.RefNum = t.RefNum AND p.TransCode = 'FP' AND p.Reference = k.Reference
),
held AS (
    -- What the bank table pays and withholds for each fee, against what stands of it.
    SELECT pay.*, f.Stands, f.Holder, o.Status AS OwnStatus, o.AppliedOR, h.Status AS HolderStatus,
           (SELECT sum(a.Amount) FROM BILLING.tbDoctorsReportUB a WHERE a.PaymentID = pay.PaymentID) AS Paid,
           COALESCE((SELECT sum(a.WithheldTax) FROM BILLING.tbDoctorsReportUB a WHERE a.PaymentID = pay.PaymentID), 0)
               AS Withheld
      FROM (SELECT DISTINCT PaymentID FROM fees) s
     CROSS JOIN BILLING.vwCashSlipFees f
     CROSS JOIN BILLING.tbDoctorsReportUB pay
     CROSS JOIN BILLING.tbCashORMaster o
      LEFT JOIN BILLING.tbCashORMaster h ON h.RefNum = f.Holder
     WHERE f.PaymentID = s.PaymentID AND pay.PaymentID = s.PaymentID AND pay.GivenBackBy = ''
       AND o.RefNum = f.RefNum AND (@Encoder = '' OR pay.EmployeeID = @Encoder)
),
moved AS (
    SELECT x.*, CASE WHEN x.Stands = 1 THEN x.Amount ELSE 0 END - x.Paid AS Due,
           CASE WHEN x.Stands = 1 THEN x.WithheldTax ELSE 0 END - x.Withheld AS DueTax
      FROM held x
),
named AS (
    SELECT m.*,
           (SELECT count(*) FROM BILLING.tbDoctorsReportUB k
             WHERE k.PaymentID = m.PaymentID AND k.GivenBackBy LIKE m.Road || '%') AS Times
      FROM (SELECT m.*,
                   CASE WHEN m.Due > 0 THEN 'FR'
                        WHEN COALESCE(m.OwnStatus, '') = 'C' OR COALESCE(m.HolderStatus, '') = 'C' THEN 'CN'
                        WHEN COALESCE(m.OwnStatus, '') = 'P' AND (COALESCE(m.AppliedOR, '') <> '' OR m.Holder IS NULL)
                             THEN 'AP'
                        ELSE 'LA' END AS Road
              FROM moved m
             WHERE abs(m.Due) > 0.004) m
)
SELECT @Key, NULL, x.PaymentID, x.Road || CASE WHEN x.Times = 0 THEN '' ELSE CAST(x.Times + 1 AS TEXT) END,
       x.DoctorID, x.DoctorName, x.BankAccount, x.RefNum, x.TransDate,
       x.PatientName, x.Due, x.DueTax, x.Due - x.DueTax, x.TaxType, x.EmployeeID, getdate(),
       CASE WHEN x.Road = 'AP' THEN x.AppliedOR END
  FROM named x;
-- A line this batch paid that went back whole before nets to nothing: left out.
DELETE FROM BILLING.tbDoctorsReportUB
 WHERE Batch = @Key
   AND TransID IN (SELECT d.TransID FROM BILLING.tbDoctorsReportUB d
                    WHERE d.Batch = @Key AND d.GivenBackBy <> ''
                      AND EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB p
                                   WHERE p.TransID = d.TransID AND p.GivenBackBy = '' AND p.Batch = @Key)
                      AND (SELECT sum(a.Amount) FROM BILLING.tbDoctorsReportUB a WHERE a.TransID = d.TransID) < 0.005);
DELETE FROM BILLING.tbDoctorsReportUB
 WHERE Batch = @Key
   AND PaymentID IN (SELECT d.PaymentID FROM BILLING.tbDoctorsReportUB d
                      WHERE d.Batch = @Key AND d.GivenBackBy <> '' AND d.PaymentID IS NOT NULL
                        AND EXISTS (SELECT 1 FROM BILLING.tbDoctorsReportUB p
                                     WHERE p.PaymentID = d.PaymentID AND p.GivenBackBy = '' AND p.Batch = @Key)
                        AND (SELECT sum(a.Amount) FROM BILLING.tbDoctorsReportUB a
                              WHERE a.PaymentID = d.PaymentID) < 0.005);
SELECT (SELECT count(*) FROM BILLING.tbDoctorsReportUB WHERE Batch = @Key AND GivenBackBy = '') AS Paid,
       (SELECT count(*) FROM BILLING.tbDoctorsReportUB WHERE Batch = @Key AND GivenBackBy <> '') AS Deducted,
       -- The period's fee lines other batches paid, by their payment rows (which keep the receipt's date and
       -- encoder).
       (SELECT count(*)
          FROM BILLING.tbDoctorsReportUB u
         WHERE u.TransDate >= @StartDate AND u.TransDate < @Before AND u.GivenBackBy = '' AND u.Batch <> @Key
           AND COALESCE(u.TransID, u.PaymentID, 0) > 0 AND (@Encoder = '' OR u.EmployeeID = @Encoder))
           AS AlreadyUploaded;
