-- parameters: @RefNum varchar(20)
-- Releases the cash-assessment items a receipt paid (their ORNumber), so that spCash_AssessStatus finds the
-- assessment payable again.
UPDATE BILLING.tbCashAssessment SET ORNumber = NULL WHERE ORNumber = @RefNum;
