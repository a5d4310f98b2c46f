-- The demo hospital's billing settings, options, shifts, cashier series and rights.

INSERT INTO tbHospitalInfo (Company, Address1, ClientName)
VALUES ('Norvane Demo Hospital', '100 Demo Avenue, Sample City', 'DEMO');

INSERT INTO tbCashOptions (HeadCashierID, SaveReading, ReadingRevenue, ReadingItem, ReadingPercent, ShiftReports,
    AcctgReports, MaxReceiptEntries, CashReceiptStyle, PaymentReceiptStyle, ItemizedReceiptStyle, PackageReceiptStyle,
    RowLimit, IncludePF, Discount, ViewReceipt, TransNum, CardReportDate)
VALUES ('SUPERV1', 'N', '', '', 0, 0, 0, 10, 'A', 'A', 'A', 'A', 10, 1, 1, 0, 0, NULL);

INSERT INTO tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched) VALUES ('1', 6, 14, 'AM (6:00 AM - 2:00 PM)');
INSERT INTO tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched) VALUES ('2', 14, 22, 'PM (2:00 PM - 10:00 PM)');
INSERT INTO tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched) VALUES ('3', 22, 6, 'Night (10:00 PM - 6:00 AM)');

-- The demo cashier's series: OR 1 suffix A (VAT series 1 suffix AV), TR 1, manual OR 1 suffix M, batch 1.
INSERT INTO tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, ORNumberV, SuffixV, ORNumberVrm, suffixVrm,
    PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, PrinORNumber, Batch, Shift, ReceiptType, CashierName)
VALUES ('CASHIER1', 0, 99999999, 1, 'A', 1, 'AV', 1, 'J', 1, 1, 1, 'M', '', '1', '1', 'A', 'Carla M. Reyes');

INSERT INTO tbCashrefNumSequence (RefNum, Suffix, OPRefNum, OPSuffix) VALUES (0, 'A', 0, 'B');

-- Cashier module rights: the cashier works every cashier function; the
-- supervisor also holds the adjust, doctors' refund and supervisor rights.
INSERT INTO tbFinancialUserSettings (UserID, FormType, Verify, Reports, BuildFile, Discharge, Consolidate, PartitionAccount,
    UpdateAccount, SOA, UpdateBill, AdjustBill, ClearanceSlip, ClearanceOverride, HPBS, RevokeHBPS, PaymentRequest,
    ComputeDiscount, ORCancellation, Refund, ComputerizedOR, ManualOR, TemporaryOR, MasterFile, PatientLedger, Allocation,
    Blocklist, ManualAR, CIFile, RecomputeBill, CreditMemo, DoctorRefund, UpdateReceipt, AdjustReceipt, SupervisorRights)
VALUES ('CASHIER1', '1', 0, 1, 1, 0, 0, 0,
    0, 0, 0, 0, 1, 0, 0, 0, 0,
    0, 1, 1, 1, 1, 1, 0, 0, 0,
    0, 0, 0, 0, 1, 0, 1, 0, 0);
INSERT INTO tbFinancialUserSettings (UserID, FormType, Verify, Reports, BuildFile, Discharge, Consolidate, PartitionAccount,
    UpdateAccount, SOA, UpdateBill, AdjustBill, ClearanceSlip, ClearanceOverride, HPBS, RevokeHBPS, PaymentRequest,
    ComputeDiscount, ORCancellation, Refund, ComputerizedOR, ManualOR, TemporaryOR, MasterFile, PatientLedger, Allocation,
    Blocklist, ManualAR, CIFile, RecomputeBill, CreditMemo, DoctorRefund, UpdateReceipt, AdjustReceipt, SupervisorRights)
VALUES ('SUPERV1', '1', 0, 1, 1, 0, 0, 0,
    0, 0, 0, 0, 1, 0, 0, 0, 0,
    0, 1, 1, 1, 1, 1, 0, 0, 0,
    0, 0, 0, 0, 1, 1, 1, 1, 1);

-- Examinations and other-section items with their room-class rates.
INSERT INTO tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('LB', 'CBC', 'COMPLETE BLOOD COUNT', 250, 275, 300, 325, 350);
INSERT INTO tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('LB', 'FBS', 'FASTING BLOOD SUGAR', 150, 165, 180, 195, 210);
INSERT INTO tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('LB', 'UA', 'URINALYSIS', 120, 130, 140, 150, 160);
INSERT INTO tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('XR', 'CXR', 'CHEST X-RAY PA', 450, 500, 550, 600, 650);
INSERT INTO tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('US', 'WAB', 'WHOLE ABDOMEN ULTRASOUND', 1800, 1900, 2000, 2100, 2200);
INSERT INTO tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('CT', 'CTH', 'CT SCAN HEAD PLAIN', 4500, 4750, 5000, 5250, 5500);
INSERT INTO tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('HS', 'ECG', 'ELECTROCARDIOGRAM', 300, 325, 350, 375, 400);
INSERT INTO tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('MS', 'OXY', 'OXYGEN PER HOUR', 80, 85, 90, 95, 100);
INSERT INTO tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('MS', 'NEB', 'NEBULIZATION', 150, 160, 170, 180, 190);

-- Pending cash assessments of two walk-in patients, and the professional
-- fees on the daily bill of two in-patients.
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('AS0000101', '1', 'CASH', '', 'DELA PAZ, PEDRO', 'LB', 'CBC', 1, 250, 0, '', '01/06/2024 09:00:00', '', NULL);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('AS0000101', '2', 'CASH', '', 'DELA PAZ, PEDRO', 'LB', 'FBS', 1, 150, 0, '', '01/06/2024 09:00:00', '', NULL);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('AS0000102', '3', 'CASH', '', 'DELA PAZ, PEDRO', 'XR', 'CXR', 1, 450, 0, '', '01/06/2024 09:20:00', '', NULL);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('AS0000103', '4', 'CASH', '', 'TORRES, LINDA', 'US', 'WAB', 1, 1800, 0, '', '01/06/2024 10:05:00', '', NULL);

INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate) VALUES ('PF0000201', '1001', 'MD', 'D001', 'PROFESSIONAL FEE - DR. AQUINO', 1, 3000, '01/06/2024 16:00:00');
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate) VALUES ('PF0000202', '1001', 'MD', 'D003', 'PROFESSIONAL FEE - DR. CASTILLO', 1, 5000, '01/06/2024 17:30:00');
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate) VALUES ('PF0000203', '1002', 'MD', 'D002', 'PROFESSIONAL FEE - DR. BAUTISTA', 1, 2500, '01/07/2024 09:00:00');

-- The hospital's own charges on the daily bill of in-patient 1001, whose
-- total hospital bill is then 12,480.00 (4,480.00 without the professional
-- fees). In-patient 1002 has professional fees only, so a bill-only amount of
-- none; discharged 1003 has no charge at all.
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate) VALUES ('RB0000301', '1001', 'RB', 'PVT', 'ROOM AND BOARD - PRIVATE', 2, 3000, '01/06/2024 23:59:00');
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate) VALUES ('CS0000302', '1001', 'LB', 'CBC', 'COMPLETE BLOOD COUNT', 1, 250, '01/06/2024 10:15:00');
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate) VALUES ('CS0000303', '1001', 'MS', 'NEB', 'NEBULIZATION', 2, 300, '01/06/2024 14:00:00');
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate) VALUES ('CS0000304', '1001', 'MS', 'OXY', 'OXYGEN PER HOUR', 10, 930, '01/07/2024 06:00:00');

-- ---- The pharmacy discount (entry dialogs) ----
-- In-patient 1001 has a pharmacy discount of 250.00 on record.
INSERT INTO tbCashCardDiscount (IDNum, Amount, UserID, TransDate) VALUES ('1001', 250, 'CASHIER1', '01/06/2024 15:00:00');
-- The demo cashier's principal OR of its own: a cashier without one would share the row of the empty key.
UPDATE tbCashReceiptTerminal SET PrinORNumber = 'PO-0001' WHERE TerminalID = 'CASHIER1';
-- ---- Report period dialogs and doctors' fee vouchers -------------------------------------------------------
-- Receipts OR0000101 to OR0000106 of the demo cashier on 6 and 7 January 2024 (one cancelled), for the
-- daily cash report by OR range.
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('OR0000101', '01/06/2024 09:05:00', 400, 400, 0, 0, 'CASHIER1', 'CASH', 'DELA PAZ, PEDRO', 'LABORATORY', 'C', '', '1');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('OR0000102', '01/06/2024 09:25:00', 450, 450, 0, 0, 'CASHIER1', 'CASH', 'DELA PAZ, PEDRO', 'X-RAY', 'C', '', '1');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('OR0000103', '01/06/2024 10:10:00', 1800, 0, 1800, 0, 'CASHIER1', 'CASH', 'TORRES, LINDA', 'ULTRASOUND', 'C', '', '1');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift, CancelDate)
VALUES ('OR0000104', '01/06/2024 15:40:00', 500, 500, 0, 0, 'CASHIER1', '1001', 'SANTOS, MARIA', 'DEPOSIT', 'D', 'C', '2', '01/06/2024 15:45:00');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('OR0000105', '01/06/2024 16:30:00', 3000, 1000, 0, 2000, 'CASHIER1', '1001', 'SANTOS, MARIA', 'PROFESSIONAL FEE', 'P', '', '2');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('OR0000106', '01/07/2024 09:10:00', 2500, 2500, 0, 0, 'CASHIER1', '1002', 'GARCIA, JOSE', 'PROFESSIONAL FEE', 'P', '', '1');

-- The doctors' fees of January 2024 loaded for the bank under the DV batch 2024011 (year 2024, month 01,
-- batch 1): the fee lines of OR0000105 to OR0000107 (TransID 101 to 103, below), each paid.
INSERT INTO tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, DoctorName, BankAccount, RefNum, TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType, EmployeeID, UploadDate)
VALUES ('2024011', 101, '', 'D001', 'AQUINO, ROBERTO S.', '0012-3456-78', 'OR0000105', '01/06/2024 16:30:00', 'SANTOS, MARIA', 3000, 300, 2700, 'W', 'CASHIER1', '01/31/2024');
INSERT INTO tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, DoctorName, BankAccount, RefNum, TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType, EmployeeID, UploadDate)
VALUES ('2024011', 102, '', 'D002', 'BAUTISTA, LIZA C.', '0012-9876-54', 'OR0000106', '01/07/2024 09:10:00', 'GARCIA, JOSE', 2500, 250, 2250, 'W', 'CASHIER1', '01/31/2024');
INSERT INTO tbDoctorsReportUB (Batch, TransID, GivenBackBy, DoctorID, DoctorName, BankAccount, RefNum, TransDate, PatientName, Amount, WithheldTax, NetAmount, TaxType, EmployeeID, UploadDate)
VALUES ('2024011', 103, '', 'D003', 'CASTILLO, MIGUEL T.', '0012-5555-01', 'OR0000107', '01/08/2024 11:00:00', 'SANTOS, MARIA', 5000, 500, 4500, 'W', 'CASHIER1', '01/31/2024');
-- ---- end of the report period block ------------------------------------------------------------------------
-- Receipt records and receipt entry's code look-ups.
-- In-patient 1001 has two company accounts.
INSERT INTO tbDelkMultipleCompany (IDNum, AccountNum) VALUES ('1001', 'C001');
INSERT INTO tbDelkMultipleCompany (IDNum, AccountNum) VALUES ('1001', 'C002');

