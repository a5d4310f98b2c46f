-- parameters: @RefNum varchar(20)
-- The lines of a receipt for the adjustment of chosen lines, from the rows spCash_ORDetail lists (posted items of
-- a line record, line records without items, items without a line record; reversals and what they reversed never
-- listed), in the same order. CashIDNum is the posted item's TransID (empty for a line record without items);
-- TaxWithHeld the item's withholding tax; PFTaken and VTax are not kept by the stand-in (empty and 0). LineID is the
-- key of a line record listed without items (vwCashOpenLineRecords), empty for a posted item: every row names the
-- record it lists, so that an adjustment finds it again, one row to one record.
SELECT IDNum, RevenueID, ItemID, Description, Amount, UserID, RoomID, TransType, Hospnum, DiscountType, GroupCode,
       Quantity, ChargeSlip, CashIDNum, TaxWithHeld, PFTaken, VTax, LineID
  FROM (
SELECT COALESCE(NULLIF(t.IDNum, ''), NULLIF(c.IDNum, ''), m.IDNum, '') AS IDNum, COALESCE(t.RevenueID, '') AS RevenueID,
       COALESCE(t.ItemID, '') AS ItemID, COALESCE(t.ExamName, '') AS Description,
       COALESCE(t.NetAmount, t.Amount, 0) AS Amount, COALESCE(t.UserID, c.UserID, '') AS UserID, '' AS RoomID,
       COALESCE(c.TransCode, '') AS TransType, COALESCE(NULLIF(t.Hospnum, ''), m.Hospnum, '') AS Hospnum,
       COALESCE(t.DiscountType, '') AS DiscountType, COALESCE(c.GroupCode, '') AS GroupCode,
       COALESCE(t.Quantity, 1) AS Quantity, COALESCE(c.Reference, '') AS ChargeSlip, CAST(t.TransID AS TEXT) AS CashIDNum,
       COALESCE(t.WTax, '') AS TaxWithHeld, '' AS PFTaken, 0 AS VTax, '' AS LineID, c.rowid AS LineOrder,
       t.TransID AS ItemOrder
  FROM BILLING.tbCashChargeSlips c
  JOIN BILLING.vwCashTransLine t
    ON t.RefNum = c.RefNum AND t.LineReference = c.Reference AND COALESCE(t.IsReversal, 0) = 0
  LEFT JOIN BILLING.tbCashORMaster m ON m.RefNum = c.RefNum
 WHERE c.RefNum = @RefNum AND COALESCE(c.IsReversal, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans r WHERE r.ReversedID = t.TransID)
UNION ALL
SELECT COALESCE(NULLIF(c.IDNum, ''), m.IDNum, ''), COALESCE(c.TransCode, ''), COALESCE(c.ItemID, ''),
       COALESCE(c.MSS, c.Particulars, ''), COALESCE(c.NetAmount, c.Amount, 0), COALESCE(c.UserID, ''), '',
       COALESCE(c.TransCode, ''), COALESCE(m.Hospnum, ''), COALESCE(c.DiscCode, ''), COALESCE(c.GroupCode, ''), 1,
       COALESCE(c.Reference, ''), '', '', '', 0, CAST(c.LineID AS TEXT), c.LineID, 0
  FROM BILLING.vwCashOpenLineRecords c
  LEFT JOIN BILLING.tbCashORMaster m ON m.RefNum = c.RefNum
 WHERE c.RefNum = @RefNum
   AND NOT EXISTS (SELECT 1 FROM BILLING.vwCashTransLine t
                    WHERE t.RefNum = c.RefNum AND t.LineReference = c.Reference AND COALESCE(t.IsReversal, 0) = 0)
UNION ALL
SELECT COALESCE(NULLIF(t.IDNum, ''), m.IDNum, ''), COALESCE(t.RevenueID, ''), COALESCE(t.ItemID, ''),
       COALESCE(t.ExamName, ''), COALESCE(t.NetAmount, t.Amount, 0), COALESCE(t.UserID, ''), '', '',
       COALESCE(NULLIF(t.Hospnum, ''), m.Hospnum, ''), COALESCE(t.DiscountType, ''), '', COALESCE(t.Quantity, 1),
       COALESCE(t.ChargeSlip, ''), CAST(t.TransID AS TEXT), COALESCE(t.WTax, ''), '', 0, '', 2147483647, t.TransID
  FROM BILLING.vwCashTransLine t
  LEFT JOIN BILLING.tbCashORMaster m ON m.RefNum = t.RefNum
 WHERE t.RefNum = @RefNum AND COALESCE(t.IsReversal, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans r WHERE r.ReversedID = t.TransID)
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashChargeSlips c
                    WHERE c.RefNum = t.RefNum AND c.Reference = t.LineReference AND COALESCE(c.IsReversal, 0) = 0)
  ) AS lines
 ORDER BY LineOrder, ItemOrder;
