-- parameters: @RefNum varchar(20)
-- The mode of payment of an issued receipt (CashType): the payment kind its OR master row was saved with.
-- No row for a receipt that is not on file.
SELECT PaymentType AS CashType FROM BILLING.tbCashORMaster WHERE RefNum = @RefNum;
