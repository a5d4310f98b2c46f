// The procedures and tables a receipt save writes through: each stores what the save sends, in the order the
// workstation's builders send it, and refuses what the save relies on being refused.

#include "fixtures/MainHospitalTest.h"
#include "hospitaldb/CreateHospital.h"
#include "platform/db/sqlite/StandinBackend.h"

#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"

#include <QStringList>
#include <QTemporaryDir>

namespace {

// Each test starts logged in as E0099 on shift 2, batch 1, under principal OR PO-0001. The saved
// master row is expected to carry exactly these values back as Shift, Batch, EncoderID and
// PrincipalOR.
class ReceiptSaveProcedures : public MainHospitalTest
{
protected:
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        LogIn(QStringLiteral("E0099"));
        // The series is read from the shared workstation state rather than passed to the builders.
        // The values must therefore be set here, before any BuildSave...Command runs, for the rows
        // to carry them.
        ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
        series.CurrentShift = QStringLiteral("2");
        series.PrincipalORNumber = QStringLiteral("PO-0001");
        series.CurrentBatch = QStringLiteral("1");
    }

    // Tests switch ClientCode and ActivateCashierAddtnlInfo through this reference. The form of
    // the OR master command depends on them, so a case must set both before it builds its command.
    SiteSettingsRecord &Site() { return WorkstationState::Instance().SiteSettings; }

    // The values of the fields, joined with "|", of the one row the query gives.
    QString Row(const QString &sql)
    {
        // Several rows are joined with ";" and no row gives an empty string. A single row whose
        // only field is empty also gives an empty string, so the FBS and "not on file" checks
        // cannot tell those two apart.
        db::Recordset rows = Query(sql);
        QStringList lines;
        for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rows.FieldCount(); ++i)
                values.append(rows.Text(i));
            lines.append(values.join(QLatin1Char('|')));
        }
        return lines.join(QLatin1Char(';'));
    }

    // The amounts agree with one another: 1000.5 cash plus a 499.5 check make the 1500 amount, and
    // 1100 tendered less 1000.5 cash leaves 99.5 change. The apostrophe in the payor's name is
    // expected back as a backquote ("Juan O`Brien").
    static ORMasterValues Master(const QString &number)
    {
        ORMasterValues v;
        v.ORNumber = number;
        v.CollectionDate = QStringLiteral("12/13/2026");
        v.Amount = 1500;
        v.CashAmount = 1000.5;
        v.CheckNumber = QStringLiteral("CHK-77");
        v.DraweeBank = QStringLiteral("BPI");
        v.CheckAmount = 499.5;
        v.EmployeeCode = QStringLiteral("CASHIER1");
        v.IDNumber = QStringLiteral("1001");
        v.PayorName = QStringLiteral("Juan O'Brien");
        v.PatientType = QStringLiteral("I");
        v.PaymentType = QStringLiteral("I");
        v.Particulars = QStringLiteral("HOSPITAL BILL");
        v.Remarks = QStringLiteral("Room and board");
        v.TransCode = QStringLiteral("HB");
        v.CheckDate = QStringLiteral("12/10/2026");
        v.CardDate = QStringLiteral("12/13/2026");
        v.CashTendered = 1100;
        v.Change = 99.5;
        v.BankCode = QStringLiteral("BD");
        v.DiscountHolderTIN = QStringLiteral("123-456");
        v.DiscountHolderBusiness = QStringLiteral("Retail");
        v.DiscountHolderID = QStringLiteral("SC-9");
        v.ContactInfo = QStringLiteral("0917");
        v.Terms = QStringLiteral("30 days");
        v.DueDate = QStringLiteral("01/12/2027");
        return v;
    }

    // The line's figures agree with one another: 20 per cent of 1234.5 gross is 246.9, which
    // leaves 987.6 net. Its principal OR matches the series set up in SetUp, and the apostrophe in
    // Particulars is expected back as a backquote.
    static ChargeSlipValues Line(const QString &number)
    {
        ChargeSlipValues v;
        v.ORNumber = number;
        v.Reference = QStringLiteral("CS0000302");
        v.TransCode = QStringLiteral("LB");
        v.ItemID = QStringLiteral("CBC");
        v.GrossAmount = text::Currency(1234.5);
        v.DiscCode = QStringLiteral("SC");
        v.DiscPercent = 20;
        v.DiscAmount = text::Currency(246.9);
        v.NetAmount = text::Currency(987.6);
        v.AccountCode = QStringLiteral("4101");
        v.PrincipalORNumber = QStringLiteral("PO-0001");
        v.EmployeeCode = QStringLiteral("E0099");
        v.Particulars = QStringLiteral("DR. D'CRUZ; CS0000302");
        v.MSS = QStringLiteral("SC-SENIOR CITIZEN DISCOUNT");
        v.DrCr = QStringLiteral("C");
        v.GroupCode = QStringLiteral("A");
        v.FromCharge = QStringLiteral("Y");
        v.IDNum = QStringLiteral("1001");
        v.SourceID = QStringLiteral("LAB");
        v.CardDiscountAmount = text::Currency(25);
        v.CardDiscountBase = text::Currency(250);
        v.CardDiscount = text::Currency(10);
        return v;
    }

    // The share update of one receipt line, as the save sends it.
    static QString ShareUpdate(const QString &hospitalShare, const QString &doctorShare, const QString &number,
                               const QString &item, const QString &gross)
    {
        // The shares and the gross are sent as quoted text, and a row is chosen by its receipt,
        // item and amount. A share update therefore reaches only the line whose stored Amount
        // equals the text given.
        return QStringLiteral("Update Billing..tbCashChargeSlips set HospitalShare = '") + hospitalShare +
               QStringLiteral("', ") + QStringLiteral(" DoctorShareTax = '") + doctorShare +
               QStringLiteral("' where refnum = '") + number + QStringLiteral("' ") +
               QStringLiteral(" and ItemID = '") + item + QStringLiteral("' and Amount = '") + gross +
               QStringLiteral("'");
    }

    // A null QVariant status is accepted as well as text. This lets a test hold a temporary
    // receipt whose Status is null apart from one whose Status is an empty string.
    void AddTemporaryReceipt(const QString &number, const QVariant &status)
    {
        Insert(
            QStringLiteral("BILLING..tbCashORMaster"),
            {{QStringLiteral("RefNum"), number}, {QStringLiteral("Amount"), 500}, {QStringLiteral("Status"), status}});
    }
};

} // namespace

