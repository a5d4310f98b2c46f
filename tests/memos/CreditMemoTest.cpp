// The credit-memo windows and their postings on receipts stored as the receipt saves store them: the number
// checks per mode and window, the refusals before a posting, the command texts of the four postings, the
// counter, the report, and a failed posting leaving nothing written.

#include "controls/ctlGrid.h"
#include "fixtures/FailEachText.h"
#include "fixtures/MainHospitalTest.h"
#include "fixtures/SqlTrace.h"
#include "hospital/clsCurrentUser.h"
#include "lookups/frmPostedOR.h"
#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "maintenance/PeerRace.h"
#include "memos/MemoWindowDriving.h"
#include "memos/frmCreditMemo.h"
#include "memos/modCreditMemo.h"
#include "memos/modCreditMemoGrid.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/reports/ConnectionProvider.h"
#include "platform/reports/RenderedReport.h"
#include "platform/reports/Report.h"
#include "platform/text/Dates.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/support/OutsideGridReads.h"
#include "printing/frmReportViewervbModal.h"
#include "printing/modReportMenus.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace creditgrid;

namespace {

// Sets up a logged-in cashier and stored receipts, advises and counters. It drives the postings
// through the posting functions and the windows, and tracks the statements sent through m_trace.
class CreditMemo : public MainHospitalTest, protected MemoWindowDriving
{
protected:
    // A failed log-in ends the set-up early; the derived set-ups check HasFatalFailure before
    // adding their own rows.
    void SetUp() override
    {
        MainHospitalTest::SetUp();
        if (!LogInCashier(QStringLiteral("S"), QDate(2026, 12, 13), QStringLiteral("12/13/2026 9:30:00 AM")))
            return;
        // The receipts are written with their items, not their money, for the memos to credit.
        WaiveBooksRule(books::Rule::ReceiptMoney, "receipts written without their money");
        WorkstationState &ws = WorkstationState::Instance();
        ws.ReceiptSeries.CurrentShift = QStringLiteral("1");
        ws.ReportFolder = QStringLiteral("C:\\Norvane\\Reports_DEMO");
        ws.SiteSettings.HospitalName = QStringLiteral("DEMO HOSPITAL");
        ws.SiteSettings.HospitalAddress = QStringLiteral("MAIN ST.");
        // The counters give the first credit memo as CM57 and the first refund voucher as RV8.
        // Taking a number moves each counter up by one.
        Insert(QStringLiteral("BILLING..tbAssessmentNum"), {{"CMNumber", 57}, {"RVNumber", 8}});
        // Revenue PH has a location, which shows as 'PHARM' in the stock-card command. XR has
        // none.
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "PH"}, {"LocationID", "PHARM"}});
        Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "XR"}, {"LocationID", ""}});
        // Shift 2 is the second entry of the shift box, so choosing index 1 in a window stores
        // ShiftCode 2.
        Insert(QStringLiteral("BILLING..tbCashShift"), {{"ShiftNum", "1"}, {"ShiftSched", "AM"}});
        Insert(QStringLiteral("BILLING..tbCashShift"), {{"ShiftNum", "2"}, {"ShiftSched", "PM"}});
        // Stored as the receipt save stores them: the particulars (the charge slip) and the line's trans code.
        Receipt(QStringLiteral("OR0000123"), QString(), QStringLiteral("CS0000923"), QStringLiteral("MS"));
        // OR0000124 has status C. The OR-number check refuses it as already posted, and the
        // individual posting refuses its line as cancelled.
        Receipt(QStringLiteral("OR0000124"), QStringLiteral("C"), QStringLiteral("CS0000924"), QStringLiteral("MS"));
        // OR0000125 is the pharmacy receipt, with trans code PH. The memo window refuses it in OR
        // mode, while the deposit window takes it.
        Receipt(QStringLiteral("OR0000125"), QString(), QStringLiteral("PH0000925"), QStringLiteral("PH"));
        // MED1 nets 900.00 and MED2 nets 400.00. An advise of 2 of each credits 2/10 × 900 = 180
        // plus 2/4 × 400 = 200.
        Line(1, QStringLiteral("OR0000125"), QStringLiteral("MED1"), 10, 1000, 100);
        Line(2, QStringLiteral("OR0000125"), QStringLiteral("MED2"), 4, 400, 0);
        // The receipt line FillLine returns 3 items of, with room for every posting a test makes of it.
        Line(5, QStringLiteral("OR0000123"), QStringLiteral("MED1"), 100, 41666.67, 8333.33);
        // PH0000001 is open, PH0000002 is already posted (status P), and XR0000003 belongs to a
        // non-pharmacy revenue.
        Advise(QStringLiteral("PH0000001"), QStringLiteral("OR0000125"), QString(), QStringLiteral("PH"));
        Advise(QStringLiteral("PH0000002"), QStringLiteral("OR0000125"), QStringLiteral("P"), QStringLiteral("PH"));
        Advise(QStringLiteral("XR0000003"), QStringLiteral("OR0000125"), QString(), QStringLiteral("XR"));
        // Only PH0000001 gets detail lines, 2 each of MED1 and MED2. XR0000003 has none, so
        // loading it leaves the grid with no lines.
        for (const char *item : {"MED1", "MED2"})
            Insert(QStringLiteral("BILLING..tbCashCreditAdviseDetail"), {{"AdviseNo", "PH0000001"},
                                                                         {"ORNumber", "OR0000125"},
                                                                         {"RevenueID", "PH"},
                                                                         {"ItemID", item},
                                                                         {"Quantity", 2}});
    }

    // PaymentFor and Particulars both take the charge-slip number, and the payer is the same on
    // every receipt.
    void Receipt(const QString &number, const QString &status, const QString &particulars, const QString &transCode)
    {
        Insert(QStringLiteral("BILLING..tbCashORMaster"), {{"RefNum", number},
                                                           {"TransDate", QStringLiteral("12/12/2026 10:00:00")},
                                                           {"Status", status},
                                                           {"PaymentFor", particulars},
                                                           {"Particulars", particulars},
                                                           {"TransCode", transCode},
                                                           {"PaymentFrom", "SANTOS, MARIA"},
                                                           {"IDNum", "1001"}});
    }
    // Every line is on revenue PH and charge slip CS-1. The net is always the amount less the
    // discount.
    void Line(int id, const QString &number, const QString &item, double quantity, double amount, double discount)
    {
        Insert(QStringLiteral("BILLING..tbCashTrans"), {{"TransID", id},
                                                        {"RefNum", number},
                                                        {"RevenueID", "PH"},
                                                        {"ItemID", item},
                                                        {"Quantity", quantity},
                                                        {"Amount", amount},
                                                        {"DiscountAmount", discount},
                                                        {"NetAmount", amount - discount},
                                                        {"IDNum", "1001"},
                                                        {"ChargeSlip", "CS-1"}});
    }
    void Advise(const QString &number, const QString &receipt, const QString &status, const QString &revenue)
    {
        Insert(QStringLiteral("BILLING..tbCashCreditAdvise"), {{"AdviseNo", number},
                                                               {"ORNumber", receipt},
                                                               {"RecordStatus", status},
                                                               {"Payee", "SANTOS, MARIA"},
                                                               {"RevenueID", revenue}});
    }

    // One returned line: 3 of 10 of item MED1 (a stocked revenue), gross 1,250.00, discount 250.00.
    static void FillLine(ui::GridModel &grid, int row, const QString &receipt = QStringLiteral("OR0000123"))
    {
        // The account value contains an apostrophe; the expected command texts show it doubled
        // inside its quotes.
        const std::pair<int, const char *> cells[] = {
            {colRevenueID, "PH"},
            {colChargeSlip, "CS-1"},
            {colItemID, "MED1"},
            {colQtyRec, "10"},
            {colQtyRet, "3"},
            {colAmount, "1,250.00"},
            {colDiscount, "250.00"},
            {colNetAmount, "1,000.00"},
            {colIDNum, "1001"},
            {colHospnum, "H0001"},
            {colDrCr, "C"},
            {colTransType, "CASH"},
            {colARCode, "4101"},
            {colDiscRev, "SC"},
            {colReportDate, "12/12/2026"},
            {colPxType, "I"},
            {colDocID, "D001"},
            {colVTax, "0"},
            {colAcctNum, "O'NEIL"},
            {colCashIDNum, "1001"},
        };
        // The OR number is set apart from the table because it varies with the receipt argument.
        grid.SetTextMatrix(row, colORNumber, receipt);
        for (const auto &[col, value] : cells)
            grid.SetTextMatrix(row, col, QString::fromLatin1(value));
    }

