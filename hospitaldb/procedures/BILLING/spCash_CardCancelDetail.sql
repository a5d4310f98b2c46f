-- parameters: @TransNum varchar(20)
-- Marks every line of a card transaction cancelled.
UPDATE BILLING.tbCashCardTransactionDetail SET Status = 'C' WHERE TransNum = @TransNum;