TEST_F(ReceiptSaveProcedures, TheORMasterTakesEachSiteFormOfTheCommand)
{
    // Each case gives the site's settings, the number to save under and the seven trailing columns
    // expected back. The number differs per case because the master refuses a second row of one
    // number.
    struct
    {
        const char *client;
        int addtnlInfo;
        const char *number;
        const char *tail; // ReceiptKind|BankCode|DiscountHolderTIN|DiscountHolderID|ContactInfo|Terms|DueDate
        const char *note;
    } cases[] = {
        {"DEMO", 0, "OR000033A", "0||123-456|SC-9|||", "33 values: the receipt kind, then the discount holder"},
        {"DEMO", 1, "OR000036A", "0||123-456|SC-9|0917|30 days|01/12/2027", "36 values: with the receipt information"},
        {"NERB", 0, "OR000030A", "|BD|||||", "30 values: the bank's code in the 30th place, nothing after it"},
    };
    for (const auto &c : cases) {
        Site().ClientCode = QLatin1String(c.client);
        Site().ActivateCashierAddtnlInfo = qint16(c.addtnlInfo);
        const QString number = QLatin1String(c.number);
        // The same Master values are saved under every site form. Only the trailing columns are
        // meant to differ between cases; the two checks before them expect identical text each
        // time.
        Exec(BuildSaveORMasterCommand(Master(number)));
        // The first values, the log-in's four after value 16, and the last values.
        EXPECT_EQ(Row(QStringLiteral("select RefNum, CutOffDate, Amount, CashAmount, CheckNum, Bank, CheckAmount, PMO, "
                                     "PMOAmount, UserID, IDNum, Hospnum, PaymentFrom, PatientType, PaymentType, "
                                     "PaymentFor from BILLING..tbCashORMaster where RefNum = ") +
                      db::SqlQuote(number)),
                  number + QStringLiteral("|12/13/2026|1500|1000.5|CHK-77|BPI|499.5||0|CASHIER1|1001||Juan O`Brien|I|"
                                          "I|HOSPITAL BILL"))
            << c.note;
        // Columns that Master never sets still read back with a value: Card and ApprovalNum are
        // empty and CardAmount is 0. The first four columns come from the series and log-in set in
        // SetUp.
        EXPECT_EQ(
            Row(QStringLiteral("select Shift, PrincipalOR, Batch, EncoderID, Remarks, TransCode, CheckDate, Card, "
                               "ApprovalNum, CardDate, CardAmount, CashTendered, ChangeAmount from "
                               "BILLING..tbCashORMaster where RefNum = ") +
                db::SqlQuote(number)),
            QStringLiteral("2|PO-0001|1|E0099|Room and board|HB|12/10/2026|||12/13/2026|0|1100|99.5"))
            << c.note;
        // Columns a site form does not send read back empty. For example, NERB leaves ReceiptKind
        // empty but fills BankCode, while both DEMO forms store ReceiptKind 0 and leave BankCode
        // empty.
        EXPECT_EQ(Row(QStringLiteral("select ReceiptKind, BankCode, DiscountHolderTIN, DiscountHolderID, ContactInfo, "
                                     "Terms, DueDate from BILLING..tbCashORMaster where RefNum = ") +
                      db::SqlQuote(number)),
                  QLatin1String(c.tail))
            << c.note;
    }
}

