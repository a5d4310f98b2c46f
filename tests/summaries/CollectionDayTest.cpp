// One cashier's day saved through the receipt saves, the temporary-receipt posting and the cancellation, then
// every collection summary of the day read back: each total of cash, cheque, card and receipts equals what the
// day took, worked out from the payments the test made and from the receipts' own line rows, never from the OR
// master's columns that the summaries themselves read. And a day changed after its receipts were saved (line
// adjustments, an item refund, a cancellation, a credit memo, a receipt moved to another date, a temporary receipt
// posted, one of a closed day applied), the summaries read after each change.

#include "SummariesTest.h"
#include "entry/save/SaveHooks.h"
#include "entry/save/modNextORNumber.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/clsReceiptEntry.h"
#include "fixtures/DaySummaries.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/QueryPlans.h"
#include "fixtures/SaveFromWindow.h"
#include "fixtures/SqlTrace.h"
#include "main/StoredProcs.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptAdjustment.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modReceiptUpdate.h"
#include "maintenance/modTRPosting.h"
#include "platform/db/Recordset.h"
#include "platform/text/Conversions.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/frmReportViewervbModal.h"
#include "printing/modReportRunner.h"
#include "summaries/clsCashRegister.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <memory>
#include <span>

namespace {

namespace L = ReceiptLineCol;
using namespace daysummaries;

// How one receipt of the day was paid, as the cashier typed it.
struct DayPayment
{
    double cash = 0, cheque = 0, card = 0, tendered = 0;
};

class CollectionDay : public SummariesTest
{
protected:
    void SetUp() override
    {
        SummariesTest::SetUp();
        if (HasFatalFailure())
            return;
        Exec("DELETE FROM BILLING..tbCashORMaster"); // the day is this test's own
        Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID, AdmDate) VALUES ('1001', 'H1', '201', "
             "'01/05/2024')");
        WorkstationState &ws = WorkstationState::Instance();
        ws.LoginEmployeeCode = QStringLiteral("CASHIER1");
        ws.DirectPrintMode = true;
        ReceiptSeriesRecord &series = ws.ReceiptSeries;
        series.NextORNumber = 100;
        series.ORSuffix = QStringLiteral("A");
        series.ORRangeFrom = 1;
        series.ORRangeTo = 900;
        series.NextPRNumber = 10;
        series.CurrentShift = QStringLiteral("1");
        EntryHooks::Reset();
        SaveHooks::Reset();
        // The lines' own postings are not what the summaries read: each kind posts nothing of its own here, and
        // the save still writes every line's record, the counters and the OR master.
        const PostingRoutine none = [](ReceiptPosting &, qint16, const QString &) {};
        for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Temporary}) {
            PostingRoutines &routines = SaveHooks::Instance().Postings(kind);
            routines.PostDepositLine = routines.PostBillPaymentLine = routines.PostCompanyPaymentLine = none;
            routines.PostChargeSlipLine = routines.PostPackageLine = routines.PostAssessmentLine = none;
            routines.PostAssessedChargeLine = routines.PostManualItemLine = none;
        }
        SetReportPrintFunction([this](reports::Report &report, int) {
            const reports::Report *modes = report.Subreport(QStringLiteral("PaymentSummary"));
            m_printed[Values(report).value(0).toString()] = modes ? Values(*modes) : QVariantList();
        });
    }

    void TearDown() override
    {
        SetReportPrintFunction(nullptr);
        SaveHooks::Reset();
        EntryHooks::Reset();
        SummariesTest::TearDown();
    }

    // Saves one receipt in a new window of the kind: its lines (reference, amount), its payor, how it was paid
    // and the temporary receipts applied to it (number, amount). Gives the receipt's number.
    QString SaveDayReceipt(EntryWindowKind kind, const QString &paymentCode, const QString &idNum,
                           const QList<std::pair<QString, double>> &lines, const DayPayment &paid,
                           const QList<std::pair<QString, double>> &appliedTRs = {})
    {
        std::unique_ptr<frmReceiptEntry> window = MakeEntryWindow(kind);
        ui::GridModel &grid = window->Engine().grdSlips;
        grid.SetRows(1);
        grid.SetRows(2);
        ChoosePaymentCodeOnFirstLine(*window, paymentCode);
        const QString number =
            kind == EntryWindowKind::Temporary
                ? QStringLiteral("PR%1A").arg(qint64(WorkstationState::Instance().ReceiptSeries.NextPRNumber), 7, 10,
                                              QLatin1Char('0'))
                : GetNextFreeORNumber(WorkstationState::Instance(), false, false);
        window->txtRefNum->setText(number);
        window->txtPatientName->setText(QStringLiteral("PAYOR OF ") + number);
        window->txtIDNum->setText(idNum);
        window->txtTransCode->setText(QStringLiteral("LB"));
        double total = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const int row = i + 1;
            if (grid.Rows() <= row)
                grid.SetRows(row + 1);
            const QString amount = QString::number(lines[i].second, 'f', 2);
            grid.SetTextMatrix(row, L::Reference, lines[i].first);
            grid.SetTextMatrix(row, L::TransCode, QStringLiteral("LB"));
            grid.SetTextMatrix(row, L::Description, QStringLiteral("LABORATORY"));
            grid.SetTextMatrix(row, L::GrossAmount, amount);
            grid.SetTextMatrix(row, L::NetAmount, amount);
            grid.SetTextMatrix(row, L::ItemID, QStringLiteral("IT%1").arg(row));
            grid.SetTextMatrix(row, L::IDNum, idNum);
            total += lines[i].second;
        }
        const auto box = [](QLineEdit *edit, double amount) {
            edit->setText(amount != 0 ? QString::number(amount, 'f', 2) : QString());
        };
        ui::GridModel &applied = window->Engine().grdTR;
        applied.SetRows(int(appliedTRs.size()));
        for (int row = 0; row < appliedTRs.size(); ++row) {
            applied.SetTextMatrix(row, AppliedTRCol::RefNum, appliedTRs[row].first);
            applied.SetTextMatrix(row, AppliedTRCol::Amount, QString::number(appliedTRs[row].second));
        }
        window->txtTotalAmount->setText(QString::number(total, 'f', 2));
        box(window->txtCashAmount, paid.cash);
        box(window->txtCheckAmount, paid.cheque);
        box(window->txtCardAmount, paid.card);
        box(window->txtCashTendered, paid.tendered);
        if (paid.cheque != 0) {
            window->txtCheckNum->setText(QStringLiteral("CHK-77"));
            window->txtDraweeBank->setText(QStringLiteral("METRO BANK"));
        }
        if (paid.card != 0) {
            if (window->cboCard->findText(QStringLiteral("VISA")) < 0)
                window->cboCard->addItem(QStringLiteral("VISA"));
            window->cboCard->setCurrentText(QStringLiteral("VISA"));
            window->txtApproval->setText(QStringLiteral("AP-1"));
        }
        ui::ModalScript modals;
        // The OR windows ask for the receipt's information; the temporary receipt is shown before it prints.
        if (kind == EntryWindowKind::Temporary)
            modals.On<frmReportViewervbModal>([](frmReportViewervbModal &viewer) { viewer.close(); });
        else
            modals.On(QStringLiteral("frmReceiptsInfo"),
                      [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
        EXPECT_EQ(SaveReceipt(*window), 0) << qPrintable(number) << " " << qPrintable(window->Engine().LastSaveError);
        return number;
    }

    // The receipt's lines as the maintenance windows list them.
    static void LoadLines(const QString &number, ui::GridModel &lines)
    {
        PrepareReceiptLinesGrid(lines);
        LoadReceiptLines(*WorkstationState::Instance().DBConnection, number, PatientKindOf(QStringLiteral("CASH")),
                         lines);
    }

    // The receipt's cancellation (OR Cancellation), as the supervisor allows it.
    static void Cancel(const QString &number)
    {
        ui::GridModel lines;
        LoadLines(number, lines);
        ReceiptCancellation cancellation;
        cancellation.Number = number;
        cancellation.Reason = QStringLiteral("WRONG PAYOR");
        cancellation.Lines = &lines;
        PostReceiptCancellation(cancellation);
    }

    // The temporary receipt posted (TR Posting) as the next free OR; gives the OR's number.
    static QString PostAsOR(const QString &tr)
    {
        ui::GridModel lines;
        LoadLines(tr, lines);
        clsReceiptPrinting printer;
        const QString posted = trposting::NextFreeORNumber();
        EXPECT_EQ(trposting::PostTemporaryReceipt(printer, tr, posted, lines).Result, trposting::Outcome::Posted);
        return posted;
    }

    // The day: every kind of receipt a cashier issues, with what each took.
    void MakeTheDay()
    {
        const auto paid = [this](const QString &number, DayPayment payment) { m_paid[number] = payment; };
        paid(SaveDayReceipt(EntryWindowKind::Standard, QStringLiteral("CA"), QStringLiteral("CASH"),
                            {{QStringLiteral("CS9001"), 450}}, {450, 0, 0, 500}),
             {450, 0, 0, 500});
        paid(SaveDayReceipt(EntryWindowKind::Standard, QStringLiteral("CA"), QStringLiteral("CASH"),
                            {{QStringLiteral("CS9002"), 1000}}, {0, 1000, 0, 0}),
             {0, 1000, 0, 0});
        paid(SaveDayReceipt(EntryWindowKind::Standard, QStringLiteral("CA"), QStringLiteral("CASH"),
                            {{QStringLiteral("CS9003"), 800}}, {0, 0, 800, 0}),
             {0, 0, 800, 0});

        // A company's twelve bills, paid 11,000.00 in cash and 1,000.00 by card: two receipts, of ten and two.
        QList<std::pair<QString, double>> bills;
        for (int i = 1; i <= 12; ++i)
            bills.append({QStringLiteral("ADM20%1").arg(i, 2, 10, QLatin1Char('0')), 1000});
        const QString company = SaveDayReceipt(EntryWindowKind::Standard, QStringLiteral("CO"), QStringLiteral("C003"),
                                               bills, {11000, 0, 1000, 11000});
        m_companyPart = company;
        m_companyPaid = {11000, 0, 1000, 11000};

        // A temporary receipt of an in-patient paid by card, posted as the next OR: its card payment goes with it.
        const QString tr = SaveDayReceipt(EntryWindowKind::Temporary, QStringLiteral("CA"), QStringLiteral("1001"),
                                          {{QStringLiteral("CS9004"), 300}}, {0, 0, 300, 0});
        m_paid[PostAsOR(tr)] = {0, 0, 300, 0};
        m_postedTR = tr;

        // A receipt cancelled the same day.
        const QString cancelled =
            SaveDayReceipt(EntryWindowKind::Standard, QStringLiteral("CA"), QStringLiteral("CASH"),
                           {{QStringLiteral("CS9005"), 200}}, {200, 0, 0, 200});
        Cancel(cancelled);

        // A credit memo on the walk-in's receipt: it gives back goods, not the day's money.
        Exec("INSERT INTO BILLING..tbCashCreditMemo (LineID, CMNumber, ORNumber, IDNum, Amount, UserID, Collector, "
             "CollectionDate) VALUES (1, 'CM1001', 'OR000100A', 'CASH', 150, 'CASHIER1', 'CASHIER1', '01/07/2024')");
    }

    // The day's figures worked out from what the cashier was paid, and from the receipts' own line records (a
    // cancelled receipt's and a posted TR's lines are reversed, so they add up to nothing).
    Totals Expected()
    {
        Totals t;
        for (const auto &[number, paid] : m_paid) {
            t.cash += paid.cash;
            t.cheque += paid.cheque;
            t.card += paid.card;
        }
        t.cash += m_companyPaid.cash;
        t.card += m_companyPaid.card;
        t.collected = Rows(QStringLiteral("SELECT sum(NetAmount) FROM BILLING..tbCashChargeSlips")).value(0).toDouble();
        return t;
    }

    // The receipts that hold money after the day's reversals, by their line records.
    QStringList LiveReceipts()
    {
        return Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashChargeSlips GROUP BY RefNum "
                                   "HAVING sum(NetAmount) <> 0 ORDER BY RefNum"));
    }

    // The items of a receipt's line, posted as an assessed line's posting posts them: each an item of the line's
    // assessment (its reference), then its posted row (spCash_SaveToCashTrans2), which names the line's charge slip
    // through the assessment; an item with a senior citizen's discount is paid its amount less the discount. Gives
    // the items' assessment keys, in order.
    QStringList PostItems(const QString &number, const QString &reference,
                          const QList<std::pair<QString, double>> &items,
                          const std::map<QString, double> &discounts = {})
    {
        QStringList keys;
        for (const auto &[itemID, amount] : items) {
            const QString key = reference + QLatin1Char('-') + itemID;
            Insert(QStringLiteral("BILLING..tbCashAssessment"), {{QStringLiteral("RefNum"), reference},
                                                                 {QStringLiteral("AssessID"), key},
                                                                 {QStringLiteral("RevenueID"), QStringLiteral("LB")},
                                                                 {QStringLiteral("ItemID"), itemID},
                                                                 {QStringLiteral("Amount"), amount}});
            CashTransValues item;
            item.RevenueID = QStringLiteral("LB");
            item.ORNumber = number;
            const auto discount = discounts.find(itemID);
            item.Amount = text::Currency(amount + (discount != discounts.end() ? discount->second : 0));
            item.NetAmount = text::Currency(amount);
            if (discount != discounts.end())
                item.DiscCode = QStringLiteral("SC");
            item.Quantity = 1;
            item.EmployeeCode = QStringLiteral("CASHIER1");
            item.ItemID = itemID;
            item.AssessID = key;
            item.IDNum = QStringLiteral("CASH");
            Exec(BuildSaveToCashTransCommand(item));
            keys << key;
        }
        return keys;
    }

    // The line adjustment (OR Detailed Cancellation) of the receipt's listed line that holds the item.
    void AdjustItem(const QString &number, const QString &itemID)
    {
        QList<DetailLine> ticked;
        for (const DetailLine &line : LoadDetailLines(SharedConnection(), number)) {
            if (line.Value(DetailCol::ItemID) == itemID)
                ticked << line;
        }
        ASSERT_EQ(ticked.size(), 1) << qPrintable(number) << " " << qPrintable(itemID);
        db::ConnectionPtr window = OpenAdjustmentConnection();
        AdjustReceiptLines(*window, SharedConnection(), number, ticked, QStringLiteral("OR Detailed Cancellation"));
    }

    // The item refund (Receipt Adjustment) of one item of a walk-in's receipt.
    void RefundItem(const QString &number, const QString &reference, const QString &key, const QString &itemID,
                    double amount)
    {
        ui::GridModel grid;
        adjustment::PrepareRefundGrid(grid);
        namespace R = adjustment::RefundCol;
        const std::pair<int, QString> cells[] = {{R::ChargeSlip, reference},
                                                 {R::Description, QStringLiteral("LABORATORY")},
                                                 {R::Amount, QString::number(amount)},
                                                 {R::Discount, QStringLiteral("0")},
                                                 {R::NetAmount, QString::number(amount)},
                                                 {R::AssessID, key},
                                                 {R::RevenueID, QStringLiteral("LB")},
                                                 {R::ItemID, itemID},
                                                 {R::IDNum, QStringLiteral("CASH")},
                                                 {R::Quantity, QStringLiteral("1")}};
        for (const auto &[col, text] : cells)
            grid.SetTextMatrix(1, col, text);
        adjustment::RefundPosting refund;
        refund.Number = number;
        refund.PaymentFrom = QStringLiteral("PAYOR OF ") + number;
        refund.PayMode = QStringLiteral("CASH");
        refund.Items = &grid;
        EXPECT_EQ(adjustment::PostRefund(refund), QString());
    }

    DayFigures ReadDay(const QString &date) { return daysummaries::ReadDay(*Db(), date); }
    // Every summary of the date shows the money it took less what it gave back (cash, cheque, card, collected).
    void ExpectDay(const QString &date, const Totals &expected) { daysummaries::ExpectDay(*Db(), date, expected); }

    std::map<QString, DayPayment> m_paid;
    std::map<QString, QVariantList> m_printed; // the printed receipts' values, by receipt number
    QString m_companyPart, m_postedTR;
    DayPayment m_companyPaid;
};

