-- parameters: @DeptCode varchar(10), @SearchText varchar(50)
-- The users of the department (and of "00", every department) whose employee ID equals the text or whose
-- last name begins with it, in last-name order.
SELECT EmployeeID,
       trim(ifnull(LastName, '') || ', ' || ifnull(FirstName, '') || ' ' || ifnull(MiddleName, '')) AS EmployeeName
  FROM PASSWORD.tbPasswordMain
 WHERE departmentid IN (@DeptCode, '00')
   AND (EmployeeID = @SearchText OR (@SearchText <> '' AND LastName LIKE @SearchText || '%'))
 ORDER BY LastName, FirstName, EmployeeID;