public:
    // Public so that MemoWindow, which is not a fixture, can fill a window's grid the same way.
    static void FillLineFor(ui::GridModel &grid, int row) { FillLine(grid, row); }

protected:
    // Fills rows 1 to lines with the same line and leaves row 0 untouched. It puts the current
    // cell on row 1's item and returns the grid so it can be passed straight into Posting.
    static ui::GridModel &NewGrid(ui::GridModel &grid, int lines)
    {
        grid.SetCols(ColumnCount);
        grid.SetRows(lines + 1);
        for (int row = 1; row <= lines; ++row)
            FillLine(grid, row);
        grid.SetCurrentCell(1, colItemID);
        return grid;
    }

    // The writes of a posting as sent, without the look-ups.
    QStringList Writes()
    {
        // Only the select test ignores case. The two procedure names are matched as written.
        QStringList writes;
        for (const QString &line : m_trace.Lines())
            if (!line.startsWith(QLatin1String("select"), Qt::CaseInsensitive) &&
                !line.contains(QLatin1String("GetStockCardRevenueID")) &&
                !line.contains(QLatin1String("spCash_ORDetailCredit")))
                writes << line;
        return writes;
    }

    // The argument is appended to the select as it stands, so it may carry a where clause.
    qlonglong Count(const QString &table)
    {
        return Scalar(QStringLiteral("select count(*) from ") + table).toLongLong();
    }

    SqlTrace m_trace;
};

const QString kMemoLineMemoAll =
    QStringLiteral("Billing..spCash_ProcessCMAdvise 'PH', 'CM57', '1001', 'H0001', '1000', 'CASHIER1', 'C', 'CASH', "
                   "'4101', '', 'SC', '12/12/2026', 'I','MED1','D001','CS-1', '', '', 0, 'O''NEIL','1001','', 3, "
                   "'12/13/2026', '1', 'OR0000123', 'CASHIER1', '2'");

// Each of the four variants posts the same one-line grid as CM57 and credits the net 1,000.00.
// They differ in the stock card's signs, the procedure's case and trailing values, and the closing
// slip or deposit command.
TEST_F(CreditMemo, EachPostingSendsItsOwnCommandsInOrder)
{
    // The counter update names the value it read, so it moves 57 to 58 only if no one else took 57
    // first.
    const QString counter = QStringLiteral("update Billing..tbAssessmentNum set CMNumber = 58 where CMNumber = 57");
    // The stock card of a returned line: the amount's sign gives the quantity's.
    auto stock = [](const char *quantity, const char *amount) -> QString {
        return QStringLiteral(
                   "BILLING..spCash_SaveToStockCard 'PH','','CASH','MED1','12/13/2026 09:30AM','PH','CM57','") +
               QString::fromLatin1(quantity) + QStringLiteral("','0','") + QString::fromLatin1(amount) +
               QStringLiteral("','CASHIER1','','','D','','PHARM','','OPD','','CS-1','O','0','2','','0','0','0.00'");
    };
    // 'CM' also for a refund voucher; gross = |net| + |discount|.
    const QString pharma = QStringLiteral("Billing..spCash_SaveTotbPharmaCardStockcard '', 'MED1', 'OR0000123', 3, '', "
                                          "1250, 250, 1000, 0, 'CM', 'CM57'");
    // Values 1 to 26; value 5 the net credited whichever button posts, 19 (VTAX) and 23 (quantity) bare, 22 always
    // empty.
    auto memoLine = [](const char *prefix, const char *value5, const char *tail) -> QString {
        return QString::fromLatin1(prefix) + QStringLiteral("spCash_ProcessCMAdvise 'PH', 'CM57', '1001', 'H0001', '") +
               QString::fromLatin1(value5) +
               QStringLiteral("', 'CASHIER1', 'C', 'CASH', '4101', '', 'SC', '12/12/2026', 'I','MED1','D001','CS-1', "
                              "'', '', 0, 'O''NEIL','1001','', 3, '12/13/2026', '1', 'OR0000123'") +
               QString::fromLatin1(tail);
    };
    const QString slip = QStringLiteral("billing..spCash_SaveOPDTrans_Slip 'SC', 'CM57', '', '0', '', 'SANTOS, MARIA', "
                                        "'250', 'CASHIER1', '12/12/2026', 'CS-1', '0','OR0000123','C', '','N', 0, 0, "
                                        "'False'");
    // The memo line names the receipt's posted item it gives back (TransID 5, the line's item).
    const QString named = QStringLiteral("update Billing..tbCashCreditMemo set LineTransID = 5 where LineID = (select "
                                         "max(LineID) from Billing..tbCashCreditMemo where CMNumber = 'CM57')");
    const QString deposit =
        QStringLiteral("billing..spCash_SavePayment_Discount 'DELA CRUZ, JUAN REYES', '', '', '1000', "
                       "'CASHIER1', 'C', '', '', '', '', '12/13/2026', '1002', 'RP', '', 'I', "
                       "'RP0000123', '', '',  0.00, '', 0.00, '', '', '1002', 'N', 'N', '', '', "
                       "'','CM57','','False'");
    struct Case
    {
        const char *name;
        MemoVariant variant;
        QStringList writes;
    };
    const Case cases[] = {
        {"memoAll",
         MemoVariant::MemoAll,
         {counter, stock("3", "1000"), pharma, memoLine("Billing..", "1000", ", 'CASHIER1', '2'"), named}},
        {"memoItem",
         MemoVariant::MemoItem,
         {counter, stock("-3", "-1250"), pharma, memoLine("billing..", "1000", ", 'CASHIER1', '2'"), named, slip}},
        {"depositAll",
         MemoVariant::DepositAll,
         {counter, stock("-3", "-1000"), pharma, memoLine("billing..", "1000", ""), named, deposit}},
        {"depositItem",
         MemoVariant::DepositItem,
         {counter, stock("-3", "-1000"), pharma, memoLine("billing..", "1000", ""), named, deposit}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the counter back before each variant, so every variant takes CM57.
        Exec(QStringLiteral("update BILLING..tbAssessmentNum set CMNumber = 57"));
        ui::GridModel grid;
        NewGrid(grid, 1);
        // Tracing starts only for the posting, and Clear drops anything traced before it.
        ASSERT_TRUE(m_trace.Start());
        m_trace.Clear();
        const PostedMemo memo = PostCreditMemoAdvise(Posting(c.variant, grid));
        SqlTrace::Stop();
        EXPECT_EQ(memo.Number, QStringLiteral("CM57"));
        EXPECT_EQ(memo.Credited, 1000);
        // The order is compared too: counter, stock card, pharmacy card, memo line, the naming
        // update, then the slip or deposit.
        EXPECT_EQ(Writes(), c.writes);
    }
}

// With both switches on, the memo window's Process All leaves out the stock card and adds the
// gross 1,250.00 as a last value. The deposit window's Process All still writes its stock card and
// adds nothing.
TEST_F(CreditMemo, SwitchesChangeTheMemoWindowsProcessAllOnly)
{
    WorkstationState &ws = WorkstationState::Instance();
    ws.SiteSettings.ActivateCMNet = 1;
    ws.SiteSettings.ActivateCMDeductionOff = 1;
    for (MemoVariant variant : {MemoVariant::MemoAll, MemoVariant::DepositAll}) {
        ui::GridModel grid;
        NewGrid(grid, 1);
        ASSERT_TRUE(m_trace.Start());
        m_trace.Clear();
        PostCreditMemoAdvise(Posting(variant, grid));
        SqlTrace::Stop();
        const QStringList writes = Writes();
        const bool memoWindow = variant == MemoVariant::MemoAll;
        // The deduction switch leaves out the memo window's stock cards; the deposit window ignores it.
        EXPECT_EQ(writes.filter(QStringLiteral("SaveToStockCard")).size(), memoWindow ? 0 : 1);
        // The gross amount as value 29 only in the memo window's Process All.
        const QString line = writes.filter(QStringLiteral("ProcessCMAdvise")).value(0);
        // The ending is matched literally, including the missing space before '1250'.
        EXPECT_EQ(line.endsWith(QLatin1String("'CASHIER1', '2','1250'")), memoWindow) << line.toStdString();
    }
}

// false takes from the credit-memo series and true from the refund-voucher series. Each call moves
// its own counter up by one: 57 to 58 and 8 to 9.
TEST_F(CreditMemo, TakesTheNumberOfItsSeries)
{
    EXPECT_EQ(TakeMemoNumber(*Db(), false), QStringLiteral("CM57"));
    EXPECT_EQ(TakeMemoNumber(*Db(), true), QStringLiteral("RV8"));
    EXPECT_EQ(Scalar(QStringLiteral("select CMNumber from BILLING..tbAssessmentNum")).toInt(), 58);
    EXPECT_EQ(Scalar(QStringLiteral("select RVNumber from BILLING..tbAssessmentNum")).toInt(), 9);
}

// The path is the report folder, a backslash and the file name. The voucher passes four values
// (number, 2, hospital name, address). The memo passes five, with 1 and an empty value before the
// hospital name and address.
TEST_F(CreditMemo, ReportFollowsTheSeriesAndTheMode)
{
    const MemoReport voucher = CreditMemoReport(true, true, QStringLiteral("RV8"));
    EXPECT_EQ(voucher.Path, QStringLiteral("C:\\Norvane\\Reports_DEMO\\RefundVoucher.rpt"));
    EXPECT_EQ(voucher.Values,
              (QVariantList{QStringLiteral("RV8"), 2, QStringLiteral("DEMO HOSPITAL"), QStringLiteral("MAIN ST.")}));
    EXPECT_EQ(voucher.Caption, QStringLiteral("Refund Voucher"));
    const MemoReport memo = CreditMemoReport(false, false, QStringLiteral("CM57"));
    EXPECT_EQ(memo.Path, QStringLiteral("C:\\Norvane\\Reports_DEMO\\CreditMemo.rpt"));
    EXPECT_EQ(memo.Values, (QVariantList{QStringLiteral("CM57"), 1, QString(), QStringLiteral("DEMO HOSPITAL"),
                                         QStringLiteral("MAIN ST.")}));
    EXPECT_EQ(memo.Caption, QStringLiteral("Credit Memo"));
}

// Only the upper-case pair is replaced, each time it occurs: in the second example both capital
// ORs become RP and the lower-case ending stays.
TEST_F(CreditMemo, DepositReferenceReplacesEveryCapitalOR)
{
    EXPECT_EQ(DepositReference(QStringLiteral("OR0000123")), QStringLiteral("RP0000123"));
    EXPECT_EQ(DepositReference(QStringLiteral("ORDOR-or")), QStringLiteral("RPDRP-or"));
}

// Posting the whole advise credits both its lines, marks the advise P and writes two CM rows into
// the daily out against the receipt. That leaves 10 − 2 = 8 of MED1 and 4 − 2 = 2 of MED2 to
// return.
TEST_F(CreditMemo, AnAdvisePostedLowersTheBalanceMarksTheAdviseAndKeepsTheReceipt)
{
    ui::GridModel grid;
    grid.SetCols(ColumnCount);
    // LoadAdviseLines returns the number of lines it loaded, one per detail line of the advise.
    ASSERT_EQ(LoadAdviseLines(*Db(), QStringLiteral("PH0000001"), grid, AdviseLoad::All), 2);
    grid.SetCurrentCell(1, colItemID);
    CreditMemoPosting posting = Posting(MemoVariant::MemoAll, grid);
    const PostedMemo memo = PostCreditMemoAdvise(posting);
    EXPECT_EQ(memo.Credited, 180 + 200); // 2 of 10 at 900.00 net, 2 of 4 at 400.00
    EXPECT_EQ(Scalar(QStringLiteral("select RecordStatus from BILLING..tbCashCreditAdvise where AdviseNo = "
                                    "'PH0000001'"))
                  .toString(),
              QStringLiteral("P"));
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo where CMNumber = 'CM57'")), 2);
    // The "CM" row that the receipt cancellation looks for.
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbBillOPDailyOut where RevenueID = 'CM' and RefNum = 'CM57' and "
                                   "ORNumber = 'OR0000125'")),
              2);
    // What is left to return of each line.
    db::Recordset rows = Query(QStringLiteral("Billing..spCash_ORDetailCredit 'OR0000125', ''"));
    ASSERT_FALSE(rows.EOF_());
    EXPECT_EQ(rows.Text(QStringLiteral("Status")), QStringLiteral("8"));
    rows.MoveNext();
    EXPECT_EQ(rows.Text(QStringLiteral("Status")), QStringLiteral("2"));
    rows.Close();
}

