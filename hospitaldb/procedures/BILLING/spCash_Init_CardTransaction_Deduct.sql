-- parameters: @RefNum varchar(20)
-- Clears the loyalty-point redemptions ("D" rows) of a receipt, so that the save writes them afresh.
DELETE FROM BILLING.CardTransaction WHERE RefNum = @RefNum AND TransType = 'D';
