-- parameters: @StartDate datetime, @EndDate datetime, @UserID varchar(10), @Shift varchar(10)
-- The day's collection for the cash register, from the money of the period's collection dates (vwCashCollection),
-- of the collector and shift (empty: all): split into printed and manual receipts (ReceiptKind 1) with the first
-- and last OR number of each, and the tenders, so that the register's two totals agree. A temporary receipt
-- counts in the amounts, never in the ranges (posted as an OR it counts as that OR). No row when the period has
-- no money.
SELECT ifnull(min(CASE WHEN c.Receipts = 1 AND c.ReceiptKind <> 1 AND c.RefNum NOT LIKE 'PR%' THEN c.RefNum END), '') AS PrintedReceiptB,
       ifnull(max(CASE WHEN c.Receipts = 1 AND c.ReceiptKind <> 1 AND c.RefNum NOT LIKE 'PR%' THEN c.RefNum END), '') AS PrintedReceipt,
       ifnull(min(CASE WHEN c.Receipts = 1 AND c.ReceiptKind = 1 THEN c.RefNum END), '') AS ManualReceiptB,
       ifnull(max(CASE WHEN c.Receipts = 1 AND c.ReceiptKind = 1 THEN c.RefNum END), '') AS ManualReceipt,
       round(sum(CASE WHEN c.ReceiptKind <> 1 THEN c.Collected ELSE 0 END), 4) AS Printed,
       round(sum(CASE WHEN c.ReceiptKind = 1 THEN c.Collected ELSE 0 END), 4) AS Manual,
       round(sum(c.Cash), 4) AS CashAmount,
       round(sum(c.CheckPaid), 4) AS CheckAmount,
       round(sum(c.Card), 4) AS CardAmount
  FROM BILLING.vwCashCollection c
 WHERE c.CollectionDate >= date(@StartDate) AND c.CollectionDate < date(@EndDate, '+1 day')
   AND (@UserID = '' OR c.UserID = @UserID)
   AND (@Shift = '' OR c.Shift = @Shift)
HAVING count(*) > 0;
