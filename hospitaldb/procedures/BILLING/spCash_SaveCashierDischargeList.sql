-- parameters: @IDNum varchar(10), @Flag varchar(1), @EmployeeID varchar(10)
-- Records the cashier's clearance of the admission (who cleared it, and when) and sets the admission's
-- clearance date.
INSERT INTO BILLING.tbCashierDischargeList (IDNum, Flag, EmployeeID, ClearanceDate)
VALUES (@IDNum, @Flag, @EmployeeID, getdate());
UPDATE PATIENT_DATA.tbPatient SET ClearanceDate = getdate() WHERE IDNum = @IDNum;
