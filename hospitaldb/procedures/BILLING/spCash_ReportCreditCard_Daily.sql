-- parameters: @StartDate datetime, @EndDate datetime, @ByCollectionDate int, @CardID varchar(10)
-- The card payments of a period, by the receipt's collection date (1: the date its money counts on, as in
-- vwCashCollection, also after the receipt was moved to another date) or by its transaction date (0), of one card
-- type or all (empty), of the receipts whose money counts (a temporary receipt posted as an OR counts as that OR).
-- The report reads the same rows itself; the caller does not use these.
SELECT k.RefNum, k.Card, r.CollectionDate, k.Amount, k.UserID, k.PaymentFrom
  FROM BILLING.tbCashCardMaster k
  JOIN BILLING.vwCashCollection r ON r.RefNum = k.RefNum AND r.Receipts = 1
 WHERE date(CASE WHEN @ByCollectionDate = 1 THEN r.CollectionDate ELSE r.TransDate END)
       BETWEEN date(@StartDate) AND date(@EndDate)
   AND (@CardID = '' OR k.Card IN (SELECT d.Card FROM BUILD_FILE.tbCoCard d WHERE d.CardID = @CardID));