// Each statement of a deposit posting fails in turn (its table is gone): nothing of the posting stays.
const char *const kPostingTables[] = {"INVENTORY..tbInvStockCard", "BILLING..tbPharmaCardStockcard",
                                      "BILLING..tbCashCreditMemo", "BILLING..tbBillOPDailyOut",
                                      "BILLING..tbCashPaymentDiscount"};

// Runs once for each table in kPostingTables. The fixture's tables are set up again for each run.
class FailedStatement : public CreditMemo, public ::testing::WithParamInterface<const char *>
{};

// With one table dropped, the deposit posting of two lines must throw DbError, and every other
// posting table must stay empty.
TEST_P(FailedStatement, LeavesNoMemoLineAndNoDepositLine)
{
    const QString failing = QString::fromLatin1(GetParam());
    Exec(QStringLiteral("drop table ") + failing);
    ui::GridModel grid;
    NewGrid(grid, 2);
    EXPECT_THROW(PostCreditMemoAdvise(Posting(MemoVariant::DepositAll, grid)), db::DbError);
    for (const char *kept : kPostingTables) {
        if (QString::fromLatin1(kept) != failing) {
            EXPECT_EQ(Count(QString::fromLatin1(kept)), 0) << kept;
        }
    }
    // A number taken stays used; the memo lines' table and the payment lines (what item refunds took back) are read
    // for what is left to return before the number is taken, so without either none is.
    const bool readBeforeTheNumber = failing == QLatin1String("BILLING..tbCashCreditMemo") ||
                                     failing == QLatin1String("BILLING..tbCashPaymentDiscount");
    // When the dropped table is one that is read before the number is taken, the counter stays at
    // 57. Otherwise the failure comes after the number was taken, and the counter reads 58.
    EXPECT_EQ(Scalar(QStringLiteral("select CMNumber from BILLING..tbAssessmentNum")).toInt(),
              readBeforeTheNumber ? 57 : 58);
}

INSTANTIATE_TEST_SUITE_P(Tables, FailedStatement, ::testing::ValuesIn(kPostingTables));

// rows counts the grid's rows afterwards, header included, so 3 means two loaded lines and 1 means
// none.
struct NumberCase
{
    const char *name;
    bool deposit;
    bool orMode;
    const char *number;
    const char *message; // "" accepted
    int rows;            // the grid's rows afterwards
};

// The two windows differ: a pharmacy receipt is refused in the memo window but taken in the
// deposit window. A pharmacy advise loads every line in the memo window but only its first in the
// deposit window. The non-pharmacy advise is refused in the deposit window, while the memo window
// accepts it and loads nothing.
const NumberCase kNumbers[] = {
    {"notOnFile", false, true, "OR0000999", "Receipt OR0000999 is not on file.", 2},
    {"cancelled", false, true, "OR0000124", "OR0000124 is already Posted.", 2},
    {"pharmacyReceipt", false, true, "OR0000125", "Please use credit advise number from pharmacy department.", 2},
    {"pharmacyReceiptInDeposit", true, true, "OR0000125", "", 2},
    {"adviseLoadsEveryLine", false, false, "PH0000001", "", 3},
    {"adviseFirstLineOnly", true, false, "PH0000001", "", 2},
    {"advisePosted", false, false, "PH0000002", "PH0000002 is already Posted.", 2},
    {"adviseNotPharmacy", true, false, "XR0000003", "This entry is for Pharmacy Credit Memos only.", 2},
    {"adviseNotPharmacyInMemo", false, false, "XR0000003", "", 1},
};

class NumberCheck : public CreditMemo, public ::testing::WithParamInterface<NumberCase>
{};

