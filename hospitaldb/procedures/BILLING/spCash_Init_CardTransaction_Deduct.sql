-- parameters: @RefNum varchar(20)
-- Clears the loyalty-point deductions ("D" rows) of a receipt, so that the save writes them afresh.
DELETE FROM BILLING.tbCashCardTransaction WHERE RefNum = @RefNum AND TransType = 'D';