-- Issued receipts of employee E0101 (suffix C, apart from the demo cashier's
-- series): OR901C under a principal OR with a remittance date, OR902C
-- cancelled, OR903C a doctors' fee receipt of in-patient 1001 with its lines
-- (Dr. Aquino with withholding tax, Dr. Castillo without), OR904C an
-- out-patient's laboratory receipt of two lines.
INSERT INTO tbCashPrincipalOR (PrincipalOR, ReportDate, RemitDate, UserID, Shift) VALUES ('P0001', '01/05/2024', '01/06/2024', 'E0101', '1');

INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, PMOAmount, PMO,
    CheckNum, Bank, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PrintType, PaymentType, Status, CancelDate, Shift,
    PrincipalOR, Batch)
VALUES ('OR901C', '01/05/2024 10:15:00', '01/05/2024', 400, 400, NULL, NULL, NULL, NULL,
    NULL, NULL, 'E0101', 'CASH', '', 'DELA PAZ, PEDRO', 'LABORATORY', 'CA', 'C', NULL, NULL, '1',
    'P0001', '1');
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, PMOAmount, PMO,
    CheckNum, Bank, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PrintType, PaymentType, Status, CancelDate, Shift,
    PrincipalOR, Batch)
VALUES ('OR902C', '01/05/2024 11:00:00', '01/05/2024', 450, 450, NULL, NULL, NULL, NULL,
    NULL, NULL, 'E0101', 'CASH', '', 'TORRES, LINDA', 'X-RAY', 'CA', 'C', 'C', '01/05/2024 11:30:00', '1',
    'P0001', '1');
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, PMOAmount, PMO,
    CheckNum, Bank, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PrintType, PaymentType, Status, CancelDate, Shift,
    PrincipalOR, Batch)
VALUES ('OR903C', '01/07/2024 15:20:00', '01/07/2024', 8000, 3000, 5000, NULL, NULL, NULL,
    '0004512', 'BANK OF THE ISLANDS', 'E0101', '1001', 'H0001', 'SANTOS, MARIA', 'PROFESSIONAL FEES', 'IN', 'C', NULL, NULL, '2',
    '', '2');
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, PMOAmount, PMO,
    CheckNum, Bank, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PrintType, PaymentType, Status, CancelDate, Shift,
    PrincipalOR, Batch)
VALUES ('OR904C', '01/07/2024 09:40:00', '01/07/2024', 312.5, NULL, NULL, 312.5, NULL, NULL,
    NULL, NULL, 'E0101', '5001B', 'H0004', 'MENDOZA, JOSE', 'LABORATORY', 'CA', 'R', NULL, NULL, '1',
    '', '1');

INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID,
    RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard,
    VatExempt, ChargeSlip, ExamName, SourceID, ReferenceCode)
VALUES (1, 'OR903C', 'MD', '01/07/2024', 'SANTOS, MARIA', 3000, 1, 'E0101', 'D001', '',
    'D001', '', '2101', '', 0, 3000, '1001', 'H0001', '300', '1', 0,
    0, 'PF0000201', 'PROFESSIONAL FEE - DR. AQUINO', '', 'PF0000201');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID,
    RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard,
    VatExempt, ChargeSlip, ExamName, SourceID, ReferenceCode)
VALUES (2, 'OR903C', 'MD', '01/07/2024', 'SANTOS, MARIA', 5000, 1, 'E0101', 'D003', '',
    'D003', '', '2101', '', 0, 5000, '1001', 'H0001', '', '1', 0,
    0, 'PF0000202', 'PROFESSIONAL FEE - DR. CASTILLO', '', 'PF0000202');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID,
    RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard,
    VatExempt, ChargeSlip, ExamName, SourceID, ReferenceCode)
VALUES (3, 'OR904C', 'LB', '01/07/2024', 'MENDOZA, JOSE', 250, 1, 'E0101', 'CBC', 'LAB',
    'D002', 'A9001', '4101', 'SC', 50, 200, '5001B', 'H0004', '', '0', 0,
    0, 'CS0000401', 'COMPLETE BLOOD COUNT', 'LAB', 'AS0000901');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID,
    RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard,
    VatExempt, ChargeSlip, ExamName, SourceID, ReferenceCode)
VALUES (4, 'OR904C', 'LB', '01/07/2024', 'MENDOZA, JOSE', 140.625, 1, 'E0101', 'UA', 'LAB',
    'D002', 'A9002', '4101', 'SC', 28.125, 112.5, '5001B', 'H0004', '', '0', 0,
    0, 'CS0000401', 'URINALYSIS', 'LAB', 'AS0000901');

-- ---- Doctors' fee reports, the posted-line picker and the OPD clearance slip ----------------------------
-- Doctors' fee receipts of the demo cashier from 6 to 9 January 2024: OR0000105 and OR0000106 (above) get their
-- fee lines, OR0000107 to OR0000109 are new; Drs. Aquino and Bautista have tax withheld on some fees, Dr.
-- Castillo none. The laboratory, x-ray and ultrasound receipts of 6 January get their lines with the requesting
-- doctor, for the doctors' utilization report. OR0000109 has two fee lines for the credit-memo picker.
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('OR0000107', '01/08/2024 11:00:00', 5000, 5000, 0, 0, 'CASHIER1', '1001', 'SANTOS, MARIA', 'PROFESSIONAL FEE', 'P', '', '1');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('OR0000108', '01/08/2024 14:30:00', 1500, 1500, 0, 0, 'CASHIER1', '5001B', 'MENDOZA, JOSE', 'PROFESSIONAL FEE', 'P', '', '2');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('OR0000109', '01/09/2024 10:20:00', 3000, 3000, 0, 0, 'CASHIER1', '5002B', 'VILLANUEVA, ROSA', 'PROFESSIONAL FEE', 'P', '', '1');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (101, 'OR0000105', 'MD', '01/06/2024', 'SANTOS, MARIA', 3000, 1, 'CASHIER1', 'D001', '', 'D001', '2101', 0, 3000, '1001', 'H0001', '300', '1', 0, 0, 'PF0000301', 'PROFESSIONAL FEE - DR. AQUINO');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (102, 'OR0000106', 'MD', '01/07/2024', 'GARCIA, JOSE', 2500, 1, 'CASHIER1', 'D002', '', 'D002', '2101', 0, 2500, '1002', 'H0002', '312.5', '1', 0, 0, 'PF0000302', 'PROFESSIONAL FEE - DR. BAUTISTA');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (103, 'OR0000107', 'MD', '01/08/2024', 'SANTOS, MARIA', 5000, 1, 'CASHIER1', 'D003', '', 'D003', '2101', 0, 5000, '1001', 'H0001', '', '1', 0, 0, 'PF0000303', 'PROFESSIONAL FEE - DR. CASTILLO');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (104, 'OR0000108', 'MD', '01/08/2024', 'MENDOZA, JOSE', 1500, 1, 'CASHIER1', 'D001', '', 'D001', '2101', 0, 1500, '5001B', 'H0004', '', '0', 0, 0, 'PF0000304', 'PROFESSIONAL FEE - DR. AQUINO');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (105, 'OR0000109', 'MD', '01/09/2024', 'VILLANUEVA, ROSA', 2000, 1, 'CASHIER1', 'D002', '', 'D002', '2101', 0, 2000, '5002B', 'H0005', '250', '0', 0, 0, 'PF0000305', 'PROFESSIONAL FEE - DR. BAUTISTA');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (106, 'OR0000109', 'MD', '01/09/2024', 'VILLANUEVA, ROSA', 1000, 1, 'CASHIER1', 'D003', '', 'D003', '2101', 0, 1000, '5002B', 'H0005', '', '0', 0, 0, 'PF0000306', 'PROFESSIONAL FEE - DR. CASTILLO');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (107, 'OR0000101', 'LB', '01/06/2024', 'DELA PAZ, PEDRO', 400, 1, 'CASHIER1', 'CBC', 'LAB', 'D001', '2101', 0, 400, 'CASH', '', '', '0', 0, 0, 'CS0000501', 'COMPLETE BLOOD COUNT');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (108, 'OR0000102', 'XR', '01/06/2024', 'DELA PAZ, PEDRO', 450, 1, 'CASHIER1', 'CXR', 'XRAY', 'D002', '2101', 0, 450, 'CASH', '', '', '0', 0, 0, 'CS0000502', 'CHEST X-RAY PA');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (109, 'OR0000103', 'US', '01/06/2024', 'TORRES, LINDA', 1800, 1, 'CASHIER1', 'WAB', 'US', 'D001', '2101', 0, 1800, 'CASH', '', '', '0', 0, 0, 'CS0000503', 'WHOLE ABDOMEN ULTRASOUND');
-- ---- end of the doctors' fee reports block ---------------------------------------------------------------
-- ---- Card batches, accounting preparation, patient balance ---------------------------------------------------
-- Credit-card report batches of several dates.
INSERT INTO tbCashCardBatch (Batch, ReportDate) VALUES ('CB0001', '01/04/2024');
INSERT INTO tbCashCardBatch (Batch, ReportDate) VALUES ('CB0002', '01/05/2024');
INSERT INTO tbCashCardBatch (Batch, ReportDate) VALUES ('CB0003', '01/06/2024');

