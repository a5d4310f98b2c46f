-- BUILD_FILE: the hospital's master files.
-- Doctors, companies and the revenue codes, as the code look-up and
-- patient-listing components list them.

-- The hospital's doctors, by doctor ID.
CREATE TABLE tbCoDoctor (
    DoctorID varchar(10) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL
);

-- Companies (payors), by account number. Class is one letter; HouseStreet is
-- the street address printed on a company's receipt.
CREATE TABLE tbCoCompany (
    AccountNum varchar(10) NOT NULL PRIMARY KEY,
    Company varchar(100) NULL,
    Class varchar(1) NULL,
    HouseStreet varchar(200) NULL
);

-- The revenue master: one row per revenue code with its name (ItemName), its
-- debit/credit letter (DRCR) and its group.
CREATE TABLE tbCoRevenueCode (
    RevenueID varchar(10) NOT NULL PRIMARY KEY,
    ItemName varchar(100) NULL,
    DRCR varchar(1) NULL,
    GroupCode varchar(10) NULL
);