TEST_F(ReceiptSaveProcedures, TheORMasterRefusesASecondRowOfOneNumber)
{
    Site().ClientCode = QStringLiteral("DEMO");
    Exec(BuildSaveORMasterCommand(Master(QStringLiteral("OR000123A"))));
    // The key compares as the server's collation does: without regard to case or trailing blanks.
    for (const char *again : {"OR000123A", "or000123a", "OR000123A "}) {
        // The duplicate carries an amount of 1. Because of this, the sum of 1500 checked
        // afterwards also proves the first row was not overwritten by a refused save.
        ORMasterValues second = Master(QLatin1String(again));
        second.Amount = 1;
        EXPECT_THROW(Exec(BuildSaveORMasterCommand(second)), db::DbError) << again;
    }
    EXPECT_EQ(Row(QStringLiteral("select count(*), sum(Amount) from BILLING..tbCashORMaster")),
              QStringLiteral("1|1500"));

    // Inside a transaction the refusal leaves the transaction's earlier rows to the caller's rollback.
    db::ConnectionPtr window = OpenConnection();
    {
        // The OR000123A master saved above was committed on the test's own connection. The
        // duplicate inside this transaction is therefore refused even though the transaction has
        // not yet written a master row.
        db::Transaction guard(window); // left without a commit: rolled back
        // The charge slip is written first so that the transaction holds a row before the refusal.
        // This is what the count after the block checks was undone.
        window->Execute(BuildSaveChargeSlipsCommand(Line(QStringLiteral("OR000123A"))));
        EXPECT_THROW(window->Execute(BuildSaveORMasterCommand(Master(QStringLiteral("OR000123A")))), db::DbError);
        // The refusal is also recorded in the connection's error list, not only thrown as a
        // DbError.
        ASSERT_FALSE(window->Errors().isEmpty());
    }
    // The count reads 0 because the guard went out of scope without a commit. The slip written
    // before the refused master row is therefore gone along with it.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbCashChargeSlips")).toInt(), 0);
}