// The window type follows the deposit flag, and the radio button picks OR or advise mode before
// the number is checked. The check sets cancel when it refuses.
TEST_P(NumberCheck, FollowsTheModeAndTheWindow)
{
    const NumberCase &c = GetParam();
    std::unique_ptr<frmCreditMemo> window(c.deposit ? new frmCreditMemoDeposit : new frmCreditMemo);
    window->findChild<QRadioButton *>(c.orMode ? QStringLiteral("optOR") : QStringLiteral("optCreditAdvise"))->click();
    window->findChild<QLineEdit *>(QStringLiteral("txtORNumber"))->setText(QString::fromLatin1(c.number));
    ui::MessageScript script;
    // An empty message means no prompt is expected, so any prompt shown would fail the script.
    if (*c.message)
        script.Expect(QString::fromLatin1(c.message));
    bool cancel = false;
    window->txtORNumber_Validate(cancel);
    EXPECT_EQ(cancel, *c.message != 0);
    ctlGrid &grid = *window->findChild<ctlGrid *>();
    EXPECT_EQ(grid.Rows(), c.rows);
    if (!*c.message) {
        EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtReceivedFrom"))->text(),
                  QStringLiteral("SANTOS, MARIA"));
    }
    // The advise's first line is MED1: 2 returned of 10 received. That is 200.00 of the gross
    // 1,000.00, and a balance of 10, since nothing was returned before.
    if (c.rows > 1 && !*c.message && !c.orMode) {
        EXPECT_EQ(grid.GetText(1, colItemID), QStringLiteral("MED1"));
        EXPECT_EQ(grid.GetText(1, colQtyRec), QStringLiteral("10"));
        EXPECT_EQ(grid.GetText(1, colQtyRet), QStringLiteral("2"));
        EXPECT_EQ(grid.GetText(1, colAmount), QStringLiteral("200.00"));
        EXPECT_EQ(grid.GetText(1, colAmountOrig), QStringLiteral("1,000.00"));
        EXPECT_EQ(grid.GetText(1, colStatus), QStringLiteral("10"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberCheck, ::testing::ValuesIn(kNumbers),
                         [](const auto &info) { return std::string(info.param.name); });

// The memo window with its cashier, shift and one line of the open receipt, ready to post.
struct MemoWindow
{
    // Declared before grid so the window exists when the constructor's initializer looks up its
    // ctlGrid.
    frmCreditMemo window;
    ctlGrid &grid;
    // The number box is filled without running its check, so the postings start from the line put
    // in row 1.
    MemoWindow()
        : grid(*window.findChild<ctlGrid *>())
    {
        window.findChild<QLineEdit *>(QStringLiteral("txtCollectorID"))->setText(QStringLiteral("CASHIER1"));
        window.findChild<QLineEdit *>(QStringLiteral("txtCollectorName"))->setText(QStringLiteral("REYES, CARLA"));
        window.findChild<QComboBox *>(QStringLiteral("cmbShift"))->setCurrentIndex(1);
        window.findChild<QLineEdit *>(QStringLiteral("txtORNumber"))->setText(QStringLiteral("OR0000123"));
        grid.SetRows(2);
        CreditMemo::FillLineFor(*grid.Model(), 1);
        grid.SetRow(1);
    }
};

// Each case breaks one condition and must be refused before a number is taken: the credit-memo
// counter stays at 57 and no memo line is written. A true all flag clicks Process All, cmdCancel
// index 0; false clicks Process Individually.
TEST_F(CreditMemo, RefusesBeforeTakingANumber)
{
    struct Case
    {
        const char *name;
        std::function<void(MemoWindow &)> arrange;
        bool all;
        const char *message;
    };
    const Case cases[] = {
        // The individual posting checks the receipt of its line too.
        {"cancelledLine", [](MemoWindow &m) { m.grid.SetText(1, colORNumber, QStringLiteral("OR0000124")); }, false,
         "Sorry you are not allowed to Credit Memo. ORNumber has been Cancelled."},
        {"noShiftWithoutName",
         [](MemoWindow &m) {
             m.window.findChild<QLineEdit *>(QStringLiteral("txtCollectorName"))->clear();
             m.window.findChild<QComboBox *>(QStringLiteral("cmbShift"))->setCurrentIndex(-1);
         },
         true, "Please indicate the cashier's shift."},
        {"unknownCashier",
         [](MemoWindow &m) { m.window.findChild<QLineEdit *>(QStringLiteral("txtCollectorID"))->setText("NOBODY"); },
         true, "The entered EmployeeID doesn't exists."},
        {"noItems", [](MemoWindow &m) { m.grid.SetText(1, colORNumber, QString()); }, true,
         "There are no items to process."},
        {"zeroQuantityLeft", [](MemoWindow &m) { m.grid.SetText(1, colQtyRet, QStringLiteral("0")); }, true,
         "INVALID ENTRY. ZERO QUANTITY IS NOT ALLOWED."},
        {"nothingLeftToReturn", [](MemoWindow &m) { m.grid.SetText(1, colStatus, QStringLiteral("0")); }, false,
         "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED."},
    };
    // A new window is built for each case, so no case sees another's changes.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemoWindow memo;
        c.arrange(memo);
        memo.grid.SetCol(colAmount);
        ui::MessageScript script;
        script.Expect(QString::fromLatin1(c.message));
        if (c.all)
            memo.window.cmdCancel_Click(0);
        else
            memo.window.cmdProcessInv_Click();
        EXPECT_EQ(Scalar(QStringLiteral("select CMNumber from BILLING..tbAssessmentNum")).toInt(), 57);
        EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo")), 0);
    }
}

// The window opens under the fixture's cashier. The click must then check the user logged in at
// that moment, who lacks the right, and write nothing.
TEST_F(CreditMemo, RightsAreTheUsersAtTheClick)
{
    MemoWindow memo;
    // A stand-by log-in of a user without the "S" right after the window opened.
    LogIn(QStringLiteral("CASHIER2"));
    ui::MessageScript script;
    script.Expect(QStringLiteral("Sorry you are not authorized to process Credit Memo Advise!"));
    memo.window.cmdCancel_Click(0);
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo")), 0);
}

// The windows driven as the cashier drives them.
class CreditMemoWindow : public CreditMemo
{
protected:
    // Points the report folder at the real templates and adds the patient 1002 for the deposit
    // target. OR0000123 now lists SYR, GAUZE and MED1 in that order, so pick 1 is SYR and pick 2
    // is GAUZE.
    void SetUp() override
    {
        CreditMemo::SetUp();
        if (HasFatalFailure())
            return;
        WorkstationState::Instance().ReportFolder = QStringLiteral(NORVANE_REPORTS_FOLDER "/Reports_DEMO");
        InstallHospitalLookups();
        Insert(QStringLiteral("PATIENT_DATA..tbMaster"),
               {{"HospNum", "H0002"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}, {"MiddleName", "REYES"}});
        Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{"IDNum", "1002"}, {"HospNum", "H0002"}});
        // Two returnable lines of the open receipt.
        Line(3, QStringLiteral("OR0000123"), QStringLiteral("SYR"), 10, 500, 0);
        Line(4, QStringLiteral("OR0000123"), QStringLiteral("GAUZE"), 2, 100, 0);
    }

    // OR0000123 accepted and its second line (GAUZE) picked into the first of two rows.
    static ctlGrid &FirstLinePicked(frmCreditMemo &window)
    {
        Number(window, "optOR", "OR0000123");
        ctlGrid &grid = Grid(window);
        grid.SetRows(3);
        grid.SetRow(1);
        Pick(window, 2);
        return grid;
    }
};

// GAUZE: 2 received, all 2 returned, for a net 100.00 in the Orig column.
TEST_F(CreditMemoWindow, ItemBrowsePicksTheReceiptsLinesOncePerItem)
{
    frmCreditMemo window;
    ctlGrid &grid = FirstLinePicked(window);
    EXPECT_EQ(grid.GetText(1, colItemID), QStringLiteral("GAUZE"));
    EXPECT_EQ(grid.GetText(1, colORNumber), QStringLiteral("OR0000123"));
    EXPECT_EQ(grid.GetText(1, colQtyRet), QStringLiteral("2"));
    EXPECT_EQ(grid.GetText(1, colNetAmountOrig), QStringLiteral("100.00"));

    // The same item into another row is refused; a closed picker changes nothing and says nothing.
    grid.SetRow(2);
    {
        ui::MessageScript script;
        script.Expect(QStringLiteral("The same medicine was already requested"));
        // The same picker line for another row is refused with the message scripted here.
        Pick(window, 2);
    }
    EXPECT_EQ(grid.GetText(2, colItemID), QString());
    // Pick index 0 closes the picker without a line, and no message is expected.
    Pick(window, 0);
    EXPECT_EQ(grid.GetText(2, colItemID), QString());

    // An ITEMID emptied opens the picker for the same row.
    {
        // The picker is answered by choosing its first line, SYR, and pressing Select.
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmPostedOR"), [](QDialog &picker) {
            Child<ui::Grid>(picker, "flexORDetails")->SetRow(1);
            Child<QPushButton>(picker, "cmdSelect")->click();
        });
        grid.SetCol(colItemID);
        window.grdCreditMemo_AfterValidate();
    }
    EXPECT_EQ(grid.GetText(2, colItemID), QStringLiteral("SYR"));
    EXPECT_EQ(grid.GetText(2, colQtyRec), QStringLiteral("10"));
}

