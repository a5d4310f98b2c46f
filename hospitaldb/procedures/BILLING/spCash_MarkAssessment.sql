-- parameters: @AssessID varchar(20), @ORNumber varchar(20)
-- Marks a cash-assessment item paid by the receipt (its ORNumber), so that spCash_AssessStatus reports its
-- assessment paid. An item already marked keeps its receipt; an AssessID not on file is left alone.
UPDATE BILLING.tbCashAssessment SET ORNumber = @ORNumber
 WHERE AssessID = @AssessID AND ifnull(ORNumber, '') = '';