TEST_F(ReceiptSaveProcedures, ALineRecordTakesTheBuildersValuesAndTheSharesAsGroupedText)
{
    // Two lines of one receipt that differ only in ItemID. The share updates below name CBC, so
    // the FBS line serves as the row that must stay untouched.
    Exec(BuildSaveChargeSlipsCommand(Line(QStringLiteral("OR000123A"))));
    ChargeSlipValues other = Line(QStringLiteral("OR000123A"));
    other.ItemID = QStringLiteral("FBS");
    Exec(BuildSaveChargeSlipsCommand(other));
    // HospitalShare is read back empty on a freshly saved line: the builder's command does not
    // fill it.
    EXPECT_EQ(
        Row(QStringLiteral("select RefNum, Reference, TransCode, ItemID, Amount, DiscCode, DiscPercent, DiscAmount, "
                           "NetAmount, AccountCode, PrincipalOR, UserID, Particulars, MSS, DrCr, GroupCode, "
                           "FromCharge, IDNum, SourceID, CardDiscountAmount, CardDiscountBase, CardDiscount, "
                           "HospitalShare from BILLING..tbCashChargeSlips where ItemID = 'CBC'")),
        QStringLiteral("OR000123A|CS0000302|LB|CBC|1234.5|SC|20|246.9|987.6|4101|PO-0001|E0099|"
                       "DR. D`CRUZ; CS0000302|SC-SENIOR CITIZEN DISCOUNT|C|A|Y|1001|LAB|25|250|10|"));

    struct
    {
        QString hospitalShare, doctorShare, gross;
        // The row count that Execute returns for the share update. It is 0 when the gross text
        // matches no stored Amount.
        long rows;
        const char *shares; // HospitalShare|DoctorShareTax of the CBC line afterwards
    } cases[] = {
        {QStringLiteral("1,234.50"), QStringLiteral("0"), QStringLiteral("1234.5"), 1, "1234.5|0"},
        {QStringLiteral(""), QStringLiteral("1,000"), QStringLiteral("1234.5"), 1, "0|1000"}, // empty text is 0
        {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("1234.50"), 1, "5|5"},
        {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("1234"), 0, "5|5"}, // another gross: no row
    };
    // The cases run in order against the same CBC row. The last case expects "5|5" because its
    // refused update leaves what the third case wrote.
    for (const auto &c : cases) {
        // The grouped text "1,234.50" is stored as 1234.5 and an empty share as 0. An Amount given
        // as '1234.50' still matches the stored 1234.5, while '1234' does not.
        EXPECT_EQ(Db()->Execute(ShareUpdate(c.hospitalShare, c.doctorShare, QStringLiteral("OR000123A"),
                                            QStringLiteral("CBC"), c.gross)),
                  c.rows)
            << c.hospitalShare.toStdString();
        EXPECT_EQ(Row(QStringLiteral(
                      "select HospitalShare, DoctorShareTax from BILLING..tbCashChargeSlips where ItemID = 'CBC'")),
                  QLatin1String(c.shares))
            << c.hospitalShare.toStdString();
    }
    // The FBS line's HospitalShare stays empty: every share update named CBC.
    EXPECT_EQ(Row(QStringLiteral("select HospitalShare from BILLING..tbCashChargeSlips where ItemID = 'FBS'")),
              QString());
}

TEST_F(ReceiptSaveProcedures, CancelPRPostsAnOpenTemporaryReceiptAndRefusesAnyOther)
{
    // The books rule is waived with its reason, because each call applies temporary receipts to
    // OR000123A, which this test never saves.
    WaiveBooksRule(books::Rule::TemporaryReceiptOnce,
                   "the procedure applies the temporary receipts to an OR it is not given");
    // Four temporary receipts whose Status is an empty string, null, C and P. The cases expect the
    // first two to be treated as open and the last two as refused.
    AddTemporaryReceipt(QStringLiteral("PR0000001A"), QStringLiteral(""));
    AddTemporaryReceipt(QStringLiteral("PR0000002A"), QVariant());
    AddTemporaryReceipt(QStringLiteral("PR0000003A"), QStringLiteral("C"));
    AddTemporaryReceipt(QStringLiteral("PR0000004A"), QStringLiteral("P"));
    struct
    {
        const char *number;
        bool refused;
        const char *status; // afterwards
    } cases[] = {
        {"PR0000001A", false, "P"},
        {"pr0000002a", false, "P"}, // the number compares without regard to case; a null status is open
        {"PR0000003A", true, "C"},  // cancelled
        {"PR0000004A", true, "P"},  // already posted
        {"PR0000001A", true, "P"},  // posted by the first call
        {"PR0000099A", true, ""},   // not on file
    };
    // Order matters: the fifth case is refused only because the first case already posted
    // PR0000001A.
    for (const auto &c : cases) {
        // The command sends the temporary receipt's number, the employee code and the OR it is
        // applied to, each quoted.
        const QString command = QStringLiteral("Billing..spCash_CancelPR '") + QLatin1String(c.number) +
                                QStringLiteral("', 'E0099', 'OR000123A'");
        if (c.refused) {
            // A refusal must come as a DbError whose description contains "is not open". A call
            // that returns normally is recorded as a failure instead.
            try {
                Exec(command);
                ADD_FAILURE() << c.number << " was not refused";
            } catch (const db::DbError &error) {
                EXPECT_TRUE(error.Description.contains(QStringLiteral("is not open")))
                    << error.Description.toStdString();
            }
        } else {
            EXPECT_NO_THROW(Exec(command)) << c.number;
        }
        // The status is read with the number exactly as the case gives it. The lower-case
        // "pr0000002a" still finds its row, and a number not on file gives an empty result.
        EXPECT_EQ(Row(QStringLiteral("select Status from BILLING..tbCashORMaster where RefNum = ") +
                      db::SqlQuote(QLatin1String(c.number))),
                  QLatin1String(c.status))
            << c.number;
    }
}