TEST_F(CollectionDay, EverySummaryTotalsWhatTheDayTook)
{
    MakeTheDay();
    if (HasFailure())
        return;
    const Totals expected = Expected();
    EXPECT_EQ(expected.collected, 14550) << "the lines of six receipts";
    const QStringList live = LiveReceipts();
    ASSERT_EQ(live.size(), 6) << qPrintable(live.join(QLatin1Char(' ')));

    const QString date = QStringLiteral("01/07/2024");
    const QString path = WorkstationState::Instance().ReportFolder;

    // The daily cash collection summary and its cheques and card sub-reports.
    const auto collection = OpenCollectionSummary(date);
    ASSERT_TRUE(collection);
    EXPECT_EQ(FourColumns(RowValues(*collection, QStringLiteral("DAY'S TOTAL (6 receipts)"))), expected);
    EXPECT_EQ(RowValues(*collection, QStringLiteral("Total checks")).value(0), expected.cheque);
    EXPECT_EQ(RowValues(*collection, QStringLiteral("Total card payments")).value(0), expected.card);
    EXPECT_EQ(RowValues(*collection, QStringLiteral("Total credit memos")).value(0), 150);
    const QStringList listed = RenderedTexts(*collection);
    EXPECT_FALSE(listed.contains(m_postedTR)) << "the posted TR is listed as its OR";

    // The cashier's report (the daily summary, and the summary by shift and encoder, which use the same template)
    // and the in-patient amount each of them reads.
    for (const char *variant : {"CashierReport", "DailyReportSummary"}) {
        SCOPED_TRACE(variant);
        const auto report = OpenCashierReport(variant, date);
        ASSERT_TRUE(report);
        EXPECT_EQ(FourColumns(RowValues(*report, CashierReportTotal(variant))), expected);
    }
    for (const QString &inpatient : {QStringLiteral("Billing..sp_Cash_DailyInpatient '01/07/2024'"),
                                     QStringLiteral("Billing..sp_Cash_DailySummary_ByShift_User '01/07/2024',"
                                                    "'01/07/2024','CASHIER1'")}) {
        db::Recordset rows = Db()->OpenRecordset(inpatient);
        EXPECT_EQ(rows.Value(QStringLiteral("Amount")).toDouble(), 300)
            << qPrintable(inpatient) << ": the posted TR once";
    }

    // The cash register's summary: its totals and a range of OR numbers.
    clsCashRegister::Summary summary;
    ASSERT_TRUE(clsCashRegister::ComputeSummary(*Db(), date, QStringLiteral("CASHIER1"), QStringLiteral("1"), summary));
    EXPECT_EQ(text::ToDouble(summary.Total), expected.collected);
    EXPECT_EQ(text::ToDouble(summary.Cash), expected.cash);
    EXPECT_EQ(text::ToDouble(summary.Checks), expected.cheque);
    EXPECT_EQ(text::ToDouble(summary.Card), expected.card);
    EXPECT_EQ(text::ToDouble(summary.TotalB), expected.collected) << "its two sections agree";
    QStringList ors = live.filter(QRegularExpression(QStringLiteral("^OR")));
    EXPECT_EQ(ors.size(), 6);
    EXPECT_EQ(summary.PrintedRange, ors.first() + QStringLiteral(" - ") + ors.last());

    // The credit-card report of the day.
    const auto cards = OpenCreditCardReport(date);
    ASSERT_TRUE(cards);
    EXPECT_EQ(RowValues(*cards, QStringLiteral("GRAND TOTAL (")).value(0), expected.card);

    // The cash position's receipts of the date: their cash and their OR numbers.
    db::Recordset position =
        Db()->OpenRecordset(QStringLiteral("BILLING..spCash_CashPositionReceiptSeries '") + date + QStringLiteral("'"));
    ASSERT_FALSE(position.EOF_());
    EXPECT_EQ(position.Value(QStringLiteral("ReceiptAmount")).toDouble(), expected.cash);
    EXPECT_EQ(position.Text(QStringLiteral("ReceiptSeries")), ors.first() + QStringLiteral(" - ") + ors.last());
    position.Close();

    // The total monthly collection: the month's receipts used and its totals.
    Db()->Execute(QStringLiteral("BILLING..spCash_ReportTotalMonthlyCollection_Receipts '01/01/2024'"));
    EXPECT_EQ(Rows(QStringLiteral("BILLING..spCash_GetReceipts")),
              QStringList{ors.first() + QStringLiteral(" - ") + ors.last()});
    OpenReport(QStringLiteral("Billing"), path + QStringLiteral("\\ReportTotalMonthlyCollection.rpt"),
               {QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("01/01/2024"), QString(), QString()});
    const auto monthly = WorkstationState::Instance().CurrentReport;
    ASSERT_TRUE(monthly);
    EXPECT_EQ(FourColumns(RowValues(*monthly, QStringLiteral("MONTH'S TOTAL (6 receipts)"))), expected);
}

