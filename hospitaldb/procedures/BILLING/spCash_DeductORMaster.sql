-- parameters: @RefNum varchar(20), @Amount money
-- Lowers a receipt's total (tbCashORMaster.Amount) by a refund's net total.
UPDATE BILLING.tbCashORMaster SET Amount = COALESCE(Amount, 0) - @Amount WHERE RefNum = @RefNum;
