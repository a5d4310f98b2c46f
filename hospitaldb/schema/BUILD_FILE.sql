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

-- Code look-ups: a doctor's own code and department (the doctors' search
-- lists them by department), and a revenue code's item flag (RWith "Y" when
-- its lines take item codes of the section) and location.
ALTER TABLE tbCoDoctor ADD COLUMN DoctorCode varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCoDoctor ADD COLUMN Department varchar(50) NULL COLLATE NORVANE;
ALTER TABLE tbCoRevenueCode ADD COLUMN RWith varchar(1) NULL COLLATE NORVANE;
ALTER TABLE tbCoRevenueCode ADD COLUMN LocationID varchar(10) NULL COLLATE NORVANE;

-- The payment types: the account codes of the receipt-entry windows. A line's
-- account code gives it its account, its default transaction (revenue) code
-- and particulars; WithSubCode 1 when the revenue code's items are sub-codes.
CREATE TABLE tbCoPaymentType (
    PaymentID varchar(10) NOT NULL PRIMARY KEY,
    PaymentDesc varchar(100) NULL,
    AccountCode varchar(20) NULL,
    RevenueID varchar(10) NULL,
    WithSubCode bit NULL
);

-- Discount rates: one row per discount code (a revenue code of its own, such
-- as SC) and revenue code. Rate is the regular percent, SpecialRate the
-- percent of special items, OPRate the out-patient percent.
CREATE TABLE tbcoDiscountRates (
    DiscountType varchar(10) NOT NULL,
    RevenueID varchar(10) NOT NULL,
    Rate float NULL,
    SpecialRate float NULL,
    OPRate float NULL,
    PRIMARY KEY (DiscountType, RevenueID)
);

-- Addresses by zip code; a company's receipt address is its HouseStreet, the
-- company joined here by ZipCode.
ALTER TABLE tbCoCompany ADD COLUMN ZipCode varchar(10) NULL COLLATE NORVANE;
CREATE TABLE tbcoAddress (
    ZipCode varchar(10) NOT NULL PRIMARY KEY,
    Town varchar(50) NULL,
    Province varchar(50) NULL
);

-- A doctor's default withholding-tax rate in percent, offered on the doctor's
-- professional-fee lines; null when the doctor has none.
ALTER TABLE tbCoDoctor ADD COLUMN Withheld float NULL;

-- Receipt records and receipt entry's code look-ups: the deposit types (a
-- code may be empty or repeated, so the table has no key), the credit cards
-- (Status 1 = active), and a company's TIN and business style, printed on its
-- receipts.
CREATE TABLE tbCoDepositType (
    Code varchar(10) NULL,
    Description varchar(100) NULL
);
CREATE TABLE tbCoCard (
    CardID varchar(10) NOT NULL PRIMARY KEY,
    Card varchar(50) NULL,
    Status bit NULL
);
ALTER TABLE tbCoCompany ADD COLUMN TIN varchar(20) NULL COLLATE NORVANE;
ALTER TABLE tbCoCompany ADD COLUMN BusinessStyle varchar(100) NULL COLLATE NORVANE;

-- ---- Doctors' fee reports ----------------------------------------------------------------------------------
-- The bank account a doctor's fees are credited to; empty for a doctor paid otherwise (the doctors' fee
-- reports list the two kinds apart).
ALTER TABLE tbCoDoctor ADD COLUMN BankAccount varchar(30) NULL COLLATE NORVANE;
-- ---- end of the doctors' fee reports block -----------------------------------------------------------------
-- ---- Card build file ----
-- A card type's payments may be exempt from withholding tax.
ALTER TABLE tbCoCard ADD COLUMN WTaxExempt bit NULL;
-- ---- Receipt-entry windows: VAT revenue codes ----
-- vat 1 marks a revenue code subject to VAT; cashieractive 'Y' a code the
-- cashier uses. Where the site keeps separate VAT receipts, a manual line whose
-- transaction code is such a code (both set) goes on the VAT receipt.
ALTER TABLE tbCoRevenueCode ADD COLUMN vat bit NULL;
ALTER TABLE tbCoRevenueCode ADD COLUMN cashieractive varchar(1) NULL COLLATE NORVANE;
-- ---- Doctors' report for the bank: the doctor's rate beside the bank code (DoctorCode) ----
ALTER TABLE tbCoDoctor ADD COLUMN WRate float NULL;
-- ---- end of the doctors' report for the bank block ----
-- ---- Receipt entry: items, doctors and the older windows' lines ----
-- A doctor's common code (null or empty: none) and withholding-tax rate in percent (null: none); Withheld,
-- above, is another column. A revenue code whose lines earn loyalty points has WithLoyaltyPoints 'Y'.
ALTER TABLE tbCoDoctor ADD COLUMN CommonCode varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCoDoctor ADD COLUMN WithHoldingTax float NULL;
ALTER TABLE tbCoRevenueCode ADD COLUMN WithLoyaltyPoints varchar(1) NULL COLLATE NORVANE;
-- ---- end of the items, doctors and older windows' lines block ----
-- ---- Receipt entry: discounts, VAT and totals ----
-- isVAT 1 marks a VAT revenue for the line discounts and the manual charge slip's receipt option (the demo marks
-- the same revenues as vat).
ALTER TABLE tbCoRevenueCode ADD COLUMN isVAT bit NULL;
-- ---- end of the discounts, VAT and totals block ----
-- ---- Receipt entry: save and OR numbering block ----------------------------------------------------------------
-- The admission packages: a line paid under a package prints the package's name as its particulars.
CREATE TABLE tbCoAdmPackage (
    PackageID varchar(10) NOT NULL PRIMARY KEY,
    Package varchar(100) NULL
);
-- ---- end of the save and OR numbering block --------------------------------------------------------------------
-- ---- Receipt entry: line sums and entry lists ----
-- The banks a deposit goes to ("Deposit to" of the OR windows at client NERB), listed by ReportOrder and then by
-- name; a receipt keeps the first two characters of its entry ("Code-Bank") as its bank code.
CREATE TABLE tbCoBanks (
    Code varchar(10) NOT NULL PRIMARY KEY,
    Bank varchar(100) NULL,
    ReportOrder int NULL
);
-- ---- end of the line sums and entry lists block ----
-- ---- Cash-assessment loading: the revenue group letter -------------------------------------------------------
-- LGRP: the revenue's group letter, carried into the assessed items; group "D" credit lines take a negative
-- amount at the cashier.
ALTER TABLE tbCoRevenueCode ADD COLUMN LGRP varchar(1) NULL COLLATE NORVANE;
-- ---- end of the cash-assessment loading block ------------------------------------------------------------------