// One cashier's day with a temporary receipt posted as an OR and an item given back by a line adjustment: every
// summary of the day, the monthly collection summary per department in both its forms included, shows what the
// day took less what it gave back; the departments' items add up to it, and the card payments name their card.
TEST_F(CollectionDay, EverySummaryOfADayWithAPostedTRAndALineAdjustmentShowsTheMoneyTaken)
{
    const QString today = QStringLiteral("01/07/2024");
    const auto save = [this](const QString &reference, double amount, DayPayment paid,
                             EntryWindowKind kind = EntryWindowKind::Standard,
                             const QString &idNum = QStringLiteral("CASH")) {
        return SaveDayReceipt(kind, QStringLiteral("CA"), idNum, {{reference, amount}}, paid);
    };
    const QString adjusted = save(QStringLiteral("CS9201"), 450, {450, 0, 0, 450});
    PostItems(adjusted, QStringLiteral("CS9201"), {{QStringLiteral("CBC"), 120}, {QStringLiteral("FBS"), 330}},
              {{QStringLiteral("CBC"), 30}});
    const QString byCheque = save(QStringLiteral("CS9202"), 1000, {0, 1000, 0, 0});
    PostItems(byCheque, QStringLiteral("CS9202"), {{QStringLiteral("XRAY"), 1000}});
    const QString byCard = save(QStringLiteral("CS9203"), 800, {0, 0, 800, 0});
    PostItems(byCard, QStringLiteral("CS9203"), {{QStringLiteral("UA"), 800}});
    const QString tr =
        save(QStringLiteral("CS9204"), 450, {450, 0, 0, 450}, EntryWindowKind::Temporary, QStringLiteral("1001"));
    PostItems(tr, QStringLiteral("CS9204"), {{QStringLiteral("CXR"), 450}}, {{QStringLiteral("CXR"), 50}});
    if (HasFailure())
        return;
    PostAsOR(tr);
    AdjustItem(adjusted, QStringLiteral("CBC"));
    if (HasFailure())
        return;

    const Totals expected{450 - 120 + 450, 1000, 800, 2580};
    ExpectDay(today, expected);
    for (const bool detailed : {false, true}) {
        SCOPED_TRACE(detailed ? "detailed" : "summary");
        const auto report = OpenPerDepartment(today, detailed);
        ASSERT_TRUE(report);
        EXPECT_EQ(RowValues(*report, QStringLiteral("GRAND TOTAL")).value(2), expected.collected)
            << "the departments' items, net";
        const QStringList texts = RenderedTexts(*report);
        EXPECT_TRUE(texts.contains(QStringLiteral("VISA"))) << "the card payment names its card";
        EXPECT_FALSE(texts.contains(tr)) << "the posted TR counts as its OR";
    }
    {
        // The day's receipts listed: the posted TR as its OR, the line adjustment as a row of its own.
        const auto listing = OpenDailyCollection(today);
        ASSERT_TRUE(listing);
        const QStringList texts = RenderedTexts(*listing);
        EXPECT_FALSE(texts.contains(tr)) << "the posted TR counts as its OR";
        EXPECT_TRUE(texts.contains(QStringLiteral("LINE ADJUSTMENT")));
    }
    // The day's ORs of the plain series (the day has no other), and the day's items by revenue code, net.
    const auto series = OpenPlainSeries(today);
    ASSERT_TRUE(series);
    EXPECT_EQ(FourColumns(RowValues(*series, QStringLiteral("GRAND TOTAL ("))), expected) << "the non-VAT series";
    const auto byRevenue = OpenDailyCollectionDetailed(today);
    ASSERT_TRUE(byRevenue);
    EXPECT_EQ(RowValues(*byRevenue, QStringLiteral("GRAND TOTAL")).value(2), expected.collected)
        << "the daily collection report, detailed";
    const auto perRevenue = OpenDailyCashReport(today, true);
    ASSERT_TRUE(perRevenue);
    EXPECT_EQ(RowValues(*perRevenue, QStringLiteral("GRAND TOTAL")).value(2), expected.collected)
        << "the daily cash report by revenue";

    // The lists of the day's receipts: each totals the money of the receipts it lists. The posted TR's OR is an
    // in-patient's; the adjusted receipt is taken for a company's payment (payment type "V"), then for a deposit.
    const Totals adjustedOnly{450 - 120, 0, 0, 330};
    const struct
    {
        const char *templ;
        const char *adjustedKind; // the adjusted receipt's payment type for the row
        Totals expected;
    } lists[] = {
        {"Issued_ORAll_Ketu.rpt", "C", expected},
        {"Issued_ORAll_OPD_Ketu.rpt", "C", {780 - 450, 1000, 800, 2580 - 450}},
        {"WithChecksReports.rpt", "C", {0, 1000, 0, 1000}},
        {"OtherPayments.rpt", "V", adjustedOnly},
        {"ReportListOfDeposit.rpt", "D", adjustedOnly},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.templ);
        Exec(QStringLiteral("UPDATE BILLING..tbCashORMaster SET PaymentType = '%1' WHERE RefNum = '%2'")
                 .arg(QLatin1String(list.adjustedKind), adjusted));
        const auto report = OpenList(list.templ, today);
        ASSERT_TRUE(report);
        EXPECT_EQ(FourColumns(RowValues(*report, QStringLiteral("GRAND TOTAL ("))), list.expected);
    }
    Exec(QStringLiteral("UPDATE BILLING..tbCashORMaster SET PaymentType = 'C' WHERE RefNum = '%1'").arg(adjusted));
    // The lists of the day's items: the items of the day, net; the discounts of the day: the posted TR's item's
    // once, the adjusted item's given back with it (gross, discount, net).
    for (const char *templ : ItemLists) {
        const auto report = OpenList(templ, today);
        ASSERT_TRUE(report);
        if (QByteArray(templ).contains("Discounts"))
            EXPECT_EQ(RowValues(*report, QStringLiteral("GRAND TOTAL ("), 6000), (QList<double>{500, 50, 450}))
                << templ;
        else
            EXPECT_EQ(RowValues(*report, QStringLiteral("GRAND TOTAL")).value(2), expected.collected) << templ;
    }

    // The next day gives back the other item of the adjusted receipt: the departments take it off that day's.
    WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate(2024, 1, 8);
    AdjustItem(adjusted, QStringLiteral("FBS"));
    for (const bool detailed : {false, true}) {
        SCOPED_TRACE(detailed ? "detailed, the next day" : "summary, the next day");
        for (const auto &[date, net] : {std::pair{today, 2580.0}, std::pair{QStringLiteral("01/08/2024"), -330.0}}) {
            const auto report = OpenPerDepartment(date, detailed);
            ASSERT_TRUE(report);
            EXPECT_EQ(RowValues(*report, QStringLiteral("GRAND TOTAL")).value(2), net) << qPrintable(date);
        }
    }
}

