-- parameters:
-- The card payments not yet in a batch: those since the last final batch (tbCashOptions.CardReportDate).
SELECT c.RefNum, c.Card, c.TransDate, c.Amount, c.UserID
  FROM BILLING.tbCashCardMaster c
 WHERE c.TransDate > ifnull((SELECT max(CardReportDate) FROM BILLING.tbCashOptions), '1900-01-01');