-- In-patient 1001's ledger: room and pharmacy charges, a deposit, a payment, a doctor's charge and a doctor's
-- discount.
INSERT INTO tbNorvaneAdmissionLedger (IDNum, PatientType, DRCR, RevenueID, Amount, TransDate) VALUES ('1001', '1', 'D', 'RM', 3000, '01/05/2024 12:00:00');
INSERT INTO tbNorvaneAdmissionLedger (IDNum, PatientType, DRCR, RevenueID, Amount, TransDate) VALUES ('1001', '1', 'D', 'PH', 1250.5, '01/06/2024 09:00:00');
INSERT INTO tbNorvaneAdmissionLedger (IDNum, PatientType, DRCR, RevenueID, Amount, TransDate) VALUES ('1001', '1', 'C', 'PP', 500, '01/06/2024 15:40:00');
INSERT INTO tbNorvaneAdmissionLedger (IDNum, PatientType, DRCR, RevenueID, Amount, TransDate) VALUES ('1001', '1', 'C', 'PY', 1000, '01/06/2024 16:30:00');
INSERT INTO tbNorvaneAdmissionLedger (IDNum, PatientType, DRCR, RevenueID, Amount, TransDate) VALUES ('1001', '1', 'P', 'MD', 3000, '01/06/2024 16:00:00');
INSERT INTO tbNorvaneAdmissionLedger (IDNum, PatientType, DRCR, RevenueID, Amount, TransDate) VALUES ('1001', '1', 'P', 'DC', 200, '01/07/2024 10:00:00');
-- ---- end of the card batch, accounting and balance block ------------------------------------------------------
-- ---- Payment postings block ------------------------------------------------------------------------------------
-- A payable charge slip (CS0000601) of out-patient 5001B (MENDOZA, JOSE) from the laboratory: two examinations and the
-- reading doctor's fee (revenue group F), for a receipt's charge-slip payment. The bills and companies that the
-- payment postings need are the rows above: in-patient 1001's daily bill, out-patient 5001B, and the companies
-- C001 and C002 of in-patient 1001.
INSERT INTO tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, Name, Description, AccountCode, DepartmentID, Revoked, Expired, PaidORNumber, PaidDate)
VALUES ('CS0000601', '01/07/2024 08:30:00', '5001B', 'MENDOZA, JOSE', 'LABORATORY', '4101', 'LAB', 0, 0, NULL, NULL);
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('CS0000601', 1, 'LB', 'CBC', 'COMPLETE BLOOD COUNT', 1, 250, 'C', 'A', '', 'LAB', 'D002', '0', '', '', 'H0004', '4101', '', 'N', 'N');
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('CS0000601', 2, 'LB', 'FBS', 'FASTING BLOOD SUGAR', 1, 150, 'C', 'A', '', 'LAB', 'D002', '0', '', '', 'H0004', '4101', '', 'N', 'N');
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('CS0000601', 3, 'MD', 'D002', 'READING FEE - DR. BAUTISTA', 1, 300, 'C', 'F', '', 'LAB', 'D002', '0', '', '', 'H0004', '2101', '', 'N', 'N');
-- ---- end of the payment postings block -------------------------------------------------------------------------
-- ---- Receipt entry: line commands (issue 15) ----
-- The switch columns, as the program's first start on a hospital leaves them (each null, read as 0); later starts
-- find them and add nothing. The edit and remove buttons of the receipt lines show in the demo.
ALTER TABLE tbHospitalInfo ADD ActivateShowCompanyWT varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierMultipleDiscount varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierUserNameSubreport varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierSeqORNumber varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateORVersion2 varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCompanyAddressToReceipt varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateBIRVatExemptMeds varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateBIRPrintSequence varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierPFDiscount varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCMDeductionOff varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierGuarantorPayor varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCompanyExcessFix varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCMNet varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateDualScreen varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivatePHICSOA varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateRevenueMatch varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierEditLine varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierLumpsumDeductions varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierDailyCollectionDateRange varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierPHCAOnly varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierVersionSaving varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierDiscBreakdown varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierItemizedDisc varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierGenericSaving varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierCSVAT varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierRegularVATDeduction varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierWTDeductions varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierAddtnlInfo varchar(10) NULL;
ALTER TABLE tbHospitalInfo ADD ActivateCashierDiscountDetails varchar(10) NULL;
UPDATE tbHospitalInfo SET ActivateCashierEditLine = '1';
-- ---- Doctors' refund vouchers ---------------------------------------------------------------------------------
-- A week of refund transactions of three doctors paid through the bank, dated back from the day the demo
-- hospital is made: house and private cases, some numbered, one of them released.
INSERT INTO tbCashDoctorRefund (TransID, TransDate, IDNum, ItemID, CaseType, pf, pfdiscount, PFFee, PHICPF, vat, WithHoldingTax, capitalstock, VoucherNo, VoucherDate, ProcessDate, ReleaseDate) VALUES
 (1, date('now', '-6 day'), '1001', 'D001', 'House Case', 5000, 0, 0, 1000, 0, 0.1, 0, 'RF00000101', date('now', '-5 day'), date('now', '-5 day'), date('now', '-2 day')),
 (2, date('now', '-6 day'), '1002', 'D002', 'Private Case', 8000, 500, 0, 2000, 0.12, 0.1, 5, 'RF00000102', date('now', '-5 day'), date('now', '-5 day'), NULL),
 (3, date('now', '-5 day'), '5001B', 'D004', 'House Case', 0, 0, 3500, 0, 0, 0.1, 0, 'RF00000103', date('now', '-4 day'), date('now', '-4 day'), NULL),
 (4, date('now', '-5 day'), '1003', 'D001', NULL, 12000, 0, 0, 3000, 0.12, 0.15, 2, 'RF00000104', date('now', '-4 day'), date('now', '-4 day'), NULL),
 (5, date('now', '-4 day'), '1001', 'D002', 'Private Case', 6000, 0, 0, 1500, 0, 0.1, 0, NULL, NULL, NULL, NULL),
 (6, date('now', '-3 day'), '5002B', 'D004', 'Private Case', 0, 0, 2500, 0, 0.12, 0.1, 0, NULL, NULL, NULL, NULL),
 (7, date('now', '-3 day'), '1002', 'D001', 'House Case', 9000, 1000, 0, 2500, 0, 0.1, 0, NULL, NULL, NULL, NULL),
 (8, date('now', '-2 day'), '1003', 'D004', 'House Case', 4500, 0, 0, 500, 0.12, 0.1, 0, NULL, NULL, NULL, NULL),
 (9, date('now', '-1 day'), '5001B', 'D002', 'Private Case', 0, 0, 3000, 0, 0, 0.15, 0, NULL, NULL, NULL, NULL),
 (10, date('now'), '1001', 'D001', 'Private Case', 7500, 0, 0, 1500, 0.12, 0.1, 5, NULL, NULL, NULL, NULL);
INSERT INTO tbCashNextVoucher (NextVoucherNo) VALUES ('RF00000104');
-- ---- end of the doctors' refund vouchers block ------------------------------------------------------------------
-- ---- Report menus: a working day and the day before -------------------------------------------------------
-- Receipts of yesterday and today (the day the demo hospital is made), so that the daily reports show rows for
-- the day they propose: the demo cashier CASHIER1 and the second cashier CASHIER2 each in the morning shift (1)
-- and the afternoon shift (2), in the non-VAT series (suffixes A and B) and the VAT series (AV and BV), paid in
-- cash, by cheque and by card, one of them cancelled. The numbers lie far above the cashiers' next numbers.
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, CheckNum, Bank, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PrintType, PaymentType, Status, CancelDate, Shift) VALUES
 ('OR000791A', datetime('now', 'localtime', 'start of day', '-1 day', '+8 hours', '+15 minutes'), 400, 400, 0, 0, NULL, NULL, 'CASHIER1', 'CASH', '', 'DELA PAZ, PEDRO', 'LABORATORY', 'CA', 'C', '', NULL, '1'),
 ('OR000791AV', datetime('now', 'localtime', 'start of day', '-1 day', '+10 hours', '+40 minutes'), 4500, 0, 0, 4500, NULL, NULL, 'CASHIER1', '5001B', 'H0004', 'MENDOZA, JOSE', 'CT SCAN', 'CA', 'C', '', NULL, '1'),
 ('OR000792B', datetime('now', 'localtime', 'start of day', '-1 day', '+15 hours', '+5 minutes'), 300, 300, 0, 0, NULL, NULL, 'CASHIER2', 'CASH', '', 'TORRES, LINDA', 'ECG', 'CA', 'C', '', NULL, '2'),
 ('OR000801A', datetime('now', 'localtime', 'start of day', '+8 hours', '+5 minutes'), 650, 650, 0, 0, NULL, NULL, 'CASHIER1', 'CASH', '', 'DELA PAZ, PEDRO', 'LABORATORY', 'CA', 'C', '', NULL, '1'),
 ('OR000802A', datetime('now', 'localtime', 'start of day', '+9 hours', '+30 minutes'), 1800, 0, 1800, 0, '0007781', 'BANK OF THE ISLANDS', 'CASHIER1', 'CASH', '', 'TORRES, LINDA', 'ULTRASOUND', 'CA', 'C', '', NULL, '1'),
 ('OR000801AV', datetime('now', 'localtime', 'start of day', '+11 hours', '+10 minutes'), 4500, 1500, 0, 3000, NULL, NULL, 'CASHIER1', '5002B', 'H0005', 'VILLANUEVA, ROSA', 'CT SCAN', 'CA', 'C', '', NULL, '1'),
 ('OR000803A', datetime('now', 'localtime', 'start of day', '+14 hours', '+45 minutes'), 450, 450, 0, 0, NULL, NULL, 'CASHIER1', 'CASH', '', 'REYES, ANTONIO', 'X-RAY', 'CA', 'C', '', NULL, '2'),
 ('OR000804A', datetime('now', 'localtime', 'start of day', '+15 hours', '+20 minutes'), 250, 250, 0, 0, NULL, NULL, 'CASHIER1', 'CASH', '', 'REYES, ANTONIO', 'LABORATORY', 'CA', 'C', 'C', datetime('now', 'localtime', 'start of day', '+15 hours', '+35 minutes'), '2'),
 ('OR000801B', datetime('now', 'localtime', 'start of day', '+9 hours', '+50 minutes'), 420, 420, 0, 0, NULL, NULL, 'CASHIER2', 'CASH', '', 'GARCIA, ELENA', 'LABORATORY', 'CA', 'C', '', NULL, '1'),
 ('OR000801BV', datetime('now', 'localtime', 'start of day', '+10 hours', '+25 minutes'), 1900, 1900, 0, 0, NULL, NULL, 'CASHIER2', '1001', 'H0001', 'SANTOS, MARIA', 'ULTRASOUND', 'IN', 'C', '', NULL, '1'),
 ('OR000802B', datetime('now', 'localtime', 'start of day', '+16 hours', '+0 minutes'), 5000, 0, 5000, 0, '0102234', 'FIRST CITY BANK', 'CASHIER2', '1002', 'H0002', 'GARCIA, JOSE', 'CT SCAN', 'IN', 'C', '', NULL, '2'),
 ('OR000803B', datetime('now', 'localtime', 'start of day', '+17 hours', '+15 minutes'), 700, 400, 0, 300, NULL, NULL, 'CASHIER2', 'CASH', '', 'LOPEZ, RAMON', 'HEART STATION', 'CA', 'C', '', NULL, '2');
-- Their lines: the examinations paid, with the department and the senior-citizen discount where one was given.
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
SELECT 800 + l.n, l.RefNum, l.RevenueID, date(m.TransDate), m.PaymentFrom, l.Amount, 1, m.UserID, l.ItemID, l.LocationID, 'D001', '4101', l.DiscountType, l.Discount, l.Amount - l.Discount, m.IDNum, m.Hospnum, '', CASE WHEN m.IDNum IN ('1001', '1002') THEN '1' ELSE '0' END, 0, 0, '', l.ExamName
  FROM (SELECT 1 AS n, 'OR000791A' AS RefNum, 'LB' AS RevenueID, 'CBC' AS ItemID, 'LAB' AS LocationID, '' AS DiscountType, 0 AS Discount, 250 AS Amount, 'COMPLETE BLOOD COUNT' AS ExamName
        UNION ALL SELECT 2, 'OR000791A', 'LB', 'FBS', 'LAB', '', 0, 150, 'FASTING BLOOD SUGAR'
        UNION ALL SELECT 3, 'OR000791AV', 'CT', 'CTH', 'CT', '', 0, 4500, 'CT SCAN HEAD PLAIN'
        UNION ALL SELECT 4, 'OR000792B', 'HS', 'ECG', 'HEART', '', 0, 300, 'ELECTROCARDIOGRAM'
        UNION ALL SELECT 5, 'OR000801A', 'LB', 'CBC', 'LAB', '', 0, 250, 'COMPLETE BLOOD COUNT'
        UNION ALL SELECT 6, 'OR000801A', 'LB', 'FBS', 'LAB', '', 0, 150, 'FASTING BLOOD SUGAR'
        UNION ALL SELECT 7, 'OR000801A', 'LB', 'CBC', 'LAB', '', 0, 250, 'COMPLETE BLOOD COUNT'
        UNION ALL SELECT 8, 'OR000802A', 'US', 'WAB', 'US', '', 0, 1800, 'WHOLE ABDOMEN ULTRASOUND'
        UNION ALL SELECT 9, 'OR000801AV', 'CT', 'CTH', 'CT', '', 0, 4500, 'CT SCAN HEAD PLAIN'
        UNION ALL SELECT 10, 'OR000803A', 'XR', 'CXR', 'XRAY', '', 0, 450, 'CHEST X-RAY PA'
        UNION ALL SELECT 11, 'OR000804A', 'LB', 'CBC', 'LAB', '', 0, 250, 'COMPLETE BLOOD COUNT'
        UNION ALL SELECT 12, 'OR000801B', 'LB', 'UA', 'LAB', 'SC', 24, 144, 'URINALYSIS'
        UNION ALL SELECT 13, 'OR000801B', 'LB', 'FBS', 'LAB', '', 0, 300, 'FASTING BLOOD SUGAR'
        UNION ALL SELECT 14, 'OR000801BV', 'US', 'WAB', 'US', '', 0, 1900, 'WHOLE ABDOMEN ULTRASOUND'
        UNION ALL SELECT 15, 'OR000802B', 'CT', 'CTH', 'CT', '', 0, 5000, 'CT SCAN HEAD PLAIN'
        UNION ALL SELECT 16, 'OR000803B', 'HS', 'ECG', 'HEART', '', 0, 400, 'ELECTROCARDIOGRAM'
        UNION ALL SELECT 17, 'OR000803B', 'MS', 'NEB', 'HEART', '', 0, 300, 'NEBULIZATION') AS l
  JOIN tbCashORMaster m ON m.RefNum = l.RefNum;
