-- The demo users: the cashier CASHIER1 and the supervisor SUPERV1, both with
-- the password "demo" in the hospital's enciphered form.

INSERT INTO tbPasswordMain (EmployeeID, UserID, Password, LastName, FirstName, MiddleName, departmentid,
    Right_Code1, Right_Code2, UserRights, CheckUserSettings)
VALUES ('CASHIER1', 'CASHIER1', 'A544E6 623', 'REYES', 'CARLA', 'MENDOZA', '47', 'A', 'U', 'S', 0);
INSERT INTO tbPasswordMain (EmployeeID, UserID, Password, LastName, FirstName, MiddleName, departmentid,
    Right_Code1, Right_Code2, UserRights, CheckUserSettings)
VALUES ('SUPERV1', 'SUPERV1', 'A544E6 623', 'DIZON', 'SAMUEL', 'ORTEGA', '47', 'A', 'S', 'S', 1);

INSERT INTO tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) VALUES ('CASHIER1', 'REYES', 'CARLA', 'MENDOZA');
INSERT INTO tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) VALUES ('SUPERV1', 'DIZON', 'SAMUEL', 'ORTEGA');

-- Further employees, without a log-in.
INSERT INTO tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) VALUES ('E0101', 'NAVARRO', 'LUIS', 'DIAZ');
INSERT INTO tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) VALUES ('E0102', 'RAMIREZ', 'JOY', 'FLORES');

-- ---- supervisor tools block -----------------------------------------------------------------------------------
-- A second cashier of department 47 (password "demo"), for the collector change and the re-log-ins.
INSERT INTO tbPasswordMain (EmployeeID, UserID, Password, LastName, FirstName, MiddleName, departmentid,
    Right_Code1, Right_Code2, UserRights, CheckUserSettings)
VALUES ('CASHIER2', 'CASHIER2', 'A544E6 623', 'BAUTISTA', 'LEA', 'CRUZ', '47', 'A', 'U', '', 0);
INSERT INTO tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) VALUES ('CASHIER2', 'BAUTISTA', 'LEA', 'CRUZ');
-- ---- end of the supervisor tools block ------------------------------------------------------------------------
-- ---- Petty cash disbursements ----
-- Employees paid from petty cash.
INSERT INTO tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName) VALUES ('E0103', 'VILLANUEVA', 'ANA', 'CRUZ');
