-- parameters: @UserID varchar(10), @AccessCode varchar(100)
-- The user's names when the access code (enciphered as the password database holds passwords) is the user's
-- password; no row otherwise, and none for an empty code.
SELECT LastName, FirstName, MiddleName
  FROM PASSWORD.tbPasswordMain
 WHERE EmployeeID = @UserID AND @AccessCode <> '' AND Password = @AccessCode;