-- ---- end of the report menus block ------------------------------------------------------------------------
-- ---- Doctors' report for the bank, refund-voucher batches and withholding-tax exclusion ----------------------
-- The doctors' fee lines of the fee receipts in the daily tables, for the withholding-tax mark: the in-patients'
-- in tbBillDailyBill (Dr. Castillo's fee on OR0000107 already excluded), the out-patients' in tbBillOPDailyOut.
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, WTaxYN) VALUES ('OR0000105', '1001', 'MD', 'D001', 'PROFESSIONAL FEE - DR. AQUINO', 1, 3000, '01/06/2024 16:30:00', 0);
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, WTaxYN) VALUES ('OR0000106', '1002', 'MD', 'D002', 'PROFESSIONAL FEE - DR. BAUTISTA', 1, 2500, '01/07/2024 09:10:00', 0);
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, WTaxYN) VALUES ('OR0000107', '1001', 'MD', 'D003', 'PROFESSIONAL FEE - DR. CASTILLO', 1, 5000, '01/08/2024 11:00:00', 1);
INSERT INTO tbBillOPDailyOut (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, WTaxYN) VALUES ('OR0000108', '5001B', 'MD', 'D001', 'PROFESSIONAL FEE - DR. AQUINO', 1, 1500, '01/08/2024 14:30:00', 0);
INSERT INTO tbBillOPDailyOut (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, WTaxYN) VALUES ('OR0000109', '5002B', 'MD', 'D002', 'PROFESSIONAL FEE - DR. BAUTISTA', 1, 2000, '01/09/2024 10:20:00', 0);
INSERT INTO tbBillOPDailyOut (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, WTaxYN) VALUES ('OR0000109', '5002B', 'MD', 'D003', 'PROFESSIONAL FEE - DR. CASTILLO', 1, 1000, '01/09/2024 10:20:00', 0);
-- RF00000101 went to the bank in the January batch 2024011; the other numbered vouchers are still to be batched.
INSERT INTO tbRefundVoucher (VoucherNum, DoctorID, IDNum, RefundAmount, AccountNum, WTaxAmount, WTaxRate, VATRate, DateIssue, BatchNo) VALUES ('RF00000101', 'D001', '1001', 3200, 'H0001', 320, 0.1, 0, '01/20/2024', '2024011');
-- ---- end of the doctors' report for the bank block -----------------------------------------------------------

-- ---- Receipt entry: discounts, VAT and totals ----
-- Every examination takes the senior discounts but the CT scan; the urinalysis takes its type's special rate.
-- The classification discounts of the types, by the names the type list shows.
UPDATE tbBillExamListing SET Senior = 1, IsSpecial = 0;
UPDATE tbBillExamListing SET Senior = 0 WHERE RevenueID = 'CT' AND ItemID = 'CTH';
UPDATE tbBillExamListing SET IsSpecial = 1 WHERE RevenueID = 'LB' AND ItemID = 'UA';
INSERT INTO tbMSSClassification (Type, Procedures2, Supplies2) VALUES ('CF-SENIOR CITIZEN (OSCA)', 0.2, 0.2);
INSERT INTO tbMSSClassification (Type, Procedures2, Supplies2) VALUES ('SC-SENIOR CITIZEN DISCOUNT', 0.2, 0.2);
INSERT INTO tbMSSClassification (Type, Procedures2, Supplies2) VALUES ('PW-PWD DISCOUNT', 0.2, 0.2);
INSERT INTO tbMSSClassification (Type, Procedures2, Supplies2) VALUES ('EM-EMPLOYEE DISCOUNT', 0.1, 0.05);
-- ---- end of the discounts, VAT and totals block ----
-- ---- Receipt save: the company's employees, a second cashier's series -----------------------------------------
-- The twelve employee admissions 2001 to 2012 (PATIENT_DATA) are accounts of CITY GOVERNMENT EMPLOYEES (C003) and
-- each has a hospital bill: room and board for each day and a complete blood count.
INSERT INTO tbDelkMultipleCompany (IDNum, AccountNum)
SELECT IDNum, 'C003' FROM (SELECT '2001' AS IDNum UNION ALL SELECT '2002' UNION ALL SELECT '2003' UNION ALL SELECT '2004'
       UNION ALL SELECT '2005' UNION ALL SELECT '2006' UNION ALL SELECT '2007' UNION ALL SELECT '2008'
       UNION ALL SELECT '2009' UNION ALL SELECT '2010' UNION ALL SELECT '2011' UNION ALL SELECT '2012');
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate) VALUES
 ('RB0002001', '2001', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 3, 2400, '12/20/2023 23:59:00'),
 ('RB0002002', '2002', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 4, 3200, '12/21/2023 23:59:00'),
 ('RB0002003', '2003', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 2, 1600, '12/20/2023 23:59:00'),
 ('RB0002004', '2004', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 4, 3200, '12/22/2023 23:59:00'),
 ('RB0002005', '2005', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 2, 1600, '12/21/2023 23:59:00'),
 ('RB0002006', '2006', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 4, 3200, '12/23/2023 23:59:00'),
 ('RB0002007', '2007', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 2, 1600, '12/22/2023 23:59:00'),
 ('RB0002008', '2008', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 5, 4000, '12/25/2023 23:59:00'),
 ('RB0002009', '2009', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 2, 1600, '12/23/2023 23:59:00'),
 ('RB0002010', '2010', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 5, 4000, '12/26/2023 23:59:00'),
 ('RB0002011', '2011', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 3, 2400, '12/25/2023 23:59:00'),
 ('RB0002012', '2012', 'RB', 'WRD', 'ROOM AND BOARD - WARD', 5, 4000, '12/27/2023 23:59:00');
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate)
SELECT 'CS000' || IDNum, IDNum, 'LB', 'CBC', 'COMPLETE BLOOD COUNT', 1, 250, '12/19/2023 10:00:00'
  FROM tbDelkMultipleCompany WHERE AccountNum = 'C003';

-- The second cashier's series: OR 1 suffix B (VAT series 1 suffix BV, second series 1 suffix K), TR 1, manual OR
-- 1 suffix N, batch 1, a principal OR of its own.
INSERT INTO tbCashReceiptTerminal (TerminalID, ORFrom, ORTo, ORNumber, Suffix, ORNumberV, SuffixV, ORNumberVrm, suffixVrm,
    PRNumber, DiagnosticNumber, ManualORNumber, ManualSuffix, PrinORNumber, Batch, Shift, ReceiptType, CashierName)