// Every summary of a day, and the month's, reads the day's money by index: no text the summaries send, no
// statement of a procedure they call and no report's query reads a whole table that grows with the hospital, so
// that a day's summary costs the same at a million receipts as at the day's six.
// The books' rule of the day (fixtures/Books.h) holds every summary of today to the day's money: a day without money
// passes, and a receipt whose card payment the card reports do not know (no card row written for it) is found.
TEST_F(CollectionDay, TheBooksHoldTodaysSummariesToTheDaysMoney)
{
    EXPECT_EQ(daysummaries::DayBooks(*Db()).size(), 0);
    const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    Exec(QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, TransDate, CutOffDate, Amount, CashAmount, "
                        "CardAmount, UserID, Shift, PaymentType, IDNum) VALUES ('OR000990A', '%1 10:00:00', '%1', 500, "
                        "300, 200, 'CASHIER1', '1', 'C', 'CASH')")
             .arg(today));
    const QList<books::Violation> broken = daysummaries::DayBooks(*Db());
    ASSERT_EQ(broken.size(), 1);
    EXPECT_EQ(broken.first().Broken, books::Rule::DaySummaries);
    EXPECT_TRUE(broken.first().What.contains(QLatin1String("the credit-card report")))
        << qPrintable(broken.first().What);
    WaiveBooksRule(books::Rule::DaySummaries, "the receipt is written without its card row, to be found");
}

