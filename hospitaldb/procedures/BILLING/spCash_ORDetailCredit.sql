-- parameters: @ORNum varchar(20), @ItemID varchar(20) = ''
-- The lines a credit memo may take back, for a receipt number or a credit advise number.
-- For a receipt: the lines of tbCashTrans under the OR number of a receipt that is not cancelled, with a positive
-- amount, in the order they were posted (the second argument, when given, keeps one item). For a credit advise:
-- the advised lines, each on its receipt line, with the advised quantity and that quantity's share of the line's
-- amounts.
-- The first thirty columns, in this order, are what the posted-line picker reads by position: RefNum, RevenueID,
-- ChargeSlip, ItemID, the description, quantity, amount, discount and net amount, IDNum, HospNum, DrCr,
-- TransType, ARCode, RoomID, the discount's revenue and description, the report date, the patient type, the
-- summary code, the requesting doctor, the tax withheld, PFTaken, vTax, the account number, the cash ID number (the
-- posted item's TransID, as sp_Cash_OR_Detail lists it: the memo line names the item by it), the cash type, LGRP,
-- the user and Status: the item's returnable balance, the posted quantity less what credit memo lines took from it
-- (those naming the item, and those of its line written before memo lines named their item) and what item refunds
-- of an item without an assessment key took back of it (their cash rows and payment lines naming it), and 0 once
-- the item was refunded (spCash_RevokePaidItem) or reversed. Then, read by name by the credit memos' grid: ORNumber (the
-- receipt), QuantityRec (the posted quantity) and the line's full amounts AmountOrig, DiscountOrig and
-- "Net AmountOrig".
WITH lines AS (
    SELECT t.*, t.Quantity AS Posted, t.Quantity AS Taken, 0 AS Advised
      FROM BILLING.tbCashTrans t
     WHERE t.RefNum = @ORNum
    UNION ALL
    SELECT t.*, t.Quantity AS Posted, d.Quantity AS Taken, 1 AS Advised
      FROM BILLING.tbCashCreditAdviseDetail d
      JOIN BILLING.tbCashTrans t ON t.RefNum = d.ORNumber AND t.RevenueID = d.RevenueID AND t.ItemID = d.ItemID
     WHERE d.AdviseNo = @ORNum
)
SELECT l.RefNum AS RefNum, l.RevenueID AS RevenueID, l.ChargeSlip AS ChargeSlip, l.ItemID AS ItemID,
       l.ExamName AS "Item Description", l.Taken AS Quantity,
       round(l.Amount * l.Taken / l.Posted, 2) AS Amount,
       round(COALESCE(l.DiscountAmount, 0) * l.Taken / l.Posted, 2) AS Discount,
       round(COALESCE(l.NetAmount, l.Amount) * l.Taken / l.Posted, 2) AS "Net Amount",
       l.IDNum AS IDNum, l.Hospnum AS HospNum, COALESCE(r.DRCR, 'C') AS DrCr, 'CASH' AS TransType,
       l.AccountCode AS ARCode, '' AS RoomID, l.DiscountType AS "Disc. Revenue", l.DiscountType AS "Disc. Desc.",
       strftime('%m/%d/%Y', m.TransDate) AS ReportDate,
       CASE WHEN l.InPatient = '1' THEN 'I' ELSE 'O' END AS PxType, l.RevenueID AS SummaryCode,
       l.RequestDocID AS RequestDocID, COALESCE(l.WTax, '') AS TaxWithheld, '' AS PFTaken,
       CASE WHEN l.VatExempt = 1 THEN '1' ELSE '0' END AS vTax, l.AccountCode AS AccountNum,
       CAST(l.TransID AS TEXT) AS CashIDNum, m.PaymentType AS "Cash Type", l.SourceID AS LGRP, l.UserID AS UserID,
       CASE WHEN COALESCE(l.Refunded, 0) = 1
              OR EXISTS (SELECT 1 FROM BILLING.tbCashTrans r WHERE r.ReversedID = l.TransID) THEN 0
            ELSE l.Posted - COALESCE((SELECT sum(c.Quantity) FROM BILLING.tbCashCreditMemo c
                                       WHERE c.LineTransID = l.TransID), 0)
                          - COALESCE((SELECT sum(c.Quantity) FROM BILLING.tbCashCreditMemo c
                                       WHERE c.ORNumber = l.RefNum AND c.RevenueID = l.RevenueID
                                         AND c.ItemID = l.ItemID AND c.LineTransID IS NULL
                                         AND COALESCE(c.ChargeSlip, '') = COALESCE(l.ChargeSlip, '')), 0)
                          + COALESCE((SELECT sum(r.Quantity) FROM BILLING.tbCashTrans r
                                       WHERE r.LineTransID = l.TransID AND COALESCE(r.IsReversal, 0) = 0
                                         AND r.Quantity < 0), 0)
                          + COALESCE((SELECT sum(p.Quantity) FROM BILLING.tbCashPaymentDiscount p
                                       WHERE p.LineTransID = l.TransID AND p.Quantity < 0), 0)
       END AS Status,
       l.RefNum AS ORNumber, l.Posted AS QuantityRec, l.Amount AS AmountOrig,
       COALESCE(l.DiscountAmount, 0) AS DiscountOrig, COALESCE(l.NetAmount, l.Amount) AS "Net AmountOrig"
  FROM lines l
  JOIN BILLING.tbCashORMaster m ON m.RefNum = l.RefNum
  LEFT JOIN BUILD_FILE.tbCoRevenueCode r ON r.RevenueID = l.RevenueID
 WHERE COALESCE(m.Status, '') <> 'C'
   AND l.Amount > 0
   AND l.Posted > 0
   AND (@ItemID = '' OR l.ItemID = @ItemID)
 ORDER BY l.Advised, l.TransID;
