-- parameters: @RefNum varchar(20)
-- The lines of one receipt for the inquiry: "Code" (the revenue code and the item), "Description" and "Amount".
-- A receipt's lines are the ones spCash_ORDetail lists (its posted items, else its line records; reversals
-- left out, and so are refunded lines); a card transaction's ("CC" numbers) are its own lines.
SELECT Code AS "Code", Description AS "Description", Amount AS "Amount"
  FROM (
SELECT COALESCE(t.RevenueID, '') || CASE WHEN COALESCE(t.ItemID, '') = '' THEN '' ELSE '-' || t.ItemID END AS Code,
       t.ExamName AS Description, COALESCE(t.NetAmount, t.Amount, 0) AS Amount, 0 AS LineOrder, t.TransID AS ItemOrder
  FROM BILLING.tbCashTrans t
 WHERE t.RefNum = @RefNum AND COALESCE(t.IsReversal, 0) = 0 AND COALESCE(t.Refunded, 0) = 0
   AND @RefNum NOT LIKE 'CC%'
UNION ALL
SELECT COALESCE(c.TransCode, '') || CASE WHEN COALESCE(c.ItemID, '') = '' THEN '' ELSE '-' || c.ItemID END,
       COALESCE(h.Description, c.MSS), COALESCE(c.NetAmount, c.Amount, 0), c.rowid, 0
  FROM BILLING.tbCashChargeSlips c
  LEFT JOIN BILLING.tbBillChargeSlipHeader h ON h.ChargeSlip = c.Reference
 WHERE c.RefNum = @RefNum AND COALESCE(c.IsReversal, 0) = 0 AND @RefNum NOT LIKE 'CC%'
   AND NOT EXISTS (SELECT 1 FROM BILLING.vwCashTransLine t
                    WHERE t.RefNum = c.RefNum AND t.LineReference = c.Reference AND COALESCE(t.IsReversal, 0) = 0)
UNION ALL
SELECT COALESCE(d.RevenueID, '') || CASE WHEN COALESCE(d.ItemID, '') = '' THEN '' ELSE '-' || d.ItemID END,
       d.Description, COALESCE(d.Amount, 0), 0, d.LineID
  FROM BILLING.tbCashCardTransactionDetail d
 WHERE d.TransNum = @RefNum AND @RefNum LIKE 'CC%'
  ) AS lines
 ORDER BY LineOrder, ItemOrder;
