-- The demo hospital's settings row: a general client with every switch off.

INSERT INTO tbHospitalInfo (Company, Address1, MTSServerName, FinanceOfficer, Bookkeeper, Administrator, HeadCashier,
    ReceivablePassword, ClientName, isSepORVAT, isVarminaOR, isLoyaltyCard, isAllowedDefaultProcess,
    IsAllowMDEntryValidate, isAllowChargeSlip, IsNotAllowORPrintDetailed, share2, IsAllowDebitCard,
    isAllowMDRPSeniorNoDiscount, IsAllowClinicSystemSetup, isAllowPORefNum, isAllowCashierSuperVisorRights,
    isAllowLumpsumSeparate)
VALUES ('Norvane Demo Hospital', '100 Demo Avenue, Sample City', '', 'Dana R. Cruz', 'Paolo S. Lim', 'Elena T. Garcia',
    'Samuel O. Dizon', NULL, 'DEMO', 0, 0, 0, 'False',
    0, 0, 0, 0, 0,
    0, 0, 0, 0,
    0);

-- Patients: three in-patients (one discharged) and two out-patients.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H0001', 'SANTOS', 'MARIA', 'LOPEZ');
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H0002', 'DELA CRUZ', 'JUAN', 'REYES');
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H0003', 'GARCIA', 'ANA', 'PEREZ');
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H0004', 'MENDOZA', 'JOSE', 'RAMOS');
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H0005', 'VILLANUEVA', 'ROSA', 'AQUINO');

INSERT INTO tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) VALUES ('1001', 'H0001', '201', '01/05/2024 08:30:00', NULL, NULL);
INSERT INTO tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) VALUES ('1002', 'H0002', '305', '01/06/2024 14:10:00', NULL, NULL);
INSERT INTO tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) VALUES ('1003', 'H0003', 'ICU1', '12/28/2023 22:45:00', '01/04/2024 10:00:00', '01/04/2024');

INSERT INTO tbOutpatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('5001B', 'H0004', '01/06/2024 09:15:00', NULL);
INSERT INTO tbOutpatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('5002B', 'H0005', '01/06/2024 10:40:00', NULL);

-- Receipt information: addresses and birth dates. Mendoza's zip code has no
-- address row, so his receipt address is empty; Villanueva is a senior citizen.
UPDATE tbMaster SET HouseStreet = '12 Mabini Street', ZipCode = '1000', BirthDate = '03/14/1980' WHERE HospNum = 'H0001';
UPDATE tbMaster SET HouseStreet = '45 Rizal Avenue', ZipCode = '4000', BirthDate = '11/02/1975' WHERE HospNum = 'H0002';
UPDATE tbMaster SET HouseStreet = '7 Luna Road', ZipCode = '1000', BirthDate = '06/30/1990' WHERE HospNum = 'H0003';
UPDATE tbMaster SET HouseStreet = '88 Bonifacio Street', ZipCode = '9999', BirthDate = '01/20/1968' WHERE HospNum = 'H0004';
UPDATE tbMaster SET HouseStreet = '3 Del Pilar Street', ZipCode = '4000', BirthDate = '08/08/1950' WHERE HospNum = 'H0005';

-- ---- Patient picker and patient record (regular patients) ---------------------------------------------------
-- Sex, barangay and civil status; Villanueva's civil status is not recorded.
UPDATE tbMaster SET Sex = 'F', Barangay = 'SAN ROQUE', CivilStatus = '2' WHERE HospNum = 'H0001';
UPDATE tbMaster SET Sex = 'M', Barangay = 'POBLACION', CivilStatus = '2' WHERE HospNum = 'H0002';
UPDATE tbMaster SET Sex = 'F', Barangay = 'SAN ROQUE', CivilStatus = '1' WHERE HospNum = 'H0003';
UPDATE tbMaster SET Sex = 'M', Barangay = 'BAGONG SILANG', CivilStatus = '3' WHERE HospNum = 'H0004';
UPDATE tbMaster SET Sex = 'F', Barangay = 'POBLACION', CivilStatus = NULL WHERE HospNum = 'H0005';
-- ---- end of the patient picker block -------------------------------------------------------------------------
-- ---- supervisor tools block -----------------------------------------------------------------------------------
-- The hospital's settings password (the user settings password dialog compares it as typed).
UPDATE tbHospitalInfo SET ReceivablePassword = 'Settings1';
-- ---- end of the supervisor tools block ------------------------------------------------------------------------
-- ---- Charge slips: the site takes charge patients' slips in cash entry ------------------------------------------
UPDATE tbHospitalInfo SET isAllowChargeSlip = 1;
-- ---- end of the charge slips block ------------------------------------------------------------------------------
