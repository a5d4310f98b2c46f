-- parameters: @RefNum varchar(20)
-- An issued receipt: its master row with each of its lines (the master alone when it has none); no row when the
-- receipt number is not on file.
SELECT m.RefNum AS RefNum, m.TransDate AS TransDate, m.Amount AS Amount, m.PaymentFrom AS PaymentFrom,
       m.Status AS Status, t.RevenueID AS RevenueID, t.ItemID AS ItemID, t.Amount AS LineAmount
  FROM BILLING.tbCashORMaster m
  LEFT JOIN BILLING.tbCashTrans t ON t.RefNum = m.RefNum
 WHERE m.RefNum = @RefNum
 ORDER BY t.TransID;