// The picker's lines failed at each text: the failure is shown, no picker opens and no line of an earlier pick is
// taken into the grid again.
TEST_F(CreditMemoWindow, AFailedPickerIsShownAndTakesNoLine)
{
    // Each run picks SYR into row 2 while one more text read of the picker fails. The run records
    // what row 2 received and clears the cell for the next run.
    frmCreditMemo window;
    ctlGrid &grid = FirstLinePicked(window);
    grid.SetRow(2);
    QStringList taken;
    const auto runs = FailEachTextInTurn([&] {
        Pick(window, 1);
        taken << grid.GetText(2, colItemID);
        grid.SetText(2, colItemID, QString());
    });
    ExpectEachFailureShown(runs);
    // Every run but the last had a failure and must have taken nothing. The last run has no
    // failure and takes SYR.
    for (int i = 0; i + 1 < taken.size(); ++i)
        EXPECT_EQ(taken[i], QString()) << "text " << i + 1;
    EXPECT_EQ(taken.last(), QStringLiteral("SYR"));
}

// Each window opened as the main window opens it takes the keyboard in its first box: the memo window in Cashier,
// the deposit window in OR Number, where a number typed at once lands (upper-cased) and is checked on Enter.
TEST_F(CreditMemoWindow, OpensWithTheKeyboardInItsFirstBox)
{
    // SetCancelMode and PrepareForOpening are called before showing, as for a window opened from
    // the main window. The checks run inside the modal, and reject closes it.
    for (bool deposit : {false, true}) {
        SCOPED_TRACE(deposit ? "deposit" : "memo");
        std::unique_ptr<frmCreditMemo> window(deposit ? new frmCreditMemoDeposit : new frmCreditMemo);
        window->SetCancelMode(true);
        window->PrepareForOpening(deposit ? QStringLiteral("Credit Memo (Apply as Deposit)")
                                          : QStringLiteral("Credit Memo"));
        ui::ModalScript modals;
        modals.On(window->objectName(), [deposit](QDialog &shown) {
            // Processing events first lets the focus reach the first box before it is read.
            QCoreApplication::processEvents();
            QWidget *keyboard = QApplication::focusWidget();
            ASSERT_NE(keyboard, nullptr);
            EXPECT_EQ(keyboard->objectName(),
                      deposit ? QStringLiteral("txtORNumber") : QStringLiteral("txtCollectorID"));
            if (deposit) {
                // Typed in lower case, the number must show upper-cased. Enter must run the check,
                // fill the payer and move the keyboard to Received From.
                QTest::keyClicks(keyboard, QStringLiteral("or0000123"));
                QTest::keyClick(keyboard, Qt::Key_Return);
                EXPECT_EQ(Child<QLineEdit>(shown, "txtORNumber")->text(), QStringLiteral("OR0000123"));
                EXPECT_EQ(Child<QLineEdit>(shown, "txtReceivedFrom")->text(), QStringLiteral("SANTOS, MARIA"));
                EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(shown, "txtReceivedFrom"));
            }
            shown.reject();
        });
        ui::ShowModal(window.get());
    }
}

// A receipt whose line has no posted item (a manual slip's) lists nothing in the picker: its blank grid is read only
// where it has cells, Select is refused in the picker's words and Close takes nothing.
TEST_F(CreditMemoWindow, APickerOfAReceiptWithoutItemsReadsOnlyItsBlankGrid)
{
    // OR0000126 is written without lines, so the picker has no posted items to list.
    Receipt(QStringLiteral("OR0000126"), QString(), QStringLiteral("CS9001"), QStringLiteral("XR"));
    frmCreditMemoDeposit window;
    Number(window, "optOR", "OR0000126");
    // OutsideGridReads records any read outside the picker grid's cells; none may happen.
    OutsideGridReads outside;
    {
        ui::MessageScript messages;
        messages
            .Expect(QStringLiteral(
                "Can't Process credit advise for the selected item. Total OR Amount is already equal to 0."))
            .Answer(ui::vbOK);
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmPostedOR"), [](QDialog &picker) {
            // The trailing space is part of the expected label text.
            EXPECT_EQ(picker.findChild<QLabel *>(QStringLiteral("lblTotal"))->text(), QStringLiteral("0.00 "));
            // Select with nothing listed gives the scripted refusal, answered OK. Cancel then
            // closes the picker without taking anything.
            Child<QPushButton>(picker, "cmdSelect")->click();
            Child<QPushButton>(picker, "cmdCancel")->click();
        });
        Grid(window).SetCol(colItemID);
        window.grdCreditMemo_Browse();
    }
    EXPECT_EQ(Grid(window).GetText(1, colItemID), QString());
    EXPECT_EQ(outside.Messages(), QStringList());
}

