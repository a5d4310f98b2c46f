-- parameters: @StartDate datetime, @EndDate datetime, @UserID varchar(10), @Shift varchar(10)
-- The day's collection for the cash register: the receipts not cancelled of the period's collection dates, of the
-- collector and shift (empty: all), split into printed and manual receipts (ReceiptKind 1) with the first and last
-- OR number of each and the tenders. A temporary receipt posted as an OR (status "P") counts as that OR only; one
-- not yet posted counts in the amounts, never in the ranges. No row when the period has no receipt.
SELECT ifnull(min(CASE WHEN ifnull(o.ReceiptKind, 0) <> 1 AND o.RefNum NOT LIKE 'PR%' THEN o.RefNum END), '') AS PrintedReceiptB,
       ifnull(max(CASE WHEN ifnull(o.ReceiptKind, 0) <> 1 AND o.RefNum NOT LIKE 'PR%' THEN o.RefNum END), '') AS PrintedReceipt,
       ifnull(min(CASE WHEN o.ReceiptKind = 1 THEN o.RefNum END), '') AS ManualReceiptB,
       ifnull(max(CASE WHEN o.ReceiptKind = 1 THEN o.RefNum END), '') AS ManualReceipt,
       sum(CASE WHEN ifnull(o.ReceiptKind, 0) <> 1 THEN ifnull(o.Amount, 0) ELSE 0 END) AS Printed,
       sum(CASE WHEN o.ReceiptKind = 1 THEN ifnull(o.Amount, 0) ELSE 0 END) AS Manual,
       sum(ifnull(o.CashAmount, 0)) AS CashAmount,
       sum(ifnull(o.CheckAmount, 0)) AS CheckAmount,
       sum(ifnull(o.CardAmount, 0)) AS CardAmount
  FROM BILLING.tbCashORMaster o
 WHERE ifnull(o.Status, '') NOT IN ('C', 'P')
   AND date(coalesce(o.CutOffDate, o.TransDate)) BETWEEN date(@StartDate) AND date(@EndDate)
   AND (@UserID = '' OR o.UserID = @UserID)
   AND (@Shift = '' OR o.Shift = @Shift)
HAVING count(*) > 0;
