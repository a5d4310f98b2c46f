-- parameters: @StartDate datetime, @EndDate datetime, @ByCollectionDate int, @CardID varchar(10)
-- The card payments of a period, by collection date (1) or by the receipt's transaction date (0), of one card type
-- or all (empty); a temporary receipt posted as an OR counts as that OR. The report reads the same rows itself; the caller does not use these.
SELECT c.RefNum, c.Card, c.TransDate, c.Amount, c.UserID, c.PaymentFrom
  FROM BILLING.tbCashCardMaster c
  JOIN BILLING.tbCashORMaster o ON o.RefNum = c.RefNum
 WHERE ifnull(o.Status, '') NOT IN ('C', 'P')
   AND date(CASE WHEN @ByCollectionDate = 1 THEN c.TransDate ELSE o.TransDate END)
       BETWEEN date(@StartDate) AND date(@EndDate)
   AND (@CardID = '' OR c.Card IN (SELECT k.Card FROM BUILD_FILE.tbCoCard k WHERE k.CardID = @CardID));
