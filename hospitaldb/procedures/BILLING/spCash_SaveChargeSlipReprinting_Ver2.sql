-- parameters: @RefNum varchar(20), @UserID varchar(10)
-- The second receipt layout's reprint preparation, here as the first: the receipt's lines go into the print
-- buffer of the user who reprints (after the printer emptied it): one row per posted item of the receipt (its
-- name, quantity and net amount, under its charge slip),
-- and one per line record without items (described by its department's charge slip, else its discount name or
-- transaction code), numbered from 1 in the receipt's order, with the receipt's mode marks and discount holder.
-- Reversal rows are left out. Every row carries the amount in words of the rows' total, as the receipt printer
-- writes it.
INSERT INTO BILLING.tbCashDumpOR (userid, LineNum, AccountCode, Description, Quantity, Amount, RefNum, AmountInWords,
       CashMode, CheckMode, CardMode, ChargeSlip, Discount, ManualDiscount, CashPrice, DiscPercent, LoyaltyAmount,
       LoyaltyAmountDr, DiscountHolderID)
SELECT @UserID, ROW_NUMBER() OVER (ORDER BY l.LineOrder, l.ItemOrder), l.AccountCode, l.Description, l.Quantity,
       l.Amount, @RefNum, '',
       CASE WHEN COALESCE(m.CashAmount, 0) <> 0 THEN '*' ELSE '' END,
       CASE WHEN COALESCE(m.CheckAmount, 0) <> 0 THEN '*' ELSE '' END,
       CASE WHEN COALESCE(m.CardAmount, 0) <> 0 THEN '*' ELSE '' END,
       l.ChargeSlip, l.Discount, 0, 0, 0, 0, 0, COALESCE(m.DiscountHolderID, '')
  FROM (SELECT COALESCE(t.AccountCode, c.AccountCode, '') AS AccountCode, COALESCE(t.ExamName, t.ItemID, '') AS Description,
               COALESCE(t.Quantity, 1) AS Quantity, COALESCE(t.NetAmount, t.Amount, 0) AS Amount,
               COALESCE(t.ChargeSlip, '') AS ChargeSlip, COALESCE(t.DiscountAmount, 0) AS Discount,
               COALESCE(c.rowid, 2147483647) AS LineOrder, t.TransID AS ItemOrder
          FROM BILLING.tbCashTrans t
          LEFT JOIN BILLING.tbCashChargeSlips c
            ON c.RefNum = t.RefNum AND c.Reference = t.ChargeSlip AND COALESCE(c.IsReversal, 0) = 0
         WHERE t.RefNum = @RefNum AND COALESCE(t.IsReversal, 0) = 0
        UNION ALL
        SELECT COALESCE(c.AccountCode, ''),
               COALESCE((SELECT NULLIF(h.Description, '') FROM BILLING.tbBillChargeSlipHeader h
                          WHERE h.ChargeSlip = c.Reference),
                        NULLIF(c.MSS, ''), c.TransCode, ''),
               1, COALESCE(c.NetAmount, c.Amount, 0), COALESCE(c.Reference, ''), COALESCE(c.DiscAmount, 0), c.rowid, 0
          FROM BILLING.tbCashChargeSlips c
         WHERE c.RefNum = @RefNum AND COALESCE(c.IsReversal, 0) = 0
           AND NOT EXISTS (SELECT 1 FROM BILLING.tbCashTrans t
                            WHERE t.RefNum = c.RefNum AND t.ChargeSlip = c.Reference
                              AND COALESCE(t.IsReversal, 0) = 0)) l
  LEFT JOIN BILLING.tbCashORMaster m ON m.RefNum = @RefNum;
UPDATE BILLING.tbCashDumpOR
   SET AmountInWords = COALESCE(norvane_fn('BILLING.fn_AmountInWords',
                                (SELECT SUM(Amount) FROM BILLING.tbCashDumpOR WHERE userid = @UserID)), '')
 WHERE userid = @UserID;
