-- parameters: @EmployeeCode varchar(50)
-- A row when the code is a collector on file: a user of PASSWORD..tbPasswordMain in the cashiers' department
-- "47" or in "00" (every department). No row otherwise, and none for the empty code.
SELECT EmployeeID, LastName, FirstName, MiddleName
  FROM PASSWORD.tbPasswordMain
 WHERE EmployeeID = @EmployeeCode AND @EmployeeCode <> '' AND departmentid IN ('47', '00');
