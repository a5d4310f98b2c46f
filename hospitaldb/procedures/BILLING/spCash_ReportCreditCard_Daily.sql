-- parameters: @StartDate datetime, @EndDate datetime, @ByCollectionDate int, @CardID varchar(10)
-- The card payments of a period, by the receipt's collection date (1: the date its money counts on, as in
-- vwCashCollection, also after the receipt was moved to another date) or by its transaction date (0), of one card
-- type or all (empty), of the receipts whose money counts (a temporary receipt posted as an OR counts as that OR).
-- The report reads the same rows itself; the caller does not use these.
SELECT k.RefNum, k.Card, r.CollectionDate, k.Amount, k.UserID, k.PaymentFrom
  FROM (SELECT c.RefNum, c.CollectionDate
          FROM BILLING.vwCashCollection c
         WHERE c.Receipts = 1 AND @ByCollectionDate = 1
           AND c.CollectionDate >= date(@StartDate) AND c.CollectionDate < date(@EndDate, '+1 day')
        UNION ALL
        SELECT c.RefNum, c.CollectionDate
          FROM BILLING.vwCashCollection c
         WHERE c.Receipts = 1 AND @ByCollectionDate <> 1
           AND c.TransDate >= date(@StartDate) AND c.TransDate < date(@EndDate, '+1 day')) r
  JOIN BILLING.tbCashCardMaster k ON k.RefNum = r.RefNum
 WHERE @CardID = '' OR k.Card IN (SELECT d.Card FROM BUILD_FILE.tbCoCard d WHERE d.CardID = @CardID);
