-- parameters: @EmployeeCode varchar(10), @Remarks varchar(max), @Module varchar(20)
-- Stores the audit line as the remarks of the employee's open log-in row of the module.
UPDATE BILLING.tbBilling_UserLogin
   SET Remarks = @Remarks
 WHERE EmployeeID = @EmployeeCode AND Module = @Module AND LogOutDate IS NULL;
