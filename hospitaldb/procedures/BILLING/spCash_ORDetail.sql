-- parameters: @RefNum varchar(20), @PatientType varchar(1) = ''
-- The lines of a receipt for the maintenance windows, as the receipt's save wrote them: a line record
-- (tbCashChargeSlips) that has posted items (tbCashTrans rows of the receipt paired with it by vwCashTransLine)
-- gives one row per item, a line record without items one row of its own, and an item of no line record one row
-- of its own. Reversal rows are never listed. The patient type is accepted and not needed.
-- Twenty-five columns whose positions the windows rely on: 1 the receipt, 2 the revenue code, 3 the discount
-- type, 4 the line's (net) amount, 5 the patient's ID number, 6 the hospital number, 7 the account code, 8 the
-- debit/credit mark, 9 the requesting doctor, 10 the room, 11 the source, 12 the line's date (an item's own,
-- else the receipt's report date), 13 the item,
-- 14 the quantity, 15 the description, 16 the gross amount, 17 the group, 18 the charge slip (the line's
-- reference), 19 the discount code, 20 its percent, 21 the discount amount, 22 the from-charge mark,
-- 23 the item's location, 24 the user, 25 the amount the item's stock card took.
SELECT RefNum, RevenueID, DiscountType, Amount, IDNum, Hospnum, AccountCode, DrCr, RequestDocID, RoomID, SourceID,
       TransDate, ItemID, Quantity, Description, GrossAmount, GroupCode, ChargeSlip, DiscCode, DiscPercent,
       DiscAmount, FromCharge, LocationID, UserID, StockAmount
  FROM (
SELECT c.RefNum AS RefNum, COALESCE(t.RevenueID, '') AS RevenueID, COALESCE(t.DiscountType, '') AS DiscountType,
       COALESCE(t.NetAmount, t.Amount, 0) AS Amount,
       COALESCE(NULLIF(t.IDNum, ''), NULLIF(c.IDNum, ''), m.IDNum, '') AS IDNum,
       COALESCE(NULLIF(t.Hospnum, ''), m.Hospnum, '') AS Hospnum, COALESCE(c.AccountCode, '') AS AccountCode,
       COALESCE(c.DrCr, '') AS DrCr, COALESCE(t.RequestDocID, '') AS RequestDocID, '' AS RoomID,
       COALESCE(c.SourceID, '') AS SourceID, strftime('%m/%d/%Y', COALESCE(t.TransDate, c.TransDate)) AS TransDate,
       COALESCE(t.ItemID, '') AS ItemID, COALESCE(t.Quantity, 1) AS Quantity,
       COALESCE(t.ExamName, '') AS Description, COALESCE(t.Amount, 0) AS GrossAmount,
       COALESCE(c.GroupCode, '') AS GroupCode, COALESCE(c.Reference, '') AS ChargeSlip,
       COALESCE(c.DiscCode, '') AS DiscCode, COALESCE(c.DiscPercent, 0) AS DiscPercent,
       COALESCE(t.DiscountAmount, 0) AS DiscAmount, COALESCE(c.FromCharge, '') AS FromCharge,
       COALESCE(t.LocationID, '') AS LocationID, COALESCE(t.UserID, c.UserID, '') AS UserID,
       COALESCE(t.NetAmount, t.Amount, 0) AS StockAmount, c.rowid AS LineOrder, t.TransID AS ItemOrder
  FROM BILLING.tbCashChargeSlips c
  JOIN BILLING.vwCashTransLine t
    ON t.RefNum = c.RefNum AND t.LineReference = c.Reference AND COALESCE(t.IsReversal, 0) = 0
  LEFT JOIN BILLING.tbCashORMaster m ON m.RefNum = c.RefNum
 WHERE c.RefNum = @RefNum AND COALESCE(c.IsReversal, 0) = 0
UNION ALL
SELECT c.RefNum, COALESCE(c.TransCode, ''), COALESCE(c.DiscCode, ''), COALESCE(c.NetAmount, c.Amount, 0),
       COALESCE(NULLIF(c.IDNum, ''), m.IDNum, ''), COALESCE(m.Hospnum, ''), COALESCE(c.AccountCode, ''),
       COALESCE(c.DrCr, ''), '', '', COALESCE(c.SourceID, ''), strftime('%m/%d/%Y', COALESCE(m.CutOffDate, c.TransDate)),
       COALESCE(c.ItemID, ''), 1, COALESCE(h.Description, c.MSS, ''), COALESCE(c.Amount, 0),
       COALESCE(c.GroupCode, ''), COALESCE(c.Reference, ''), COALESCE(c.DiscCode, ''), COALESCE(c.DiscPercent, 0),
       COALESCE(c.DiscAmount, 0), COALESCE(c.FromCharge, ''), '', COALESCE(c.UserID, ''),
       COALESCE(c.NetAmount, c.Amount, 0), c.rowid, 0
  FROM BILLING.tbCashChargeSlips c
  LEFT JOIN BILLING.tbCashORMaster m ON m.RefNum = c.RefNum
  LEFT JOIN BILLING.tbBillChargeSlipHeader h ON h.ChargeSlip = c.Reference
 WHERE c.RefNum = @RefNum AND COALESCE(c.IsReversal, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM BILLING.vwCashTransLine t
                    WHERE t.RefNum = c.RefNum AND t.LineReference = c.Reference AND COALESCE(t.IsReversal, 0) = 0)
UNION ALL
SELECT t.RefNum, COALESCE(t.RevenueID, ''), COALESCE(t.DiscountType, ''), COALESCE(t.NetAmount, t.Amount, 0),
       COALESCE(NULLIF(t.IDNum, ''), m.IDNum, ''), COALESCE(NULLIF(t.Hospnum, ''), m.Hospnum, ''),
       COALESCE(t.AccountCode, ''), '', COALESCE(t.RequestDocID, ''), '', COALESCE(t.SourceID, ''),
       strftime('%m/%d/%Y', t.TransDate), COALESCE(t.ItemID, ''), COALESCE(t.Quantity, 1),
       COALESCE(t.ExamName, ''), COALESCE(t.Amount, 0), '', COALESCE(t.ChargeSlip, ''), '', 0,
       COALESCE(t.DiscountAmount, 0), '', COALESCE(t.LocationID, ''), COALESCE(t.UserID, ''),
       COALESCE(t.NetAmount, t.Amount, 0), 2147483647, t.TransID
  FROM BILLING.vwCashTransLine t
  LEFT JOIN BILLING.tbCashORMaster m ON m.RefNum = t.RefNum
 WHERE t.RefNum = @RefNum AND COALESCE(t.IsReversal, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashChargeSlips c
                    WHERE c.RefNum = t.RefNum AND c.Reference = t.LineReference AND COALESCE(c.IsReversal, 0) = 0)
  ) AS lines
 ORDER BY LineOrder, ItemOrder;