TEST_F(CreditMemoWindow, TargetPatientCarriesTheMiddleNameAndSwitchesBothButtons)
{
    frmCreditMemoDeposit window;
    QLineEdit *id = Child<QLineEdit>(window, "txtIDNum");
    // The Process All button's object name carries its index in parentheses.
    QPushButton *all = Child<QPushButton>(window, "cmdCancel(0)");
    QPushButton *one = Child<QPushButton>(window, "cmdProcessInv");
    // Process All stays off until a target patient is accepted.
    EXPECT_FALSE(all->isEnabled());
    id->setText(QStringLiteral("1002"));
    bool cancel = true;
    window.txtIDNum_Validate(cancel);
    EXPECT_FALSE(cancel);
    // The name is built as last name, first name and middle name.
    EXPECT_EQ(Child<QLineEdit>(window, "txtPatientName")->text(), QStringLiteral("DELA CRUZ, JUAN REYES"));
    EXPECT_TRUE(all->isEnabled() && one->isEnabled());

    // Nobody chosen from the list: the focus stays and both buttons go off.
    id->setText(QStringLiteral("NOBODY"));
    ui::ModalScript modals;
    // The unknown ID opens the pick list, which is rejected, so no patient is chosen.
    modals.On(QStringLiteral("frmPickList"), [](QDialog &list) { list.reject(); });
    window.txtIDNum_Validate(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(all->isEnabled() || one->isEnabled());
}

// In the memo window, Close checks the number first: an unknown receipt is refused, the window
// stays open and the keyboard goes back to the number box. The deposit window closes without
// checking.
TEST_F(CreditMemoWindow, CloseChecksTheNumberFirstOnlyInTheMemoWindow)
{
    for (bool deposit : {false, true}) {
        SCOPED_TRACE(deposit ? "deposit" : "memo");
        std::unique_ptr<frmCreditMemo> window(deposit ? new frmCreditMemoDeposit : new frmCreditMemo);
        window->PrepareForOpening(QStringLiteral("Credit Memo"));
        Child<QRadioButton>(*window, "optOR")->click();
        window->show();
        // The window is made active so that setFocus and the focus check act on it.
        QApplication::setActiveWindow(window.get());
        QLineEdit *number = Child<QLineEdit>(*window, "txtORNumber");
        number->setFocus();
        number->setText(QStringLiteral("OR0000999"));
        ui::MessageScript script;
        if (!deposit)
            script.Expect(QStringLiteral("Receipt OR0000999 is not on file."));
        QTest::mouseClick(Child<QPushButton>(*window, "cmdClose"), Qt::LeftButton);
        EXPECT_EQ(window->isVisible(), !deposit);
        if (!deposit) {
            EXPECT_EQ(QApplication::focusWidget(), number);
        }
    }
}

TEST_F(CreditMemoWindow, ProcessAllPostsARefundVoucherForThePickedLines)
{
    frmCreditMemo window;
    Child<QLineEdit>(window, "txtCollectorID")->setText(QStringLiteral("CASHIER1"));
    Child<QLineEdit>(window, "txtCollectorName")->setText(QStringLiteral("REYES, CARLA"));
    Child<QComboBox>(window, "cmbShift")->setCurrentIndex(1);
    Number(window, "optOR", "OR0000123");
    Pick(window, 1);
    ctlGrid &grid = Grid(window);
    grid.SetCol(colQtyRet);
    grid.SetText(1, colQtyRet, QStringLiteral("4"));
    window.grdCreditMemo_AfterValidate();
    EXPECT_EQ(ProcessAll(window), QStringLiteral("RefundVoucher.rpt"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    db::Recordset line = Query(QStringLiteral("select CMNumber, ItemID, Quantity, Amount, ShiftCode, Collector from "
                                              "BILLING..tbCashCreditMemo"));
    ASSERT_FALSE(line.EOF_());
    EXPECT_EQ(line.Text(QStringLiteral("CMNumber")), QStringLiteral("RV8"));
    EXPECT_EQ(line.Text(QStringLiteral("ItemID")), QStringLiteral("SYR"));
    EXPECT_EQ(line.Value(QStringLiteral("Quantity")).toDouble(), 4);
    EXPECT_EQ(line.Value(QStringLiteral("Amount")).toDouble(), 200); // 4 of 10 at 500.00
    // The shift box's second entry is shift 2.
    EXPECT_EQ(line.Text(QStringLiteral("ShiftCode")), QStringLiteral("2"));
    EXPECT_EQ(line.Text(QStringLiteral("Collector")), QStringLiteral("CASHIER1"));
    line.MoveNext();
    EXPECT_TRUE(line.EOF_());
    line.Close();
    EXPECT_EQ(Scalar(QStringLiteral("select RVNumber from BILLING..tbAssessmentNum")).toInt(), 9);
}

// The deposit window loads only the advise's first line. That is 2 of MED1 at 900.00 net, 180.00,
// deposited to patient 1002.
TEST_F(CreditMemoWindow, ProcessAllOfAnAdviseCreditsTheTargetPatient)
{
    frmCreditMemoDeposit window;
    Number(window, "optCreditAdvise", "PH0000001");
    Child<QLineEdit>(window, "txtIDNum")->setText(QStringLiteral("1002"));
    bool cancel = false;
    window.txtIDNum_Validate(cancel);
    EXPECT_EQ(ProcessAll(window), QStringLiteral("CreditMemo.rpt"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo where CMNumber = 'CM57' and ItemID = 'MED1'")), 1);
    // The first advised line only: 2 of 10 at 900.00 net.
    db::Recordset deposit = Query(QStringLiteral("select * from BILLING..tbCashPaymentDiscount"));
    ASSERT_FALSE(deposit.EOF_());
    EXPECT_EQ(deposit.Value(QStringLiteral("Amount")).toDouble(), 180);
    EXPECT_EQ(deposit.Text(QStringLiteral("IDNum")), QStringLiteral("1002"));
    // The deposit's reference is the advise's receipt OR0000125 with its OR replaced by RP.
    EXPECT_EQ(deposit.Text(QStringLiteral("RefNum")), QStringLiteral("RP0000125"));
    deposit.Close();
}

// Two cashiers' windows on one receipt line of 10 paid 500.00: the second, picked before the first memo was
// posted, asks for more than is left and is refused with the grid's message, taking no number; a window opened
// after starts at what is left.
TEST_F(CreditMemoWindow, TwoWindowsOnOneLineNeverCreditMoreThanWasPaid)
{
    // Both windows pick SYR (10 received) before either posts, so the second still shows the full
    // quantity.
    frmCreditMemo first;
    frmCreditMemo second;
    for (frmCreditMemo *window : {&first, &second}) {
        ReadyToProcess(*window);
        Number(*window, "optOR", "OR0000123");
        Pick(*window, 1);
    }
    ctlGrid &grid = Grid(first);
    grid.SetCol(colQtyRet);
    grid.SetText(1, colQtyRet, QStringLiteral("6"));
    first.grdCreditMemo_AfterValidate();
    ProcessAll(first);
    // The sum of both counters catches a number taken from either series.
    const int numbers = Scalar(QStringLiteral("select CMNumber + RVNumber from BILLING..tbAssessmentNum")).toInt();

    ui::MessageScript script;
    // The confirmation comes first and is answered Yes. The quantity refusal follows, computed
    // from the 6 the first window posted.
    script.Expect(QStringLiteral("Are you sure you want to process the Credit Memo Advise?")).Answer(ui::vbYes);
    script.Expect(QStringLiteral("INVALID ENTRY. THERE ARE 6 PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED "
                                 "SHOULD BE LESSER THAN EQUAL TO 4."));
    second.cmdCancel_Click(0);
    EXPECT_NE(second.result(), QDialog::Accepted);
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo")), 1);
    // Only the first window's 6 of 10 at 500.00 is credited: 300.00.
    EXPECT_EQ(Scalar(QStringLiteral("select sum(Amount) from BILLING..tbCashCreditMemo")).toDouble(), 300);
    EXPECT_EQ(Scalar(QStringLiteral("select CMNumber + RVNumber from BILLING..tbAssessmentNum")).toInt(), numbers);

    // A window opened after the posting starts the line at the 4 left: 4 of 10 at 500.00 is
    // 200.00.
    frmCreditMemo third;
    Number(third, "optOR", "OR0000123");
    Pick(third, 1);
    EXPECT_EQ(Grid(third).GetText(1, colQtyRet), QStringLiteral("4"));
    EXPECT_EQ(Grid(third).GetText(1, colAmount), QStringLiteral("200.00"));
}

// Item refunds of lines without an assessment key, which the hospital never marks refunded: 4 of the 10 SYR, and
// 4 of the item BAND, paid on two lines of 3 and 5. What the refunds took back of an item is taken off its lines in
// the order the receipt lists them, never more than they took: the first BAND line has nothing left, the second 4.
class ItemRefundedWithoutKey : public CreditMemoWindow
{
protected:
    // Adds two BAND lines, 3 on CS-2 and 5 on CS-3 at 10.00 each. The payment lines under the AS
    // number take back 4 SYR and 4 BAND.
    void SetUp() override
    {
        CreditMemoWindow::SetUp();
        if (HasFatalFailure())
            return;
        // Each tuple gives the line's TransID, charge slip and quantity. Amount and net are
        // quantity × 10.
        for (const auto &[id, slip, quantity] : {std::tuple{6, "CS-2", 3}, std::tuple{7, "CS-3", 5}})
            Insert(QStringLiteral("BILLING..tbCashTrans"), {{"TransID", id},
                                                            {"RefNum", "OR0000123"},
                                                            {"RevenueID", "PH"},
                                                            {"ItemID", "BAND"},
                                                            {"Quantity", quantity},
                                                            {"Amount", quantity * 10},
                                                            {"DiscountAmount", 0},
                                                            {"NetAmount", quantity * 10},
                                                            {"IDNum", "1001"},
                                                            {"ChargeSlip", slip}});
        // The refunds' payment lines under the receipt's AS number.
        Exec(QStringLiteral("insert into BILLING..tbCashPaymentDiscount (PaymentID, RefNum, TransCode, ItemID, "
                            "Quantity, Amount) values (1, 'AS0000123', 'PH', 'SYR', -4, -200), "
                            "(2, 'AS0000123', 'PH', 'BAND', -4, -40)"));
    }
};

// SYR has 10 − 4 = 6 left, prorated to 300.00. The first BAND line gives all 3 of its items to the
// refund and has 0 left, yet keeps its full 3 and 30.00 in the cells. The second BAND line gives
// the remaining 1 and keeps 4, at 40.00.
TEST_F(ItemRefundedWithoutKey, APickStartsAtWhatTheRefundsLeftOfTheLine)
{
    frmCreditMemo window;
    Number(window, "optOR", "OR0000123");
    ctlGrid &grid = Grid(window);
    // The picker lists SYR, GAUZE, MED1 and the two BAND lines, in that order.
    const struct
    {
        int line;
        const char *status;
        const char *returned;
        const char *amount;
    } cases[] = {
        {1, "6", "6", "300.00"},
        {4, "0", "3", "30.00"}, // nothing left: the whole line stands, for the quantity check to refuse
        {5, "4", "4", "40.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        grid.SetRow(1);
        // The item cell is cleared so each pick starts from a blank row 1.
        grid.SetText(1, colItemID, QString());
        Pick(window, c.line);
        EXPECT_EQ(grid.GetText(1, colStatus), QLatin1String(c.status));
        EXPECT_EQ(grid.GetText(1, colQtyRet), QLatin1String(c.returned));
        EXPECT_EQ(grid.GetText(1, colAmount), QLatin1String(c.amount));
    }
}

// CS-2 has nothing left, so 1 is refused. CS-3 has 4 left, so 5 is refused with 1 previously
// returned and 4 is credited. Only those 4 items end up in the memo lines.
TEST_F(ItemRefundedWithoutKey, APostingCreditsOnlyWhatTheRefundsLeftOfEachLine)
{
    WaiveBooksRule(books::Rule::ReceiptMoney, "the receipt is written with its items, not its money");
    const struct
    {
        const char *slip;
        const char *returned;
        const char *message;
    } cases[] = {
        {"CS-2", "1", "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED."},
        {"CS-3", "5",
         "INVALID ENTRY. THERE ARE 1 PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED SHOULD BE LESSER THAN "
         "EQUAL TO 4."},
        {"CS-3", "4", "(credited)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slip + std::string(" ") + c.returned);
        ui::GridModel grid;
        grid.SetCols(ColumnCount);
        grid.SetRows(2);
        // The procedure lists the receipt's BAND lines, and the row is filled from the one whose
        // charge slip matches the case.
        db::Recordset lines = Db()->OpenRecordset(QStringLiteral("Billing..spCash_ORDetailCredit 'OR0000123', 'BAND'"));
        for (; !lines.EOF_(); lines.MoveNext())
            if (lines.Text(QStringLiteral("ChargeSlip")) == QLatin1String(c.slip))
                FillRowFromAdvise(grid, 1, lines);
        lines.Close();
        grid.SetTextMatrix(1, colQtyRet, QLatin1String(c.returned));
        // Prorates the row to the entered quantity before posting, as the grid does after an
        // entry.
        ProrateRow(grid, 1);
        grid.SetCurrentCell(1, colItemID);
        // The text stays as set when no PostingRefused is thrown.
        QString message = QStringLiteral("(credited)");
        try {
            PostCreditMemoAdvise(Posting(MemoVariant::MemoAll, grid));
        } catch (const PostingRefused &refused) {
            message = refused.Message;
        }
        EXPECT_EQ(message, QLatin1String(c.message));
    }
    EXPECT_EQ(Scalar(QStringLiteral("select sum(Quantity) from BILLING..tbCashCreditMemo")).toDouble(), 4);
}

// Both windows load the same open advise. The first posts it, and the second is refused after its
// confirmation, so the advise's two lines are written once.
TEST_F(CreditMemoWindow, AnAdviseProcessedInTwoWindowsIsCreditedOnce)
{
    frmCreditMemo first;
    frmCreditMemo second;
    for (frmCreditMemo *window : {&first, &second}) {
        ReadyToProcess(*window);
        Number(*window, "optCreditAdvise", "PH0000001");
    }
    ProcessAll(first);
    ui::MessageScript script;
    script.Expect(QStringLiteral("Are you sure you want to process the Credit Memo Advise?")).Answer(ui::vbYes);
    script.Expect(QStringLiteral("PH0000001 is already Posted."));
    second.cmdCancel_Click(0);
    // The second prompt shown, the refusal, carries the exclamation icon.
    EXPECT_EQ(script.Prompts().value(1).icon, ui::vbExclamation);
    EXPECT_NE(second.result(), QDialog::Accepted);
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo")), 2); // the advise's two lines, once
}

// This posting and a second process running MEMO_PEER each try to credit all 10 SYR. Exactly one
// must go through, the other must be refused as all returned, and the memo lines must total 10.
TEST_F(CreditMemoWindow, TwoWorkstationsCreditOneLineOnce)
{
    ui::GridModel grid;
    ReturnedLine(*Db(), grid, QStringLiteral("OR0000123"), QStringLiteral("SYR"), QStringLiteral("10"));
    const CreditMemoPosting posting = Posting(MemoVariant::MemoAll, grid);
    const PeerRace race = RaceWithPeer(QStringLiteral(MEMO_PEER),
                                       {Folder(), QStringLiteral("memo"), QStringLiteral("CASHIER1"),
                                        QStringLiteral("OR0000123"), QStringLiteral("SYR"), QStringLiteral("10")},
                                       [&] {
                                           PostCreditMemoAdvise(posting);
                                           return QString();
                                       });
    EXPECT_TRUE(race.OneDoneOneRefused(QStringLiteral("INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    EXPECT_EQ(Scalar(QStringLiteral("select sum(Quantity) from BILLING..tbCashCreditMemo")).toDouble(), 10);
}

// This posting and the peer process each try to post advise PH0000001. One must go through and the
// other is refused as posted, leaving the advise's two lines once.
TEST_F(CreditMemoWindow, TwoWorkstationsProcessOneAdviseOnce)
{
    ui::GridModel grid;
    grid.SetCols(ColumnCount);
    LoadAdviseLines(*Db(), QStringLiteral("PH0000001"), grid, AdviseLoad::All);
    grid.SetCurrentCell(1, colItemID);
    CreditMemoPosting posting = Posting(MemoVariant::MemoAll, grid);
    posting.AdviseNumber = QStringLiteral("PH0000001");
    const PeerRace race = RaceWithPeer(
        QStringLiteral(MEMO_PEER),
        {Folder(), QStringLiteral("advise"), QStringLiteral("CASHIER1"), QStringLiteral("PH0000001")}, [&] {
            PostCreditMemoAdvise(posting);
            return QString();
        });
    EXPECT_TRUE(race.OneDoneOneRefused(QStringLiteral("PH0000001 is already Posted.")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo")), 2);
}

// What changed at another workstation since the window loaded the lines refuses the memo with the check's own
// message, taking no number and writing nothing: a line the receipt no longer lists, a receipt posted meanwhile,
// and the receipt of a pharmacy advise cancelled meanwhile (the advise's lines being of another receipt).
TEST_F(CreditMemo, AReceiptOrLineChangedSinceTheLoadIsNotCredited)
{
    // Advise PH0000005 belongs to receipt OR0000126 while its one detail line is 1 of MED2 on
    // OR0000125. Cancelling OR0000126 therefore tests the advise's own receipt.
    Receipt(QStringLiteral("OR0000126"), QString(), QStringLiteral("PH0000926"), QStringLiteral("PH"));
    Advise(QStringLiteral("PH0000005"), QStringLiteral("OR0000126"), QString(), QStringLiteral("PH"));
    Insert(QStringLiteral("BILLING..tbCashCreditAdviseDetail"), {{"AdviseNo", "PH0000005"},
                                                                 {"ORNumber", "OR0000125"},
                                                                 {"RevenueID", "PH"},
                                                                 {"ItemID", "MED2"},
                                                                 {"Quantity", 1}});
    ui::GridModel line;
    // Loads 1 of MED2 from OR0000125 into a grid, as the window does.
    MemoWindowDriving::ReturnedLine(*Db(), line, QStringLiteral("OR0000125"), QStringLiteral("MED2"),
                                    QStringLiteral("1"));
    ui::GridModel advised;
    advised.SetCols(ColumnCount);
    ASSERT_EQ(LoadAdviseLines(*Db(), QStringLiteral("PH0000005"), advised, AdviseLoad::All), 1);
    advised.SetCurrentCell(1, colItemID);
    CreditMemoPosting linePosting = Posting(MemoVariant::MemoAll, line);
    // The caption becomes the refusal's title in the cases that use it.
    linePosting.Caption = QStringLiteral("Credit Memo");
    CreditMemoPosting advisePosting = Posting(MemoVariant::MemoAll, advised);
    advisePosting.AdviseNumber = QStringLiteral("PH0000005");
    advisePosting.Caption = QStringLiteral("Credit Memo");
    // "Process Individually" makes no cancelled-receipt check: its number check's refusals stand for it.
    CreditMemoPosting itemPosting = Posting(MemoVariant::MemoItem, line);
    itemPosting.Caption = QStringLiteral("Credit Memo");
    CreditMemoPosting depositItemPosting = Posting(MemoVariant::DepositItem, line);
    depositItemPosting.Caption = QStringLiteral("Credit Memo (Apply as Deposit)");

    const char *const kCancel125 = "update BILLING..tbCashORMaster set Status = 'C' where RefNum = 'OR0000125'";
    const char *const kReopen125 = "update BILLING..tbCashORMaster set Status = NULL where RefNum = 'OR0000125'";
    const struct
    {
        const char *name;
        const CreditMemoPosting *posting;
        const char *change;
        const char *undo;
        const char *message;
        int icon;
        const char *title;
    } cases[] = {
        {"the line no longer listed", &linePosting, "update BILLING..tbCashTrans set ItemID = 'MED9' where TransID = 2",
         "update BILLING..tbCashTrans set ItemID = 'MED2' where TransID = 2",
         "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.", ui::vbInformation, "MESSAGE"},
        // An item refund of the line, which carries no assessment key: the hospital marks nothing refunded, the
        // refund's payment line under the AS number is what tells it.
        {"the line refunded", &linePosting,
         "insert into BILLING..tbCashPaymentDiscount (PaymentID, RefNum, TransCode, ItemID, Quantity, Amount) values "
         "(1, 'AS0000125', 'PH', 'MED2', -4, -400)",
         "delete from BILLING..tbCashPaymentDiscount where PaymentID = 1",
         "INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED.", ui::vbInformation, "MESSAGE"},
        {"the receipt posted", &linePosting,
         "update BILLING..tbCashORMaster set Status = 'P' where RefNum = 'OR0000125'",
         "update BILLING..tbCashORMaster set Status = NULL where RefNum = 'OR0000125'", "OR0000125 is already Posted.",
         ui::vbExclamation, "Credit Memo"},
        {"the receipt cancelled", &linePosting, kCancel125, kReopen125,
         "Sorry you are not allowed to Credit Memo. ORNumber has been Cancelled.", ui::vbCritical, "Message Alert!"},
        {"the receipt cancelled, one line", &itemPosting, kCancel125, kReopen125, "OR0000125 is already Posted.",
         ui::vbExclamation, "Credit Memo"},
        {"the receipt cancelled, one line as a deposit", &depositItemPosting, kCancel125, kReopen125,
         "OR0000125 is already Posted.", ui::vbExclamation, "Credit Memo (Apply as Deposit)"},
        {"the receipt gone, one line", &itemPosting,
         "update BILLING..tbCashORMaster set RefNum = 'OR0000999' where RefNum = 'OR0000125'",
         "update BILLING..tbCashORMaster set RefNum = 'OR0000125' where RefNum = 'OR0000999'",
         "Receipt OR0000125 is not on file.", ui::vbInformation, ""},
        {"the advise's receipt cancelled", &advisePosting,
         "update BILLING..tbCashORMaster set Status = 'C' where RefNum = 'OR0000126'",
         "update BILLING..tbCashORMaster set Status = NULL where RefNum = 'OR0000126'",
         "Sorry you are not allowed to Credit Memo. ORNumber has been Cancelled.", ui::vbCritical, "Message Alert!"},
    };
    // Each case changes one row, posts, expects the refusal's message, icon and title with nothing
    // written and the counter still at 57, then undoes the change before the next case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QLatin1String(c.change));
        QString message = QStringLiteral("(credited)");
        int icon = 0;
        QString title;
        try {
            // Any exception other than PostingRefused would fail the test.
            PostCreditMemoAdvise(*c.posting);
        } catch (const PostingRefused &refused) {
            message = refused.Message;
            icon = refused.Icon;
            title = refused.Title;
        }
        EXPECT_EQ(message, QLatin1String(c.message));
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(title, QLatin1String(c.title));
        EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo")), 0);
        EXPECT_EQ(Scalar(QStringLiteral("select CMNumber from BILLING..tbAssessmentNum")).toInt(), 57);
        Exec(QLatin1String(c.undo));
    }
    // Unchanged, both go through.
    PostCreditMemoAdvise(linePosting);
    PostCreditMemoAdvise(advisePosting);
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo")), 2);
}

// A receipt credited at one workstation and cancelled at another: one of the two goes through, never both.
TEST_F(CreditMemoWindow, AReceiptIsEitherCreditedOrCancelledNeverBoth)
{
    // This posting of 3 SYR races a peer process that cancels OR0000123. Each side is refused in
    // its own words if the other got there first. Exactly one memo line or one cancelled-receipt
    // row must exist.
    ui::GridModel grid;
    ReturnedLine(*Db(), grid, QStringLiteral("OR0000123"), QStringLiteral("SYR"), QStringLiteral("3"));
    const CreditMemoPosting posting = Posting(MemoVariant::MemoAll, grid);
    const PeerRace race = RaceWithPeer(QStringLiteral(CANCEL_PEER),
                                       {Folder(), QStringLiteral("cancel"), QStringLiteral("OR0000123")}, [&] {
                                           PostCreditMemoAdvise(posting);
                                           return QString();
                                       });
    EXPECT_TRUE(
        race.OneDoneOneRefused(QStringLiteral("Sorry you are not allowed to Credit Memo. ORNumber has been Cancelled."),
                               QStringLiteral("OR0000123 is already processed as Credit Memo or Refunded.")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    EXPECT_EQ(Count(QStringLiteral("BILLING..tbCashCreditMemo")) +
                  Count(QStringLiteral("BILLING..tbCashCancelledOR where Refnum = 'OR0000123'")),
              1);
}

// The memo, the voucher and the two period reports rendered over posted lines: each template takes its values and
// lists the lines of its number or series; the period's last day counts whole.
TEST_F(CreditMemoWindow, TemplatesListThePostedLines)
{
    // Posts the same one-line grid twice: as CM57, then as the refund voucher RV8.
    for (bool voucher : {false, true}) {
        ui::GridModel grid;
        NewGrid(grid, 1);
        CreditMemoPosting posting = Posting(MemoVariant::MemoAll, grid);
        posting.RefundVoucher = voucher;
        PostCreditMemoAdvise(posting);
    }
    // The templates read through this test's connection, so they see the rows just posted.
    reports::SetConnectionProvider([this](const reports::LogOnInfo &) { return Db(); });
    // The number of parameter fields must match the values given. Date fields get their text
    // converted with CDate, and every rendered text is joined with | for searching.
    auto render = [](const QString &file, const QVariantList &values) {
        const auto report = reports::Report::Open(QStringLiteral(NORVANE_REPORTS_FOLDER "/Reports_DEMO/") + file);
        EXPECT_EQ(report->ParameterFields().size(), values.size()) << qPrintable(file);
        for (int i = 0; i < std::min<int>(report->ParameterFields().size(), values.size()); ++i) {
            reports::ParameterField &field = report->ParameterFields()[i];
            const bool date = field.ValueType() == reports::FieldValueType::Date;
            field.SetCurrentValue(date ? QVariant(text::CDate(values[i].toString())) : values[i]);
        }
        QStringList texts;
        for (const reports::Page &page : report->Render().Pages)
            for (const reports::PageItem &item : page.Items)
                texts << item.Text;
        return texts.join(QLatin1Char('|'));
    };
    const MemoReport memo = CreditMemoReport(false, true, QStringLiteral("CM57"));
    const QString memoText = render(QStringLiteral("CreditMemo.rpt"), memo.Values);
    EXPECT_TRUE(memoText.contains(QLatin1String("CM57"))) << qPrintable(memoText);
    EXPECT_TRUE(memoText.contains(QLatin1String("1,000.00"))) << qPrintable(memoText);
    const MemoReport voucherReport = CreditMemoReport(true, true, QStringLiteral("RV8"));
    const QString voucherText = render(QStringLiteral("RefundVoucher.rpt"), voucherReport.Values);
    EXPECT_TRUE(voucherText.contains(QLatin1String("RV8"))) << qPrintable(voucherText);
    EXPECT_TRUE(voucherText.contains(QLatin1String("1,000.00"))) << qPrintable(voucherText);

    struct Case
    {
        const char *item;
        const char *from;
        const char *to;
        const char *shown;
        const char *notShown;
    };
    // A one-day period of the posting day lists each series' own number and not the other's. A
    // period that ends the day before, or starts the day after, lists neither.
    const Case cases[] = {
        {"mnuCM", "12/13/2026", "12/13/2026", "CM57", "RV8"},
        {"mnuRV", "12/13/2026", "12/13/2026", "RV8", "CM57"},
        {"mnuCM", "12/12/2026", "12/12/2026", "", "CM57"},
        {"mnuCM", "12/14/2026", "12/15/2026", "", "CM57"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.from);
        PeriodChoice choice;
        choice.StartDate = QString::fromLatin1(c.from);
        choice.EndDate = QString::fromLatin1(c.to);
        std::optional<ReportLaunch> launch;
        // The launch is built by the report row whose menu item matches the case.
        for (const ReportRow &row : ReportRows())
            if (row.Item == QLatin1String(c.item))
                launch = row.Build(choice);
        ASSERT_TRUE(launch);
        // The launch's template name is opened from the templates folder without its first
        // character.
        const QString text = render(launch->Template.mid(1), launch->Values);
        if (*c.shown) {
            EXPECT_TRUE(text.contains(QLatin1String(c.shown))) << qPrintable(text);
        }
        EXPECT_FALSE(text.contains(QLatin1String(c.notShown))) << qPrintable(text);
    }
    // Clears the provider so later tests don't read through this fixture's connection.
    reports::SetConnectionProvider(nullptr);
}

} // namespace
