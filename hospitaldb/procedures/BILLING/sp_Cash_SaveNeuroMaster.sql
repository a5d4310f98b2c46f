-- parameters: @AssessID varchar(20)
-- The department's master row of a paid assessment item (tbCashDepartmentMaster, Master 'NEURO'): one per
-- item; a second call for the same item changes nothing.
INSERT INTO BILLING.tbCashDepartmentMaster (Master, AssessID, TransDate)
SELECT 'NEURO', @AssessID, getdate()
 WHERE NOT EXISTS (SELECT 1 FROM BILLING.tbCashDepartmentMaster WHERE Master = 'NEURO' AND AssessID = @AssessID);