VALUES ('CASHIER2', 0, 99999999, 1, 'B', 1, 'BV', 1, 'K', 1, 1, 1, 'N', 'PO-0002', '1', '1', 'A', 'Lea C. Bautista');
-- ---- end of the receipt save block -----------------------------------------------------------------------------
-- ---- Manual OR and TR postings: the control-number counter ----------------------------------------------------
-- The discount charges' control numbers: D1 to D41 given out.
INSERT INTO tbDelkLastNumber (ControlNum) VALUES (41);
-- ---- end of the manual OR and TR postings block ----------------------------------------------------------------
-- ---- Charge slips: slips and assessments for the charge-slip box ------------------------------------------------
-- Charge slips of the demo: CS0000602 payable (an x-ray with its location and a CT scan over 2500), PH0000606 a
-- payable pharmacy slip whose amlodipine is an MDRP medicine, CS0000603 paid, CS0000604 revoked by the cost
-- center, CS0000605 expired.
INSERT INTO tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, Name, Description, AccountCode, DepartmentID, Revoked, Expired, PaidORNumber, PaidDate)
VALUES ('CS0000602', '01/07/2024 09:10:00', '5001B', 'MENDOZA, JOSE', 'RADIOLOGY', '4102', 'RAD', 0, 0, NULL, NULL);
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('CS0000602', 1, 'XR', 'CXR', 'CHEST X-RAY PA', 1, 450, 'C', 'A', '', 'RAD', 'D001', '1', 'XRAY1', '1', 'H0004', '4102', '', 'N', 'N');
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('CS0000602', 2, 'CT', 'CTH', 'CT SCAN HEAD PLAIN', 1, 4500, 'C', 'A', '', 'RAD', 'D001', '0', '', '0', 'H0004', '4102', '', 'N', 'N');
INSERT INTO tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, Name, Description, AccountCode, DepartmentID, Revoked, Expired, PaidORNumber, PaidDate)
VALUES ('PH0000606', '01/07/2024 10:00:00', 'CASH', 'TORRES, LINDA', 'PHARMACY', '4105', 'PHA', 0, 0, NULL, NULL);
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('PH0000606', 1, 'PH', 'PH001', 'PARACETAMOL 500MG TAB', 10, 45, 'C', 'B', 'Y', 'PHA', '', '0', '', '0', '', '4105', '', 'N', 'N');
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('PH0000606', 2, 'PH', 'PH002', 'AMLODIPINE 5MG TAB', 30, 270, 'C', 'B', 'Y', 'PHA', '', '0', '', '0', '', '4105', '', 'N', 'N');
INSERT INTO tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, Name, Description, AccountCode, DepartmentID, Revoked, Expired, PaidORNumber, PaidDate)
VALUES ('CS0000603', '01/06/2024 14:00:00', '5001B', 'MENDOZA, JOSE', 'LABORATORY', '4101', 'LAB', 0, 0, 'OR0000101', '01/06/2024 15:00:00');
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('CS0000603', 1, 'LB', 'UA', 'URINALYSIS', 1, 120, 'C', 'A', '', 'LAB', '', '0', '', '0', 'H0004', '4101', '', 'N', 'N');
INSERT INTO tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, Name, Description, AccountCode, DepartmentID, Revoked, Expired, PaidORNumber, PaidDate)
VALUES ('CS0000604', '01/06/2024 14:30:00', '5001B', 'MENDOZA, JOSE', 'HEART STATION', '4103', 'HS', 1, 0, NULL, NULL);
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('CS0000604', 1, 'HS', 'ECG', 'ELECTROCARDIOGRAM', 1, 300, 'C', 'A', '', 'HS', '', '0', '', '0', 'H0004', '4103', '', 'N', 'N');
INSERT INTO tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, Name, Description, AccountCode, DepartmentID, Revoked, Expired, PaidORNumber, PaidDate)
VALUES ('CS0000605', '12/01/2023 08:00:00', '5001B', 'MENDOZA, JOSE', 'MEDICAL SUPPLIES', '4104', 'CSR', 0, 1, NULL, NULL);
INSERT INTO tbBillChargeSlipDetail (ChargeSlip, LineNum, RevenueID, ItemID, Description, Quantity, Amount, DRCR, LGRP, RWith, DepartmentID, RequestDocID, HasLocation, LocationID, Communication, Hospnum, AccountCode, QFSProc, WithLoyaltyPoints, WithLoyaltyPointsDr)
VALUES ('CS0000605', 1, 'MS', 'NEB', 'NEBULIZATION', 1, 150, 'C', 'B', '', 'CSR', '', '0', '', '0', 'H0004', '4104', '', 'N', 'N');
-- Cash assessments in every state: AS0000104 paid (an OR), AS0000105 revoked (RecordStatus 'R'), AS0000106
-- expired (RecordStatus 'E'), and PH0000107 a pharmacy assessment whose discount has a blank discount type.
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('AS0000104', '5', 'CASH', '', 'TORRES, LINDA', 'LB', 'UA', 1, 120, 0, '', '01/05/2024 09:00:00', '', 'OR0000101');
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('AS0000105', '6', 'CASH', '', 'TORRES, LINDA', 'HS', 'ECG', 1, 300, 0, '', '01/05/2024 10:00:00', 'R', NULL);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('AS0000106', '7', 'CASH', '', 'TORRES, LINDA', 'MS', 'OXY', 1, 80, 0, '', '12/01/2023 10:00:00', 'E', NULL);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('PH0000107', '8', 'CASH', '', 'TORRES, LINDA', 'PH', 'PH002', 30, 270, 54, '', '01/07/2024 11:00:00', '', NULL);
-- ---- end of the charge slips block ------------------------------------------------------------------------------
-- ---- Manual OR and TR saves: receipts on file in the manual and PR series --------------------------------------
-- The demo cashier's terminal row (above) counts manual ORs from 1 with suffix M and PRs from 1 with the OR suffix
-- A. Manual OR OR00001M and temporary receipt PR0000001A are on file already, so each window reports its first
-- number as used and proposes the next one (OR00002M, PR0000002A).
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift, ReceiptKind)
VALUES ('OR00001M', '01/07/2024 08:30:00', 120, 120, 0, 0, 'CASHIER1', 'CASH', 'DELA PAZ, PEDRO', 'URINALYSIS', 'C', '', '1', 1);
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift, ReceiptKind)
VALUES ('PR0000001A', '01/07/2024 08:45:00', 300, 300, 0, 0, 'CASHIER1', '1001', 'SANTOS, MARIA', 'DEPOSIT', 'D', '', '1', 0);
-- ---- end of the manual OR and TR saves block -------------------------------------------------------------------
-- ---- Cash-assessment loading: assessments with their items ----------------------------------------------------
-- AS0000110 a walk-in's laboratory items with locations, PH0000111 a senior citizen's medicines with the card,
-- VAT-exempt data and discount, AS0000112 an executive package, AS0000113 a registered patient's (H0004) radiology
-- items, AS0000114 items whose descriptions repeat.
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000110', '21', 'CASH', '', 'REYES, CARLO', 'LB', 'CBC', 1, 250, 0, '', '01/08/2024 08:10:00', '', NULL, '4101', 'LAB', 'N', '', '', 0, 'CHK01', 'LAB01', '', '', '', 'HEMATOLOGY', 'D001', 'LAB1', 1, '', 0, 250, 'Y', 'N', 0, 0, 0, 250, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000110', '22', 'CASH', '', 'REYES, CARLO', 'LB', 'FBS', 1, 150, 0, '', '01/08/2024 08:10:00', '', NULL, '4101', 'LAB', 'N', '', '', 0, 'CHK01', 'LAB01', '', '', '', 'BLOOD CHEMISTRY', 'D001', 'LAB1', 1, '', 0, 150, 'Y', 'N', 0, 0, 0, 150, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000110', '23', 'CASH', '', 'REYES, CARLO', 'LB', 'UA', 1, 120, 0, '', '01/08/2024 08:10:00', '', NULL, '4101', 'LAB', 'N', '', '', 0, 'CHK01', 'LAB01', '', '', '', 'CLINICAL MICROSCOPY', 'D001', '', 1, '', 0, 120, 'N', 'N', 0, 0, 0, 120, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('PH0000111', '24', 'CASH', '', 'TORRES, LINDA', 'PH', 'PH001', 20, 100.0, 17.86, 'SC', '01/08/2024 08:20:00', '', NULL, '4105', 'PHA', 'N', '', '', 0, 'CHK02', 'PHA01', 'SC-000123', 'SC', 'SC-SENIOR CITIZEN DISCOUNT', 'MEDICINES', '', 'PHA', 0, '', 20, 5, 'Y', 'N', 1, 10.71, 10.71, 100.0, 17.86, 20);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('PH0000111', '25', 'CASH', '', 'TORRES, LINDA', 'PH', 'PH003', 30, 375.0, 66.96, 'SC', '01/08/2024 08:20:00', '', NULL, '4105', 'PHA', 'N', '', '', 0, 'CHK02', 'PHA01', 'SC-000123', 'SC', 'SC-SENIOR CITIZEN DISCOUNT', 'MEDICINES', '', 'PHA', 0, '', 20, 12.5, 'Y', 'N', 1, 40.18, 40.18, 375.0, 66.96, 20);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000112', '26', 'CASH', '', 'VILLANUEVA, ROSA', 'LB', 'CBC', 1, 250, 0, '', '01/08/2024 08:30:00', '', NULL, '4101', 'LAB', 'N', '', 'EXEC01', 2500, 'CHK01', 'LAB01', '', '', '', 'HEMATOLOGY', 'D001', 'LAB1', 0, '', 0, 250, 'Y', 'Y', 0, 0, 0, 250, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000112', '27', 'CASH', '', 'VILLANUEVA, ROSA', 'XR', 'CXR', 1, 450, 0, '', '01/08/2024 08:30:00', '', NULL, '4101', 'LAB', 'N', '', 'EXEC01', 2500, 'CHK01', 'LAB01', '', '', '', 'RADIOLOGY', 'D001', 'RAD1', 0, '', 0, 450, 'Y', 'Y', 0, 0, 0, 450, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000112', '28', 'CASH', '', 'VILLANUEVA, ROSA', 'HS', 'ECG', 1, 300, 0, '', '01/08/2024 08:30:00', '', NULL, '4101', 'LAB', 'N', '', 'EXEC01', 2500, 'CHK01', 'LAB01', '', '', '', 'HEART STATION', 'D001', 'HSD1', 0, '', 0, 300, 'Y', 'Y', 0, 0, 0, 300, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000112', '29', 'CASH', '', 'VILLANUEVA, ROSA', 'US', 'WAB', 1, 1800, 0, '', '01/08/2024 08:30:00', '', NULL, '4101', 'LAB', 'N', '', 'EXEC01', 2500, 'CHK01', 'LAB01', '', '', '', 'ULTRASOUND', 'D001', 'RAD1', 0, '', 0, 1800, 'Y', 'Y', 0, 0, 0, 1800, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000113', '30', '5001B', 'H0004', 'MENDOZA, JOSE', 'XR', 'CXR', 1, 450, 0, '', '01/08/2024 08:40:00', '', NULL, '4102', 'RAD', 'N', '', '', 0, 'CHK03', 'RAD01', '', '', '', 'RADIOLOGY', 'D002', 'RAD1', 0, 'QFS1', 0, 450, 'Y', 'Y', 0, 0, 0, 450, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000113', '31', '5001B', 'H0004', 'MENDOZA, JOSE', 'CT', 'CTH', 1, 4500, 0, '', '01/08/2024 08:40:00', '', NULL, '4102', 'RAD', 'N', '', '', 0, 'CHK03', 'RAD01', '', '', '', 'RADIOLOGY', 'D002', '', 0, 'QFS1', 0, 4500, 'Y', 'Y', 0, 0, 0, 4500, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000114', '32', 'CASH', '', 'GARCIA, ANA', 'LB', 'CBC', 1, 250, 0, '', '01/08/2024 08:50:00', '', NULL, '4101', 'LAB', 'N', '', '', 0, 'CHK01', 'LAB01', '', '', '', 'HEMATOLOGY', 'D001', 'LAB1', 0, '', 0, 250, 'N', 'N', 0, 0, 0, 250, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000114', '33', 'CASH', '', 'GARCIA, ANA', 'LB', 'FBS', 1, 150, 0, '', '01/08/2024 08:50:00', '', NULL, '4101', 'LAB', 'N', '', '', 0, 'CHK01', 'LAB01', '', '', '', 'HEMATOLOGY', 'D001', 'LAB1', 0, '', 0, 150, 'N', 'N', 0, 0, 0, 150, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000114', '34', 'CASH', '', 'GARCIA, ANA', 'LB', 'UA', 1, 120, 0, '', '01/08/2024 08:50:00', '', NULL, '4101', 'LAB', 'N', '', '', 0, 'CHK01', 'LAB01', '', '', '', 'CLINICAL MICROSCOPY', 'D001', 'LAB1', 0, '', 0, 120, 'N', 'N', 0, 0, 0, 120, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000114', '35', 'CASH', '', 'GARCIA, ANA', 'MS', 'NEB', 1, 150, 0, '', '01/08/2024 08:50:00', '', NULL, '4101', 'LAB', 'N', '', '', 0, 'CHK01', 'LAB01', '', '', '', 'CLINICAL MICROSCOPY', 'D001', 'LAB1', 0, '', 0, 150, 'N', 'N', 0, 0, 0, 150, 0, 0);
-- ---- end of the cash-assessment loading block ------------------------------------------------------------------
-- ---- Receipt entry: line look-ups, doctors' fees and the patient's account ------------------------------------
-- Temporary receipts for the "TR #" panel: PR0000901 and PR0000902 open, PR0000903 cancelled, PR0000904 already
-- applied to an OR.
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('PR0000901', '01/08/2024 09:00:00', 500, 500, 0, 0, 'CASHIER1', '1002', 'DELA CRUZ, JUAN', 'DEPOSIT', 'D', '', '1');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('PR0000902', '01/08/2024 09:30:00', 250.5, 250.5, 0, 0, 'CASHIER1', '1002', 'DELA CRUZ, JUAN', 'DEPOSIT', 'D', '', '1');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift, CancelDate)
VALUES ('PR0000903', '01/08/2024 10:00:00', 300, 300, 0, 0, 'CASHIER1', '1001', 'SANTOS, MARIA', 'DEPOSIT', 'D', 'C', '1', '01/08/2024 10:30:00');
INSERT INTO tbCashORMaster (RefNum, TransDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, PaymentFrom, PaymentFor, PaymentType, Status, Shift)
VALUES ('PR0000904', '01/08/2024 11:00:00', 150, 150, 0, 0, 'CASHIER1', '1001', 'SANTOS, MARIA', 'DEPOSIT', 'D', 'P', '1');
-- ---- end of the line look-ups block ---------------------------------------------------------------------------
-- ---- Sequence-mode postings: a registered patient's assessment with stock items and a package kit --------------
-- AS0000115: SANTOS, MARIA (patient 1001, H0001): a laboratory test and, from central supply's stock, syringes and
-- a prenatal kit sold as a package item (its code ends in "P").
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000115', '36', '1001', 'H0001', 'SANTOS, MARIA', 'LB', 'CBC', 1, 250, 0, '', '01/08/2024 09:00:00', '', NULL, '4101', 'LAB', 'N', '', '', 0, 'CHK01', 'LAB01', '', '', '', 'HEMATOLOGY', 'D001', 'LAB1', 0, '', 0, 250, 'N', 'N', 0, 0, 0, 250, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000115', '37', '1001', 'H0001', 'SANTOS, MARIA', 'CS', 'CS001', 2, 30, 0, '', '01/08/2024 09:00:00', '', NULL, '4101', 'CSR', 'N', '', '', 0, 'CHK01', 'CSR01', '', '', '', 'SYRINGE 5CC', 'D001', 'CSR', 0, '', 0, 15, 'N', 'N', 0, 0, 0, 30, 0, 0);
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber, AccountCode, DepartmentID, CreditTrans, OriginalSlip, PackageCode, PackageAmount, CheckerID, AssessUserID, CardNum, CardTypeID, DiscountName, Description, RequestDocID, LocationID, Communication, QFSProc, CardDiscount, CashPrice, WithLoyaltyPoints, WithLoyaltyPointsDr, VatExemptMeds, VatExempt, VatDeduction, ManuGross, ManuDiscount, DiscountRate)
VALUES ('AS0000115', '38', '1001', 'H0001', 'SANTOS, MARIA', 'CS', 'CS010P', 1, 850, 0, '', '01/08/2024 09:00:00', '', NULL, '4101', 'CSR', 'N', '', '', 0, 'CHK01', 'CSR01', '', '', '', 'PRENATAL KIT', 'D001', 'CSR', 0, '', 0, 850, 'N', 'N', 0, 0, 0, 850, 0, 0);
-- ---- end of the sequence-mode postings block -------------------------------------------------------------------
-- ---- Receipt maintenance: whole-receipt cancellation ------------------------------------------------------------
-- Receipts of an earlier day (30 November 2026) as the receipt saves store them, each with one laboratory line
-- of its charge slip (paid by it): OR0090001 a plain one, OR0090002 whose exam result is verified, OR0090003
-- allocated as a lump sum that its company lines do not match, OR0090004 credited by the pharmacy. Only a user
-- with the supervisor right (SUPERV1) loads them, with a supervisor's access code.
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum,
    Hospnum, PaymentFrom, PatientType, PaymentType, PaymentFor, Shift, PrincipalOR, Batch, EncoderID, Remarks,
    TransCode, CashTendered, ChangeAmount, ReceiptKind, Status)
