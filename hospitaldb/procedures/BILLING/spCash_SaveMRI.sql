-- parameters: @AssessID varchar(20)
-- The department's master row of a paid assessment item (tbCashDepartmentMaster, Master 'MRI'): one per
-- item; a second call for the same item changes nothing.
INSERT INTO BILLING.tbCashDepartmentMaster (Master, AssessID, TransDate)
SELECT 'MRI', @AssessID, getdate()
 WHERE NOT EXISTS (SELECT 1 FROM BILLING.tbCashDepartmentMaster WHERE Master = 'MRI' AND AssessID = @AssessID);
