-- parameters: @AssessID varchar(20)
-- The department's master row of a paid assessment item (tbCashDepartmentMaster, Master 'PT'): one per
-- item; a second call for the same item changes nothing.
INSERT INTO BILLING.tbCashDepartmentMaster (Master, AssessID, TransDate)
SELECT 'PT', @AssessID, getdate()
 WHERE NOT EXISTS (SELECT 1 FROM BILLING.tbCashDepartmentMaster WHERE Master = 'PT' AND AssessID = @AssessID);
