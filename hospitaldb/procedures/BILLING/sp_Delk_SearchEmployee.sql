-- parameters: @Criteria varchar(50) = ''
-- Employees whose ID or last name begins with the criterion: the name as Company ("Last, First") and the
-- employee ID as Code.
SELECT LastName || ', ' || FirstName AS Company, EmployeeID AS Code
  FROM PASSWORD.tbPasswordMaster
 WHERE EmployeeID LIKE @Criteria || '%' OR LastName LIKE @Criteria || '%'
 ORDER BY LastName, FirstName;