TEST_F(ReceiptSaveProcedures, LoyaltyRowsOfAReceipt)
{
    WaiveBooksRule(books::Rule::LoyaltyCard, "the procedure redeems points the card was never given");
    // A credit of 12.50 points on card LC-1 for OR000123A, followed by a zero credit for OR000124A
    // with no card number. Both are expected back as C rows.
    Exec(QStringLiteral("BILLING..spCash_Insert_CardTransaction 'H0001', '1001', 'E0099', 12.50, 'OR000123A', 'LC-1'"));
    Exec(QStringLiteral("BILLING..spCash_Insert_CardTransaction 'H0001', '1001', 'E0099', 0.00, 'OR000124A', ''"));
    // The save sends a redemption line's points as minus its amount (the line is worth minus the points): the
    // card goes down by them.
    for (const char *number : {"OR000123A", "OR000123A", "OR000124A"})
        Exec(QStringLiteral("BILLING..spCash_Insert_CardTransaction_Deduct 'H0001', '1001', 'E0099', '") +
             QLatin1String(number) + QStringLiteral("', 'LC-1',100.00"));
    // The start of a save clears that receipt's deductions only; its credit stays.
    Exec(QStringLiteral("BILLING..spCash_Init_CardTransaction_Deduct 'OR000123A'"));
    // OR000123A had two deductions, and both are gone after its Init. OR000124A keeps its single
    // deduction, stored as -100 from the 100.00 sent.
    EXPECT_EQ(Row(QStringLiteral("select TransType, Hospnum, IDNum, UserID, Points, RefNum, CardNumber from "
                                 "BILLING..CardTransaction order by RefNum, TransType")),
              QStringLiteral("C|H0001|1001|E0099|12.5|OR000123A|LC-1;C|H0001|1001|E0099|0|OR000124A|;"
                             "D|H0001|1001|E0099|-100|OR000124A|LC-1"));
    // A receipt whose points were given back keeps its redemptions when its number is saved again.
    Exec(QStringLiteral("INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES ('R', "
                        "'LC-1', 100, 'OR000124A')"));
    // OR000124A now also holds an R row. After its Init, the expected rows still include its D row
    // of -100 next to the R row.
    Exec(QStringLiteral("BILLING..spCash_Init_CardTransaction_Deduct 'OR000124A'"));
    EXPECT_EQ(Row(QStringLiteral("select TransType, Points from BILLING..CardTransaction where RefNum = 'OR000124A' "
                                 "order by TransType")),
              QStringLiteral("C|0;D|-100;R|100"));

    // The redemption of 300.00 is stored as -300 hospital points against the doctor's card.
    // Amount2 keeps the 0 sent.
    Exec(QStringLiteral("BILLING..spDoctors_LoyaltyRedeem 'LC-1', '5001B', 'O', 'OR000123A', 'DL', 300.00, 0.00"));
    EXPECT_EQ(Row(QStringLiteral("select DoctorID, IDNum, PatientKind, RefNum, Reference, HospitalPoints, Amount2 "
                                 "from BILLING..DoctorsLoyaltyTrans")),
              QStringLiteral("LC-1|5001B|O|OR000123A|DL|-300|0"));
}

