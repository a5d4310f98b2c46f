#include "StandinFixture.h"

#include "platform/db/sqlite/StandinBackend.h"

void StandinTest::SetUp()
{
    EmptyHospitalTest::SetUp();
    // Stops when the base SetUp failed fatally, so no statement runs against a hospital that was
    // not set up.
    if (HasFatalFailure())
        return;
    static const char *const schema[] = {
        "CREATE TABLE BILLING..tbCashORMaster (RefNum varchar(20) NOT NULL PRIMARY KEY, TransDate datetime NULL, "
        "IDNum varchar(20) NULL, PaymentFor varchar(100) NULL, Particulars varchar(200) NULL, Tin varchar(20) NULL, "
        "PWDID varchar(20) NULL, CashTendered money NULL, CashAmount money NULL, ChangeAmount money NULL, "
        "UserID varchar(10) NULL, Status varchar(1) NULL)",
        "CREATE TABLE BILLING..tbCashrefNumSequence (RefNum int NULL, Suffix varchar(5) NULL, OPRefNum int NULL, "
        "OPSuffix varchar(5) NULL)",
        "CREATE TABLE BILLING..tbBillDailyBill (RefNum varchar(20) NULL, Amount money NULL)",
        "CREATE TABLE BILLING..tbBillOPDailyOut (RefNum varchar(20) NULL, ORNumber varchar(20) NULL, "
        "RevenueID varchar(10) NULL, Amount money NULL, IDNum varchar(20) NULL)",
        "CREATE TABLE BILLING..tbCashAssessment (IDNum varchar(20) NULL, RefNum varchar(20) NULL, TransDate datetime "
        "NULL, "
        "RecordStatus varchar(1) NULL, Discount money NULL, DiscountType varchar(10) NULL)",
        "CREATE TABLE BILLING..tbBillExamListing (RevenueID varchar(10) NULL, ItemID varchar(10) NULL, Senior bit "
        "NULL)",
        "CREATE TABLE BILLING..tbBilling_UserLogin (LogSequence int NULL, EmployeeID varchar(10) NULL, "
        "Remarks varchar(8000) NULL, LogOutDate datetime NULL)",
        "CREATE TABLE BILLING..tbHospitalInfo (Company varchar(100) NULL)",
        "CREATE TABLE BILLING..tbCashShift (ShiftNum varchar(10) NOT NULL PRIMARY KEY, BeginHour int NULL)",
        "CREATE TABLE BILLING..tbDoctorsReportUB (Batch varchar(10) NULL, Amount money NULL)",
        "CREATE TABLE BILLING..tbCashAdvancePaymentNumber (LastCANum int NULL, Suffix varchar(5) NULL)",
        "CREATE TABLE BILLING..TbCashAdvanceMaster (CANum varchar(12) NULL, TransDate datetime NULL, Amount money "
        "NULL, "
        "Released bit NULL)",
        "CREATE TABLE BILLING..tbCashCardBatch (Batch varchar(10) NULL, ReportDate datetime NULL)",
        "CREATE TABLE BILLING..tbCashLumpSum (Refnum varchar(20) NULL, AccountNum varchar(20) NULL, Amount money NULL)",
        "CREATE TABLE BILLING..tbCashPrincipalOR (PrincipalOR varchar(20) NOT NULL PRIMARY KEY, ReportDate datetime "
        "NULL, "
        "UserID varchar(10) NULL, RemitDate datetime NULL, Shift varchar(10) NULL)",
        "CREATE TABLE BILLING..tbDelkLastNumber (ControlNum int NULL)",
        "CREATE TABLE BILLING..tbReceiptLayout ([Receipt No] varchar(20) NULL, [Line Amount] money NULL)",
        "CREATE TABLE PATIENT_DATA..tbHospitalInfo (HospitalName varchar(100) NULL, ClientCode varchar(10) NULL)",
        "CREATE TABLE PATIENT_DATA..tbMaster (HospNum varchar(10) NULL, LastName varchar(30) NULL, "
        "FirstName varchar(30) NULL, MiddleName varchar(30) NULL, HouseStreet varchar(100) NULL, ZipCode varchar(10) "
        "NULL, "
        "BirthDate datetime NULL)",
        "CREATE TABLE BUILD_FILE..tbCoDoctor (DoctorID varchar(10) NULL, LastName varchar(30) NULL, "
        "FirstName varchar(30) NULL, MiddleName varchar(30) NULL, DoctorCode varchar(10) NULL, WRate money NULL)",
        "CREATE TABLE BUILD_FILE..tbCoAddress (ZipCode varchar(10) NULL, Town varchar(50) NULL, Province varchar(50) "
        "NULL)",
        "CREATE TABLE BUILD_FILE..tbCoRevenueCode (RevenueID varchar(10) NULL, ItemName varchar(50) NULL, "
        "LocationID varchar(10) NULL, Vat bit NULL, CashierActive varchar(1) NULL)",
        "CREATE TABLE STATION..tbNurseDischargeNotice (IDNum varchar(20) NULL, NoticeDate datetime NULL, "
        "PaidDate datetime NULL)",
        "CREATE TABLE INVENTORY..tbInvStockCard (RefNum varchar(20) NULL, CreditMemoNum varchar(20) NULL, "
        "PackageID varchar(10) NULL)",
        "CREATE TABLE PASSWORD..tbPasswordMain (EmployeeID varchar(10) NULL, LastName varchar(30) NULL)",
        "CREATE TABLE BILLING..tbCashTally (Line varchar(10) NULL, Batch varchar(10) NULL, Amount money NULL, "
        "Share decimal(9,2) NULL)",
    };
    // Values come in the forms the system writes them: money as quoted text such as '100.50' and
    // as bare numbers, and dates as quoted text with and without a time. There are also getdate()
    // for the current time, explicit NULLs, an empty Status and an all-NULL row in
    // tbCashAdvancePaymentNumber. Columns left out of a column list stay NULL; OR3, for instance,
    // has only RefNum, TransDate and PaymentFor. The tbCashShift rows go in with key '2' before
    // '1'.
    static const char *const rows[] = {
        "INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, IDNum, PaymentFor, Particulars, Tin, PWDID, "
        "CashTendered, "
        "CashAmount, ChangeAmount, UserID, Status) VALUES ('OR1', '12/13/2026', 'I1', 'HOSPITAL BILLS', NULL, NULL, "
        "'PWD9', '100.50', '100', '0.50', 'E1', '')",
        "INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, PaymentFor, CashTendered, CashAmount, ChangeAmount) "
        "VALUES ('OR2', '12/31/2026 10:00:00', 'LAB', 50, 0, 5)",
        "INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, PaymentFor) VALUES ('OR3', '01/01/2027', 'X')",
        "INSERT INTO BILLING..tbCashrefNumSequence VALUES (41, 'A', 7, 'B')",
        "INSERT INTO BILLING..tbBillDailyBill VALUES ('OR7', 10)",
        "INSERT INTO BILLING..tbBillOPDailyOut VALUES ('CM001', 'OR1', 'CM', 10, 'A1')",
        "INSERT INTO BILLING..tbBillOPDailyOut VALUES ('OR5', 'OR5', 'CP', 60, 'A1')",
        "INSERT INTO BILLING..tbBillOPDailyOut VALUES ('OR5', 'OR5', 'FP', 40, 'A1')",
        "INSERT INTO BILLING..tbCashLumpSum VALUES ('OR5', 'A1', 100)",
        "INSERT INTO BILLING..tbCashLumpSum VALUES ('OR6', 'A1', 100)",
        "INSERT INTO BILLING..tbBillOPDailyOut VALUES ('OR6', 'OR6', 'CP', 60, 'A1')",
        "INSERT INTO BILLING..tbCashAssessment (IDNum, RefNum, TransDate, RecordStatus) VALUES ('I1', 'A1', getdate(), "
        "NULL)",
        "INSERT INTO BILLING..tbBillExamListing VALUES ('LAB', 'CBC', 1)",
        "INSERT INTO BILLING..tbBilling_UserLogin VALUES (7, 'E1', 'Open Report: x;', NULL)",
        "INSERT INTO BILLING..tbHospitalInfo VALUES ('Billing Co')",
        "INSERT INTO BILLING..tbCashShift VALUES ('2', 14)",
        "INSERT INTO BILLING..tbCashShift VALUES ('1', 6)",
        "INSERT INTO BILLING..tbDoctorsReportUB VALUES ('B1', 10)",
        "INSERT INTO BILLING..tbDoctorsReportUB VALUES ('B2', 20)",
        "INSERT INTO BILLING..tbCashAdvancePaymentNumber VALUES (NULL, NULL)",
        "INSERT INTO BILLING..tbCashCardBatch VALUES ('B1', '11/30/2026')",
        "INSERT INTO BILLING..tbCashCardBatch VALUES ('B2', '12/31/2026')",
        "INSERT INTO BILLING..tbReceiptLayout VALUES ('OR1', 12.5)",
        "INSERT INTO PATIENT_DATA..tbHospitalInfo VALUES ('Norvane General', 'DEMO')",
        "INSERT INTO PATIENT_DATA..tbMaster VALUES ('H1', 'CRUZ', 'ANA', 'B', '1 Main St', '1000', '03/15/1950')",
        "INSERT INTO PATIENT_DATA..tbMaster VALUES ('H2', 'REYES', 'JOSE', NULL, '2 Side St', '9999', '07/01/2000')",
        "INSERT INTO BUILD_FILE..tbCoDoctor VALUES ('D1', 'Cruz', 'Juan', 'P', 'DC1', 0.10)",
        "INSERT INTO BUILD_FILE..tbCoDoctor VALUES ('D2', 'abad', 'Luis', NULL, 'DC2', 0.15)",
        "INSERT INTO BUILD_FILE..tbCoAddress VALUES ('1000', 'Makati', 'Metro Manila')",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode VALUES ('LAB', 'LABORATORY', 'L1', 1, 'Y')",
        "INSERT INTO BUILD_FILE..tbCoRevenueCode VALUES ('XR', 'X-RAY', NULL, 0, 'Y')",
        "INSERT INTO STATION..tbNurseDischargeNotice VALUES ('I1', '12/12/2026', NULL)",
        "INSERT INTO STATION..tbNurseDischargeNotice VALUES ('I2', NULL, NULL)",
        "INSERT INTO INVENTORY..tbInvStockCard VALUES ('OR9', 'CM9', NULL)",
        "INSERT INTO PASSWORD..tbPasswordMain VALUES ('E1', 'SANTOS')",
        "INSERT INTO PASSWORD..tbPasswordMain VALUES ('E2', 'PEÑA')",
        // Amounts whose doubles do not add up to the double of their sum: 0.1 + 0.2 is 0.30000000000000004.
        "INSERT INTO BILLING..tbCashTally VALUES ('L1', 'B1', '0.10', '0.10')",
        "INSERT INTO BILLING..tbCashTally VALUES ('L2', 'B1', 0.20, 0.20)",
        "INSERT INTO BILLING..tbCashTally VALUES ('L3', 'B2', 0.70, 0.70)",
    };
    // Every schema statement runs before any row, since each INSERT below needs its table.
    for (const char *statement : schema)
        Exec(QString::fromUtf8(statement));
    for (const char *statement : rows)
        Exec(QString::fromUtf8(statement));
    // The source opens with a "-- parameters:" comment line declaring @DoctorID, and the body
    // reads that doctor's WRate, so with the rows above 'D1' gives 0.10 and 'D2' gives 0.15.
    db::standin::InstallProcedure(
        *Db(), QStringLiteral("BILLING"), QStringLiteral("fn_GetWithHoldingTax"), true,
        QStringLiteral("-- parameters: @DoctorID varchar(10)\n"
                       "SELECT WRate FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = @DoctorID;"));
    // From the datediff result it subtracts a comparison, which SQLite gives as 1 when true and 0
    // when false. The comparison takes the five characters from position 6 of each date and is
    // true when @AsOf's sort before @BirthDate's. If dates are stored as YYYY-MM-DD text those
    // characters are MM-DD. So a birth on 03-15 with an @AsOf on 03-14 ten years later gives 10 -
    // 1 = 9.
    db::standin::InstallProcedure(*Db(), QStringLiteral("PATIENT_DATA"), QStringLiteral("fn_computeAgeInYear"), true,
                                  QStringLiteral("-- parameters: @BirthDate datetime, @AsOf datetime\n"
                                                 "SELECT datediff('year', @BirthDate, @AsOf) - "
                                                 "(substr(@AsOf, 6, 5) < substr(@BirthDate, 6, 5));"));
}

// A closed recordset gives "<closed>" and an open one with no rows gives an empty string, so the
// two can be told apart. For rows ("OR1", "100") and ("OR2", "50") the result is "OR1|100;OR2|50".
QString StandinTest::Render(db::Recordset rows)
{
    if (!rows.IsOpen())
        return QStringLiteral("<closed>");
    QStringList lines;
    // MoveFirst rewinds first, so rows the caller has already moved past are still rendered.
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext()) {
        QStringList fields;
        // FieldCount is read again on every row, and each value is Recordset::Text's rendering, so
        // formatting follows that method.
        for (int i = 0; i < rows.FieldCount(); ++i)
            fields.append(rows.Text(i));
        lines.append(fields.join(QLatin1Char('|')));
    }
    return lines.join(QLatin1Char(';'));
}