TEST_F(CollectionDay, EverySummaryReadsTheDayByIndex)
{
    MakeTheDay();
    if (HasFailure())
        return;
    const QString date = QStringLiteral("01/07/2024");
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    ReadDay(date);
    for (const auto &report :
         {OpenPlainSeries(date), OpenDailyCollectionDetailed(date), OpenDailyCashReport(date, true)}) {
        if (report)
            RenderedTexts(*report);
    }
    for (const auto &lists : {std::span<const char *const>(ReceiptLists), std::span<const char *const>(ItemLists)}) {
        for (const char *templ : lists) {
            if (const auto report = OpenList(templ, date))
                RenderedTexts(*report);
        }
    }
    for (const QString &text : {QStringLiteral("Billing..sp_Cash_DailyInpatient '01/07/2024'"),
                                QStringLiteral("Billing..sp_Cash_DailySummary_ByShift_User '01/07/2024','01/07/2024',"
                                               "'CASHIER1'"),
                                QStringLiteral("Billing..spCash_ReportCreditCard_Daily '01/07/2024','01/07/2024',1,''"),
                                QStringLiteral("Billing..spCash_ReportCreditCard_Daily '01/07/2024','01/07/2024',0,''"),
                                QStringLiteral("BILLING..spCash_ReportTotalMonthlyCollection_Receipts '01/01/2024'")})
        Db()->Execute(text);
    OpenReport(QStringLiteral("Billing"),
               WorkstationState::Instance().ReportFolder + QStringLiteral("\\ReportTotalMonthlyCollection.rpt"),
               {QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("01/01/2024"), QString(), QString()});
    if (const auto monthly = WorkstationState::Instance().CurrentReport)
        RenderedTexts(*monthly);
    SqlTrace::Stop();

    QueryPlans plans(Folder());
    const QStringList texts = plans.TextsOf(trace.File());
    EXPECT_GT(texts.size(), 8);
    const QStringList scans = plans.FullScans(texts);
    EXPECT_TRUE(scans.isEmpty()) << qPrintable(scans.join(QStringLiteral("\n")));
}

