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
-- ---- Receipt save: a card holder and the company's employees -------------------------------------------------
-- Santos (in-patient 1001, admitted and not yet billed, so a deposit can be taken for her) holds a card.
UPDATE tbMaster SET CardNumber = '6001-0001-0001' WHERE HospNum = 'H0001';
-- Twelve employees of CITY GOVERNMENT EMPLOYEES (C003), each with a discharged and billed admission
-- (2001 to 2012) that the company pays: a company payment of a dozen lines.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES
 ('H0101', 'ABAD', 'ANTONIO', 'CRUZ', 'M'),
 ('H0102', 'BALTAZAR', 'BEATRIZ', 'SANTOS', 'F'),
 ('H0103', 'CORPUZ', 'CARLOS', 'REYES', 'M'),
 ('H0104', 'DOMINGO', 'DIANA', 'LIM', 'F'),
 ('H0105', 'ESTRADA', 'EMILIO', 'TAN', 'M'),
 ('H0106', 'FERNANDEZ', 'FELISA', 'UY', 'F'),
 ('H0107', 'GONZAGA', 'GLORIA', 'ONG', 'F'),
 ('H0108', 'HERRERA', 'HECTOR', 'SY', 'M'),
 ('H0109', 'IBARRA', 'IRENE', 'CO', 'F'),
 ('H0110', 'JIMENEZ', 'JAIME', 'YU', 'M'),
 ('H0111', 'LACSON', 'LOURDES', 'GO', 'F'),
 ('H0112', 'MAGBANUA', 'MARIO', 'CHUA', 'M');
INSERT INTO tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) VALUES
 ('2001', 'H0101', '401', '12/18/2023 08:00:00', '12/21/2023 10:00:00', '12/21/2023'),
 ('2002', 'H0102', '402', '12/18/2023 09:30:00', '12/22/2023 11:00:00', '12/22/2023'),
 ('2003', 'H0103', '403', '12/19/2023 10:15:00', '12/21/2023 09:00:00', '12/21/2023'),
 ('2004', 'H0104', '404', '12/19/2023 14:40:00', '12/23/2023 15:00:00', '12/23/2023'),
 ('2005', 'H0105', '405', '12/20/2023 07:20:00', '12/22/2023 08:30:00', '12/22/2023'),
 ('2006', 'H0106', '406', '12/20/2023 16:05:00', '12/24/2023 10:00:00', '12/24/2023'),
 ('2007', 'H0107', '407', '12/21/2023 11:45:00', '12/23/2023 13:00:00', '12/23/2023'),
 ('2008', 'H0108', '408', '12/21/2023 19:10:00', '12/26/2023 09:30:00', '12/26/2023'),
 ('2009', 'H0109', '409', '12/22/2023 06:50:00', '12/24/2023 12:00:00', '12/24/2023'),
 ('2010', 'H0110', '410', '12/22/2023 13:30:00', '12/27/2023 10:30:00', '12/27/2023'),
 ('2011', 'H0111', '411', '12/23/2023 08:25:00', '12/26/2023 14:00:00', '12/26/2023'),
 ('2012', 'H0112', '412', '12/23/2023 17:55:00', '12/28/2023 11:00:00', '12/28/2023');
-- ---- end of the receipt save block -----------------------------------------------------------------------------
-- ---- Charge slips: the site takes charge patients' slips in cash entry ------------------------------------------
UPDATE tbHospitalInfo SET isAllowChargeSlip = 1;
-- ---- end of the charge slips block ------------------------------------------------------------------------------
-- ---- Receipt entry: line look-ups, doctors' fees and the patient's account ------------------------------------
-- Doctors' fees split a 10 per cent doctor's share on in-patient bills.
UPDATE tbHospitalInfo SET share2 = 10;
-- Registered accounts: Santos (1001, several company accounts) on ACME; Dela Cruz (1002) on her own with a
-- credit limit, so a deposit or her in-patient bill is taken; Garcia (1003) on BLUE SHIELD, so her in-patient
-- bill is refused as a company account; Mendoza (5001B) on his hospital number; Villanueva (5002B) on ACME; the
-- twelve city employees on their employer.
UPDATE tbPatient SET AccountNum = 'C001', CreditLimit = 0 WHERE IDNum = '1001';
UPDATE tbPatient SET AccountNum = 'INDIVIDUAL', CreditLimit = 250 WHERE IDNum = '1002';
UPDATE tbPatient SET AccountNum = 'C002', CreditLimit = 50000 WHERE IDNum = '1003';
UPDATE tbPatient SET AccountNum = 'C003' WHERE IDNum BETWEEN '2001' AND '2012';
UPDATE tbOutpatient SET AccountNum = 'H0004' WHERE IDNum = '5001B';
UPDATE tbOutpatient SET AccountNum = 'C001', CreditLimit = 1000 WHERE IDNum = '5002B';
-- ---- end of the line look-ups block ---------------------------------------------------------------------------
-- ---- Debit cards ------------------------------------------------------------------------------------------------
-- The site runs debit cards: Santos (card 6001-0001-0001, the only card holder) is asked for her card when a
-- deposit or a payment of hers is saved.
UPDATE tbHospitalInfo SET IsAllowDebitCard = 1;
-- ---- end of the debit cards block -------------------------------------------------------------------------------
-- ---- Loyalty cards --------------------------------------------------------------------------------------------
-- The hospital runs the loyalty programme. Maria Santos (H0001) holds the one loyalty card; her confinement 1001
-- is under ACME's account (class "C"), so the company patients' window credits the points her bill earns.
UPDATE tbHospitalInfo SET isLoyaltyCard = 1;
INSERT INTO tbCardMaster (HospNum, DateIssued) VALUES ('H0001', '06/01/2023');
UPDATE tbPatient SET bclass = 'C' WHERE IDNum = '1001';
-- ---- end of the loyalty cards block ---------------------------------------------------------------------------
-- ---- Over-deposit refund: an admitted patient with an excess deposit ----
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H3601', 'VILLANUEVA', 'RAMON', 'DELA CRUZ');
INSERT INTO tbPatient (IDNum, HospNum, RoomID, AdmDate, DcrDate, BillingDate) VALUES ('3601', 'H3601', '410', '01/07/2024 11:00:00', NULL, NULL);
-- ---- end of the over-deposit refund block ----
