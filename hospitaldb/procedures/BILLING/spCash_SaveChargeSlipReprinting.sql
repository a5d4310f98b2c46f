-- parameters: @RefNum varchar(20), @UserID varchar(10)
-- Prepares a receipt's reprint: its lines go into the print buffer of the user who reprints (after the printer
-- emptied it): one row per line record of the receipt (described by its first item, else its department's
-- charge slip, else its discount name or transaction code; the quantity its items'), and one per posted item
-- that belongs to no line record, numbered from 1 in the receipt's order, with the receipt's mode marks and
-- discount holder. Reversal rows are left out. The amount in words is left to the template.
INSERT INTO BILLING.tbCashDumpOR (userid, LineNum, AccountCode, Description, Quantity, Amount, RefNum, AmountInWords,
       CashMode, CheckMode, CardMode, ChargeSlip, Discount, ManualDiscount, CashPrice, DiscPercent, LoyaltyAmount,
       LoyaltyAmountDr, DiscountHolderID)
SELECT @UserID, ROW_NUMBER() OVER (ORDER BY l.LineOrder, l.ItemOrder), l.AccountCode, l.Description, l.Quantity,
       l.Amount, @RefNum, '',
       CASE WHEN COALESCE(m.CashAmount, 0) <> 0 THEN '*' ELSE '' END,
       CASE WHEN COALESCE(m.CheckAmount, 0) <> 0 THEN '*' ELSE '' END,
       CASE WHEN COALESCE(m.CardAmount, 0) <> 0 THEN '*' ELSE '' END,
       l.ChargeSlip, l.Discount, 0, 0, 0, 0, 0, COALESCE(m.DiscountHolderID, '')
  FROM (SELECT COALESCE(c.AccountCode, '') AS AccountCode,
               COALESCE((SELECT NULLIF(t.ExamName, '') FROM BILLING.tbCashTrans t
                          WHERE t.RefNum = c.RefNum AND t.ChargeSlip = c.Reference AND COALESCE(t.IsReversal, 0) = 0
                          ORDER BY t.TransID LIMIT 1),
                        (SELECT NULLIF(h.Description, '') FROM BILLING.tbBillChargeSlipHeader h
                          WHERE h.ChargeSlip = c.Reference),
                        NULLIF(c.MSS, ''), c.TransCode, '') AS Description,
               COALESCE((SELECT SUM(t.Quantity) FROM BILLING.tbCashTrans t
                          WHERE t.RefNum = c.RefNum AND t.ChargeSlip = c.Reference AND COALESCE(t.IsReversal, 0) = 0),
                        1) AS Quantity,
               COALESCE(c.NetAmount, c.Amount, 0) AS Amount, COALESCE(c.Reference, '') AS ChargeSlip,
               COALESCE(c.DiscAmount, 0) AS Discount, c.rowid AS LineOrder, 0 AS ItemOrder
          FROM BILLING.tbCashChargeSlips c
         WHERE c.RefNum = @RefNum AND COALESCE(c.IsReversal, 0) = 0
        UNION ALL
        SELECT COALESCE(t.AccountCode, ''), COALESCE(t.ExamName, t.ItemID, ''), COALESCE(t.Quantity, 1),
               COALESCE(t.NetAmount, t.Amount, 0), COALESCE(t.ChargeSlip, ''), COALESCE(t.DiscountAmount, 0),
               2147483647, t.TransID
          FROM BILLING.tbCashTrans t
         WHERE t.RefNum = @RefNum AND COALESCE(t.IsReversal, 0) = 0
           AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashChargeSlips c
                            WHERE c.RefNum = t.RefNum AND c.Reference = t.ChargeSlip
                              AND COALESCE(c.IsReversal, 0) = 0)) l
  LEFT JOIN BILLING.tbCashORMaster m ON m.RefNum = @RefNum;