TEST_F(CollectionDay, TheReceiptsOfASplitCompanyPaymentShareItOut)
{
    MakeTheDay();
    if (HasFailure())
        return;
    const QStringList parts =
        Rows(QStringLiteral("SELECT RefNum || ' ' || Amount || ' ' || CashAmount || ' ' || CheckAmount || ' ' || "
                            "CardAmount || ' ' || CashTendered || ' ' || ChangeAmount || ' [' || ifnull(Card, '') || "
                            "']' FROM BILLING..tbCashORMaster WHERE IDNum = 'C003' ORDER BY RefNum"));
    ASSERT_EQ(parts.size(), 2);
    // Cash first, then the card: the first receipt is all cash and carries the tender and the change (the
    // tender less the payment's cash, the change the cashier gave); the second takes the rest of the cash and the
    // card, and names the card.
    EXPECT_TRUE(parts[0].startsWith(m_companyPart));
    EXPECT_TRUE(parts[0].endsWith(QStringLiteral(" 10000 10000 0 0 10000 0 []"))) << qPrintable(parts[0]);
    EXPECT_TRUE(parts[1].endsWith(QStringLiteral(" 2000 1000 0 1000 1000 0 [VISA]"))) << qPrintable(parts[1]);
    const QString second = parts[1].section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT RefNum || ' ' || Amount FROM BILLING..tbCashCardMaster WHERE IDNum = 'C003'")),
        QStringList{second + QStringLiteral(" 1000")});

    // Each prints with the modes it records (the receipt's payment summary: cash, cheque, cheque number, total,
    // card name, approval, card, bank).
    const auto printed = [this](const QString &number) {
        QStringList texts;
        for (const QVariant &value : m_printed[number])
            texts << value.toString();
        return texts.join(QLatin1Char('|'));
    };
    EXPECT_EQ(printed(m_companyPart), QStringLiteral("10000|0||10000|||0|"));
    EXPECT_EQ(printed(second), QStringLiteral("1000|0||2000|VISA|AP-1|1000|"));
}