TEST_F(ReceiptSaveProcedures, LoyaltyFiguresOfAPatientsBill)
{
    // Patient 1001 is registered as admitted and 5001B as an out-patient. Patient 1002 is admitted
    // but has no charges, which makes it the zero case below.
    Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{QStringLiteral("IDNum"), QStringLiteral("1001")}});
    Insert(QStringLiteral("PATIENT_DATA..tbOutpatient"), {{QStringLiteral("IDNum"), QStringLiteral("5001B")}});
    Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{QStringLiteral("IDNum"), QStringLiteral("1002")}});
    // Only revenue LB is marked as earning loyalty points. Its charges are the only ones the
    // Loyalty figure is taken from.
    Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{QStringLiteral("RevenueID"), QStringLiteral("LB")},
                                                           {QStringLiteral("WithLoyaltyPoints"), QStringLiteral("Y")}});
    const auto charge = [this](const char *table, const char *id, const char *revenue, double amount) {
        Insert(QLatin1String(table), {{QStringLiteral("IDNum"), QLatin1String(id)},
                                      {QStringLiteral("RevenueID"), QLatin1String(revenue)},
                                      {QStringLiteral("Amount"), amount}});
    };
    // For 1001, services come to 3000 + 250.3 = 3250.3, because the MD fee is left out. The DS
    // charge of -100 appears as a discount of 100, and the loyalty is 5 per cent of the LB 250.30,
    // which is 12.515, expected as 12.52.
    charge("BILLING..tbBillDailyBill", "1001", "RB", 3000);
    charge("BILLING..tbBillDailyBill", "1001", "LB", 250.3);
    charge("BILLING..tbBillDailyBill", "1001", "MD", 5000); // a doctor's fee is no hospital service
    charge("BILLING..tbBillDailyBill", "1001", "DS", -100); // a discount on the bill
    // The out-patient's single LB charge of 400 gives 400 in services and 20 in loyalty, which is
    // 5 per cent.
    charge("BILLING..tbBillOPDailyOut", "5001B", "LB", 400);

    struct
    {
        const char *id;
        const char *figures; // Services|Loyalty|Discount
    } cases[] = {
        {"1001", "3250.3|12.52|100"}, // 5 per cent of 250.30, to the centavo
        {"5001B", "400|20|0"},        // an out-patient's charges
        {"1002", "0|0|0"},            // admitted, nothing billed yet
        {"9999", ""},                 // neither admitted nor registered: no row
    };
    for (const auto &c : cases)
        EXPECT_EQ(Row(QStringLiteral("BILLING..sp_DELK_ComputeHospitalBill_Loyalty '") + QLatin1String(c.id) +
                      QStringLiteral("'")),
                  QLatin1String(c.figures))
            << c.id;
}

TEST_F(ReceiptSaveProcedures, TheSecondSeriesCardMasterAndDischargeNotice)
{
    // The terminal starts with ORNumber 7 and a second series of 3 with suffix J. The update below
    // must change the second series alone.
    Insert(QStringLiteral("BILLING..tbCashReceiptTerminal"), {{QStringLiteral("TerminalID"), QStringLiteral("E0099")},
                                                              {QStringLiteral("ORNumber"), 7},
                                                              {QStringLiteral("ORNumberVrm"), 3},
                                                              {QStringLiteral("suffixVrm"), QStringLiteral("J")}});
    // The second series moves to 4 with suffix K, while ORNumber stays 7.
    Exec(QStringLiteral("Billing..Cash_UpdateORNumberVrm 'E0099', '4', 'K'"));
    EXPECT_EQ(
        Row(QStringLiteral(
            "select ORNumber, ORNumberVrm, suffixVrm from BILLING..tbCashReceiptTerminal where TerminalID = 'E0099'")),
        QStringLiteral("7|4|K"));

    CardMasterValues card;
    card.ORNumber = QStringLiteral("OR000123A");
    card.Card = QStringLiteral("BDO MASTERCARD");
    // The collection date is given as a QDate and is expected back in TransDate as the text
    // 12/13/2026.
    card.CollectionDate = QDate(2026, 12, 13);
    card.CardAmount = 1234.5;
    card.EmployeeCode = QStringLiteral("E0099");
    card.IDNumber = QStringLiteral("1001");
    card.PayorName = QStringLiteral("Juan O'Brien");
    card.Particulars = QStringLiteral("DEPOSIT");
    card.EmployeeCode2 = QStringLiteral("E0099");
    Exec(BuildCardMasterCommand(card));
    // Reference reads back empty and ORNumber repeats RefNum. The payor's apostrophe is again
    // expected as a backquote.
    EXPECT_EQ(Row(QStringLiteral("select RefNum, Card, TransDate, Amount, UserID, IDNum, Reference, PaymentFrom, "
                                 "PaymentFor, EncoderID, ORNumber from BILLING..tbCashCardMaster")),
              QStringLiteral("OR000123A|BDO MASTERCARD|12/13/2026|1234.5|E0099|1001||Juan O`Brien|DEPOSIT|E0099|"
                             "OR000123A"));

    // The ward's discharge notice gets the payment: the date and amount in their plain text forms.
    Insert(QStringLiteral("STATION..tbNurseDischargeNotice"),
           {{QStringLiteral("IDNum"), QStringLiteral("1001")},
            {QStringLiteral("NoticeDate"), QStringLiteral("12/12/2026")}});
    // Execute returns the number of rows changed: the one notice of 1001. The date and amount are
    // sent as quoted text.
    EXPECT_EQ(Db()->Execute(QStringLiteral("Update Station..tbNurseDischargeNotice set PaidDate = '12/13/2026', "
                                           "AmountPaid = '1234.5' where IDNum = '1001'")),
              1);
    EXPECT_EQ(Row(QStringLiteral("select PaidDate, AmountPaid from STATION..tbNurseDischargeNotice")),
              QStringLiteral("12/13/2026|1234.5"));
}

