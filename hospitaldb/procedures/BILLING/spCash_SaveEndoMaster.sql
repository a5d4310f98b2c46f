-- parameters: @AssessID varchar(20)
-- The department's master row of a paid assessment item (tbCashDepartmentMaster, Master 'ENDO'): one per
-- item; a second call for the same item changes nothing.
INSERT INTO BILLING.tbCashDepartmentMaster (Master, AssessID, TransDate)
SELECT 'ENDO', @AssessID, getdate()
 WHERE NOT EXISTS (SELECT 1 FROM BILLING.tbCashDepartmentMaster WHERE Master = 'ENDO' AND AssessID = @AssessID);