// The day's receipts are saved first; then each change a cashier makes to money already taken, one after the
// other, and after each every summary of the day shows what the payments took less what was given back, worked out
// here from the payments: a line adjustment and an item refund give their money back in cash on the day they are
// made, a cancelled receipt counts nowhere, a credit memo gives back goods and no money of the drawer's, a receipt
// moved to another collection date takes its money there, a temporary receipt posted as an OR counts once (as the
// OR), and one of a closed day applied to today's OR keeps its money on its own day, today's OR counting only what
// it took beyond it.
TEST_F(CollectionDay, EverySummaryShowsTheMoneyTakenLessWhatWasGivenBackAfterEachLaterChange)
{
    const QString today = QStringLiteral("01/07/2024"), closed = QStringLiteral("01/06/2024"),
                  moved = QStringLiteral("01/08/2024");
    const auto save = [this](const QString &reference, double amount, DayPayment paid,
                             EntryWindowKind kind = EntryWindowKind::Standard,
                             const QString &idNum = QStringLiteral("CASH")) {
        return SaveDayReceipt(kind, QStringLiteral("CA"), idNum, {{reference, amount}}, paid);
    };
    // What the payments took, by collection date, less what was given back.
    std::map<QString, Totals> day;
    const auto take = [&day](const QString &date, DayPayment paid) {
        Totals &t = day[date];
        t.cash += paid.cash;
        t.cheque += paid.cheque;
        t.card += paid.card;
        t.collected += paid.cash + paid.cheque + paid.card;
    };
    const auto giveBack = [&take](const QString &date, double cash) { take(date, {-cash, 0, 0, 0}); };

    // A temporary receipt of the day before, already closed: 400.00 in cash.
    WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate(2024, 1, 6);
    const QString earlierTR = save(QStringLiteral("CS9100"), 400, {400, 0, 0, 400}, EntryWindowKind::Temporary);
    WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate(2024, 1, 7);
    take(closed, {400, 0, 0, 0});

    // The day's receipts: two walk-ins paying laboratory items in cash, one to be cancelled, one paid by card (to be
    // moved to another day), one by cheque, and an in-patient's temporary receipt paid by card.
    const QString adjusted = save(QStringLiteral("CS9101"), 400, {400, 0, 0, 400});
    PostItems(adjusted, QStringLiteral("CS9101"), {{QStringLiteral("CBC"), 250}, {QStringLiteral("FBS"), 150}});
    const QString refunded = save(QStringLiteral("CS9102"), 500, {500, 0, 0, 500});
    const QStringList refundKeys =
        PostItems(refunded, QStringLiteral("CS9102"), {{QStringLiteral("XRAY"), 300}, {QStringLiteral("UA"), 200}});
    const QString cancelled = save(QStringLiteral("CS9103"), 200, {200, 0, 0, 200});
    const QString movedAway = save(QStringLiteral("CS9104"), 800, {0, 0, 800, 0});
    const QString byCheque = save(QStringLiteral("CS9105"), 1000, {0, 1000, 0, 0});
    const QString tr =
        save(QStringLiteral("CS9106"), 300, {0, 0, 300, 0}, EntryWindowKind::Temporary, QStringLiteral("1001"));
    if (HasFailure())
        return;
    for (const DayPayment &paid : {DayPayment{400}, DayPayment{500}, DayPayment{200}, DayPayment{0, 0, 800},
                                   DayPayment{0, 1000}, DayPayment{0, 0, 300}})
        take(today, paid);
    {
        SCOPED_TRACE("the receipts saved");
        ExpectDay(today, day[today]);
        ExpectDay(closed, day[closed]);
    }

    {
        SCOPED_TRACE("a line adjustment of one item of a line");
        AdjustItem(adjusted, QStringLiteral("CBC"));
        giveBack(today, 250);
        ExpectDay(today, day[today]);
    }
    {
        SCOPED_TRACE("a line adjustment of the line's last item, which reverses the line");
        AdjustItem(adjusted, QStringLiteral("FBS"));
        giveBack(today, 150);
        ExpectDay(today, day[today]);
    }
    {
        SCOPED_TRACE("an item refund");
        RefundItem(refunded, QStringLiteral("CS9102"), refundKeys[1], QStringLiteral("UA"), 200);
        giveBack(today, 200);
        ExpectDay(today, day[today]);
    }
    {
        SCOPED_TRACE("a cancellation");
        Cancel(cancelled);
        take(today, {-200});
        ExpectDay(today, day[today]);
    }
    {
        SCOPED_TRACE("a credit memo");
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashCreditMemo (LineID, CMNumber, ORNumber, IDNum, Amount, UserID, "
                            "Collector, CollectionDate) VALUES (1, 'CM1001', '") +
             byCheque + QStringLiteral("', 'CASH', 150, 'CASHIER1', 'CASHIER1', '01/07/2024')"));
        ExpectDay(today, day[today]);
    }
    {
        SCOPED_TRACE("the card receipt moved to another collection date");
        ReceiptUpdate update;
        update.Number = movedAway;
        update.EmployeeCode = QStringLiteral("CASHIER1");
        update.CurrentDate = QStringLiteral("01/07/2024 5:00:00 PM");
        update.OriginalDate = today;
        update.NewDate = moved;
        update.Reason = QStringLiteral("PAID FOR THE NEXT DAY");
        SaveReceiptUpdate(SharedConnection(), update);
        take(today, {0, 0, -800});
        take(moved, {0, 0, 800});
        ExpectDay(today, day[today]);
        ExpectDay(moved, day[moved]);
    }
    {
        SCOPED_TRACE("the day's temporary receipt posted as an OR");
        PostAsOR(tr);
        ExpectDay(today, day[today]);
    }
    {
        SCOPED_TRACE("the closed day's temporary receipt applied to an OR of today that takes 50.00 more");
        SaveDayReceipt(EntryWindowKind::Standard, QStringLiteral("CA"), QStringLiteral("CASH"),
                       {{QStringLiteral("CS9100"), 450}}, {450, 0, 0, 450}, {{earlierTR, 400}});
        EXPECT_EQ(Rows(QStringLiteral("SELECT Status FROM BILLING..tbCashORMaster WHERE RefNum = '") + earlierTR +
                       QStringLiteral("'")),
                  QStringList{QStringLiteral("P")});
        take(today, {50});
        ExpectDay(today, day[today]);
        ExpectDay(closed, day[closed]);
    }
}

} // namespace
