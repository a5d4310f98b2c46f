-- The demo hospital's master files: doctors, companies and revenue codes.

INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'AQUINO', 'ROBERTO', 'SANTOS');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D002', 'BAUTISTA', 'LIZA', 'CRUZ');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D003', 'CASTILLO', 'MIGUEL', 'TAN');

INSERT INTO tbCoCompany (AccountNum, Company, Class, HouseStreet) VALUES ('C001', 'ACME MANUFACTURING CORP.', 'C', '12 Industrial Road');
INSERT INTO tbCoCompany (AccountNum, Company, Class, HouseStreet) VALUES ('C002', 'BLUE SHIELD HEALTH PLAN', 'Q', '8 Insurance Plaza');
INSERT INTO tbCoCompany (AccountNum, Company, Class, HouseStreet) VALUES ('C003', 'CITY GOVERNMENT EMPLOYEES', 'G', 'City Hall Compound');

INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('LB', 'LABORATORY', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('XR', 'X-RAY', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('US', 'ULTRASOUND', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('CT', 'CT SCAN', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('HS', 'HEART STATION', 'C', 'A');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('MS', 'MEDICAL SUPPLIES AND SERVICES', 'C', 'B');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('MD', 'PROFESSIONAL FEE', 'C', 'D');

-- Code look-ups: doctors' codes and departments, revenue item flags and
-- locations, the discount codes with their rates, and the account codes.
UPDATE tbCoDoctor SET DoctorCode = 'AQR', Department = 'INTERNAL MEDICINE' WHERE DoctorID = 'D001';
UPDATE tbCoDoctor SET DoctorCode = 'BAL', Department = 'PEDIATRICS' WHERE DoctorID = 'D002';
UPDATE tbCoDoctor SET DoctorCode = 'CAM', Department = 'SURGERY' WHERE DoctorID = 'D003';

UPDATE tbCoRevenueCode SET RWith = 'N', LocationID = 'LAB' WHERE RevenueID = 'LB';
UPDATE tbCoRevenueCode SET RWith = 'N', LocationID = 'RAD' WHERE RevenueID IN ('XR', 'US', 'CT');
UPDATE tbCoRevenueCode SET RWith = 'N', LocationID = 'HSD' WHERE RevenueID = 'HS';
UPDATE tbCoRevenueCode SET RWith = 'Y', LocationID = 'NSD' WHERE RevenueID = 'MS';
UPDATE tbCoRevenueCode SET RWith = 'N', LocationID = '' WHERE RevenueID = 'MD';

INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID) VALUES ('SC', 'SENIOR CITIZEN DISCOUNT', 'D', 'X', 'N', '');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID) VALUES ('PW', 'PWD DISCOUNT', 'D', 'X', 'N', '');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID) VALUES ('EM', 'EMPLOYEE DISCOUNT', 'D', 'X', 'N', '');

INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('SC', 'LB', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('SC', 'XR', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('SC', 'US', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('SC', 'CT', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('SC', 'HS', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('SC', 'MS', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('PW', 'LB', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('PW', 'XR', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('PW', 'US', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('PW', 'CT', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('PW', 'HS', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('PW', 'MS', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('EM', 'LB', 10, 5, 10);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('EM', 'XR', 10, 5, 10);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('EM', 'MS', 10, 5, 10);

INSERT INTO tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('1', 'LABORATORY FEES', '4101', 'LB', 0);
INSERT INTO tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('2', 'X-RAY FEES', '4102', 'XR', 0);
INSERT INTO tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('3', 'ULTRASOUND FEES', '4103', 'US', 0);
INSERT INTO tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('4', 'CT SCAN FEES', '4104', 'CT', 0);
INSERT INTO tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('5', 'HEART STATION FEES', '4105', 'HS', 0);
INSERT INTO tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('6', 'MEDICAL SUPPLIES AND SERVICES', '4106', 'MS', 1);
INSERT INTO tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('7', 'PROFESSIONAL FEES', '2101', 'MD', 0);
INSERT INTO tbCoPaymentType (PaymentID, PaymentDesc, AccountCode, RevenueID, WithSubCode) VALUES ('8', 'MISCELLANEOUS INCOME', '4199', 'MS', 0);

-- Doctors' default withholding-tax rates (Dr. Castillo has none).
UPDATE tbCoDoctor SET Withheld = 10 WHERE DoctorID = 'D001';
UPDATE tbCoDoctor SET Withheld = 12.5 WHERE DoctorID = 'D002';

-- Receipt records and receipt entry's code look-ups: deposit types, credit
-- cards (Discover inactive), other charges (revenue group "O"), the companies'
-- TIN and business style (City Government has none), and addresses.
INSERT INTO tbCoDepositType (Code, Description) VALUES ('AD', 'ADMISSION DEPOSIT');
INSERT INTO tbCoDepositType (Code, Description) VALUES ('OR', 'OPERATING ROOM DEPOSIT');
INSERT INTO tbCoDepositType (Code, Description) VALUES ('PD', 'PARTIAL PAYMENT DEPOSIT');

INSERT INTO tbCoCard (CardID, Card, Status) VALUES ('AMEX', 'AMERICAN EXPRESS', 1);
INSERT INTO tbCoCard (CardID, Card, Status) VALUES ('BDO', 'BDO MASTERCARD', 1);
INSERT INTO tbCoCard (CardID, Card, Status) VALUES ('DISC', 'DISCOVER', 0);
INSERT INTO tbCoCard (CardID, Card, Status) VALUES ('VISA', 'VISA', 1);

INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID) VALUES ('AMB', 'AMBULANCE SERVICE', 'C', 'O', 'N', '');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID) VALUES ('MC', 'MEDICAL CERTIFICATE', 'C', 'O', 'N', '');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID) VALUES ('MR', 'MEDICAL RECORDS COPY', 'C', 'O', 'Y', 'MRD');

UPDATE tbCoCompany SET TIN = '123-456-789-000', BusinessStyle = 'ACME MANUFACTURING CORPORATION' WHERE AccountNum = 'C001';
UPDATE tbCoCompany SET TIN = '987-654-321-000', BusinessStyle = 'BLUE SHIELD HEALTH PLAN, INC.' WHERE AccountNum = 'C002';

INSERT INTO tbcoAddress (ZipCode, Town, Province) VALUES ('1000', 'SAMPLE CITY', 'METRO SAMPLE');
INSERT INTO tbcoAddress (ZipCode, Town, Province) VALUES ('4000', 'RIVERSIDE', 'LAGUNA DEL SUR');

-- ---- Doctors' fee reports ----------------------------------------------------------------------------------
-- Drs. Aquino and Bautista are paid through their bank accounts, Dr. Castillo is not.
UPDATE tbCoDoctor SET BankAccount = '0012-3456-78' WHERE DoctorID = 'D001';
UPDATE tbCoDoctor SET BankAccount = '0012-9876-54' WHERE DoctorID = 'D002';
-- ---- end of the doctors' fee reports block -----------------------------------------------------------------
-- ---- Card build file ----
-- Withholding-tax exemption of the cards, and two cards numbered by the card
-- build file (one inactive).
UPDATE tbCoCard SET WTaxExempt = 0;
UPDATE tbCoCard SET WTaxExempt = 1 WHERE CardID = 'AMEX';
INSERT INTO tbCoCard (CardID, Card, Status, WTaxExempt) VALUES ('1', 'SECURITY BANK CREDIT', 1, 0);
INSERT INTO tbCoCard (CardID, Card, Status, WTaxExempt) VALUES ('2', 'METROBANK CARD', 0, 1);

-- ---- Petty cash disbursements ----
-- A revenue code for petty cash lines without items.
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID) VALUES ('PC', 'PETTY CASH FUND', 'D', 'P', 'N', '');
-- ---- Receipt-entry windows: VAT revenue codes and discount types ----
-- The cashier's revenue codes are active for him; medical supplies and the
-- pharmacy are subject to VAT. The discount types are the codes with discount
-- rates above (SC, PW, EM).
UPDATE tbCoRevenueCode SET vat = 0, cashieractive = 'Y';
UPDATE tbCoRevenueCode SET vat = 1 WHERE RevenueID = 'MS';
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID, vat, cashieractive) VALUES ('PH', 'PHARMACY', 'C', 'B', 'Y', 'PHA', 1, 'Y');

-- ---- Receipt entry: manual lines ----
-- A manual cash line takes its debit/credit side from the revenue code: the
-- charges are debits ("D") and the deductions (the discount codes) credits
-- ("C"), so that a cash line of a charge keeps its amount as typed.
UPDATE tbCoRevenueCode SET DRCR = 'D' WHERE RevenueID IN ('LB', 'XR', 'US', 'CT', 'HS', 'MS', 'MD', 'AMB', 'MC', 'MR', 'PH');
UPDATE tbCoRevenueCode SET DRCR = 'C' WHERE RevenueID IN ('SC', 'PW', 'EM');
-- ---- end of the manual lines block ----

-- ---- Doctors' refund vouchers ----
-- A doctor with an apostrophe in the name, paid through the bank.
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, BankAccount) VALUES ('D004', 'O''NEIL', 'CARMEN', 'REYES', '0012-5555-01');
-- ---- end of the doctors' refund vouchers block ----
-- ---- Doctors' report for the bank: rates; Dr. O'Neil has a bank account but no bank code yet ----
UPDATE tbCoDoctor SET WRate = 10 WHERE DoctorID = 'D001';
UPDATE tbCoDoctor SET WRate = 15 WHERE DoctorID = 'D002';
-- ---- end of the doctors' report for the bank block ----

-- ---- Receipt entry: items, doctors and the older windows' lines ----
-- Dr. Aquino has a common code and a 10% withholding tax, Dr. Bautista a 15% tax and no common code, Dr.
-- Castillo neither. Laboratory lines earn loyalty points.
UPDATE tbCoDoctor SET CommonCode = 'AQR01', WithHoldingTax = 10 WHERE DoctorID = 'D001';
UPDATE tbCoDoctor SET CommonCode = '', WithHoldingTax = 15 WHERE DoctorID = 'D002';
UPDATE tbCoRevenueCode SET WithLoyaltyPoints = 'Y' WHERE RevenueID = 'LB';
-- ---- end of the items, doctors and older windows' lines block ----

-- ---- Receipt entry: discounts, VAT and totals ----
-- The VAT revenues, marked as in vat; a senior-citizen type CF beside SC; the general rates of central supply
-- (CS) and pharmacy (PH) per type, an out-patient rate of the employees' laboratory discount.
UPDATE tbCoRevenueCode SET isVAT = vat;
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID, vat, cashieractive, isVAT) VALUES ('CF', 'SENIOR CITIZEN (OSCA)', 'D', 'X', 'N', '', 0, 'Y', 0);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('CF', 'LB', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('CF', 'XR', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('CF', 'MS', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('CF', 'CS', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('CF', 'PH', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('SC', 'CS', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('SC', 'PH', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('PW', 'CS', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('PW', 'PH', 20, 20, 20);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('EM', 'CS', 10, 5, 0);
INSERT INTO tbcoDiscountRates (DiscountType, RevenueID, Rate, SpecialRate, OPRate) VALUES ('EM', 'PH', 5, 5, 0);
UPDATE tbcoDiscountRates SET OPRate = 5 WHERE DiscountType = 'EM' AND RevenueID = 'LB';
-- ---- end of the discounts, VAT and totals block ----

-- ---- Receipt entry: line sums and entry lists ----
-- The deposit banks, listed Metrobank, BPI, BDO (the last two share a report order and go by name).
INSERT INTO tbCoBanks (Code, Bank, ReportOrder) VALUES ('BD', 'BDO UNIBANK', 2);
INSERT INTO tbCoBanks (Code, Bank, ReportOrder) VALUES ('BP', 'BANK OF THE PHILIPPINE ISLANDS', 2);
INSERT INTO tbCoBanks (Code, Bank, ReportOrder) VALUES ('MB', 'METROBANK', 1);
-- ---- end of the line sums and entry lists block ----
-- ---- Cash-assessment loading: the revenue groups (professional fees are group D) -------------------------------
UPDATE tbCoRevenueCode SET LGRP = norvane_left(GroupCode, 1);
-- ---- end of the cash-assessment loading block ------------------------------------------------------------------
-- ---- Sequence-mode postings: a revenue code whose typed lines have the "DI" source ------------------------------
-- Typed under transaction code DI, a line has "DI" as its source: its discount row records account "0".
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith, LocationID, vat, cashieractive, isVAT, LGRP) VALUES ('DI', 'DIAGNOSTIC PACKAGE', 'D', 'A', 'N', '', 0, 'Y', 0, 'A');
-- ---- end of the sequence-mode postings block -------------------------------------------------------------------
