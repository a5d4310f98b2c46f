-- parameters: @RefNum varchar(20)
-- The amount a receipt was issued for (its master row's Amount); null for a number not on file.
SELECT (SELECT Amount FROM BILLING.tbCashORMaster WHERE RefNum = @RefNum);
