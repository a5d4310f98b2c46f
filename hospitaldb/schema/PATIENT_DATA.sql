-- PATIENT_DATA: the hospital settings row.
-- Company, address, officers, the client code (ClientName) and the
-- hospital-wide switches that the cashier workstation reads at start-up.

CREATE TABLE tbHospitalInfo (
    Company varchar(100) NULL,
    Address1 varchar(200) NULL,
    MTSServerName varchar(50) NULL,
    FinanceOfficer varchar(100) NULL,
    Bookkeeper varchar(100) NULL,
    Administrator varchar(100) NULL,
    HeadCashier varchar(100) NULL,
    ReceivablePassword varchar(50) NULL,
    ClientName varchar(20) NULL,
    isSepORVAT bit NULL,
    isVarminaOR bit NULL,
    isLoyaltyCard bit NULL,
    -- a Boolean kept as text: "True", "False" or a number
    isAllowedDefaultProcess varchar(10) NULL,
    IsAllowMDEntryValidate bit NULL,
    isAllowChargeSlip bit NULL,
    IsNotAllowORPrintDetailed bit NULL,
    -- the doctor's share in percent; 0 leaves it off
    share2 float NULL,
    IsAllowDebitCard bit NULL,
    isAllowMDRPSeniorNoDiscount bit NULL,
    IsAllowClinicSystemSetup bit NULL,
    isAllowPORefNum bit NULL,
    isAllowCashierSuperVisorRights bit NULL,
    isAllowLumpsumSeparate bit NULL
);

-- The patients' master rows, one per hospital number.
CREATE TABLE tbMaster (
    HospNum varchar(10) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL
);

-- In-patient admissions, one per admission (ID) number. DcrDate stays null
-- until the patient is discharged.
CREATE TABLE tbPatient (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    HospNum varchar(10) NULL,
    RoomID varchar(10) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL,
    BillingDate datetime NULL
);

-- Out-patient registrations, one per ID number.
CREATE TABLE tbOutpatient (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    HospNum varchar(10) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL
);

-- Receipt information: a patient's street address and zip code (the town and
-- province come from BUILD_FILE..tbcoAddress) and birth date.
ALTER TABLE tbMaster ADD COLUMN HouseStreet varchar(200) NULL COLLATE NORVANE;
ALTER TABLE tbMaster ADD COLUMN ZipCode varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbMaster ADD COLUMN BirthDate datetime NULL COLLATE NORVANE;

-- ---- Patient picker and patient record (regular patients) ---------------------------------------------------
-- The rest of a patient's personal data that the patient record reads: sex ("M" or "F"), barangay and civil
-- status (a code; null or empty when not recorded).
ALTER TABLE tbMaster ADD COLUMN Sex varchar(1) NULL COLLATE NORVANE;
ALTER TABLE tbMaster ADD COLUMN Barangay varchar(50) NULL COLLATE NORVANE;
ALTER TABLE tbMaster ADD COLUMN CivilStatus varchar(10) NULL COLLATE NORVANE;
-- ---- end of the patient picker block -------------------------------------------------------------------------
-- ---- supervisor tools block -----------------------------------------------------------------------------------
-- The date the cashier cleared the admission (the clearance slip); null until then.
ALTER TABLE tbPatient ADD COLUMN ClearanceDate datetime NULL COLLATE NORVANE;
-- ---- end of the supervisor tools block ------------------------------------------------------------------------
-- ---- Receipt entry: save and OR numbering block ----------------------------------------------------------------
-- The patient's loyalty or debit card number; null or empty when the patient has none.
ALTER TABLE tbMaster ADD COLUMN CardNumber varchar(20) NULL COLLATE NORVANE;
-- ---- end of the save and OR numbering block --------------------------------------------------------------------
-- ---- Receipt entry: line look-ups, doctors' fees and the patient's account ------------------------------------
-- The account an admission or out-patient visit is registered on (a BUILD_FILE..tbCoCompany account, the
-- hospital number or "INDIVIDUAL"; null reads as "INDIVIDUAL") and its credit limit (0 or null: no limit).
ALTER TABLE tbPatient ADD COLUMN AccountNum varchar(15) NULL COLLATE NORVANE;
ALTER TABLE tbPatient ADD COLUMN CreditLimit money NULL;
ALTER TABLE tbOutpatient ADD COLUMN AccountNum varchar(15) NULL COLLATE NORVANE;
ALTER TABLE tbOutpatient ADD COLUMN CreditLimit money NULL;
-- ---- end of the line look-ups block ---------------------------------------------------------------------------
-- ---- Loyalty cards ------------------------------------------------------------------------------------------------
-- The register of patients' loyalty cards: a card's number is the patient's hospital number; only a row's
-- presence matters.
CREATE TABLE tbCardMaster (
    HospNum varchar(10) NOT NULL PRIMARY KEY,
    DateIssued datetime NULL
);
-- The patient's billing class of an admission or out-patient visit: "R" (regular), "PN" or empty when the
-- patient is not under a company account, any other class when the patient is.
ALTER TABLE tbPatient ADD COLUMN bclass varchar(5) NULL COLLATE NORVANE;
ALTER TABLE tbOutpatient ADD COLUMN bclass varchar(5) NULL COLLATE NORVANE;
-- ---- end of the loyalty cards block --------------------------------------------------------------------------------
-- ---- The reads by a card ------------------------------------------------------------------------------------------
-- The patient who holds a debit card (the card's holder at its balance).
CREATE INDEX ixMasterCardNumber ON tbMaster (CardNumber);
-- ---- end of the reads by a card -----------------------------------------------------------------------------------
-- ---- The patient pickers -----------------------------------------------------------------------------------------
-- The patients by last name, and each one's admissions and out-patient visits (the pickers by name and by hospital
-- number).
CREATE INDEX ixMasterLastName ON tbMaster (LastName);
CREATE INDEX ixPatientHospNum ON tbPatient (HospNum);
CREATE INDEX ixOutpatientHospNum ON tbOutpatient (HospNum);
-- ---- end of the patient pickers ----------------------------------------------------------------------------------
