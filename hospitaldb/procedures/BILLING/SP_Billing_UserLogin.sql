-- parameters: @LogSequence int, @EmployeeID varchar(10), @LogName varchar(50), @LogInDate datetime, @Remarks varchar(max), @Module varchar(20) = 'CASHIER'
-- Opens the employee's log-in row for the module. The workstation never writes
-- a log-out, so a row still open from an earlier log-in of the same employee
-- and module is closed at this log-in's time: the audit line then finds
-- exactly one open row, the one written here.
UPDATE BILLING.tbBilling_UserLogin
   SET LogOutDate = @LogInDate
 WHERE EmployeeID = @EmployeeID AND Module = @Module AND LogOutDate IS NULL;
INSERT INTO BILLING.tbBilling_UserLogin (LogSequence, EmployeeID, LogName, LogInDate, LogOutDate, Remarks, Module)
VALUES (@LogSequence, @EmployeeID, @LogName, @LogInDate, NULL, @Remarks, @Module);
