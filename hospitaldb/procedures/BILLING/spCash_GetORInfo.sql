-- parameters: @RefNum varchar(20)
-- The payment data of a receipt (OR or TR) from its master row: payor, cash, cheque and card amounts, cheque
-- number, card approval number, the payor's ID number, the drawee bank, when it was written and the card's name.
-- No row for a number not on file.
SELECT PaymentFrom AS PaymentFrom, CashAmount AS CashAmount, CheckAmount AS CheckAmount, CardAmount AS CardAmount,
       CheckNum AS CheckNum, ApprovalNum AS ApprovalNum, IDNum AS IDNum, Bank AS Bank, TransDate AS TransDate,
       Card AS CardName
  FROM BILLING.tbCashORMaster
 WHERE RefNum = @RefNum;
