-- parameters: @TransNum varchar(20)
-- The header of one card transaction: Status, TransDate, PaymentFrom and Card. No row when it is not on file.
SELECT TransNum, Status, TransDate, PaymentFrom, Card, Amount, IDNum, UserID
  FROM BILLING.tbCashCardTransaction
 WHERE TransNum = @TransNum;