VALUES ('OR0090001', '11/30/2026 09:10:00', '11/30/2026', 250, 250, 0, 0, 'CASHIER1', '5001B', 'H0004', 'MENDOZA, JOSE',
    'O', 'C', 'LABORATORY', '1', 'PO-0001', '1', 'CASHIER1', 'LABORATORY', 'LB', 300, 50, 0, NULL),
       ('OR0090002', '11/30/2026 09:40:00', '11/30/2026', 250, 250, 0, 0, 'CASHIER1', '5001B', 'H0004', 'MENDOZA, JOSE',
    'O', 'C', 'LABORATORY', '1', 'PO-0001', '1', 'CASHIER1', 'LABORATORY', 'LB', 250, 0, 0, NULL),
       ('OR0090003', '11/30/2026 10:15:00', '11/30/2026', 250, 250, 0, 0, 'CASHIER1', '5001B', 'H0004', 'MENDOZA, JOSE',
    'O', 'C', 'LABORATORY', '1', 'PO-0001', '1', 'CASHIER1', 'LABORATORY', 'LB', 250, 0, 0, NULL),
       ('OR0090004', '11/30/2026 11:05:00', '11/30/2026', 250, 250, 0, 0, 'CASHIER1', '5001B', 'H0004', 'MENDOZA, JOSE',
    'O', 'C', 'LABORATORY', '1', 'PO-0001', '1', 'CASHIER1', 'LABORATORY', 'LB', 250, 0, 0, NULL);
INSERT INTO tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, Name, Description, AccountCode, DepartmentID, Revoked, Expired, PaidORNumber, PaidDate)
VALUES ('CS-9001', '11/30/2026 08:30:00', '5001B', 'MENDOZA, JOSE', 'COMPLETE BLOOD COUNT', '', 'LAB', 0, 0, 'OR0090001', '11/30/2026 09:10:00'),
       ('CS-9002', '11/30/2026 08:35:00', '5001B', 'MENDOZA, JOSE', 'COMPLETE BLOOD COUNT', '', 'LAB', 0, 0, 'OR0090002', '11/30/2026 09:40:00'),
       ('CS-9003', '11/30/2026 08:40:00', '5001B', 'MENDOZA, JOSE', 'COMPLETE BLOOD COUNT', '', 'LAB', 0, 0, 'OR0090003', '11/30/2026 10:15:00'),
       ('CS-9004', '11/30/2026 08:45:00', '5001B', 'MENDOZA, JOSE', 'COMPLETE BLOOD COUNT', '', 'LAB', 0, 0, 'OR0090004', '11/30/2026 11:05:00');
INSERT INTO tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent, DiscAmount, NetAmount,
    AccountCode, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount,
    CardDiscountBase, CardDiscount, TransDate)
VALUES ('OR0090001', 'CS-9001', 'LB', 'CBC', 250, '', 0, 0, 250, '', 'PO-0001', 'CASHIER1', 'LABORATORY', '', 'C', 'A', 'Y', '5001B', 'LB', 0, 0, 0, '11/30/2026 09:10:00'),
       ('OR0090002', 'CS-9002', 'LB', 'CBC', 250, '', 0, 0, 250, '', 'PO-0001', 'CASHIER1', 'LABORATORY', '', 'C', 'A', 'Y', '5001B', 'LB', 0, 0, 0, '11/30/2026 09:40:00'),
       ('OR0090003', 'CS-9003', 'LB', 'CBC', 250, '', 0, 0, 250, '', 'PO-0001', 'CASHIER1', 'LABORATORY', '', 'C', 'A', 'Y', '5001B', 'LB', 0, 0, 0, '11/30/2026 10:15:00'),
       ('OR0090004', 'CS-9004', 'LB', 'CBC', 250, '', 0, 0, 250, '', 'PO-0001', 'CASHIER1', 'LABORATORY', '', 'C', 'A', 'Y', '5001B', 'LB', 0, 0, 0, '11/30/2026 11:05:00');
