-- PASSWORD: the hospital's users.
-- tbPasswordMain holds each user's log-in, enciphered password, names,
-- department and rights; tbPasswordMaster the employees' names for look-ups.

-- Password holds the password in the hospital's reversible cipher form (the
-- two hex digits of the initial value, then one two-character field per
-- character), never in plain. Right_Code1 "A" with Right_Code2 "S" in
-- department "47" or "00" marks a cashier supervisor. UserRights holds the
-- rights letters of the log-in; CheckUserSettings allows the user-settings window.
CREATE TABLE tbPasswordMain (
    EmployeeID varchar(10) NOT NULL PRIMARY KEY,
    UserID varchar(20) NULL,
    Password varchar(100) NULL,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    departmentid varchar(5) NULL,
    Right_Code1 varchar(1) NULL,
    Right_Code2 varchar(1) NULL,
    UserRights varchar(20) NULL,
    CheckUserSettings bit NULL
);

CREATE TABLE tbPasswordMaster (
    EmployeeID varchar(10) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL
);