// The demo hospital has what a user needs to save the receipts of the cashier's day: a patient to take a deposit
// for, who holds a card and whose bill earns loyalty points, and a company paying a dozen accounts.
TEST(DemoHospital, HoldsADepositPatientWithACardAndACompanyOfADozenAccounts)
{
    // This test does not use the fixture. It builds its own hospital in a temporary folder and
    // opens a connection to it.
    QTemporaryDir target;
    hospitaldb::CreateHospital(target.path(), true);
    db::ConnectionPtr db = db::Connection::Open(db::standin::StandinConnectionString(target.path()));
    // The same flattening as the fixture's Row: fields joined with "|" and rows with ";".
    const auto query = [&db](const QString &sql) {
        db::Recordset rows = db->OpenRecordset(sql);
        QStringList lines;
        for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rows.FieldCount(); ++i)
                values.append(rows.Text(i));
            lines.append(values.join(QLatin1Char('|')));
        }
        return lines.join(QLatin1Char(';'));
    };

    // In-patient 1001, admitted and not billed, holds a card; the look-up the save asks finds it.
    EXPECT_EQ(query(QStringLiteral("select DcrDate, BillingDate from PATIENT_DATA..tbPatient where IDNum = '1001'")),
              QStringLiteral("|"));
    // The card look-up finds patient H0001 only when its CardNumber is neither null nor empty. It
    // expects exactly one card back.
    EXPECT_EQ(query(QStringLiteral("Select isnull(CardNumber,'') as CardNumber from Patient_data..tbmaster A where "
                                   "HospNum = 'H0001' and isnull(CardNumber,'') <> ''")),
              QStringLiteral("6001-0001-0001"));
    // For 1001 the loyalty look-up gives 4480 in services, 12.5 points and no discount.
    EXPECT_EQ(query(QStringLiteral("BILLING..sp_DELK_ComputeHospitalBill_Loyalty '1001'")),
              QStringLiteral("4480|12.5|0"));

    // Twelve admissions of CITY GOVERNMENT EMPLOYEES, each with a bill.
    EXPECT_EQ(query(QStringLiteral("select count(*), count(distinct m.IDNum), min(b.Total) from "
                                   "BILLING..tbDelkMultipleCompany m join (select IDNum, sum(Amount) as Total from "
                                   "BILLING..tbBillDailyBill group by IDNum) b on b.IDNum = m.IDNum "
                                   "where m.AccountNum = 'C003'")),
              QStringLiteral("12|12|1850"));
    // A search by 2012 gives one company, C003, the one that holds the twelve accounts counted
    // above.
    EXPECT_EQ(query(QStringLiteral("billing..spCash_SearchMultipleCompany '2012'")),
              QStringLiteral("CITY GOVERNMENT EMPLOYEES|C003"));

    // Both cashiers have their series.
    EXPECT_EQ(query(QStringLiteral("select TerminalID, ORNumber, Suffix, ORNumberVrm, suffixVrm from "
                                   "BILLING..tbCashReceiptTerminal order by TerminalID")),
              QStringLiteral("CASHIER1|1|A|1|J;CASHIER2|1|B|1|K"));
}