INSERT INTO tbOPDExamRequest (IDNum, RefNum, RevenueID, ItemID, RequestStatus) VALUES ('5001B', 'OR0090002', 'LB', 'CBC', 'Y');
INSERT INTO tbCashLumpSum (Refnum, AccountNum, Amount) VALUES ('OR0090003', '5001B', 250);
INSERT INTO tbBillOPDailyOut (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate)
VALUES ('OR0090003', '5001B', 'CP', 'C001', 'COMPANY SHARE', 1, 200, '11/30/2026 10:15:00');
INSERT INTO tbCashCreditAdvise (ORNumber, AdviseNo, RecordStatus) VALUES ('OR0090004', 'CA-0001', 'R');
-- ---- end of the whole-receipt cancellation block ----------------------------------------------------------------
-- ---- Receipt maintenance: temporary-receipt posting and receipt reprint -------------------------------------------
-- An open temporary receipt of three days ago (before the days the demo's reports show) with its lines, as the
-- temporary-receipt save stores them, for TR Posting: PR0000905 of walk-in AQUINO, LIZA for laboratory assessment AS0000120 (a complete blood count and a fasting blood
-- sugar, the assessment items marked paid by the TR), paid in cash, 500.00 tendered.
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PaymentType, Status, Shift, PatientType, EncoderID, Remarks, TransCode, CashTendered, ChangeAmount, ReceiptKind, Particulars)
VALUES ('PR0000905', datetime('now', 'localtime', 'start of day', '-3 days', '+9 hours'), date('now', 'localtime', '-3 days'), 400, 400, 0, 0, 'CASHIER1', 'CASH', '', 'AQUINO, LIZA', 'LABORATORY', 'C', '', '1', 'O', 'CASHIER1', 'LABORATORY', 'LB', 500, 100, 0, 'LABORATORY');
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('AS0000120', '9051', 'CASH', '', 'AQUINO, LIZA', 'LB', 'CBC', 1, 250, 0, '', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours'), '', 'PR0000905');
INSERT INTO tbCashAssessment (RefNum, AssessID, IDNum, HospNum, PatientName, RevenueID, ItemID, Quantity, Amount, Discount, DiscountType, TransDate, RecordStatus, ORNumber)
VALUES ('AS0000120', '9052', 'CASH', '', 'AQUINO, LIZA', 'LB', 'FBS', 1, 150, 0, '', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours'), '', 'PR0000905');
INSERT INTO tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent, DiscAmount, NetAmount, AccountCode, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount, CardDiscountBase, CardDiscount, TransDate)
VALUES ('PR0000905', 'AS0000120', 'LB', '', 400, '', 0, 0, 400, '4101', '', 'CASHIER1', 'LABORATORY', '', 'C', '', '', 'CASH', '', 0, 0, 0, datetime('now', 'localtime', 'start of day', '-3 days', '+9 hours'));
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (9051, 'PR0000905', 'LB', date('now', 'localtime', '-3 days'), 'AQUINO, LIZA', 250, 1, 'CASHIER1', 'CBC', 'LAB', 'D001', '9051', '4101', '', 0, 250, 'CASH', '', '', '0', 0, 0, 'AS0000120', 'COMPLETE BLOOD COUNT');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (9052, 'PR0000905', 'LB', date('now', 'localtime', '-3 days'), 'AQUINO, LIZA', 150, 1, 'CASHIER1', 'FBS', 'LAB', 'D001', '9052', '4101', '', 0, 150, 'CASH', '', '', '0', 0, 0, 'AS0000120', 'FASTING BLOOD SUGAR');
-- ---- end of the temporary-receipt posting and reprint block -------------------------------------------------------
-- ---- Credit memos: returned items credited as a memo, a refund voucher or a deposit ------------------------------
-- The counters: the next credit memo is CM1001, the next refund voucher RV501.
INSERT INTO tbAssessmentNum (CMNumber, RVNumber) VALUES (1001, 501);
-- The receipts are stored as the receipt save stores them: the particulars (the charge slip) in PaymentFor and
-- Particulars, the last line's transaction code in TransCode.
-- OR0000141: medical supplies of walk-in DELA CRUZ, JUAN paid three days ago (before the days the demo's reports show) (not a pharmacy receipt), ten syringes
-- and two adult diapers, both returnable in OR mode.
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PaymentType, Status, Shift, Batch, PatientType, EncoderID, TransCode, Particulars)
VALUES ('OR0000141', datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours'), date('now', 'localtime', '-3 days'), 1200, 1200, 0, 0, 'CASHIER1', 'CASH', '', 'DELA CRUZ, JUAN', 'CS0000941', 'C', '', '1', '1', 'O', 'CASHIER1', 'MS', 'CS0000941');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (9141, 'OR0000141', 'MS', date('now', 'localtime', '-3 days'), 'DELA CRUZ, JUAN', 250, 10, 'CASHIER1', 'CS001', 'NSD', '', '', '4101', '', 0, 250, 'CASH', '', '', '0', 0, 0, 'CS0000941', 'SYRINGE 5CC');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (9142, 'OR0000141', 'MS', date('now', 'localtime', '-3 days'), 'DELA CRUZ, JUAN', 950, 2, 'CASHIER1', 'CS002', 'NSD', '', '', '4101', '', 0, 950, 'CASH', '', '', '0', 0, 0, 'CS0000941', 'ADULT DIAPER');
-- OR0000143: three face masks of walk-in DELA CRUZ, JUAN paid the same day for 200.00, a line whose thirds do not
-- come out even: credited one at a time, the last credit takes what the first two left.
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PaymentType, Status, Shift, Batch, PatientType, EncoderID, TransCode, Particulars)
VALUES ('OR0000143', datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours', '+30 minutes'), date('now', 'localtime', '-3 days'), 200, 200, 0, 0, 'CASHIER1', 'CASH', '', 'DELA CRUZ, JUAN', 'CS0000943', 'C', '', '1', '1', 'O', 'CASHIER1', 'MS', 'CS0000943');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (9145, 'OR0000143', 'MS', date('now', 'localtime', '-3 days'), 'DELA CRUZ, JUAN', 200, 3, 'CASHIER1', 'CS003', 'NSD', '', '', '4101', '', 0, 200, 'CASH', '', '', '0', 0, 0, 'CS0000943', 'FACE MASK N95');
-- OR0000142: a pharmacy receipt of in-patient SANTOS, MARIA (1001) of the same day, twenty paracetamol and thirty amlodipine with
-- the senior citizen's discount; the pharmacy's credit advise PH0000001 takes back five and ten of them.
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PaymentType, Status, Shift, Batch, PatientType, EncoderID, TransCode, Particulars)
VALUES ('OR0000142', datetime('now', 'localtime', 'start of day', '-3 days', '+11 hours'), date('now', 'localtime', '-3 days'), 1120, 1120, 0, 0, 'CASHIER1', '1001', 'H0001', 'SANTOS, MARIA', 'PH0000942', 'C', '', '1', '1', 'I', 'CASHIER1', 'PH', 'PH0000942');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (9143, 'OR0000142', 'PH', date('now', 'localtime', '-3 days'), 'SANTOS, MARIA', 200, 20, 'CASHIER1', 'PH001', 'PHA', '', '', '4102', 'SC', 40, 160, '1001', 'H0001', '', '1', 0, 0, 'PH0000942', 'PARACETAMOL 500MG TAB');
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (9144, 'OR0000142', 'PH', date('now', 'localtime', '-3 days'), 'SANTOS, MARIA', 1200, 30, 'CASHIER1', 'PH002', 'PHA', '', '', '4102', 'SC', 240, 960, '1001', 'H0001', '', '1', 0, 0, 'PH0000942', 'AMLODIPINE 5MG TAB');
INSERT INTO tbCashCreditAdvise (ORNumber, AdviseNo, RecordStatus, Payee, RevenueID) VALUES ('OR0000142', 'PH0000001', '', 'SANTOS, MARIA', 'PH');
INSERT INTO tbCashCreditAdviseDetail (AdviseNo, ORNumber, RevenueID, ItemID, Quantity) VALUES ('PH0000001', 'OR0000142', 'PH', 'PH001', 5);
INSERT INTO tbCashCreditAdviseDetail (AdviseNo, ORNumber, RevenueID, ItemID, Quantity) VALUES ('PH0000001', 'OR0000142', 'PH', 'PH002', 10);
-- ---- end of the credit memos block -------------------------------------------------------------------------------
-- ---- Debit cards ------------------------------------------------------------------------------------------------
-- Santos's deposit OR0000104 went onto her debit card, and its cancellation took it off again: a balance of 0.00.
INSERT INTO tbCashDebitDeposit (TransDate, RevenueID, CardNum, RefNum, Amount, UserID)
VALUES ('01/06/2024 15:40:00', 'DE', '6001-0001-0001', 'OR0000104', 500, 'CASHIER1');
INSERT INTO tbCashDebitDeposit (TransDate, RevenueID, CardNum, RefNum, Amount, UserID)
VALUES ('01/06/2024 15:45:00', 'DE', '6001-0001-0001', 'OR0000104', -500, 'CASHIER1');
-- ---- end of the debit cards block -------------------------------------------------------------------------------
-- ---- Loyalty cards --------------------------------------------------------------------------------------------
-- Maria Santos's card has earned 1,500.00 points on two earlier receipts; Dr. Aquino has 2,500.00 doctors' points.
INSERT INTO CardTransaction (TransType, CardNumber, Points, Hospnum, IDNum, UserID, RefNum, TransDate)
VALUES ('C', 'H0001', 1000, 'H0001', '1001', 'CASHIER1', 'OR0000090', '11/20/2023 10:00:00');
INSERT INTO CardTransaction (TransType, CardNumber, Points, Hospnum, IDNum, UserID, RefNum, TransDate)
VALUES ('C', 'H0001', 500, 'H0001', '1001', 'CASHIER1', 'OR0000091', '12/04/2023 15:30:00');
INSERT INTO DoctorsLoyaltyTrans (DoctorID, HospitalPoints, RefNum, TransDate)
VALUES ('D001', 2500, 'BL0000001', '12/15/2023 09:00:00');
-- ---- end of the loyalty cards block ---------------------------------------------------------------------------
-- ---- Receipt maintenance: card transactions and an earlier credit memo -------------------------------------------
-- Card transactions of the demo cashier: CC000701 open (a laboratory test and a stocked medicine), CC000702
-- already cancelled.
INSERT INTO tbCashCardTransaction (TransNum, TransDate, PaymentFrom, Card, Amount, IDNum, UserID, Status)
VALUES ('CC000701', '01/09/2024 11:15:00', 'VILLANUEVA, ROSA', 'VISA', 650, '5002B', 'CASHIER1', '');
INSERT INTO tbCashCardTransaction (TransNum, TransDate, PaymentFrom, Card, Amount, IDNum, UserID, Status, CancelDate)
VALUES ('CC000702', '01/09/2024 13:40:00', 'DELA PAZ, PEDRO', 'MASTERCARD', 300, 'CASH', 'CASHIER1', 'C', '01/09/2024 14:00:00');
INSERT INTO tbCashCardTransactionDetail (LineID, TransNum, RevenueID, ItemID, Description, Quantity, Amount, LocationID)
VALUES (701, 'CC000701', 'LB', 'CBC', 'COMPLETE BLOOD COUNT', 1, 250, '');
INSERT INTO tbCashCardTransactionDetail (LineID, TransNum, RevenueID, ItemID, Description, Quantity, Amount, LocationID)
VALUES (702, 'CC000701', 'PH', 'MED001', 'PARACETAMOL 500MG TAB', 20, 400, 'PHARM');
INSERT INTO tbCashCardTransactionDetail (LineID, TransNum, RevenueID, ItemID, Description, Quantity, Amount, LocationID)
VALUES (703, 'CC000702', 'XR', 'CXR', 'CHEST X-RAY', 1, 300, '');
-- Credit memo CM999, posted earlier on Dr. Castillo's fee of OR0000109 (its line of charge slip PF0000306), for the
-- memo reprint.
INSERT INTO tbCashCreditMemo (LineID, RevenueID, CMNumber, IDNum, Amount, UserID, DrCr, ItemID, ChargeSlip, Quantity, CollectionDate, ORNumber, GrossAmount, TransDate)
VALUES (9401, 'MD', 'CM999', '5002B', 1000, 'CASHIER1', 'D', 'D003', 'PF0000306', 1, '01/10/2024', 'OR0000109', 1000, '01/10/2024 09:30:00');
-- ---- end of the card transactions and earlier credit memo block --------------------------------------------------
-- ---- Advance deposit requests ---------------------------------------------------------------------------------
-- Requests 7101 to 7104: Santos and Mendoza pending, Dela Cruz paid by OR000790A, Garcia's revoked.
INSERT INTO tbCashAdvanceDeposit (IDNum, PatientName, Amount, ORNumber, TransDate, PaymentType, RequestNum, Status, RequestStatus, UserID)
VALUES ('1001', 'SANTOS, MARIA', 5000, '', '01/05/2024 09:00:00', 'CASH', '7101', 0, NULL, 'CASHIER1');
INSERT INTO tbCashAdvanceDeposit (IDNum, PatientName, Amount, ORNumber, TransDate, PaymentType, RequestNum, Status, RequestStatus, UserID)
VALUES ('5001B', 'MENDOZA, JOSE', 1500, '', '01/06/2024 09:30:00', 'CHECK', '7102', 0, NULL, 'CASHIER1');
INSERT INTO tbCashAdvanceDeposit (IDNum, PatientName, Amount, ORNumber, TransDate, PaymentType, RequestNum, Status, RequestStatus, UserID)
VALUES ('1002', 'DELA CRUZ, JUAN', 10000, 'OR000790A', '01/06/2024 14:30:00', 'CASH', '7103', 1, NULL, 'CASHIER1');
INSERT INTO tbCashAdvanceDeposit (IDNum, PatientName, Amount, ORNumber, TransDate, PaymentType, RequestNum, Status, RequestStatus, UserID)
VALUES ('1003', 'GARCIA, ANA', 2000, '', '12/29/2023 11:00:00', 'CASH', '7104', 0, 'R', 'CASHIER1');
-- ---- end of the advance deposit requests block ----------------------------------------------------------------
-- ---- Collection summaries: two earlier collection dates ---------------------------------------------------------
-- Receipts of the collection dates two and three days before the demo day, stored as the receipt saves store
-- them (CutOffDate the collection date, a manual receipt with ReceiptKind 1): CASHIER1 and CASHIER2, paid in cash,
-- by cheque and by card (with the card payments' rows), one cancelled, a deposit with its payment row, a credit
-- memo (CM0999) on one of them, and the register CASHIER1 saved for the earlier day. The card payments of the
-- demo day's receipts OR000801AV and OR000803B are there too, for the credit-card report of the day.
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, CheckNum, Bank,
    UserID, IDNum, Hospnum, PaymentFrom, PaymentFor, PrintType, PaymentType, Status, CancelDate, Shift, ReceiptKind) VALUES
 ('OR0095001', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours'), date('now', 'localtime', '-3 days'), 1200, 1200, 0, 0, NULL, NULL, 'CASHIER1', 'CASH', '', 'BAUTISTA, NOEL', 'LABORATORY', 'CA', 'C', '', NULL, '1', 0),
 ('OR0095002', datetime('now', 'localtime', 'start of day', '-3 days', '+9 hours'), date('now', 'localtime', '-3 days'), 2600, 0, 2600, 0, '0045521', 'FIRST CITY BANK', 'CASHIER1', 'CASH', '', 'CRUZ, ANA', 'ULTRASOUND', 'CA', 'C', '', NULL, '1', 0),
 ('OR0095003', datetime('now', 'localtime', 'start of day', '-3 days', '+13 hours'), date('now', 'localtime', '-3 days'), 3500, 500, 0, 3000, NULL, NULL, 'CASHIER1', '5001B', 'H0004', 'MENDOZA, JOSE', 'CT SCAN', 'CA', 'C', '', NULL, '2', 0),
 ('OR0095004', datetime('now', 'localtime', 'start of day', '-3 days', '+14 hours'), date('now', 'localtime', '-3 days'), 800, 800, 0, 0, NULL, NULL, 'CASHIER1', 'CASH', '', 'BAUTISTA, NOEL', 'X-RAY', 'CA', 'C', 'C', datetime('now', 'localtime', 'start of day', '-3 days', '+14 hours', '+10 minutes'), '2', 0),
 ('OR0095005', datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours'), date('now', 'localtime', '-3 days'), 5000, 5000, 0, 0, NULL, NULL, 'CASHIER2', '1001', 'H0001', 'SANTOS, MARIA', 'DEPOSIT', 'IN', 'D', '', NULL, '1', 0),
 ('OR0095006', datetime('now', 'localtime', 'start of day', '-3 days', '+16 hours'), date('now', 'localtime', '-3 days'), 1500, 0, 0, 1500, NULL, NULL, 'CASHIER2', 'CASH', '', 'LOPEZ, RAMON', 'HEART STATION', 'CA', 'C', '', NULL, '2', 0),
 ('OR0095007M', datetime('now', 'localtime', 'start of day', '-3 days', '+11 hours'), date('now', 'localtime', '-3 days'), 350, 350, 0, 0, NULL, NULL, 'CASHIER1', 'CASH', '', 'VILLAR, JUAN', 'LABORATORY', 'CA', 'C', '', NULL, '1', 1),
 ('OR0095008', datetime('now', 'localtime', 'start of day', '-2 days', '+8 hours', '+30 minutes'), date('now', 'localtime', '-2 days'), 950, 950, 0, 0, NULL, NULL, 'CASHIER1', 'CASH', '', 'CRUZ, ANA', 'LABORATORY', 'CA', 'C', '', NULL, '1', 0),
 ('OR0095009', datetime('now', 'localtime', 'start of day', '-2 days', '+9 hours', '+45 minutes'), date('now', 'localtime', '-2 days'), 4200, 1200, 0, 3000, NULL, NULL, 'CASHIER2', '1002', 'H0002', 'GARCIA, JOSE', 'CT SCAN', 'IN', 'C', '', NULL, '1', 0),
 ('OR0095010', datetime('now', 'localtime', 'start of day', '-2 days', '+15 hours'), date('now', 'localtime', '-2 days'), 1750, 0, 1750, 0, '0102299', 'BANK OF THE ISLANDS', 'CASHIER2', 'CASH', '', 'REYES, ANTONIO', 'ULTRASOUND', 'CA', 'C', '', NULL, '2', 0);
INSERT INTO tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, IDNum, Reference, PaymentFrom, PaymentFor, EncoderID, ORNumber) VALUES
 ('OR0095003', 'VISA', date('now', 'localtime', '-3 days'), 3000, 'CASHIER1', '5001B', '', 'MENDOZA, JOSE', 'CT SCAN', 'CASHIER1', 'OR0095003'),
 ('OR0095006', 'BDO MASTERCARD', date('now', 'localtime', '-3 days'), 1500, 'CASHIER2', 'CASH', '', 'LOPEZ, RAMON', 'HEART STATION', 'CASHIER2', 'OR0095006'),
 ('OR0095009', 'AMERICAN EXPRESS', date('now', 'localtime', '-2 days'), 3000, 'CASHIER2', '1002', '', 'GARCIA, JOSE', 'CT SCAN', 'CASHIER2', 'OR0095009'),
 ('OR000801AV', 'VISA', date('now', 'localtime'), 3000, 'CASHIER1', '5002B', '', 'VILLANUEVA, ROSA', 'CT SCAN', 'CASHIER1', 'OR000801AV'),
 ('OR000803B', 'BDO MASTERCARD', date('now', 'localtime'), 300, 'CASHIER2', 'CASH', '', 'LOPEZ, RAMON', 'HEART STATION', 'CASHIER2', 'OR000803B');
INSERT INTO tbCashPaymentDiscount (PaymentID, PaymentFrom, Amount, UserID, RowType, CollectionDate, IDNum, TransCode, PatientType, RefNum, LineIDNum)
VALUES (99501, 'SANTOS, MARIA', 5000, 'CASHIER2', 'C', date('now', 'localtime', '-3 days'), '1001', 'DE', 'I', 'OR0095005', '1001');
INSERT INTO tbCashCreditMemo (LineID, RevenueID, CMNumber, IDNum, Amount, UserID, DrCr, TransType, ReportDate, PxType, ItemID, CollectionDate, Shift, ORNumber, Collector, TransDate)
VALUES (99901, 'LB', 'CM0999', 'CASH', 300, 'CASHIER1', 'D', 'CM', date('now', 'localtime', '-3 days'), 'O', 'CBC', date('now', 'localtime', '-3 days'), '2', 'OR0095001', 'CASHIER1', datetime('now', 'localtime', 'start of day', '-3 days', '+15 hours'));
INSERT INTO tbCashRegister (ReportDate, UserID, Shift, PrintedAmt, ManualAmt, PrintedReceipt, ManualReceipt, CashAmt, ChecksAmt, CardAmt,
    BankAmt, Dollar, DollarRate, BankOtherA, BankOtherAmtA, BankOtherB, BankOtherAmtB, BankOtherC, BankOtherAmtC, UndepositedAmt, Remarks,
    CashOnHand, Replenishment, Unreplenished, Unliquidated, UserCode, SaveDate)
VALUES (date('now', 'localtime', '-3 days'), 'CASHIER1', '', 7300, 350, 'OR0095001 - OR0095003', 'OR0095007M - OR0095007M', 2050, 2600, 3000,
    0, 100, 56.5, 'PETTY CASH RETURN', 150, '', 0, '', 0, 500, 'Late afternoon collections', 5000, 0, 0, 0, 'CASHIER1',
    datetime('now', 'localtime', 'start of day', '-3 days', '+17 hours'));
-- ---- end of the collection summaries block -------------------------------------------------------------------
-- ---- Receipt line adjustment, receipt update, over-deposit refund, cash advance ------------------------------------
-- CASHIER1's receipts of yesterday under principal OR PO-9301: OR0093001 of walk-in VILLAR, ANA for charge slip
-- CS-9301 (a complete blood count, a fasting blood sugar and a chest x-ray), whose lines the supervisor may adjust
-- one by one, and OR0093002 (a urinalysis) to move to another collection date. PO-9302 is CASHIER1's principal OR
-- of today, PO-9303 one of SUPERV1's.
INSERT INTO tbCashPrincipalOR (PrincipalOR, ReportDate, RemitDate, UserID, Shift)
VALUES ('PO-9301', date('now', 'localtime', '-1 days'), date('now', 'localtime'), 'CASHIER1', '1'),
       ('PO-9302', date('now', 'localtime'), date('now', 'localtime', '+1 days'), 'CASHIER1', '1'),
       ('PO-9303', date('now', 'localtime'), date('now', 'localtime', '+1 days'), 'SUPERV1', '1');
INSERT INTO tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, CheckAmount, CardAmount, UserID, IDNum,
    Hospnum, PaymentFrom, PatientType, PaymentType, PaymentFor, Shift, PrincipalOR, Batch, EncoderID, Remarks,
    TransCode, CashTendered, ChangeAmount, ReceiptKind, Status)
VALUES ('OR0093001', datetime('now', 'localtime', 'start of day', '-1 days', '+9 hours'), date('now', 'localtime', '-1 days'),
    800, 800, 0, 0, 'CASHIER1', 'CASH', '', 'VILLAR, ANA', 'O', 'C', 'LABORATORY', '1', 'PO-9301', '1', 'CASHIER1',
    'LABORATORY', 'LB', 1000, 200, 0, NULL),
       ('OR0093002', datetime('now', 'localtime', 'start of day', '-1 days', '+10 hours'), date('now', 'localtime', '-1 days'),
    120, 120, 0, 0, 'CASHIER1', 'CASH', '', 'VILLAR, ANA', 'O', 'C', 'LABORATORY', '1', 'PO-9301', '1', 'CASHIER1',
    'LABORATORY', 'LB', 120, 0, 0, NULL);
INSERT INTO tbBillChargeSlipHeader (ChargeSlip, TransDate, IDNum, Name, Description, AccountCode, DepartmentID, Revoked, Expired, PaidORNumber, PaidDate)
VALUES ('CS-9301', datetime('now', 'localtime', 'start of day', '-1 days', '+8 hours'), 'CASH', 'VILLAR, ANA',
    'LABORATORY AND X-RAY', '', 'LAB', 0, 0, 'OR0093001', datetime('now', 'localtime', 'start of day', '-1 days', '+9 hours'));
INSERT INTO tbCashChargeSlips (RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent, DiscAmount, NetAmount,
    AccountCode, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, FromCharge, IDNum, SourceID, CardDiscountAmount,
    CardDiscountBase, CardDiscount, TransDate)
VALUES ('OR0093001', 'CS-9301', 'LB', '', 800, '', 0, 0, 800, '4101', 'PO-9301', 'CASHIER1', 'LABORATORY', '', 'C', 'A',
    'Y', 'CASH', 'LB', 0, 0, 0, datetime('now', 'localtime', 'start of day', '-1 days', '+9 hours')),
       ('OR0093002', 'CS-9302', 'LB', 'URI', 120, '', 0, 0, 120, '4101', 'PO-9301', 'CASHIER1', 'LABORATORY', '', 'C', 'A',
    'Y', 'CASH', 'LB', 0, 0, 0, datetime('now', 'localtime', 'start of day', '-1 days', '+10 hours'));
INSERT INTO tbCashTrans (TransID, RefNum, RevenueID, TransDate, PaymentFrom, Amount, Quantity, UserID, ItemID, LocationID, RequestDocID, AssessID, AccountCode, DiscountType, DiscountAmount, NetAmount, IDNum, Hospnum, WTax, InPatient, DebitCard, VatExempt, ChargeSlip, ExamName)
VALUES (93011, 'OR0093001', 'LB', date('now', 'localtime', '-1 days'), 'VILLAR, ANA', 250, 1, 'CASHIER1', 'CBC', '', 'D001', '', '4101', '', 0, 250, 'CASH', '', '', '0', 0, 0, 'CS-9301', 'COMPLETE BLOOD COUNT'),
       (93012, 'OR0093001', 'LB', date('now', 'localtime', '-1 days'), 'VILLAR, ANA', 150, 1, 'CASHIER1', 'FBS', '', 'D001', '', '4101', '', 0, 150, 'CASH', '', '', '0', 0, 0, 'CS-9301', 'FASTING BLOOD SUGAR'),
       (93013, 'OR0093001', 'XR', date('now', 'localtime', '-1 days'), 'VILLAR, ANA', 400, 1, 'CASHIER1', 'CXR', '', 'D001', '', '4101', '', 0, 400, 'CASH', '', '', '0', 0, 0, 'CS-9301', 'CHEST X-RAY PA');
-- Patient 3601 (VILLANUEVA, RAMON), admitted, whose deposit of 20,000.00 exceeds his charges of 8,000.00.
INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate)
VALUES ('RM0093601', '3601', 'RB', 'RB01', 'ROOM AND BOARD', 4, 8000, datetime('now', 'localtime', 'start of day', '-1 days')),
       ('DP0093601', '3601', 'DP', 'DP', 'DEPOSIT', 1, -20000, datetime('now', 'localtime', 'start of day', '-4 days'));
-- The cash-advance counter (the next advance is 00000001CA) and the revenue codes of the advances' matches.
INSERT INTO tbCashAdvancePaymentNumber (LastCANum, SUFFIX) VALUES (0, 'CA');
INSERT INTO tbBilling_RevenueMatch (Revenueid, MatchID) VALUES ('Z1', 'PF'), ('Z2', 'OT');
-- ---- end of the line adjustment, receipt update, refund and cash advance block ------------------------------------
