-- BILLING: the cashier's own tables.
-- The hospital settings row (its Activate... switch columns are added by the
-- workstation's start-up migration), the cashier options, shifts, terminal
-- rows with the receipt series, principal ORs, the hospital-wide OR sequence,
-- the financial users' rights and the log-in records with the audit line.

-- Hospital settings of the billing database. The 29 Activate... switches,
-- varchar(10) NULL each, are not declared here: the workstation adds them
-- when it starts, as it does against the hospital's server.
CREATE TABLE tbHospitalInfo (
    Company varchar(100) NULL,
    Address1 varchar(200) NULL,
    ClientName varchar(20) NULL
);

-- The one-row cashier options.
CREATE TABLE tbCashOptions (
    HeadCashierID varchar(10) NULL,
    SaveReading varchar(1) NULL,
    ReadingRevenue varchar(10) NULL,
    ReadingItem varchar(20) NULL,
    ReadingPercent float NULL,
    ShiftReports bit NULL,
    AcctgReports bit NULL,
    MaxReceiptEntries smallint NULL,
    CashReceiptStyle varchar(1) NULL,
    PaymentReceiptStyle varchar(1) NULL,
    ItemizedReceiptStyle varchar(1) NULL,
    PackageReceiptStyle varchar(1) NULL,
    RowLimit smallint NULL,
    IncludePF bit NULL,
    Discount bit NULL,
    ViewReceipt bit NULL,
    TransNum int NULL,
    CardReportDate datetime NULL
);

-- The shifts, listed in order of ShiftNum. A shift across midnight has a
-- BeginHour not below its EndHour.
CREATE TABLE tbCashShift (
    ShiftNum varchar(10) NOT NULL PRIMARY KEY,
    BeginHour int NULL,
    EndHour int NULL,
    ShiftSched varchar(50) NULL
);

-- One row per cashier, keyed by the cashier's employee code: the receipt
-- series of the last log-in. Written only through spCash_UpdateReceipt3
-- (the second OR series through Cash_UpdateORNumberVrm).
CREATE TABLE tbCashReceiptTerminal (
    TerminalID varchar(10) NOT NULL PRIMARY KEY,
    ORFrom int NULL,
    ORTo int NULL,
    ORNumber int NULL,
    Suffix varchar(10) NULL,
    ORNumberV int NULL,
    SuffixV varchar(10) NULL,
    ORNumberVrm int NULL,
    suffixVrm varchar(10) NULL,
    PRNumber int NULL,
    DiagnosticNumber int NULL,
    ManualORNumber int NULL,
    ManualSuffix varchar(10) NULL,
    PrinORNumber varchar(20) NULL,
    Batch varchar(2) NULL,
    Shift varchar(10) NULL,
    ReceiptType varchar(1) NULL,
    CashierName varchar(100) NULL
);

-- One row per principal OR.
CREATE TABLE tbCashPrincipalOR (
    PrincipalOR varchar(20) NOT NULL PRIMARY KEY,
    ReportDate datetime NULL,
    RemitDate datetime NULL,
    UserID varchar(10) NULL,
    Shift varchar(10) NULL
);

-- The hospital-wide OR sequence: one row of in-patient and out-patient
-- counters and suffixes, never keyed.
CREATE TABLE tbCashrefNumSequence (
    RefNum int NULL,
    Suffix varchar(10) NULL,
    OPRefNum int NULL,
    OPSuffix varchar(10) NULL
);

-- Rights of the financial system's users: one row per user and module
-- ("1" cashier, "2" billing, "3" receivables); every right is a bit, 1 grants it.
CREATE TABLE tbFinancialUserSettings (
    UserID varchar(10) NOT NULL,
    FormType varchar(1) NOT NULL,
    Verify bit NULL,
    Reports bit NULL,
    BuildFile bit NULL,
    Discharge bit NULL,
    Consolidate bit NULL,
    PartitionAccount bit NULL,
    UpdateAccount bit NULL,
    SOA bit NULL,
    UpdateBill bit NULL,
    AdjustBill bit NULL,
    ClearanceSlip bit NULL,
    ClearanceOverride bit NULL,
    HPBS bit NULL,
    RevokeHBPS bit NULL,
    PaymentRequest bit NULL,
    ComputeDiscount bit NULL,
    ORCancellation bit NULL,
    Refund bit NULL,
    ComputerizedOR bit NULL,
    ManualOR bit NULL,
    TemporaryOR bit NULL,
    MasterFile bit NULL,
    PatientLedger bit NULL,
    Allocation bit NULL,
    Blocklist bit NULL,
    ManualAR bit NULL,
    CIFile bit NULL,
    RecomputeBill bit NULL,
    CreditMemo bit NULL,
    DoctorRefund bit NULL,
    UpdateReceipt bit NULL,
    AdjustReceipt bit NULL,
    SupervisorRights bit NULL,
    PRIMARY KEY (UserID, FormType)
);

-- Log-in records of the financial modules. A row is open while LogOutDate is
-- null; Remarks holds the audit line of the session, remarks joined end to end.
-- LogSequence is the workstation's maximum plus one and is not unique.
CREATE TABLE tbBilling_UserLogin (
    LogSequence int NULL,
    EmployeeID varchar(10) NULL,
    LogName varchar(50) NULL,
    LogInDate datetime NULL,
    LogOutDate datetime NULL,
    Remarks text NULL,
    Module varchar(20) NULL
);

-- The examinations of the ancillary departments and the items of the other
-- sections, by revenue code (LB laboratory, XR x-ray, ...), with their rates
-- for the room classes A to E; what the code look-up component lists.
CREATE TABLE tbBillExamListing (
    RevenueID varchar(10) NOT NULL,
    ItemID varchar(20) NOT NULL,
    Description varchar(100) NULL,
    RateA money NULL,
    RateB money NULL,
    RateC money NULL,
    RateD money NULL,
    RateE money NULL,
    PRIMARY KEY (RevenueID, ItemID)
);

-- Cash assessments: the items a department assessed for a patient to pay at
-- the cashier, several rows under one RefNum. IDNum is the patient's ID number
-- ("CASH" for a walk-in) and PatientName the name the assessment was made
-- out to. An assessment is pending while its RecordStatus is empty and no OR
-- paid it.
CREATE TABLE tbCashAssessment (
    RefNum varchar(20) NOT NULL,
    AssessID varchar(20) NULL,
    IDNum varchar(10) NULL,
    HospNum varchar(10) NULL,
    PatientName varchar(100) NULL,
    RevenueID varchar(10) NULL,
    ItemID varchar(20) NULL,
    Quantity int NULL,
    Amount money NULL,
    Discount money NULL,
    DiscountType varchar(10) NULL,
    TransDate datetime NULL,
    RecordStatus varchar(10) NULL,
    ORNumber varchar(20) NULL
);

-- The in-patients' daily bill: one row per charge. Professional fees are the
-- charges of revenue code MD, ItemID the doctor.
CREATE TABLE tbBillDailyBill (
    RefNum varchar(20) NULL,
    IDNum varchar(10) NULL,
    RevenueID varchar(10) NULL,
    ItemID varchar(20) NULL,
    Description varchar(100) NULL,
    Quantity int NULL,
    Amount money NULL,
    TransDate datetime NULL
);

-- The receipt print buffer: the lines of the receipt being printed, keyed by
-- the user's employee code (userid). Written only through
-- spCash_SaveDumpTableBOLV: one row per receipt line, numbered by its place
-- in the receipt (99 for a withholding-tax line), each carrying the receipt's
-- amount in words and its mode-of-payment marks. Read by the receipt templates.
CREATE TABLE tbCashDumpOR (
    userid varchar(10) NULL,
    LineNum smallint NULL,
    AccountCode varchar(20) NULL,
    Description varchar(200) NULL,
    Quantity float NULL,
    Amount money NULL,
    RefNum varchar(20) NULL,
    AmountInWords varchar(300) NULL,
    CashMode varchar(1) NULL,
    CheckMode varchar(1) NULL,
    CardMode varchar(1) NULL,
    ChargeSlip varchar(20) NULL,
    Discount money NULL,
    ManualDiscount money NULL,
    CashPrice money NULL,
    DiscPercent money NULL,
    LoyaltyAmount float NULL,
    LoyaltyAmountDr float NULL,
    DiscountHolderID varchar(50) NULL
);

-- The OR master: one row per issued receipt (OR or TR), by RefNum. Status "C"
-- marks a cancelled receipt; PrintType holds the receipt's payment code;
-- PrincipalOR and Batch ("1" or "2") place it in a collection.
CREATE TABLE tbCashORMaster (
    RefNum varchar(20) NOT NULL PRIMARY KEY,
    TransDate datetime NULL,
    CutOffDate datetime NULL,
    Amount money NULL,
    CashAmount money NULL,
    CheckAmount money NULL,
    CardAmount money NULL,
    PMOAmount money NULL,
    PMO varchar(20) NULL,
    CheckNum varchar(20) NULL,
    Bank varchar(50) NULL,
    UserID varchar(10) NULL,
    IDNum varchar(10) NULL,
    Hospnum varchar(10) NULL,
    PaymentFrom varchar(100) NULL,
    PaymentFor varchar(100) NULL,
    PrintType varchar(10) NULL,
    PaymentType varchar(10) NULL,
    Status varchar(1) NULL,
    CancelDate datetime NULL,
    Shift varchar(10) NULL,
    PrincipalOR varchar(20) NULL,
    Batch varchar(2) NULL
);

-- Receipt communication: the discount type a receipt was issued under, by RefNum.
CREATE TABLE tbCashCommunication (
    RefNum varchar(20) NULL,
    DiscountType varchar(10) NULL
);

-- ---- The pharmacy discount (entry dialogs) ----

-- The pharmacy (cash and card) discount recorded for an in-patient or
-- out-patient visit: one row per ID number, with the user who recorded it.
CREATE TABLE tbCashCardDiscount (
    IDNum varchar(15) NOT NULL PRIMARY KEY,
    Amount money NULL,
    UserID varchar(10) NULL,
    TransDate datetime NULL
);
-- ---- Report period dialogs and doctors' fee vouchers -------------------------------------------------------
-- The doctors' report rows loaded for the bank, one per doctor's fee paid on a receipt, under the DV batch key
-- of the upload (Batch: year, month and batch number joined). The voucher report reads them by batch and by
-- the receipt's date.
CREATE TABLE tbDoctorsReportUB (
    Batch varchar(10) NOT NULL,
    DoctorID varchar(10) NULL,
    DoctorName varchar(100) NULL,
    BankAccount varchar(30) NULL,
    RefNum varchar(20) NULL,
    TransDate datetime NULL,
    PatientName varchar(100) NULL,
    Amount money NULL,
    WithheldTax money NULL,
    NetAmount money NULL,
    TaxType varchar(1) NULL,
    EmployeeID varchar(10) NULL,
    UploadDate datetime NULL
);
-- ---- end of the report period block ------------------------------------------------------------------------
-- Receipt records and receipt entry's code look-ups.
-- A patient's company accounts: one row per admission (ID) number and company
-- account (AccountNum, a BUILD_FILE..tbCoCompany account, or the hospital
-- number for the patient's own account).
CREATE TABLE tbDelkMultipleCompany (
    IDNum varchar(15) NOT NULL,
    AccountNum varchar(15) NOT NULL
);

-- The posted lines of the receipts: one row per spCash_SaveToCashTrans2 call,
-- keyed by TransID, the receipt being RefNum. ExamName is the line's
-- description, LocationID its department, ItemID the item (for a doctor's fee,
-- revenue code MD, the DoctorID), WTax the withholding tax entered for the
-- line (empty or 0 when none), InPatient "1" for an in-patient's ID number.
CREATE TABLE tbCashTrans (
    TransID int NOT NULL PRIMARY KEY,
    RefNum varchar(20) NULL,
    RevenueID varchar(10) NULL,
    TransDate datetime NULL,
    PaymentFrom varchar(100) NULL,
    Amount money NULL,
    Quantity float NULL,
    UserID varchar(10) NULL,
    ItemID varchar(20) NULL,
    LocationID varchar(10) NULL,
    RequestDocID varchar(10) NULL,
    AssessID varchar(20) NULL,
    AccountCode varchar(20) NULL,
    DiscountType varchar(10) NULL,
    DiscountAmount money NULL,
    NetAmount money NULL,
    IDNum varchar(15) NULL,
    Hospnum varchar(10) NULL,
    WTax varchar(20) NULL,
    InPatient varchar(1) NULL,
    DebitCard bit NULL,
    VatExempt bit NULL,
    ChargeSlip varchar(20) NULL,
    ExamName varchar(200) NULL,
    SourceID varchar(10) NULL,
    ReferenceCode varchar(20) NULL
);

-- ---- Card batches, accounting preparation, patient balance ---------------------------------------------------
-- The batches of the credit-card report, one row per batch code and report date.
CREATE TABLE tbCashCardBatch (
    Batch varchar(10) NULL,
    ReportDate datetime NULL
);

-- Each run of spAcctg_CashReceipts: the report date handed to accounting and when it was handed over.
CREATE TABLE tbNorvaneAcctgCashReceiptsRun (
    ReportDate datetime NULL,
    RunDate datetime NULL
);

-- An admission's ledger as sp_transactions_with_doctor_related_entries returns it: one row per charge ("D"),
-- credit ("C"; RevenueID "PY" a payment, "PP" a deposit) or doctor-related entry ("P"; RevenueID "MD" a
-- doctor's charge), for an in-patient (PatientType "1") or out-patient ("2") admission.
CREATE TABLE tbNorvaneAdmissionLedger (
    IDNum varchar(15) NOT NULL,
    PatientType varchar(1) NOT NULL,
    DRCR varchar(2) NULL,
    RevenueID varchar(10) NULL,
    Amount money NULL,
    TransDate datetime NULL
);
-- ---- end of the card batch, accounting and balance block ------------------------------------------------------

-- ---- supervisor tools block -----------------------------------------------------------------------------------
-- The cashier's clearances of in-patients (spCash_SaveCashierDischargeList): one row per clearance slip
-- recorded, with the user who signed it.
CREATE TABLE tbCashierDischargeList (
    IDNum varchar(10) NOT NULL,
    Flag varchar(1) NULL,
    EmployeeID varchar(10) NULL,
    ClearanceDate datetime NULL
);
-- ---- end of the supervisor tools block ------------------------------------------------------------------------
-- ---- Petty cash disbursements ----
-- One row per line of a petty cash disbursement (spCash_SaveRefundVoucher):
-- the payee's ID and hospital numbers, the petty cash number, the line's
-- total, debit and credit, the cashier, the shift, the revenue code and item,
-- the collection date, the payee type (I, O, E, D, T) and, for other payees,
-- the payee's name.
CREATE TABLE tbCashPettyCash (
    IDNum varchar(15) NULL,
    HospNum varchar(15) NULL,
    PettyCashNo varchar(20) NULL,
    Amount money NULL,
    Debit money NULL,
    Credit money NULL,
    UserID varchar(10) NULL,
    Remarks varchar(50) NULL,
    Shift varchar(5) NULL,
    RevenueID varchar(10) NULL,
    TransDate datetime NULL,
    PayeeType varchar(1) NULL,
    ItemID varchar(20) NULL,
    PayeeName varchar(50) NULL
);

-- The charges that petty cash lines post to the payee's account
-- (sp_DELK_SaveCharges): charge type I (in-patient) or O, the payee, the
-- reference number, the revenue code and item, the quantity, the amount, the
-- user and the revenue code's debit-or-credit code.
CREATE TABLE tbDelkCharges (
    ChargeType varchar(1) NULL,
    IDNum varchar(15) NULL,
    HospNum varchar(15) NULL,
    RefNum varchar(20) NULL,
    RevenueID varchar(10) NULL,
    ItemID varchar(20) NULL,
    Quantity int NULL,
    Amount money NULL,
    UserID varchar(10) NULL,
    Remarks varchar(50) NULL,
    DrCr varchar(1) NULL,
    Reference varchar(20) NULL,
    TransDate datetime NULL
);
-- ---- Payment postings block ------------------------------------------------------------------------------------
-- The payment rows of the receipts: one row per spCash_SavePayment_Discount or
-- spCash_SavePayment_Discount_Company call, numbered by PaymentID in the order
-- written. The columns hold the procedure's values in its parameter order:
-- PaymentFrom the payor; RoomID; Amount (negative on a discount's cash row);
-- UserID the cashier; RowType "C" a payment, "P" a professional fee, "D" a
-- discount; CheckNum; AccountType "DS", "WT" or "AR" on a company payment's
-- account row; Hospnum (or "CASH"); AccountCode; CollectionDate; IDNum the
-- payor's ID (or "CASH"); TransCode (the revenue or discount code); ItemID;
-- PatientType "I" or "O"; RefNum the receipt; SourceID; Reference the charge
-- slip or bill reference; Quantity; DiscountCode; NetAmount; PaymentCode the
-- first letter of the receipt's payment code ("V" company, "O" an out-patient
-- discount row); PackageCode; LineIDNum; DoctorWithTax and DoctorOtherFlag;
-- WTax; AccountNum the payor's account number; DepositType; Reserved30;
-- WithLoyaltyPoints; DebitCard (a deposit paid from a debit card); VatExempt;
-- ReceiptTotal the receipt total of a company row (NULL on the others).
CREATE TABLE tbCashPaymentDiscount (
    PaymentID int NOT NULL PRIMARY KEY,
    PaymentFrom varchar(100) NULL,
    RoomID varchar(20) NULL,
    Reserved3 varchar(50) NULL,
    Amount money NULL,
    UserID varchar(10) NULL,
    RowType varchar(1) NULL,
    CheckNum varchar(30) NULL,
    AccountType varchar(5) NULL,
    Hospnum varchar(20) NULL,
    AccountCode varchar(20) NULL,
    CollectionDate datetime NULL,
    IDNum varchar(20) NULL,
    TransCode varchar(10) NULL,
    ItemID varchar(20) NULL,
    PatientType varchar(1) NULL,
    RefNum varchar(20) NULL,
    SourceID varchar(10) NULL,
    Reference varchar(20) NULL,
    Quantity float NULL,
    DiscountCode varchar(10) NULL,
    NetAmount money NULL,
    PaymentCode varchar(2) NULL,
    PackageCode varchar(20) NULL,
    LineIDNum varchar(20) NULL,
    DoctorWithTax varchar(5) NULL,
    DoctorOtherFlag varchar(5) NULL,
    WTax varchar(20) NULL,
    AccountNum varchar(20) NULL,
    DepositType varchar(10) NULL,
    Reserved30 varchar(20) NULL,
    WithLoyaltyPoints varchar(5) NULL,
    DebitCard bit NULL,
    VatExempt bit NULL,
    ReceiptTotal money NULL,
    TransDate datetime NULL
);

-- The departments' charge slips: one header row per slip, by ChargeSlip, with
-- the patient (IDNum, Name), the slip's description and account code and the
-- issuing department. Revoked and Expired are 1 when the department revoked
-- the slip or it ran out; PaidORNumber and PaidDate are set when a receipt pays
-- it (spCash_MarkChargeSlip): a slip is paid when PaidORNumber is not empty.
CREATE TABLE tbBillChargeSlipHeader (
    ChargeSlip varchar(20) NOT NULL PRIMARY KEY,
    TransDate datetime NULL,
    IDNum varchar(20) NULL,
    Name varchar(100) NULL,
    Description varchar(100) NULL,
    AccountCode varchar(20) NULL,
    DepartmentID varchar(10) NULL,
    Revoked smallint NULL,
    Expired smallint NULL,
    PaidORNumber varchar(20) NULL,
    PaidDate datetime NULL
);

-- The items of the departments' charge slips, in LineNum order: the revenue
-- code and item, description, quantity and amount, the revenue group LGRP
-- ("F" a professional fee) and the columns the receipt's item grid carries.
CREATE TABLE tbBillChargeSlipDetail (
    ChargeSlip varchar(20) NOT NULL,
    LineNum int NOT NULL,
    RevenueID varchar(10) NULL,
    ItemID varchar(20) NULL,
    Description varchar(200) NULL,
    Quantity float NULL,
    Amount money NULL,
    DRCR varchar(5) NULL,
    LGRP varchar(5) NULL,
    RWith varchar(5) NULL,
    DepartmentID varchar(10) NULL,
    RequestDocID varchar(10) NULL,
    HasLocation varchar(1) NULL,
    LocationID varchar(10) NULL,
    Communication varchar(5) NULL,
    Hospnum varchar(20) NULL,
    AccountCode varchar(20) NULL,
    QFSProc varchar(5) NULL,
    WithLoyaltyPoints varchar(1) NULL,
    WithLoyaltyPointsDr varchar(1) NULL
);
-- ---- end of the payment postings block -------------------------------------------------------------------------
-- ---- Doctors' refund vouchers ---------------------------------------------------------------------------------
-- The doctors' professional-fee refund transactions: one row per doctor (ItemID) and patient's case (IDNum) of a
-- day, with what the refund voucher is worked out from: the fee (pf), its discount, the fee used for a patient
-- without a numeric ID number (PFFee), the PHIC share, the VAT and withholding-tax rates as fractions and the
-- capital-stock deduction in percent. CaseType "House Case" or "Private Case". A transaction is unnumbered while
-- VoucherNo is null or empty; numbering gives it VoucherNo ("RF" and eight digits), VoucherDate and ProcessDate;
-- release gives it ReleaseDate. The numbered rows are the refund-voucher records.
CREATE TABLE tbCashDoctorRefund (
    TransID int NOT NULL PRIMARY KEY,
    TransDate datetime NULL,
    IDNum varchar(15) NULL,
    ItemID varchar(10) NULL,
    CaseType varchar(20) NULL,
    pf money NULL,
    pfdiscount money NULL,
    PFFee money NULL,
    PHICPF money NULL,
    vat float NULL,
    WithHoldingTax float NULL,
    capitalstock float NULL,
    VoucherNo varchar(20) NULL,
    VoucherDate datetime NULL,
    ProcessDate datetime NULL,
    ReleaseDate datetime NULL
);

-- What each refund transaction pays, worked out as the refund window works a voucher's amounts out (clsDoctorRefund):
-- the one working of them for the database's readers, the voucher look-up and the voucher forms and summaries. The
-- case text is CaseType, or "Private Case" when it is null or empty; only "Private Case" exactly (letter case
-- counted) takes no hospital share. The fee is PFFee when pf is 0 for a patient whose ID number is not a number,
-- else pf less its discount; a null amount or rate counts 0. Nothing is rounded.
CREATE VIEW vwCashDoctorRefundAmounts AS
SELECT g.TransID, g.VoucherNo, g.CaseText, g.ProfFee, g.PHIC, g.HospShare, g.GrossRefund, g.NetOfVat,
       g.GrossRefund - g.NetOfVat AS VatAmount, g.TaxRate * g.NetOfVat AS WtaxAmount,
       g.GrossRefund - g.TaxRate * g.NetOfVat AS NetOfTax,
       (g.StockRate / 100.0) * (g.GrossRefund - g.TaxRate * g.NetOfVat) AS CapitalStockAmount,
       (g.GrossRefund - g.TaxRate * g.NetOfVat)
           - (g.StockRate / 100.0) * (g.GrossRefund - g.TaxRate * g.NetOfVat) AS RefundNetAmount
  FROM (SELECT s.*, CASE WHEN s.Vat = 0 THEN s.GrossRefund ELSE s.GrossRefund / (1 + s.Vat) END AS NetOfVat
          FROM (SELECT f.*,
                       CASE WHEN f.CaseText = 'Private Case' COLLATE BINARY THEN 0
                            ELSE (f.ProfFee - f.PHIC) * 0.2 END AS HospShare,
                       CASE WHEN f.CaseText = 'Private Case' COLLATE BINARY THEN f.ProfFee - f.PHIC
                            ELSE f.ProfFee - (f.PHIC + (f.ProfFee - f.PHIC) * 0.2) END AS GrossRefund
                  FROM (SELECT r.TransID, r.VoucherNo,
                               CASE WHEN r.CaseType IS NULL OR length(r.CaseType) = 0 THEN 'Private Case'
                                    ELSE r.CaseType END AS CaseText,
                               CASE WHEN r.pf = 0 AND norvane_isnumeric(r.IDNum) = 0 THEN COALESCE(r.PFFee, 0)
                                    ELSE COALESCE(r.pf, 0) - COALESCE(r.pfdiscount, 0) END AS ProfFee,
                               COALESCE(r.PHICPF, 0) AS PHIC, COALESCE(r.vat, 0) AS Vat,
                               COALESCE(r.WithHoldingTax, 0) AS TaxRate, COALESCE(r.capitalstock, 0) AS StockRate
                          FROM tbCashDoctorRefund r) f) s) g;

-- The last refund-voucher number issued (one row), for example RF00000123.
CREATE TABLE tbCashNextVoucher (
    NextVoucherNo varchar(20) NULL
);

-- The bank copy of the doctors' refunds: one line per report date, doctor and period, with the doctor's names,
-- bank account and total net refund. The disk procedure writes the account number of the day's lines as the bank
-- reads it (AccountNo, digits only).
CREATE TABLE tbCashDoctorRefundBank (
    ReportDate datetime NOT NULL,
    DoctorID varchar(10) NOT NULL,
    DoctorName varchar(100) NULL,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    BankAccount varchar(30) NULL,
    Amount money NULL,
    StartDate datetime NULL,
    EndDate datetime NULL,
    AccountNo varchar(30) NULL
);
-- ---- end of the doctors' refund vouchers block ------------------------------------------------------------------
-- ---- Doctors' report for the bank, refund-voucher batches and withholding-tax exclusion ----------------------
-- The refund vouchers gathered into a bank batch: one row per voucher, as the refund-voucher look-up gave it
-- (amounts and rates as numbers, the issue date as the text shown), stamped with the batch's DV number
-- (BatchNo: year, month and batch joined). A voucher in this table is not listed in a batch again, and the key
-- below keeps it from being saved into a second one.
CREATE TABLE tbRefundVoucher (
    VoucherNum varchar(20) NOT NULL,
    DoctorID varchar(10) NULL,
    IDNum varchar(15) NULL,
    RefundAmount money NULL,
    AccountNum varchar(20) NULL,
    WTaxAmount money NULL,
    WTaxRate float NULL,
    VATRate float NULL,
    DateIssue varchar(30) NULL,
    BatchNo varchar(10) NULL
);
-- A voucher belongs to one batch: a second row of one voucher number is refused, whichever workstation saves it.
CREATE UNIQUE INDEX ixRefundVoucherNum ON tbRefundVoucher (VoucherNum);
-- WTaxYN 1 excludes withholding tax from a doctor's fee line (the fee's receipt in RefNum, the doctor in
-- ItemID), 0 includes it; null until the cashier marks the line.
ALTER TABLE tbBillDailyBill ADD COLUMN WTaxYN bit NULL;
-- The out-patients' daily charges: one row per charge, as tbBillDailyBill holds the in-patients'. Professional
-- fees are the charges of revenue code MD, ItemID the doctor; RefNum is the receipt that paid a fee.
CREATE TABLE tbBillOPDailyOut (
    RefNum varchar(20) NULL,
    IDNum varchar(10) NULL,
    RevenueID varchar(10) NULL,
    ItemID varchar(20) NULL,
    Description varchar(100) NULL,
    Quantity int NULL,
    Amount money NULL,
    TransDate datetime NULL,
    WTaxYN bit NULL
);
-- ---- end of the doctors' report for the bank block -----------------------------------------------------------

-- ---- Receipt entry: discounts, VAT and totals ----------------------------------------------------------------
-- An examination's part in the discounts: Senior 0 keeps it out of the senior-citizen and PWD discounts (null
-- counts as 0 where a row is found); IsSpecial 1 gives it the special rate of its discount type.
ALTER TABLE tbBillExamListing ADD COLUMN Senior bit NULL;
ALTER TABLE tbBillExamListing ADD COLUMN IsSpecial bit NULL;
-- The classification discounts: one row per discount type, Type its full name as the type list shows it
-- ("RevenueID-ItemName"), with the factor applied to procedures (Procedures2) and to supplies (Supplies2).
CREATE TABLE tbMSSClassification (
    Type varchar(100) NOT NULL PRIMARY KEY,
    Procedures2 float NULL,
    Supplies2 float NULL
);
-- ---- end of the discounts, VAT and totals block ----------------------------------------------------------------

-- ---- Receipt entry: save and OR numbering block ----------------------------------------------------------------
-- The over-deposit refund PF OR number that a receipt refers to (the Save command's check reads it).
ALTER TABLE tbCashORMaster ADD COLUMN PORefNum varchar(20) NULL COLLATE NORVANE;
CREATE INDEX ixCashORMasterPORefNum ON tbCashORMaster (PORefNum);
CREATE INDEX ixBillDailyBillRefNum ON tbBillDailyBill (RefNum);
CREATE INDEX ixBillOPDailyOutRefNum ON tbBillOPDailyOut (RefNum);
-- ---- end of the save and OR numbering block --------------------------------------------------------------------

-- ---- Receipt save: line records, OR master, card and loyalty rows ----------------------------------------------
-- The receipt's line records: one row per spCash_SaveChargeSlips4 call, in its parameter order: the receipt
-- (RefNum), the line's reference and transaction code, the item, the gross (Amount), the discount code, percent
-- and amount, the net, the account code, the principal OR, the user, the particulars (the receipt's payment
-- text), the discount name (MSS), the debit/credit mark, the group, the from-charge mark, the patient's ID
-- number, the source and the three card-discount figures. The save then writes the line's loyalty shares
-- (HospitalShare, DoctorShareTax) by receipt, item and gross. TransDate is when the row was written.
CREATE TABLE tbCashChargeSlips (
    RefNum varchar(20) NOT NULL,
    Reference varchar(20) NULL,
    TransCode varchar(10) NULL,
    ItemID varchar(20) NULL,
    Amount money NULL,
    DiscCode varchar(10) NULL,
    DiscPercent smallint NULL,
    DiscAmount money NULL,
    NetAmount money NULL,
    AccountCode varchar(20) NULL,
    PrincipalOR varchar(20) NULL,
    UserID varchar(10) NULL,
    Particulars varchar(500) NULL,
    MSS varchar(100) NULL,
    DrCr varchar(5) NULL,
    GroupCode varchar(10) NULL,
    FromCharge varchar(5) NULL,
    IDNum varchar(15) NULL,
    SourceID varchar(10) NULL,
    CardDiscountAmount money NULL,
    CardDiscountBase money NULL,
    CardDiscount money NULL,
    HospitalShare money NULL,
    DoctorShareTax money NULL,
    TransDate datetime NULL
);
CREATE INDEX ixCashChargeSlipsRefNumItem ON tbCashChargeSlips (RefNum, ItemID);

-- The senior citizen's ID given for a receipt with a senior-citizen line (the loyalty programme): at most one row
-- per receipt is left by the save.
CREATE TABLE tbCashSeniorCitizenID (
    RefNum varchar(20) NOT NULL,
    SeniorCitizenID varchar(30) NULL
);
CREATE INDEX ixCashSeniorCitizenIDRefNum ON tbCashSeniorCitizenID (RefNum);

-- The rest of the OR master, as spCash_SaveOR_Master stores it (RefNum, its key, refuses a second row of one
-- number): the patient type ("I" or "O"), the encoder (the user logged in when the row was written, beside
-- UserID, the receipt's issuer), the payment text (Remarks), the last line's transaction code, the cheque date,
-- the card's name, approval number and date, the cash tendered and the change, the receipt kind (1 a manual OR)
-- or, at the client that deposits the collection to a bank, the bank's code, the discount holder's TIN,
-- business style and OSCA/PWD ID, the receipt information's contact, terms and due date, and the program version
-- that wrote it.
ALTER TABLE tbCashORMaster ADD COLUMN PatientType varchar(1) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN EncoderID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN Remarks varchar(500) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN TransCode varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN CheckDate datetime NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN Card varchar(50) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN ApprovalNum varchar(30) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN CardDate datetime NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN CashTendered money NULL;
ALTER TABLE tbCashORMaster ADD COLUMN ChangeAmount money NULL;
ALTER TABLE tbCashORMaster ADD COLUMN ReceiptKind smallint NULL;
ALTER TABLE tbCashORMaster ADD COLUMN BankCode varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN DiscountHolderTIN varchar(30) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN DiscountHolderBusiness varchar(100) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN DiscountHolderID varchar(50) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN ContactInfo varchar(100) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN Terms varchar(50) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN DueDate varchar(30) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN Version varchar(20) NULL COLLATE NORVANE;

-- The deposits to and payments from a patient's debit card: one row per accepted debit-card dialog, the amount
-- negative for a payment from the card ("PY"), positive for a deposit ("DE").
CREATE TABLE tbCashDebitDeposit (
    TransDate datetime NULL,
    RevenueID varchar(10) NULL,
    CardNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    Amount money NULL,
    UserID varchar(10) NULL
);
CREATE INDEX ixCashDebitDepositRefNum ON tbCashDebitDeposit (RefNum);

-- (The loyalty-card and doctors' loyalty movements are kept in CardTransaction and DoctorsLoyaltyTrans: see the
-- loyalty cards block at the end.)

-- The card payments of the receipts: one row per spCash_SaveCardMaster call, in its parameter order: the
-- receipt, the card's name, the collection date, the card amount, the user, the payor's ID number, a reference
-- (empty from the receipt saves), the payor, the particulars, the encoder and the receipt number again.
CREATE TABLE tbCashCardMaster (
    RefNum varchar(20) NOT NULL,
    Card varchar(50) NULL,
    TransDate datetime NULL,
    Amount money NULL,
    UserID varchar(10) NULL,
    IDNum varchar(15) NULL,
    Reference varchar(20) NULL,
    PaymentFrom varchar(100) NULL,
    PaymentFor varchar(500) NULL,
    EncoderID varchar(10) NULL,
    ORNumber varchar(20) NULL
);
CREATE INDEX ixCashCardMasterRefNum ON tbCashCardMaster (RefNum);
-- ---- end of the receipt save block -----------------------------------------------------------------------------
-- ---- Manual OR and TR postings: the OR master's receipt kind and the pharmacy discount -------------------------
-- The OR master's ReceiptKind (value 27 of spCash_SaveOR_Master: 1 a manual OR typed from the booklet, 0 any
-- other) is added with the receipt save's columns above.
-- The control-number counter of the discount charges: its one row's ControlNum is the last number given out
-- (a control number is "D" and the number).
CREATE TABLE tbDelkLastNumber (
    ControlNum int NULL
);
-- A discount's details as the billing records them (sp_BILLING_SaveDiscountDetails_New): the patient, the
-- discount type, the department ("PHARMACY"), the discount, the gross it was taken from, the control number of
-- its charge, the PhilHealth share and the revenue code ("PH"); the last two values as given.
CREATE TABLE tbBillDiscountDetails (
    IDNum varchar(15) NULL,
    DiscountType varchar(10) NULL,
    Department varchar(20) NULL,
    DiscAmount money NULL,
    GrossAmount money NULL,
    ControlNum varchar(20) NULL,
    PHIC money NULL,
    RevenueID varchar(10) NULL,
    Value9 varchar(50) NULL,
    Value10 varchar(50) NULL,
    TransDate datetime NULL
);
-- The discount charges (sp_DELK_SaveCharges_Discount) go to tbDelkCharges as the other charges do, the control
-- number as RefNum and the discount type as RevenueID; the procedure's thirteenth value is kept here.
ALTER TABLE tbDelkCharges ADD COLUMN DiscountRef varchar(20) NULL COLLATE NORVANE;
-- ---- end of the manual OR and TR postings block ----------------------------------------------------------------
-- ---- Charge slips: the states of a cash assessment -------------------------------------------------------------
-- tbCashAssessment.RecordStatus 'R' marks an assessment revoked by the cost center and 'E' one that expired; an
-- assessment is paid when it carries an ORNumber (spCash_AssessStatus).
-- ---- end of the charge slips block ------------------------------------------------------------------------------
-- ---- Assessed and package lines' postings ----------------------------------------------------------------------
-- The OPD transaction slips of a receipt (spCash_SaveOPDTrans_Slip), numbered by SlipID in the order written:
-- the discount, VAT-exempt ("VE"), fee-discount ("FD") and withholding-tax ("WT") rows of the receipt's lines,
-- TransCode the code, Amount negative for a deduction.
CREATE TABLE tbCashOPDTransSlip (
    SlipID int NOT NULL PRIMARY KEY,
    TransCode varchar(10) NULL,
    RefNum varchar(20) NULL,
    ItemID varchar(20) NULL,
    Quantity float NULL,
    DrCr varchar(5) NULL,
    PaymentFrom varchar(100) NULL,
    Amount money NULL,
    UserID varchar(10) NULL,
    CollectionDate datetime NULL,
    AccountCode varchar(20) NULL,
    Flag smallint NULL,
    Reference varchar(20) NULL,
    PaymentCode varchar(2) NULL,
    DoctorWithTax varchar(5) NULL,
    DoctorOtherFlag varchar(5) NULL,
    NetAmount money NULL,
    InPatient varchar(1) NULL,
    DebitCard bit NULL,
    TransDate datetime NULL
);
-- The communication row of each posted assessment item (spCash_SaveToCommunication2): with RefNum and
-- DiscountType above, the item, its amounts, the user and the assessment it pays.
ALTER TABLE tbCashCommunication ADD COLUMN RevenueID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashCommunication ADD COLUMN PaymentFrom varchar(100) NULL COLLATE NORVANE;
ALTER TABLE tbCashCommunication ADD COLUMN Amount money NULL;
ALTER TABLE tbCashCommunication ADD COLUMN Quantity float NULL;
ALTER TABLE tbCashCommunication ADD COLUMN UserID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashCommunication ADD COLUMN ItemID varchar(20) NULL COLLATE NORVANE;
ALTER TABLE tbCashCommunication ADD COLUMN DepartmentID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashCommunication ADD COLUMN RequestDocID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashCommunication ADD COLUMN AssessID varchar(20) NULL COLLATE NORVANE;
ALTER TABLE tbCashCommunication ADD COLUMN Hospnum varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashCommunication ADD COLUMN NetAmount money NULL;
-- The departments' master rows of paid assessment items: one row per master procedure (Master, named by its
-- department: 'LB', 'RADIO', ..., 'GENERIC') and AssessID; calling a procedure again for an item changes nothing.
CREATE TABLE tbCashDepartmentMaster (
    Master varchar(20) NOT NULL,
    AssessID varchar(20) NOT NULL,
    TransDate datetime NULL
);
-- The pharmacy-card rows of stock items sold with a card discount (spCash_SaveTotbPharmaCardStockcard).
CREATE TABLE tbPharmaCardStockcard (
    CardNum varchar(30) NULL,
    ItemID varchar(20) NULL,
    RefNum varchar(20) NULL,
    Quantity float NULL,
    CardTypeID varchar(10) NULL,
    GrossAmount money NULL,
    CardDiscount money NULL,
    NetAmount money NULL,
    CardDiscountPercent varchar(20) NULL,
    Value10 varchar(20) NULL,
    Value11 varchar(20) NULL,
    CashPrice money NULL,
    TransDate datetime NULL
);
-- A receipt's rows, moved aside with it when it is adjusted (spCash_AdjustORNumber).
CREATE INDEX ixPharmaCardStockcardRefNum ON tbPharmaCardStockcard (RefNum);
-- The discount of each item of a discounted assessed line (spCash_SaveDiscountDetails).
CREATE TABLE tbCashDiscountDetails (
    DepartmentID varchar(10) NULL,
    DiscountCode varchar(10) NULL,
    RefNum varchar(20) NULL,
    Discount money NULL,
    ItemID varchar(20) NULL,
    Reference varchar(20) NULL,
    TransDate datetime NULL
);
CREATE INDEX ixCashDiscountDetailsRefNum ON tbCashDiscountDetails (RefNum);
-- ---- end of the assessed and package lines' postings block ------------------------------------------------------
-- ---- Manual OR and TR saves: the receipt-print procedure ------------------------------------------------------
-- What spCash_ReceiptPrint is sent: the user, the receipt, two texts of the caller, the account line, the total
-- with its hospital and professional-fee parts, ten line descriptions and ten amounts, the cheque's bank and
-- number, and the user's name.
CREATE TABLE tbCashReceiptPrint (
    UserID varchar(10) NULL,
    RefNum varchar(20) NULL,
    Text1 varchar(255) NULL,
    Text2 varchar(255) NULL,
    Account varchar(100) NULL,
    Total money NULL,
    HospitalAmount money NULL,
    PFAmount money NULL,
    Description1 varchar(255) NULL,
    Description2 varchar(255) NULL,
    Description3 varchar(255) NULL,
    Description4 varchar(255) NULL,
    Description5 varchar(255) NULL,
    Description6 varchar(255) NULL,
    Description7 varchar(255) NULL,
    Description8 varchar(255) NULL,
    Description9 varchar(255) NULL,
    Description10 varchar(255) NULL,
    Amount1 money NULL,
    Amount2 money NULL,
    Amount3 money NULL,
    Amount4 money NULL,
    Amount5 money NULL,
    Amount6 money NULL,
    Amount7 money NULL,
    Amount8 money NULL,
    Amount9 money NULL,
    Amount10 money NULL,
    Bank varchar(50) NULL,
    CheckNo varchar(50) NULL,
    UserName varchar(100) NULL
);
-- ---- end of the manual OR and TR saves block -------------------------------------------------------------------
-- ---- Cash-assessment loading: what an assessment's rows carry for the cashier ------------------------------------
-- Each row of tbCashAssessment is one assessed item. Beside the columns above it carries the assessment's header
-- (the same on every row: account, department, credit flag and original slip, package and its amount, checker,
-- the user who assessed, card number and type, discount name) and the item's own data: its description, the
-- requesting doctor and location, the communication flag and QFS procedure, the card discount percent and the
-- cash price, the two loyalty flags ("Y" earns points), the VAT-exempt-medicine flag, the VAT-exempt amount, the
-- VAT deduction, the manual gross and discount, and the discount rate in percent.
ALTER TABLE tbCashAssessment ADD COLUMN AccountCode varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN DepartmentID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN CreditTrans varchar(1) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN OriginalSlip varchar(20) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN PackageCode varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN PackageAmount money NULL;
ALTER TABLE tbCashAssessment ADD COLUMN CheckerID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN AssessUserID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN CardNum varchar(20) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN CardTypeID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN DiscountName varchar(100) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN Description varchar(100) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN RequestDocID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN LocationID varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN Communication bit NULL;
ALTER TABLE tbCashAssessment ADD COLUMN QFSProc varchar(10) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN CardDiscount float NULL;
ALTER TABLE tbCashAssessment ADD COLUMN CashPrice money NULL;
ALTER TABLE tbCashAssessment ADD COLUMN WithLoyaltyPoints varchar(1) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN WithLoyaltyPointsDr varchar(1) NULL COLLATE NORVANE;
ALTER TABLE tbCashAssessment ADD COLUMN VatExemptMeds bit NULL;
ALTER TABLE tbCashAssessment ADD COLUMN VatExempt money NULL;
ALTER TABLE tbCashAssessment ADD COLUMN VatDeduction money NULL;
ALTER TABLE tbCashAssessment ADD COLUMN ManuGross money NULL;
ALTER TABLE tbCashAssessment ADD COLUMN ManuDiscount money NULL;
ALTER TABLE tbCashAssessment ADD COLUMN DiscountRate float NULL;
-- ---- end of the cash-assessment loading block --------------------------------------------------------------------
-- ---- Receipt maintenance: whole-receipt cancellation ------------------------------------------------------------
-- A receipt's line records and posted items are reversed in their own tables (spCash_CancelORDetail_Slip): a
-- reversal row carries the original's values with the amounts negated and IsReversal 1; a reversed item names
-- the TransID it reverses in ReversedID. The receipts' line listing (spCash_ORDetail) leaves reversal rows out.
ALTER TABLE tbCashChargeSlips ADD COLUMN IsReversal bit NULL;
ALTER TABLE tbCashTrans ADD COLUMN IsReversal bit NULL;
ALTER TABLE tbCashTrans ADD COLUMN ReversedID int NULL;
CREATE INDEX ixCashTransRefNum ON tbCashTrans (RefNum);
-- What was reversed of an item: every road that gives money back reads it by the item's TransID.
CREATE INDEX ixCashTransReversedID ON tbCashTrans (ReversedID);
-- The reversed items of a revenue code and item (the posting of a temporary receipt finds its TR by them).
CREATE INDEX ixCashTransReversalItem ON tbCashTrans (ItemID, RevenueID) WHERE IsReversal = 1;
-- A receipt's posted items with the reference of the line record they were posted under (LineReference): the one
-- pairing of line records and items that every road reads which lists, reverses, counts or prints a receipt's
-- lines, so that a receipt's money is listed once. An item belongs to the receipt's line record whose reference is
-- its charge slip; a registered cash payer's items, filed under the cash assessment the save made under the
-- receipt's own number, belong to the receipt's line "CASH". An item whose charge slip names no line record of
-- its receipt has none (a road lists it as a line of its own).
CREATE VIEW vwCashTransLine AS
SELECT t.*, CASE WHEN t.ChargeSlip = t.RefNum THEN 'CASH' ELSE COALESCE(t.ChargeSlip, '') END AS LineReference
  FROM tbCashTrans t;
-- A receipt's line records that no reversal row has reversed yet, each with its key (LineID). A reversal row carries
-- its record's reference, transaction code and item with the amounts negated, so the records of one receipt that
-- share all four (the two lines of a company's lump sum under the company's code) are told apart by their order:
-- the first of them are the ones reversed, as many as there are reversal rows of theirs.
CREATE VIEW vwCashOpenLineRecords AS
SELECT c.rowid AS LineID, c.*
  FROM tbCashChargeSlips c
 WHERE COALESCE(c.IsReversal, 0) = 0
   AND (SELECT count(*) FROM tbCashChargeSlips o
         WHERE o.RefNum = c.RefNum AND COALESCE(o.IsReversal, 0) = 0 AND o.rowid <= c.rowid
           AND COALESCE(o.Reference, '') = COALESCE(c.Reference, '')
           AND COALESCE(o.TransCode, '') = COALESCE(c.TransCode, '') AND COALESCE(o.ItemID, '') = COALESCE(c.ItemID, '')
           AND round(COALESCE(o.NetAmount, o.Amount, 0), 2) = round(COALESCE(c.NetAmount, c.Amount, 0), 2))
     > (SELECT count(*) FROM tbCashChargeSlips r
         WHERE r.RefNum = c.RefNum AND r.IsReversal = 1 AND COALESCE(r.Reference, '') = COALESCE(c.Reference, '')
           AND COALESCE(r.TransCode, '') = COALESCE(c.TransCode, '') AND COALESCE(r.ItemID, '') = COALESCE(c.ItemID, '')
           AND round(-COALESCE(r.NetAmount, r.Amount, 0), 2) = round(COALESCE(c.NetAmount, c.Amount, 0), 2));
-- The cancelled and adjusted receipts: one row per cancellation, with the user, when and why.
CREATE TABLE tbCashCancelledOR (
    Refnum varchar(20) NOT NULL,
    EmployeeID varchar(10) NULL,
    CancelDate datetime NULL,
    Reason varchar(500) NULL
);
CREATE INDEX ixCashCancelledORRefnum ON tbCashCancelledOR (Refnum);
-- A receipt's payment allocated as a lump sum over a company's accounts (AccountNum, the patients' ID numbers):
-- the allocated amount, to be matched by the receipt's professional-fee and company lines ("CP", "FP") of
-- tbBillOPDailyOut.
CREATE TABLE tbCashLumpSum (
    Refnum varchar(20) NOT NULL,
    AccountNum varchar(20) NULL,
    Amount money NULL
);
-- The pharmacy's credit advises on a receipt's items: RecordStatus "R" once the advise was credited.
CREATE TABLE tbCashCreditAdvise (
    ORNumber varchar(20) NULL,
    AdviseNo varchar(20) NULL,
    RecordStatus varchar(1) NULL
);
-- The receipt a credit memo or refund voucher line of the out-patients' daily charges was taken from.
ALTER TABLE tbBillOPDailyOut ADD COLUMN ORNumber varchar(20) NULL COLLATE NORVANE;
-- The out-patients' exam requests paid by a receipt: the patient's ID number, the receipt, the revenue code and
-- the exam; RequestStatus "W" (result being written) or "Y" (result verified) once the department has worked on it.
CREATE TABLE tbOPDExamRequest (
    IDNum varchar(15) NULL,
    RefNum varchar(20) NULL,
    RevenueID varchar(10) NULL,
    ItemID varchar(20) NULL,
    RequestStatus varchar(1) NULL
);
-- ---- end of the whole-receipt cancellation block ----------------------------------------------------------------
-- ---- Receipt maintenance: temporary-receipt posting and receipt reprint -------------------------------------------
-- What the OR master keeps for a receipt's reprint, as spCash_SaveOR_Master stores it: the receipt's particulars
-- (value 16), the discount holder's TIN (value 28) and OSCA/PWD ID (value 30).
ALTER TABLE tbCashORMaster ADD COLUMN Particulars varchar(500) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN Tin varchar(30) NULL COLLATE NORVANE;
ALTER TABLE tbCashORMaster ADD COLUMN PWDID varchar(50) NULL COLLATE NORVANE;
-- The temporary receipt an OR was posted from (spCash_PostTR_Slip): what went back of the TR's lines before the
-- posting (its credit memos and refunds) went back of the OR's.
ALTER TABLE tbCashORMaster ADD COLUMN PRNumber varchar(20) NULL COLLATE NORVANE;
-- ---- end of the temporary-receipt posting and reprint block -------------------------------------------------------
-- ---- Credit memos: returned items credited as a memo, a refund voucher or a deposit ------------------------------
-- The counters of the credit memos ("CM") and refund vouchers ("RV"): one row, the next number of each series.
CREATE TABLE tbAssessmentNum (
    CMNumber bigint NULL,
    RVNumber bigint NULL
);
-- A pharmacy credit advise: its payee and its department (RevenueID, "PH" for the pharmacy); RecordStatus "P"
-- once a credit memo took its lines.
ALTER TABLE tbCashCreditAdvise ADD COLUMN Payee varchar(100) NULL COLLATE NORVANE;
ALTER TABLE tbCashCreditAdvise ADD COLUMN RevenueID varchar(10) NULL COLLATE NORVANE;
-- The lines of a credit advise: the receipt line (OR, revenue, item) and the quantity the pharmacy took back.
CREATE TABLE tbCashCreditAdviseDetail (
    AdviseNo varchar(20) NOT NULL,
    ORNumber varchar(20) NULL,
    RevenueID varchar(10) NULL,
    ItemID varchar(20) NULL,
    Quantity float NULL
);
CREATE INDEX ixCashCreditAdviseDetailAdviseNo ON tbCashCreditAdviseDetail (AdviseNo);
-- The lines of the credit memos and refund vouchers, one row per spCash_ProcessCMAdvise call, in its parameter
-- order; CMNumber the memo's number, ORNumber the receipt the line was taken from, Amount the credited amount
-- (net or gross as the posting sends it), GrossAmount the optional 29th value.
CREATE TABLE tbCashCreditMemo (
    LineID int NOT NULL PRIMARY KEY,
    RevenueID varchar(10) NULL,
    CMNumber varchar(20) NULL,
    IDNum varchar(15) NULL,
    Hospnum varchar(20) NULL,
    Amount money NULL,
    UserID varchar(10) NULL,
    DrCr varchar(5) NULL,
    TransType varchar(10) NULL,
    ARCode varchar(20) NULL,
    RoomID varchar(20) NULL,
    DiscRevenue varchar(10) NULL,
    ReportDate datetime NULL,
    PxType varchar(5) NULL,
    ItemID varchar(20) NULL,
    RequestDocID varchar(10) NULL,
    ChargeSlip varchar(20) NULL,
    Tax varchar(20) NULL,
    PFTaken varchar(10) NULL,
    VTax float NULL,
    AccountNum varchar(20) NULL,
    CashIDNum varchar(20) NULL,
    Reserved22 varchar(20) NULL,
    Quantity float NULL,
    CollectionDate datetime NULL,
    Shift varchar(10) NULL,
    ORNumber varchar(20) NULL,
    Collector varchar(10) NULL,
    ShiftCode varchar(10) NULL,
    GrossAmount money NULL,
    TransDate datetime NULL
);
CREATE INDEX ixCashCreditMemoCMNumber ON tbCashCreditMemo (CMNumber);
CREATE INDEX ixCashCreditMemoORNumber ON tbCashCreditMemo (ORNumber);
-- ---- end of the credit memos block -------------------------------------------------------------------------------
-- ---- Loyalty cards ------------------------------------------------------------------------------------------------
-- One row per movement of a patient loyalty card's points; the card's balance is the sum of its Points. TransType
-- "C" an earning (spCash_Insert_CardTransaction: the points a receipt or a company-sponsored bill earns), "D" a
-- redemption of a receipt's "VR" line (spCash_Insert_CardTransaction_Deduct, minus the points; a receipt's "D"
-- rows are cleared by spCash_Init_CardTransaction_Deduct before its save writes them again), "R" the points a
-- receipt gave back, written by the workstation under the receipt's number as a road gives back the receipt or a
-- part of it: plus the redeemed points returned to the card, minus the earned points taken back.
CREATE TABLE CardTransaction (
    TransType varchar(1) NOT NULL,
    CardNumber varchar(20) NULL,
    Points money NULL,
    Hospnum varchar(10) NULL,
    IDNum varchar(15) NULL,
    UserID varchar(10) NULL,
    RefNum varchar(20) NULL,
    TransDate datetime NULL
);
CREATE INDEX ixCardTransactionCardNumber ON CardTransaction (CardNumber);
CREATE INDEX ixCardTransactionRefNum ON CardTransaction (RefNum);

-- One row per movement of a doctor's loyalty points; the doctor's balance is the sum of HospitalPoints. Earnings
-- come from the billing side; a receipt's "DL" line redeems through spDoctors_LoyaltyRedeem (minus the points,
-- with the patient's ID number, the patient kind "C" cash, "I" in-patient, "O" out-patient, the receipt, the
-- line's reference and the second amount as sent). What a receipt gives back (whole or in parts) gets rows of
-- reference "RETURNED", written by the workstation under the receipt's number: plus the redeemed points returned.
CREATE TABLE DoctorsLoyaltyTrans (
    DoctorID varchar(10) NULL,
    HospitalPoints money NULL,
    IDNum varchar(15) NULL,
    PatientKind varchar(1) NULL,
    RefNum varchar(20) NULL,
    Reference varchar(20) NULL,
    Amount2 money NULL,
    TransDate datetime NULL
);
CREATE INDEX ixDoctorsLoyaltyTransDoctorID ON DoctorsLoyaltyTrans (DoctorID);
CREATE INDEX ixDoctorsLoyaltyTransRefNum ON DoctorsLoyaltyTrans (RefNum);
-- The balance of each card, kept with every movement of its points, so that a card's balance is read by its key
-- however many movements the card has had: Book "VR" a patient's card (CardTransaction by CardNumber), "DL" a
-- doctor's (DoctorsLoyaltyTrans by DoctorID). Points is the sum of the card's rows, kept by the triggers below as
-- rows are written, changed or deleted, whoever writes them (the procedures, the workstation, the billing side). A
-- row is counted before it is inserted, so that the stand-in's own storing of its values (an update of the row)
-- moves the balance only by what it changes.
CREATE TABLE tbLoyaltyCardBalance (
    Book varchar(2) NOT NULL,
    CardNo varchar(20) NOT NULL,
    Points money NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX ixLoyaltyCardBalanceCard ON tbLoyaltyCardBalance (Book, CardNo);
CREATE TRIGGER CardTransactionBalanceInsert BEFORE INSERT ON CardTransaction WHEN NEW.CardNumber IS NOT NULL BEGIN
    INSERT INTO tbLoyaltyCardBalance (Book, CardNo, Points) VALUES ('VR', NEW.CardNumber, COALESCE(NEW.Points, 0))
        ON CONFLICT (Book, CardNo) DO UPDATE SET Points = Points + excluded.Points;
END;
CREATE TRIGGER CardTransactionBalanceDelete AFTER DELETE ON CardTransaction WHEN OLD.CardNumber IS NOT NULL BEGIN
    UPDATE tbLoyaltyCardBalance SET Points = Points - COALESCE(OLD.Points, 0)
     WHERE Book = 'VR' AND CardNo = OLD.CardNumber;
END;
CREATE TRIGGER CardTransactionBalanceUpdate AFTER UPDATE OF CardNumber, Points ON CardTransaction
 WHEN OLD.CardNumber IS NOT NEW.CardNumber OR COALESCE(OLD.Points, 0) <> COALESCE(NEW.Points, 0) BEGIN
    UPDATE tbLoyaltyCardBalance SET Points = Points - COALESCE(OLD.Points, 0)
     WHERE Book = 'VR' AND CardNo = OLD.CardNumber;
    INSERT INTO tbLoyaltyCardBalance (Book, CardNo, Points)
    SELECT 'VR', NEW.CardNumber, COALESCE(NEW.Points, 0) WHERE NEW.CardNumber IS NOT NULL
        ON CONFLICT (Book, CardNo) DO UPDATE SET Points = Points + excluded.Points;
END;
CREATE TRIGGER DoctorsLoyaltyTransBalanceInsert BEFORE INSERT ON DoctorsLoyaltyTrans WHEN NEW.DoctorID IS NOT NULL
BEGIN
    INSERT INTO tbLoyaltyCardBalance (Book, CardNo, Points) VALUES ('DL', NEW.DoctorID, COALESCE(NEW.HospitalPoints, 0))
        ON CONFLICT (Book, CardNo) DO UPDATE SET Points = Points + excluded.Points;
END;
CREATE TRIGGER DoctorsLoyaltyTransBalanceDelete AFTER DELETE ON DoctorsLoyaltyTrans WHEN OLD.DoctorID IS NOT NULL
BEGIN
    UPDATE tbLoyaltyCardBalance SET Points = Points - COALESCE(OLD.HospitalPoints, 0)
     WHERE Book = 'DL' AND CardNo = OLD.DoctorID;
END;
CREATE TRIGGER DoctorsLoyaltyTransBalanceUpdate AFTER UPDATE OF DoctorID, HospitalPoints ON DoctorsLoyaltyTrans
 WHEN OLD.DoctorID IS NOT NEW.DoctorID OR COALESCE(OLD.HospitalPoints, 0) <> COALESCE(NEW.HospitalPoints, 0) BEGIN
    UPDATE tbLoyaltyCardBalance SET Points = Points - COALESCE(OLD.HospitalPoints, 0)
     WHERE Book = 'DL' AND CardNo = OLD.DoctorID;
    INSERT INTO tbLoyaltyCardBalance (Book, CardNo, Points)
    SELECT 'DL', NEW.DoctorID, COALESCE(NEW.HospitalPoints, 0) WHERE NEW.DoctorID IS NOT NULL
        ON CONFLICT (Book, CardNo) DO UPDATE SET Points = Points + excluded.Points;
END;
-- ---- end of the loyalty cards block --------------------------------------------------------------------------------
-- ---- Receipt maintenance: card transactions and refunded lines --------------------------------------------------------------------
-- Card transactions: a charge paid by card under its own number ("CC" and six digits), with its lines. Status
-- "C" cancelled, "A" adjusted, anything else open; the card cancellation procedures write Status and CancelDate
-- of the header and Status of its lines.
CREATE TABLE tbCashCardTransaction (
    TransNum varchar(20) NOT NULL PRIMARY KEY,
    TransDate datetime NULL,
    PaymentFrom varchar(100) NULL,
    Card varchar(50) NULL,
    Amount money NULL,
    IDNum varchar(15) NULL,
    UserID varchar(10) NULL,
    Status varchar(1) NULL,
    CancelDate datetime NULL
);

-- The lines of a card transaction; a line of a stocked item carries its department (LocationID).
CREATE TABLE tbCashCardTransactionDetail (
    LineID int NOT NULL PRIMARY KEY,
    TransNum varchar(20) NOT NULL,
    RevenueID varchar(10) NULL,
    ItemID varchar(20) NULL,
    Description varchar(200) NULL,
    Quantity float NULL,
    Amount money NULL,
    LocationID varchar(10) NULL,
    Status varchar(1) NULL
);
CREATE INDEX ixCashCardTransactionDetailTransNum ON tbCashCardTransactionDetail (TransNum);

-- A receipt line refunded by the receipt adjustment (spCash_RevokePaidItem): the line and its refund rows carry 1
-- and are offered for refund no more.
ALTER TABLE tbCashTrans ADD COLUMN Refunded bit NULL;
-- The cash-assessment items that each open temporary receipt holds: the temporary receipt (RefNum), its line
-- record of the assessment (Reference) and the assessment item (AssessID) of an item of it that stands, neither
-- reversed nor refunded. A temporary receipt is open while it is neither cancelled ("C") nor applied to an OR or
-- posted ("P"). A receipt that gives an assessment item back (the cancellation, the line adjustment, the item
-- refund) hands it to the first open temporary receipt other than itself that holds it, as it would stand had
-- nobody paid it meanwhile.
CREATE VIEW vwCashOpenTRAssessItems AS
SELECT c.RefNum, c.Reference, t.AssessID
  FROM tbCashChargeSlips c
  JOIN tbCashORMaster p ON p.RefNum = c.RefNum
  JOIN tbCashTrans t ON t.RefNum = c.RefNum
 WHERE c.RefNum LIKE 'PR%' AND COALESCE(c.IsReversal, 0) = 0 AND COALESCE(p.Status, '') NOT IN ('C', 'P')
   AND COALESCE(t.IsReversal, 0) = 0 AND COALESCE(t.Refunded, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM tbCashTrans r WHERE r.ReversedID = t.TransID);
-- ---- end of the card transactions block ------------------------------------------------------------------------
-- ---- Advance deposit requests -------------------------------------------------------------------------------------
-- One row per request for an advance deposit: pending (Status 0) when saved, paid (Status 1) once given the OR
-- number that paid it, revoked (RequestStatus 'R') while unpaid. A request is identified by IDNum and RequestNum.
CREATE TABLE tbCashAdvanceDeposit (
    IDNum varchar(15) NOT NULL,
    PatientName varchar(100) NULL,
    Amount money NULL,
    ORNumber varchar(20) NULL,
    TransDate datetime NULL,
    PaymentType varchar(50) NULL,
    RequestNum varchar(10) NOT NULL,
    Status int NULL,
    RequestStatus varchar(1) NULL,
    UserID varchar(10) NULL
);
CREATE INDEX ixCashAdvanceDepositIDNum ON tbCashAdvanceDeposit (IDNum, RequestNum);
CREATE INDEX ixCashAdvanceDepositORNumber ON tbCashAdvanceDeposit (ORNumber);
-- ---- end of the advance deposit requests block --------------------------------------------------------------------
-- ---- Cashier collection summaries ------------------------------------------------------------------------------
-- The daily cash registers, one row per report date, collector (empty: all) and shift (empty: all), as
-- spCash_SaveDailyCashRegister stores them; PrintedReceipt and ManualReceipt the receipt ranges ("first - last"),
-- UserCode the employee who saved it.
CREATE TABLE tbCashRegister (
    ReportDate datetime NOT NULL,
    UserID varchar(10) NOT NULL,
    Shift varchar(10) NOT NULL,
    PrintedAmt money NULL,
    ManualAmt money NULL,
    PrintedReceipt varchar(50) NULL,
    ManualReceipt varchar(50) NULL,
    CashAmt money NULL,
    ChecksAmt money NULL,
    CardAmt money NULL,
    BankAmt money NULL,
    Dollar money NULL,
    DollarRate money NULL,
    BankOtherA varchar(50) NULL,
    BankOtherAmtA money NULL,
    BankOtherB varchar(50) NULL,
    BankOtherAmtB money NULL,
    BankOtherC varchar(50) NULL,
    BankOtherAmtC money NULL,
    UndepositedAmt money NULL,
    Remarks varchar(150) NULL,
    CashOnHand money NULL,
    Replenishment money NULL,
    Unreplenished money NULL,
    Unliquidated money NULL,
    UserCode varchar(10) NULL,
    SaveDate datetime NULL
);
CREATE UNIQUE INDEX ixCashRegisterKey ON tbCashRegister (ReportDate, UserID, Shift);
-- The cash position of a date, one row per date, as spCash_UpdatePosition stores it: the balance forwarded, the
-- receipts of the date, the cheques disbursed and the net cash (the next date's forwarded balance).
CREATE TABLE tbCashPosition (
    ReportDate datetime NOT NULL PRIMARY KEY,
    Balance money NULL,
    ReceiptSeries varchar(100) NULL,
    ReceiptAmount money NULL,
    ReceiptNotes varchar(2000) NULL,
    CheckSeries varchar(200) NULL,
    CheckAmount money NULL,
    Notes varchar(2000) NULL,
    NetCash money NULL,
    SaveDate datetime NULL
);
-- The receipts used in a month, as spCash_ReportTotalMonthlyCollection_Receipts leaves them for spCash_GetReceipts:
-- at most one row, the month's first and last receipt ("first - last").
CREATE TABLE tbCashMonthlyReceipts (
    ReportMonth datetime NOT NULL,
    Receipts varchar(1000) NULL
);
-- ---- end of the collection summaries block -------------------------------------------------------------------

-- ---- Receipt line adjustment, receipt update, over-deposit refund, cash advance ---------------------------------
-- The log of receipts moved to another collection date: the receipt, who moved it and when, the collection date
-- before and after, and the reason.
CREATE TABLE tbCashUpdateORLogs (
    Refnum varchar(20) NULL,
    UserID varchar(10) NULL,
    TransDate datetime NULL,
    OrigDate datetime NULL,
    NewDate datetime NULL,
    Remarks varchar(500) NULL
);
CREATE INDEX ixCashUpdateORLogsRefnum ON tbCashUpdateORLogs (Refnum);
-- The cash-advance counter: the last number given and the suffix of the numbers (one row).
CREATE TABLE tbCashAdvancePaymentNumber (
    LastCANum int NULL,
    SUFFIX varchar(10) NULL
);
-- One row per cash advance, in the column order the advance's insert relies on.
CREATE TABLE TbCashAdvanceMaster (
    CANumber varchar(20) NOT NULL PRIMARY KEY,
    Amount money NULL,
    CAType varchar(2) NULL,
    RecipientCode varchar(20) NULL,
    UserID varchar(10) NULL,
    CollectionDate datetime NULL,
    RecipientName varchar(200) NULL,
    TransDate datetime NULL,
    RevenueID varchar(10) NULL,
    Collector varchar(100) NULL
);
-- A revenue code mapped to another, read when ActivateRevenueMatch is 1.
CREATE TABLE tbBilling_RevenueMatch (
    Revenueid varchar(10) NOT NULL PRIMARY KEY,
    MatchID varchar(10) NULL
);
-- ---- end of the line adjustment, receipt update, refund and cash advance block ----------------------------------

-- ---- The lines a receipt prints when it is printed again ------------------------------------------------------
-- A receipt printed again (and a temporary receipt's OR printed at its posting) lists the lines its first print
-- listed, read back from the rows its save recorded, line by line in the order the receipt's lines were saved:
-- - a line whose items were posted (vwCashTransLine: an assessment's, a registered cash payer's): its discount
--   first, under the line's discount name (its MSS after the code and separator), then each item at its gross
--   amount (a doctor's fee, revenue code MD, under "8-84-900");
-- - a department's charge slip (FromCharge "Y") paid without posted items: each item of the slip
--   (tbBillChargeSlipDetail) at its amount (a fee, LGRP "F", under "8-84-900"), then the line's discount;
-- - a company's line ("V"): what the company's account was charged (its account row of the payment lines), and
--   where that left the tax in, the tax as the print buffer's row of its own, after every line;
-- - a bill or a company's lump sum ("L", "I", "O"): the amount less the discount, under "2" ("8" for a doctor's fee);
-- - a deposit or a partial payment ("D", "P"): its amount;
-- - a cash transaction's typed line: its gross amount, its withholding tax (its payment row, named by the line's
--   reference as its account), then its discount;
-- - after any line, the withholding tax the save recorded of it (a "WT" payment row under its reference, or the
--   "WT" slip row of an assessed line) and the VAT exemption its net deducted (the "VE" slip row whose item is
--   "VE").
-- A receipt of more than ten items, or a temporary receipt, prints the items of a line as the line (its
-- particulars); the OR windows keep a line's items of each department apart, the manual OR and the temporary receipt
-- do not (OlderWindow). Each print line carries the keys the receipt printer merges lines by (AccountCode,
-- ChargeSlip, DeptCode, and Own, which only a row of its own has): the lines of one key print as one line, where the
-- first of them stands (Position), for their total, as the printer merged them. Reversal rows are left out: the
-- receipt is printed as it was issued. Ready marks the rows the printer writes after every line (a company's tax
-- shown on its own). vwCashReceiptPrintRows gives the lines, vwCashReceiptPrintLines their order, their keys and
-- the OR master's mode marks and discount holder.
-- Each line is described as the first print described it: a posted item by the name its save recorded; a
-- department's charge slip's item by the name the slip's loader gave it (fn_CashItemName: a doctor's fee by the
-- doctor's name), else the slip's own; a company's line by the patient's name and stay of the admission it pays
-- (fn_CashAdmissionStay); any other line by the particulars its save recorded with it, empty ones too. An
-- apostrophe prints as a grave accent, as the receipt printer writes it.
CREATE VIEW vwCashReceiptItemised AS
SELECT m.RefNum, CASE WHEN m.RefNum LIKE 'PR%' OR m.ReceiptKind = 1 THEN 1 ELSE 0 END AS OlderWindow,
       CASE WHEN m.RefNum LIKE 'PR%' THEN 0
            WHEN (SELECT count(*) FROM vwCashTransLine t
                   WHERE t.RefNum = m.RefNum AND COALESCE(t.IsReversal, 0) = 0 AND COALESCE(t.Quantity, 0) >= 0
                     AND COALESCE(t.Amount, 0) >= 0)
               + (SELECT count(*) FROM tbCashChargeSlips c JOIN tbBillChargeSlipDetail d ON d.ChargeSlip = c.Reference
                   WHERE c.RefNum = m.RefNum AND COALESCE(c.IsReversal, 0) = 0 AND c.FromCharge = 'Y') <= 10 THEN 1
            ELSE 0 END AS Itemised
  FROM tbCashORMaster m;

CREATE VIEW vwCashReceiptPrintRows AS
-- A line's posted items, and its discount before them: the discount as it was issued, what an item refund took off
-- the line record (spCash_DeductChargeSlips: each refunded item's discount) added back.
SELECT d.RefNum, 0 AS Ready, d.LineOrder, 0 AS Step, 0 AS ItemOrder, 'D' AS AccountCode, d.ChargeSlip,
       '' AS DeptCode, d.Description, 1 AS Quantity, -d.Issued AS Amount, 0 AS Discount
  FROM (SELECT c.RefNum, c.rowid AS LineOrder,
               CASE WHEN c.DiscCode = 'FD' THEN 'FD' || COALESCE(c.ItemID, '') ELSE COALESCE(c.Reference, '') END
                   AS ChargeSlip,
               substr(COALESCE(c.MSS, ''), 4) AS Description,
               COALESCE(c.DiscAmount, 0)
               + COALESCE((SELECT sum(COALESCE(t.DiscountAmount, 0)) FROM vwCashTransLine t
                            WHERE t.RefNum = c.RefNum AND t.LineReference = c.Reference AND t.Refunded = 1
                              AND COALESCE(t.IsReversal, 0) = 0 AND COALESCE(t.Quantity, 0) > 0), 0) AS Issued
          FROM tbCashChargeSlips c
         WHERE COALESCE(c.IsReversal, 0) = 0
           AND EXISTS (SELECT 1 FROM vwCashTransLine t
                        WHERE t.RefNum = c.RefNum AND COALESCE(t.IsReversal, 0) = 0
                          AND t.LineReference = c.Reference)) d
 WHERE d.Issued <> 0
UNION ALL
SELECT t.RefNum, 0, COALESCE(c.rowid, 2147483647), 1, t.TransID,
       CASE WHEN t.RevenueID = 'MD' THEN '8-84-900' WHEN i.Itemised = 1 THEN COALESCE(t.ItemID, '') ELSE '' END,
       CASE WHEN t.RevenueID = 'MD' THEN t.RevenueID || COALESCE(t.ItemID, '')
            ELSE COALESCE(c.Reference, t.ChargeSlip, '') END,
       CASE WHEN t.RevenueID = 'MD' OR i.OlderWindow = 1 THEN '' ELSE COALESCE(t.RevenueID, '') END,
       CASE WHEN i.Itemised = 1 OR t.RevenueID = 'MD' THEN COALESCE(t.ExamName, t.ItemID, '')
            ELSE COALESCE(NULLIF(c.Particulars, ''), t.ExamName, '') END,
       COALESCE(t.Quantity, 1), COALESCE(t.Amount, 0), COALESCE(t.DiscountAmount, 0)
  FROM vwCashTransLine t
  JOIN vwCashReceiptItemised i ON i.RefNum = t.RefNum
  LEFT JOIN tbCashChargeSlips c
    ON c.RefNum = t.RefNum AND COALESCE(c.IsReversal, 0) = 0 AND c.Reference = t.LineReference
 WHERE COALESCE(t.IsReversal, 0) = 0 AND COALESCE(t.Quantity, 0) >= 0 AND COALESCE(t.Amount, 0) >= 0
UNION ALL
-- A department's charge slip paid without posted items: the slip's items, then its discount.
SELECT c.RefNum, 0, c.rowid, 1, d.LineNum,
       CASE WHEN d.LGRP = 'F' THEN '8-84-900' WHEN i.Itemised = 1 THEN COALESCE(d.ItemID, '') ELSE '' END,
       CASE WHEN d.LGRP = 'F' THEN COALESCE(d.RevenueID, '') || COALESCE(d.ItemID, '') ELSE COALESCE(c.Reference, '')
       END,
       '',
       CASE WHEN i.Itemised = 1 OR d.LGRP = 'F'
            THEN COALESCE(norvane_fn('BILLING.fn_CashItemName', d.RevenueID, d.ItemID), d.Description, '')
            ELSE COALESCE(NULLIF(c.Particulars, ''), d.Description, '') END,
       COALESCE(d.Quantity, 1), COALESCE(d.Amount, 0), 0
  FROM tbCashChargeSlips c
  JOIN vwCashReceiptItemised i ON i.RefNum = c.RefNum
  JOIN tbBillChargeSlipDetail d ON d.ChargeSlip = c.Reference
 WHERE COALESCE(c.IsReversal, 0) = 0 AND c.FromCharge = 'Y'
   AND NOT EXISTS (SELECT 1 FROM vwCashTransLine t
                    WHERE t.RefNum = c.RefNum AND COALESCE(t.IsReversal, 0) = 0 AND t.LineReference = c.Reference)
UNION ALL
SELECT c.RefNum, 0, c.rowid, 2, 0, 'D', COALESCE(c.Reference, ''), '', substr(COALESCE(c.MSS, ''), 4), 1,
       -c.DiscAmount, 0
  FROM tbCashChargeSlips c
 WHERE COALESCE(c.IsReversal, 0) = 0 AND c.FromCharge = 'Y' AND COALESCE(c.DiscAmount, 0) <> 0
   AND NOT EXISTS (SELECT 1 FROM vwCashTransLine t
                    WHERE t.RefNum = c.RefNum AND COALESCE(t.IsReversal, 0) = 0 AND t.LineReference = c.Reference)
UNION ALL
-- A line without items of its own: by the receipt's payment code.
SELECT l.RefNum, 0, l.LineOrder, 1, 0, l.AccountCode, l.ChargeSlip, '', l.Description, 1, l.Amount, 0
  FROM (SELECT c.RefNum, c.rowid AS LineOrder,
               CASE WHEN m.PaymentType = 'V' THEN COALESCE(c.Reference, '')
                    WHEN m.PaymentType IN ('L', 'I', 'O') THEN CASE WHEN c.TransCode = 'FP' THEN '8' ELSE '2' END
                    WHEN m.PaymentType IN ('D', 'P') THEN '3'
                    ELSE COALESCE(c.AccountCode, '') END AS AccountCode,
               CASE WHEN m.PaymentType = 'V' THEN COALESCE(c.TransCode, '') || COALESCE(c.ItemID, '')
                    WHEN m.PaymentType IN ('L', 'I', 'O')
                         THEN CASE WHEN c.TransCode = 'FP' THEN COALESCE(c.Reference, '') ELSE 'HB' END
                    WHEN m.PaymentType IN ('D', 'P') THEN CASE WHEN c.TransCode = 'DE' OR m.RefNum LIKE 'PR%'
                                                               THEN 'DEPOSIT' ELSE 'PARTIAL PAYMENT' END
                    WHEN c.GroupCode = 'F' THEN COALESCE(c.TransCode, '') || COALESCE(c.ItemID, '')
                    ELSE COALESCE(c.Reference, '') END AS ChargeSlip,
               COALESCE(CASE WHEN m.PaymentType = 'V'
                             THEN norvane_fn('BILLING.fn_CashAdmissionStay', c.Reference) END,
                        (SELECT NULLIF(h.Description, '') FROM tbBillChargeSlipHeader h
                          WHERE h.ChargeSlip = c.Reference),
                        CASE WHEN COALESCE(m.PaymentType, '') <> 'V' THEN c.Particulars END,
                        NULLIF(m.Particulars, ''), NULLIF(c.MSS, ''), c.TransCode, '')
                   AS Description,
               CASE WHEN m.PaymentType = 'V'
                    THEN COALESCE((SELECT p.Amount FROM tbCashPaymentDiscount p
                                    WHERE p.RefNum = c.RefNum AND p.IDNum = c.Reference AND p.LineIDNum = c.Reference
                                      AND p.TransCode = c.TransCode ORDER BY p.rowid DESC LIMIT 1),
                                  COALESCE(c.NetAmount, c.Amount, 0))
                    WHEN m.PaymentType IN ('L', 'I', 'O') THEN COALESCE(c.Amount, 0) - COALESCE(c.DiscAmount, 0)
                    WHEN m.PaymentType IN ('D', 'P') OR m.PaymentType IS NULL THEN COALESCE(c.NetAmount, c.Amount, 0)
                    ELSE COALESCE(c.Amount, 0) END AS Amount
          FROM tbCashChargeSlips c
          LEFT JOIN tbCashORMaster m ON m.RefNum = c.RefNum
         WHERE COALESCE(c.IsReversal, 0) = 0 AND COALESCE(c.FromCharge, '') <> 'Y'
           AND NOT EXISTS (SELECT 1 FROM vwCashTransLine t
                            WHERE t.RefNum = c.RefNum AND COALESCE(t.IsReversal, 0) = 0
                              AND t.LineReference = c.Reference)) l
UNION ALL
-- A typed line's discount, after its withholding tax.
SELECT c.RefNum, 0, c.rowid, 3, 0, 'D', COALESCE(c.Reference, ''), '', substr(COALESCE(c.MSS, ''), 4), 1,
       -c.DiscAmount, 0
  FROM tbCashChargeSlips c
  JOIN tbCashORMaster m ON m.RefNum = c.RefNum
 WHERE COALESCE(c.IsReversal, 0) = 0 AND COALESCE(c.FromCharge, '') <> 'Y' AND COALESCE(c.DiscAmount, 0) <> 0
   AND COALESCE(m.PaymentType, '') NOT IN ('V', 'L', 'I', 'O', 'D', 'P')
   AND NOT EXISTS (SELECT 1 FROM vwCashTransLine t
                    WHERE t.RefNum = c.RefNum AND COALESCE(t.IsReversal, 0) = 0 AND t.LineReference = c.Reference)
UNION ALL
-- A company's tax left in what its account was charged: the print buffer's row of its own.
SELECT c.RefNum, 1, c.rowid, 0, 0, '', 'WT', '', 'WITHHOLDING TAX', 1, w.Amount, 0
  FROM tbCashChargeSlips c
  JOIN tbCashORMaster m ON m.RefNum = c.RefNum AND m.PaymentType = 'V'
  JOIN tbCashPaymentDiscount w
    ON w.RefNum = c.RefNum AND w.LineIDNum = c.Reference AND w.IDNum = 'CASH' AND w.TransCode IN ('WT', '66')
   AND w.Amount < 0
 WHERE COALESCE(c.IsReversal, 0) = 0
   AND (SELECT p.Amount FROM tbCashPaymentDiscount p
         WHERE p.RefNum = c.RefNum AND p.IDNum = c.Reference AND p.LineIDNum = c.Reference
           AND p.TransCode = c.TransCode ORDER BY p.rowid DESC LIMIT 1)
       = COALESCE(c.Amount, 0) - COALESCE(c.DiscAmount, 0)
UNION ALL
-- The withholding tax of a line: a typed line's own row (its reference as the row's account), the save's row under
-- the line's reference, an assessed line's slip row; then the VAT exemption its net deducted.
SELECT d.RefNum, 0, (SELECT min(c.rowid) FROM tbCashChargeSlips c
                      WHERE c.RefNum = d.RefNum AND COALESCE(c.IsReversal, 0) = 0 AND c.Reference = d.Reference),
       d.Step, d.ItemOrder, d.Code, d.Reference, '', d.Description, 1, d.Amount, 0
  FROM (SELECT p.RefNum, p.AccountNum AS Reference, 2 AS Step, p.rowid AS ItemOrder, 'WT' AS Code,
               'WITHHOLDING TAX' AS Description, p.Amount
          FROM tbCashPaymentDiscount p
         WHERE p.TransCode IN ('WT', '66') AND p.Amount < 0 AND COALESCE(p.Reference, '') = ''
           AND COALESCE(p.LineIDNum, '') = '' AND COALESCE(p.AccountNum, '') <> ''
        UNION ALL
        SELECT p.RefNum, p.Reference, 8, p.rowid, 'WT', 'WITHHOLDING TAX', p.Amount
          FROM tbCashPaymentDiscount p
         WHERE p.TransCode = 'WT' AND p.Amount < 0 AND COALESCE(p.Reference, '') <> ''
        UNION ALL
        SELECT s.RefNum, s.Reference, 8, s.rowid, 'WT', 'WITHHOLDING TAX', s.Amount
          FROM tbCashOPDTransSlip s
         WHERE s.TransCode = 'WT' AND s.ItemID = 'WT' AND s.Amount < 0
        UNION ALL
        SELECT s.RefNum, s.Reference, 9, s.rowid, 'VE', 'LESS: VAT EXEMPTION', s.Amount
          FROM tbCashOPDTransSlip s
         WHERE s.TransCode = 'VE' AND s.ItemID = 'VE' AND s.Amount < 0) d;

CREATE VIEW vwCashReceiptPrintLines AS
SELECT p.RefNum, p.Ready, p.LineOrder, p.Step, p.ItemOrder, p.AccountCode, p.ChargeSlip, p.DeptCode,
       replace(trim(p.Description), '''', '`') AS Description, p.Quantity, p.Amount, p.Discount,
       printf('%d %012d %d %012d', p.Ready, p.LineOrder, p.Step, p.ItemOrder) AS Position,
       CASE WHEN p.Ready = 1 THEN printf('%012d %012d', p.LineOrder, p.ItemOrder) END AS Own,
       CASE WHEN COALESCE(m.CashAmount, 0) <> 0 THEN '*' ELSE '' END AS CashMode,
       CASE WHEN COALESCE(m.CheckAmount, 0) <> 0 THEN '*' ELSE '' END AS CheckMode,
       CASE WHEN COALESCE(m.CardAmount, 0) <> 0 THEN '*' ELSE '' END AS CardMode,
       COALESCE(m.DiscountHolderID, '') AS DiscountHolderID
  FROM vwCashReceiptPrintRows p
  LEFT JOIN tbCashORMaster m ON m.RefNum = p.RefNum;
-- ---- end of the receipt's printed lines ------------------------------------------------------------------------

-- ---- The money of each collection day ---------------------------------------------------------------------------
-- The OR a temporary receipt was applied to (spCash_CancelPR): the temporary receipt's money stays on the day it
-- was taken, and the OR counts only what it took beyond it.
ALTER TABLE tbCashORMaster ADD COLUMN AppliedOR varchar(20) NULL COLLATE NORVANE;
CREATE INDEX ixCashORMasterAppliedOR ON tbCashORMaster (AppliedOR);

-- The date a receipt's money counts on: its collection date (CutOffDate), else the day it was written. Kept as a
-- column of its own, computed from the two, so that a day's summary finds the day's receipts by an index instead
-- of reading every receipt of the hospital.
ALTER TABLE tbCashORMaster ADD COLUMN CollectionDate datetime COLLATE NORVANE
    GENERATED ALWAYS AS (COALESCE(CutOffDate, TransDate)) VIRTUAL;
CREATE INDEX ixCashORMasterCollectionDate ON tbCashORMaster (CollectionDate);
CREATE INDEX ixCashORMasterTransDate ON tbCashORMaster (TransDate);
-- The reversal rows of a day (line adjustments, cancellations, adjusted receipts, posted temporary receipts), by the
-- moment they were dated and their receipt. Many give-backs share one moment (a cancellation dates its rows with the
-- day alone), so the day's money finds the rows of one give-back by both, never by the moment alone.
CREATE INDEX ixCashTransReversalDateRefNum ON tbCashTrans (TransDate, RefNum) WHERE IsReversal = 1;
CREATE INDEX ixCashChargeSlipsReversalDateRefNum ON tbCashChargeSlips (TransDate, RefNum) WHERE IsReversal = 1;
-- The payment lines of a receipt (an item refund's lines under its "AS" number), and the memo rows of the daily
-- table by the receipt they credit.
CREATE INDEX ixCashPaymentDiscountRefNum ON tbCashPaymentDiscount (RefNum);
-- The deductions a receipt's lines recorded as slip rows, read back when the receipt is printed again.
CREATE INDEX ixCashOPDTransSlipRefNum ON tbCashOPDTransSlip (RefNum);
-- A day's deposits and credit memos, by their collection date (the day's collection summary).
CREATE INDEX ixCashPaymentDiscountCollectionDate ON tbCashPaymentDiscount (CollectionDate);
CREATE INDEX ixCashCreditMemoCollectionDate ON tbCashCreditMemo (CollectionDate);
CREATE INDEX ixBillOPDailyOutORNumber ON tbBillOPDailyOut (ORNumber);
-- The cash assessments: loaded by their number, each item found by its key when it is paid or revoked, and all
-- of a receipt's released again when the receipt is cancelled or its temporary receipt posted.
CREATE INDEX ixCashAssessmentRefNum ON tbCashAssessment (RefNum);
CREATE INDEX ixCashAssessmentAssessID ON tbCashAssessment (AssessID);
CREATE INDEX ixCashAssessmentORNumber ON tbCashAssessment (ORNumber);
-- The departments' charge slips paid by a receipt, released when it is cancelled.
CREATE INDEX ixBillChargeSlipHeaderPaidORNumber ON tbBillChargeSlipHeader (PaidORNumber);

-- ---- The bill, the principal OR, the pickers and the receipt search ------------------------------------------
-- A patient's bill: the receipts of his own by ID number (the admission's charges on the daily bill are read by
-- ixBillDailyBillIDNumRevenue, a company payment's lines by the admission they pay by ixCashChargeSlipsReference,
-- below).
CREATE INDEX ixCashORMasterIDNum ON tbCashORMaster (IDNum);
-- The receipts of a principal OR's collection.
CREATE INDEX ixCashORMasterPrincipalOR ON tbCashORMaster (PrincipalOR);
-- The doctors' fee lines (MD) by receipt: those of the receipts the fee OR search looks for. Only the fee lines are
-- kept, so that no read of a day's items finds in it the run of one revenue code across the hospital: the doctors'
-- reports read a period's receipts by their date, then their lines by the receipt.
CREATE INDEX ixCashTransFeeRefNum ON tbCashTrans (RefNum) WHERE RevenueID = 'MD';
-- The pending cash assessments (no record status, no OR) by the name they were made out to: the assessment
-- picker's list, by the beginning of the name. Only the pending ones are kept, so that an empty name reads them
-- and no other.
CREATE INDEX ixCashAssessmentPendingName ON tbCashAssessment (PatientName)
    WHERE COALESCE(RecordStatus, '') = '' AND COALESCE(ORNumber, '') = '';
-- The receipt inquiry over every past receipt looks for a text anywhere in a receipt's number or payor. Each
-- receipt's number and payor are kept here in a full-text index of their runs of three characters, each character
-- as LIKE compares it (norvane_fold), under the receipt's rowid: a text of three characters or more without % or _
-- is found in exactly the receipts whose number or payor LIKE '%text%' finds.
CREATE VIRTUAL TABLE tbCashORMasterSearch USING fts5(RefNum, PaymentFrom, content = '',
                                                    tokenize = 'trigram case_sensitive 1');
CREATE TRIGGER tbCashORMasterSearchInsert AFTER INSERT ON tbCashORMaster BEGIN
    INSERT INTO tbCashORMasterSearch (rowid, RefNum, PaymentFrom)
    VALUES (NEW.rowid, norvane_fold(NEW.RefNum), norvane_fold(NEW.PaymentFrom));
END;
CREATE TRIGGER tbCashORMasterSearchDelete AFTER DELETE ON tbCashORMaster BEGIN
    INSERT INTO tbCashORMasterSearch (tbCashORMasterSearch, rowid, RefNum, PaymentFrom)
    VALUES ('delete', OLD.rowid, norvane_fold(OLD.RefNum), norvane_fold(OLD.PaymentFrom));
END;
CREATE TRIGGER tbCashORMasterSearchUpdate AFTER UPDATE OF RefNum, PaymentFrom ON tbCashORMaster BEGIN
    INSERT INTO tbCashORMasterSearch (tbCashORMasterSearch, rowid, RefNum, PaymentFrom)
    VALUES ('delete', OLD.rowid, norvane_fold(OLD.RefNum), norvane_fold(OLD.PaymentFrom));
    INSERT INTO tbCashORMasterSearch (rowid, RefNum, PaymentFrom)
    VALUES (NEW.rowid, norvane_fold(NEW.RefNum), norvane_fold(NEW.PaymentFrom));
END;
-- ---- end of the bill, the principal OR, the pickers and the receipt search -----------------------------------

-- ---- The reports of a period ------------------------------------------------------------------------------------
-- A report of a period reads the period's rows by their date: the cash assessments made (the cash assessment
-- report), the receipts cancelled (the list of cancelled receipts) and the petty cash paid out.
CREATE INDEX ixCashAssessmentTransDate ON tbCashAssessment (TransDate);
CREATE INDEX ixCashORMasterCancelDate ON tbCashORMaster (CancelDate);
CREATE INDEX ixCashPettyCashTransDate ON tbCashPettyCash (TransDate);
-- ---- end of the reports of a period -----------------------------------------------------------------------------

-- The receipts whose money counts: every receipt not cancelled ("C"). A temporary receipt posted ("P") counts only
-- when it was applied to an OR: one posted as an OR counts as that OR, whose master row is a copy of its own.
-- Applied is the money of the temporary receipts applied to the receipt, which it took in as cash.
CREATE VIEW vwCashReceiptMoney AS
SELECT m.*, COALESCE((SELECT sum(COALESCE(p.Amount, 0)) FROM tbCashORMaster p
                       WHERE p.AppliedOR = m.RefNum AND p.Status = 'P'), 0) AS Applied
  FROM tbCashORMaster m
 WHERE COALESCE(m.Status, '') <> 'C'
   AND (COALESCE(m.Status, '') <> 'P' OR COALESCE(m.AppliedOR, '') <> '');

-- The money of each collection day, as every collection summary reads it: what the day's receipts took less what
-- the day gave back, so that the summaries of one day agree with each other and with the drawer.
-- - One row per receipt whose money counts (Receipts 1), on its collection date, by its collector: its cheque and
--   card, and as cash the rest of its amount, less the temporary receipts applied to it (taken on their own day).
--   An item refund lowers the receipt's amount (spCash_DeductORMaster), and the refund, made on the receipt's
--   collection date, gives the money back in cash.
-- - One row per line adjustment (Receipts 0, "LINE ADJUSTMENT"): the rows one adjustment wrote, all dated with the
--   moment it was made (its collection date with its time of day), by who gave it, with the receipt's shift, on that
--   date and at that time: the money that left the drawer, in cash, as negative amounts. An adjusted item gives back
--   its net amount; a line record reversed once its last item was gives back what its items (vwCashTransLine) did
--   not (the whole line when it has no items); the redeemed points that went back to a card with the items (the
--   reversal row of the receipt's "VR" or "DL" redemption line) are no money: they are taken off the items' money,
--   and the row says them apart ("LINE ADJUSTMENT; 250 POINTS BACK"). An adjustment that gave back only points has
--   a row of no money that says them. Rows written before adjustments were dated with their time are one row per
--   receipt, day and cashier.
-- Cash, CheckPaid, Card and Collected are money; Collected is always Cash + CheckPaid + Card.
CREATE VIEW vwCashCollection AS
SELECT m.RefNum, 1 AS Receipts, m.CollectionDate, m.TransDate, m.UserID,
       m.Shift, COALESCE(m.ReceiptKind, 0) AS ReceiptKind, m.IDNum, m.PaymentFrom, m.PaymentFor, m.CheckNum, m.Bank,
       round(COALESCE(m.Amount, 0) - COALESCE(m.CheckAmount, 0) - COALESCE(m.CardAmount, 0) - m.Applied, 4) AS Cash,
       COALESCE(m.CheckAmount, 0) AS CheckPaid, COALESCE(m.CardAmount, 0) AS Card,
       round(COALESCE(m.Amount, 0) - m.Applied, 4) AS Collected
  FROM vwCashReceiptMoney m
UNION ALL
SELECT a.RefNum, 0, a.TransDate, a.TransDate, a.UserID, m.Shift, COALESCE(m.ReceiptKind, 0), m.IDNum, m.PaymentFrom,
       CASE WHEN a.Points = 0 THEN 'LINE ADJUSTMENT'
            ELSE 'LINE ADJUSTMENT; ' ||
                 CASE WHEN a.Points = CAST(a.Points AS INTEGER) THEN printf('%,d', CAST(a.Points AS INTEGER))
                      ELSE printf('%.2f', a.Points) END || ' POINTS BACK' END,
       '', '', a.Given, 0, 0, a.Given
  -- Each adjustment once, grouped by its moment, receipt and cashier straight off the reversal rows: by its items'
  -- reversal rows (with the line records it reversed beside them), else by its line records' alone. The moment is
  -- grouped as stored: a datetime is kept in one canonical text, so its binary order is its order as a date, and a
  -- read of a period reaches the reversal rows by their date's index rather than reading them all before grouping.
  -- Only a receipt whose money counts has adjustments to list: the groups of a cancelled or posted one (many of a
  -- busy day's, all of one moment) are passed over before their line records are summed.
  FROM (SELECT t.RefNum, t.TransDate, min(t.UserID) AS UserID,
               round(sum(round(COALESCE(t.NetAmount, t.Amount, 0), 4)) +
                     COALESCE((SELECT sum(COALESCE(c.NetAmount, c.Amount, 0) +
                                          COALESCE((SELECT sum(COALESCE(i.NetAmount, i.Amount, 0))
                                                      FROM vwCashTransLine i
                                                     WHERE i.RefNum = c.RefNum
                                                       AND i.LineReference = COALESCE(c.Reference, '')
                                                       AND COALESCE(i.IsReversal, 0) = 0
                                                       AND COALESCE(i.Amount, 0) > 0), 0))
                                 FROM tbCashChargeSlips c
                                WHERE c.IsReversal = 1 AND c.TransDate = t.TransDate AND c.RefNum = t.RefNum
                                  AND COALESCE(c.UserID, '') = COALESCE(t.UserID, '')), 0), 4) AS Given,
               round(COALESCE((SELECT sum(COALESCE(c.NetAmount, c.Amount, 0)) FROM tbCashChargeSlips c
                                WHERE c.IsReversal = 1 AND c.TransDate = t.TransDate AND c.RefNum = t.RefNum
                                  AND COALESCE(c.UserID, '') = COALESCE(t.UserID, '')
                                  AND c.TransCode IN ('VR', 'DL')), 0), 4) AS Points
          FROM tbCashTrans t
         WHERE t.IsReversal = 1
         GROUP BY t.TransDate COLLATE BINARY, t.RefNum, COALESCE(t.UserID, '')
        HAVING EXISTS (SELECT 1 FROM vwCashReceiptMoney r WHERE r.RefNum = t.RefNum)
        UNION ALL
        SELECT c.RefNum, c.TransDate, min(c.UserID),
               round(sum(COALESCE(c.NetAmount, c.Amount, 0) +
                         COALESCE((SELECT sum(COALESCE(i.NetAmount, i.Amount, 0))
                                     FROM vwCashTransLine i
                                    WHERE i.RefNum = c.RefNum AND i.LineReference = COALESCE(c.Reference, '')
                                      AND COALESCE(i.IsReversal, 0) = 0 AND COALESCE(i.Amount, 0) > 0), 0)), 4),
               round(sum(CASE WHEN c.TransCode IN ('VR', 'DL') THEN COALESCE(c.NetAmount, c.Amount, 0) ELSE 0 END), 4)
          FROM tbCashChargeSlips c
         WHERE c.IsReversal = 1
           AND NOT EXISTS (SELECT 1 FROM tbCashTrans e
                            WHERE e.IsReversal = 1 AND e.TransDate = c.TransDate AND e.RefNum = c.RefNum
                              AND COALESCE(e.UserID, '') = COALESCE(c.UserID, ''))
         GROUP BY c.TransDate COLLATE BINARY, c.RefNum, COALESCE(c.UserID, '')
        HAVING EXISTS (SELECT 1 FROM vwCashReceiptMoney r WHERE r.RefNum = c.RefNum)
       ) a
  JOIN vwCashReceiptMoney m ON m.RefNum = a.RefNum
 WHERE a.Given <> 0 OR a.Points <> 0;
-- ---- end of the money of each collection day --------------------------------------------------------------------
-- ---- The items of each collection day, by department --------------------------------------------------------------
-- What the day's receipts paid item by item and what the day gave back of those items, on the rules of
-- vwCashCollection, for the collection summaries per department:
-- - one row per posted item of a receipt that is neither cancelled ("C") nor posted ("P") (Items 1), on the
--   receipt's collection date, by its collector. A temporary receipt posted as an OR counts as that OR, whose items
--   are its own; one applied to an OR counts with the OR, whose items it paid;
-- - one row per item a line adjustment gave back (Items -1, the reversal row's negative amounts), on the date it was
--   given back, by who gave it, with the receipt's shift.
CREATE VIEW vwCashCollectionItems AS
SELECT t.RefNum, t.TransID, 1 AS Items, m.CollectionDate, m.UserID, m.Shift, m.PaymentFrom, t.RevenueID, t.ExamName,
       COALESCE(t.Quantity, 0) AS Quantity, COALESCE(t.Amount, 0) AS Gross, COALESCE(t.DiscountAmount, 0) AS Discount,
       COALESCE(t.NetAmount, t.Amount, 0) AS Net, t.ItemID, t.DiscountType
  FROM tbCashORMaster m
  JOIN tbCashTrans t ON t.RefNum = m.RefNum AND COALESCE(t.IsReversal, 0) = 0
 WHERE COALESCE(m.Status, '') NOT IN ('C', 'P')
UNION ALL
SELECT t.RefNum, t.TransID, -1, t.TransDate, t.UserID, m.Shift, m.PaymentFrom, t.RevenueID, t.ExamName,
       COALESCE(t.Quantity, 0), COALESCE(t.Amount, 0), COALESCE(t.DiscountAmount, 0), COALESCE(t.NetAmount, t.Amount, 0),
       t.ItemID, t.DiscountType
  FROM tbCashTrans t
  JOIN tbCashORMaster m ON m.RefNum = t.RefNum
 WHERE t.IsReversal = 1 AND COALESCE(m.Status, '') NOT IN ('C', 'P');
-- ---- end of the items of each collection day -------------------------------------------------------------------

-- ---- The reads under a save's lock and the look-ups at each patient and slip ----------------------------------
-- The receipt lines that paid a charge slip or an assessment: the save reads them under its lock for each line
-- that pays one.
CREATE INDEX ixCashChargeSlipsReference ON tbCashChargeSlips (Reference);
-- A department's charge slip's items in their order: its status and its load.
CREATE INDEX ixBillChargeSlipDetailChargeSlip ON tbBillChargeSlipDetail (ChargeSlip, LineNum);
-- A patient's payment rows: what the over-deposit refunds already gave back, read again under the refund's lock.
CREATE INDEX ixCashPaymentDiscountIDNum ON tbCashPaymentDiscount (IDNum);
-- A patient's cash assessments by the day they were made: the pending assessment asked at each ID number.
CREATE INDEX ixCashAssessmentIDNumTransDate ON tbCashAssessment (IDNum, TransDate);
-- A patient's charges by revenue code: the professional fees of the fee picker, the PO charges checked at the save,
-- the pharmacy charges of the pharmacy discount.
CREATE INDEX ixBillDailyBillIDNumRevenue ON tbBillDailyBill (IDNum, RevenueID);
CREATE INDEX ixBillOPDailyOutIDNumRevenue ON tbBillOPDailyOut (IDNum, RevenueID);
-- The card payments made since the last final card batch.
CREATE INDEX ixCashCardMasterTransDate ON tbCashCardMaster (TransDate);
-- ---- end of the reads under a save's lock and the look-ups ----------------------------------------------------

-- ---- The reads of the saves, the money given back and the look-ups by a receipt, a card and a number ----------
-- A receipt's discount type, read at the print of every save.
CREATE INDEX ixCashCommunicationRefNum ON tbCashCommunication (RefNum);
-- The credit advises of a receipt (the cancellation's and the adjustment's check, the memo posting's mark) and
-- their lines by the receipt they were taken from.
CREATE INDEX ixCashCreditAdviseORNumber ON tbCashCreditAdvise (ORNumber);
CREATE INDEX ixCashCreditAdviseDetailORNumber ON tbCashCreditAdviseDetail (ORNumber);
-- A credit advise by its number: its load, its receipt's check and its status read again under the memo's lock.
CREATE INDEX ixCashCreditAdviseAdviseNo ON tbCashCreditAdvise (AdviseNo);
-- A receipt's allocated lump sum and its exams' requests (the cancellation window's checks).
CREATE INDEX ixCashLumpSumRefnum ON tbCashLumpSum (Refnum);
CREATE INDEX ixOPDExamRequestRefNum ON tbOPDExamRequest (RefNum);
-- A patient's company accounts (how many the payor's patient has).
CREATE INDEX ixDelkMultipleCompanyIDNum ON tbDelkMultipleCompany (IDNum);
-- A debit card's movements (its balance).
CREATE INDEX ixCashDebitDepositCardNum ON tbCashDebitDeposit (CardNum);
-- The petty cash rows of a number (whether the number was saved before).
CREATE INDEX ixCashPettyCashPettyCashNo ON tbCashPettyCash (PettyCashNo);
-- A department's master row of a paid assessment item (one per department and item).
CREATE INDEX ixCashDepartmentMasterAssessID ON tbCashDepartmentMaster (Master, AssessID);
-- The number of a cash assessment (its AssessID as a whole number), a column of its own, so that the highest on
-- file, after which spPatient_data_Assessment numbers a registered payer's new assessment, is found by an index
-- instead of reading every assessment under the save's lock.
ALTER TABLE tbCashAssessment ADD COLUMN AssessNumber int GENERATED ALWAYS AS (CAST(AssessID AS INTEGER)) VIRTUAL;
CREATE INDEX ixCashAssessmentAssessNumber ON tbCashAssessment (AssessNumber);
-- The request number of an advance deposit request as a whole number, a column of its own, so that the highest on
-- file, after which spCash_SaveAdvanceDeposit numbers a new request, is found by an index.
ALTER TABLE tbCashAdvanceDeposit ADD COLUMN RequestNumber int GENERATED ALWAYS AS (CAST(RequestNum AS INTEGER)) VIRTUAL;
CREATE INDEX ixCashAdvanceDepositRequestNumber ON tbCashAdvanceDeposit (RequestNumber);
-- The doctors' refund transactions by day (the list to number, the numbering of a patient's with a doctor on a day
-- and its check under the lock), the vouchers by number (the release, recall and re-dating of a range, the look-up)
-- and by voucher date (the processed vouchers and the bank copy); the bank copy's lines of a report date, and the
-- bank upload's rows of a batch.
CREATE INDEX ixCashDoctorRefundTransDate ON tbCashDoctorRefund (TransDate);
CREATE INDEX ixCashDoctorRefundVoucherNo ON tbCashDoctorRefund (VoucherNo);
CREATE INDEX ixCashDoctorRefundVoucherDate ON tbCashDoctorRefund (VoucherDate);
CREATE INDEX ixCashDoctorRefundBankReportDate ON tbCashDoctorRefundBank (ReportDate, DoctorID);
CREATE INDEX ixDoctorsReportUBBatch ON tbDoctorsReportUB (Batch);
-- Each row of the bank table is of one fee line (TransID, the tbCashTrans row of revenue code MD): GivenBackBy empty
-- for the fee paid, once, in the batch that first took the line; otherwise a deduction, negative, of what a
-- give-back took of it after it was paid, once per give-back: "RV" and the TransID of a reversal row (a line
-- adjustment, a cancellation), "CN" a whole cancellation, "CM" and the LineID of a credit memo line, "RC" and the
-- TransID of an item refund's cash row, "RP" and the PaymentID of its payment line. Rows loaded before the fee lines
-- were kept have neither. A fee line is paid once and each give-back deducted once, whichever workstation uploads.
ALTER TABLE tbDoctorsReportUB ADD COLUMN TransID int NULL;
ALTER TABLE tbDoctorsReportUB ADD COLUMN GivenBackBy varchar(20) NULL;
CREATE UNIQUE INDEX ixDoctorsReportUBFeeLine ON tbDoctorsReportUB (TransID, GivenBackBy) WHERE TransID IS NOT NULL;
-- The uploads of the doctors' report, one row per batch (an overwrite replaces its batch's row): the encoder it was
-- for (empty: every encoder), when it ran, and the last row of each table that gives a fee back that it could see
-- (the items, the credit memo lines, the payment rows; a cancellation by the time it was made). The next upload for
-- the same receipts reads only what came after them, so that each give-back of a paid fee is deducted by the first
-- upload made after it, whatever period that upload covers.
CREATE TABLE tbDoctorsReportUBUpload (
    UploadID int NOT NULL PRIMARY KEY,
    Batch varchar(10) NOT NULL,
    Encoder varchar(10) NULL,
    UploadDate datetime NULL,
    LastTransID int NULL,
    LastLineID int NULL,
    LastPaymentID int NULL
);
-- The bank's payments of a period's receipts (the fee lines other batches paid, which an upload leaves out).
CREATE INDEX ixDoctorsReportUBTransDate ON tbDoctorsReportUB (TransDate);
-- A temporary receipt applied to an OR after its fees were paid has them deducted ("AP", then "AP2", ... each time it
-- is applied again); HeldBy names the OR that applied it. Freed again (that OR cancelled or adjusted), its fees stand
-- again and the next upload pays back the deduction ("FR", "FR2", ... of the same count); the upload finds them by
-- the ORs cancelled since the last upload.
ALTER TABLE tbDoctorsReportUB ADD COLUMN HeldBy varchar(20) NULL COLLATE NORVANE;
CREATE INDEX ixDoctorsReportUBHeldBy ON tbDoctorsReportUB (HeldBy) WHERE HeldBy IS NOT NULL;
-- A department's charge slip paid by a receipt records each of its professional fees as a payment row ("FP",
-- tbCashPaymentDiscount); the bank table pays and deducts such a fee as a fee line, keyed by that row (PaymentID)
-- rather than a posted item, once.
ALTER TABLE tbDoctorsReportUB ADD COLUMN PaymentID int NULL;
CREATE UNIQUE INDEX ixDoctorsReportUBSlipFee ON tbDoctorsReportUB (PaymentID, GivenBackBy) WHERE PaymentID IS NOT NULL;
-- ---- end of the reads by a receipt, a card and a number --------------------------------------------------------
-- ---- Give-backs name their line ------------------------------------------------------------------------------
-- A row that gives back part of a receipt names, when it is written, the line it gives back: LineTransID is the
-- TransID of the receipt's posted item (tbCashTrans, neither a reversal nor a refund's own row) it takes back. A
-- reversal row names it by ReversedID; an item refund's cash row (tbCashTrans), a credit memo or refund-voucher line
-- (tbCashCreditMemo) and a refund payment line (tbCashPaymentDiscount) by LineTransID. A row that gives back parts
-- of two items is written as one row per item. Rows written before the column was kept have none, and their
-- readers fall back to matching them by the line's revenue code, item and charge slip.
ALTER TABLE tbCashTrans ADD COLUMN LineTransID int NULL;
ALTER TABLE tbCashCreditMemo ADD COLUMN LineTransID int NULL;
ALTER TABLE tbCashPaymentDiscount ADD COLUMN LineTransID int NULL;
CREATE INDEX ixCashTransLineTransID ON tbCashTrans (LineTransID) WHERE LineTransID IS NOT NULL;
CREATE INDEX ixCashCreditMemoLineTransID ON tbCashCreditMemo (LineTransID) WHERE LineTransID IS NOT NULL;
CREATE INDEX ixCashPaymentDiscountLineTransID ON tbCashPaymentDiscount (LineTransID) WHERE LineTransID IS NOT NULL;
-- ---- end of the give-backs' lines -----------------------------------------------------------------------------
-- ---- The doctors' fee lines of a period -------------------------------------------------------------------------
-- The doctors' report and its upload count a fee line in the period its receipt was written in (tbCashORMaster's
-- TransDate), while the line itself carries the collection date. Each doctor's fee line (tbCashTrans, revenue code
-- MD) and each professional fee a charge slip's payment recorded (tbCashPaymentDiscount, "FP") keeps its receipt's
-- TransDate as ReceiptDate, so that a period's fee lines are read by their own index rather than through every
-- receipt of the period. The triggers below keep it, whoever writes the rows: a fee row takes its receipt's date
-- when it is written or moved to another receipt or code, and a receipt hands its date to its fee rows when it is
-- written, dated again or renumbered (the rows left under the old number take that number's receipt, if any) and
-- takes it back when it is deleted.
ALTER TABLE tbCashTrans ADD COLUMN ReceiptDate datetime NULL COLLATE NORVANE;
ALTER TABLE tbCashPaymentDiscount ADD COLUMN ReceiptDate datetime NULL COLLATE NORVANE;
CREATE INDEX ixCashTransFeeReceiptDate ON tbCashTrans (ReceiptDate) WHERE RevenueID = 'MD';
CREATE INDEX ixCashPaymentDiscountFeeReceiptDate ON tbCashPaymentDiscount (ReceiptDate) WHERE TransCode = 'FP';
CREATE TRIGGER tbCashTransFeeDateInsert AFTER INSERT ON tbCashTrans WHEN NEW.RevenueID = 'MD' BEGIN
    UPDATE tbCashTrans SET ReceiptDate = (SELECT o.TransDate FROM tbCashORMaster o WHERE o.RefNum = NEW.RefNum)
     WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER tbCashTransFeeDateUpdate AFTER UPDATE OF RefNum, RevenueID ON tbCashTrans WHEN NEW.RevenueID = 'MD'
BEGIN
    UPDATE tbCashTrans SET ReceiptDate = (SELECT o.TransDate FROM tbCashORMaster o WHERE o.RefNum = NEW.RefNum)
     WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER tbCashPaymentDiscountFeeDateInsert AFTER INSERT ON tbCashPaymentDiscount WHEN NEW.TransCode = 'FP'
BEGIN
    UPDATE tbCashPaymentDiscount
       SET ReceiptDate = (SELECT o.TransDate FROM tbCashORMaster o WHERE o.RefNum = NEW.RefNum)
     WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER tbCashPaymentDiscountFeeDateUpdate AFTER UPDATE OF RefNum, TransCode ON tbCashPaymentDiscount
 WHEN NEW.TransCode = 'FP' BEGIN
    UPDATE tbCashPaymentDiscount
       SET ReceiptDate = (SELECT o.TransDate FROM tbCashORMaster o WHERE o.RefNum = NEW.RefNum)
     WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER tbCashORMasterFeeDateInsert AFTER INSERT ON tbCashORMaster BEGIN
    UPDATE tbCashTrans SET ReceiptDate = NEW.TransDate
     WHERE RefNum = NEW.RefNum AND RevenueID = 'MD' AND ReceiptDate IS NOT NEW.TransDate;
    UPDATE tbCashPaymentDiscount SET ReceiptDate = NEW.TransDate
     WHERE RefNum = NEW.RefNum AND TransCode = 'FP' AND ReceiptDate IS NOT NEW.TransDate;
END;
CREATE TRIGGER tbCashORMasterFeeDateUpdate AFTER UPDATE OF RefNum, TransDate ON tbCashORMaster BEGIN
    UPDATE tbCashTrans SET ReceiptDate = (SELECT o.TransDate FROM tbCashORMaster o WHERE o.RefNum = OLD.RefNum)
     WHERE OLD.RefNum IS NOT NEW.RefNum AND RefNum = OLD.RefNum AND RevenueID = 'MD';
    UPDATE tbCashPaymentDiscount
       SET ReceiptDate = (SELECT o.TransDate FROM tbCashORMaster o WHERE o.RefNum = OLD.RefNum)
     WHERE OLD.RefNum IS NOT NEW.RefNum AND RefNum = OLD.RefNum AND TransCode = 'FP';
    UPDATE tbCashTrans SET ReceiptDate = NEW.TransDate
     WHERE RefNum = NEW.RefNum AND RevenueID = 'MD' AND ReceiptDate IS NOT NEW.TransDate;
    UPDATE tbCashPaymentDiscount SET ReceiptDate = NEW.TransDate
     WHERE RefNum = NEW.RefNum AND TransCode = 'FP' AND ReceiptDate IS NOT NEW.TransDate;
END;
CREATE TRIGGER tbCashORMasterFeeDateDelete AFTER DELETE ON tbCashORMaster BEGIN
    UPDATE tbCashTrans SET ReceiptDate = NULL WHERE RefNum = OLD.RefNum AND RevenueID = 'MD';
    UPDATE tbCashPaymentDiscount SET ReceiptDate = NULL WHERE RefNum = OLD.RefNum AND TransCode = 'FP';
END;
-- ---- end of the doctors' fee lines of a period ------------------------------------------------------------------
-- ---- The doctors' fees the bank is paid ---------------------------------------------------------------------------
-- A department's charge slip paid by a receipt records each of its professional fees as a payment row of its own:
-- "FP" of type P with no account type, the slip as its reference and the slip's doctor (an item of the slip in revenue
-- group F) as its item. Other postings write "FP" rows too, some as a pair: a company's payment of a doctor's fee its
-- cash row and its receivable ("AR"), a bill's fee its gross row and, discounted, its net ("AR") row, an in-patient's
-- bill its doctors' fees, which the doctors are paid through their refund vouchers. None of them names a department's
-- slip of that doctor, so this view holds the slips' fees alone.
-- A slip's fee stands while a live receipt holds the slip's money, its holder: its own receipt, or the OR a temporary
-- receipt was posted as (PRNumber), while the holder is neither cancelled nor a temporary receipt applied to an OR and
-- its line record of the slip is open (not reversed by a line adjustment); a temporary receipt holds the slip only
-- while the slip is marked paid by it (freed after another receipt paid the slip meanwhile, it holds its money alone).
-- The holder's date (HolderDate) is the fee's date in a period, its collector (HolderUser) the fee's encoder.
CREATE VIEW vwCashSlipFees AS
SELECT f.PaymentID, f.RefNum, f.ChargeSlip, f.DoctorID, f.Fee, f.WTax, f.ReceiptDate, h.RefNum AS Holder,
       h.TransDate AS HolderDate, h.UserID AS HolderUser, h.IDNum AS HolderIDNum, h.PaymentFrom AS HolderPayor,
       CASE WHEN h.RefNum IS NOT NULL AND COALESCE(h.Status, '') NOT IN ('C', 'P')
                 AND (SELECT sum(CASE WHEN c.IsReversal = 1 THEN -1 ELSE 1 END) FROM tbCashChargeSlips c
                       WHERE c.Reference = f.ChargeSlip AND c.RefNum = h.RefNum) > 0
                 AND (h.RefNum NOT LIKE 'PR%'
                      OR EXISTS (SELECT 1 FROM tbBillChargeSlipHeader s
                                  WHERE s.ChargeSlip = f.ChargeSlip AND s.PaidORNumber = h.RefNum))
            THEN 1 ELSE 0 END AS Stands
  FROM (SELECT p.PaymentID, p.RefNum, p.Reference AS ChargeSlip, p.ItemID AS DoctorID, p.Amount AS Fee, p.WTax,
               p.ReceiptDate,
               CASE WHEN COALESCE(o.Status, '') <> 'P' THEN o.RefNum
                    WHEN COALESCE(o.AppliedOR, '') = ''
                         THEN (SELECT n.RefNum FROM tbCashORMaster n WHERE n.PRNumber = o.RefNum
                                ORDER BY CASE WHEN COALESCE(n.Status, '') = 'C' THEN 1 ELSE 0 END, n.RefNum LIMIT 1)
               END AS HeldBy
          FROM tbCashPaymentDiscount p
          JOIN tbCashORMaster o ON o.RefNum = p.RefNum
         WHERE p.TransCode = 'FP' AND p.RowType = 'P' AND COALESCE(p.AccountType, '') = '' AND p.Amount > 0
           AND COALESCE(p.ItemID, '') <> ''
           AND EXISTS (SELECT 1 FROM tbBillChargeSlipDetail d
                        WHERE d.ChargeSlip = p.Reference AND d.LGRP = 'F' AND d.ItemID = p.ItemID)) f
  LEFT JOIN tbCashORMaster h ON h.RefNum = f.HeldBy;
-- The OR a temporary receipt was posted as, found by the temporary receipt's number, and the ORs posted from
-- temporary receipts of a period, by their date.
CREATE INDEX ixCashORMasterPRNumber ON tbCashORMaster (PRNumber) WHERE PRNumber IS NOT NULL;
CREATE INDEX ixCashORMasterPostedTransDate ON tbCashORMaster (TransDate) WHERE PRNumber IS NOT NULL;
-- A period's doctors' fee lines, one definition for the report the bank window shows and for the rows its upload
-- sends: each doctor's fee line (tbCashTrans, revenue code MD, neither a reversal nor a refund's row) of a receipt
-- whose money stands (neither cancelled nor a temporary receipt applied or posted: the OR pays its own lines), dated
-- by its receipt's date (ReceiptDate); and each department's charge slip's fee that stands, dated by its holder: on
-- its own receipt by the fee row's ReceiptDate, on the OR a temporary receipt was posted as by that OR's date. Tax is
-- what the line withholds when tax is withheld: its tax, up to its fee, unless the bill marked the doctor's item as
-- excluded (WTaxYN of its line in the daily tables).
CREATE VIEW vwCashDoctorsFeeLines AS
SELECT l.TransID, l.PaymentID, l.DoctorID, l.RefNum, l.ReceiptDate, l.PaymentFrom, l.UserID, l.Fee,
       CASE WHEN COALESCE(l.WTax, '') <> ''
                 AND NOT EXISTS (SELECT 1 FROM tbBillDailyBill b
                                  WHERE b.RefNum = l.RefNum AND +b.IDNum = l.IDNum AND b.ItemID = l.DoctorID
                                    AND b.WTaxYN = 1)
                 AND NOT EXISTS (SELECT 1 FROM tbBillOPDailyOut b
                                  WHERE b.RefNum = l.RefNum AND +b.IDNum = l.IDNum AND b.ItemID = l.DoctorID
                                    AND b.WTaxYN = 1)
            THEN min(CAST(l.WTax AS REAL), l.Fee) ELSE 0 END AS Tax
  FROM (SELECT t.TransID, NULL AS PaymentID, t.ItemID AS DoctorID, o.RefNum, o.IDNum, t.ReceiptDate, o.PaymentFrom,
               o.UserID, COALESCE(t.NetAmount, t.Amount) AS Fee, t.WTax
          FROM tbCashTrans t
          JOIN tbCashORMaster o ON o.RefNum = t.RefNum
         WHERE t.RevenueID = 'MD' AND COALESCE(o.Status, '') NOT IN ('C', 'P') AND COALESCE(t.IsReversal, 0) = 0
           AND t.Amount > 0 AND COALESCE(t.Quantity, 0) >= 0
        UNION ALL
        SELECT NULL, f.PaymentID, f.DoctorID, f.Holder, f.HolderIDNum, f.ReceiptDate, f.HolderPayor, f.HolderUser, f.Fee,
               f.WTax
          FROM vwCashSlipFees f
         WHERE f.Stands = 1 AND f.Holder = f.RefNum
        UNION ALL
        SELECT NULL, f.PaymentID, f.DoctorID, f.Holder, f.HolderIDNum, n.TransDate, f.HolderPayor, f.HolderUser, f.Fee,
               f.WTax
          FROM tbCashORMaster n
          JOIN vwCashSlipFees f ON f.RefNum = n.PRNumber
         WHERE n.PRNumber IS NOT NULL AND f.Stands = 1 AND f.Holder = n.RefNum) l;
-- What an upload saw of the receipts' line records (their last rowid): a slip's line reversed since is the next
-- upload's to take off its fee.
ALTER TABLE tbDoctorsReportUBUpload ADD COLUMN LastSlipLineID int NULL;
-- ---- end of the doctors' fees the bank is paid ----------------------------------------------------------------------
