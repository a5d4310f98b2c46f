// One cashier's day saved through the receipt saves, the temporary-receipt posting and the cancellation, then
// every collection summary of the day read back: each total of cash, cheque, card and receipts equals what the
// day took, worked out from the payments the test made and from the receipts' own line rows, never from the OR
// master's columns that the summaries themselves read.

#include "SummariesTest.h"
#include "entry/save/SaveHooks.h"
#include "entry/save/modNextORNumber.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/clsReceiptEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/SaveFromWindow.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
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

namespace {

namespace L = ReceiptLineCol;

// How one receipt of the day was paid, as the cashier typed it.
struct DayPayment
{
    double cash = 0, cheque = 0, card = 0, tendered = 0;
};

// The totals a summary shows on one row: cash, cheque, card and the amount collected.
struct Totals
{
    double cash = 0, cheque = 0, card = 0, collected = 0;
    bool operator==(const Totals &) const = default;
};

void PrintTo(const Totals &t, std::ostream *os)
{
    *os << "cash " << t.cash << ", cheque " << t.cheque << ", card " << t.card << ", collected " << t.collected;
}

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

    // Saves one receipt in a new window of the kind: its lines (reference, amount), its payor and how it was
    // paid. Gives the receipt's number.
    QString SaveDayReceipt(EntryWindowKind kind, const QString &paymentCode, const QString &idNum,
                           const QList<std::pair<QString, double>> &lines, const DayPayment &paid)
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
                : GetNextFreeORNumber(false, false);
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
        ui::GridModel trLines;
        LoadLines(tr, trLines);
        clsReceiptPrinting printer;
        const QString posted = trposting::NextFreeORNumber();
        EXPECT_EQ(trposting::PostTemporaryReceipt(printer, tr, posted, trLines).Result, trposting::Outcome::Posted);
        m_paid[posted] = {0, 0, 300, 0};
        m_postedTR = tr;

        // A receipt cancelled the same day.
        const QString cancelled =
            SaveDayReceipt(EntryWindowKind::Standard, QStringLiteral("CA"), QStringLiteral("CASH"),
                           {{QStringLiteral("CS9005"), 200}}, {200, 0, 0, 200});
        ui::GridModel lines;
        LoadLines(cancelled, lines);
        ReceiptCancellation cancellation;
        cancellation.Number = cancelled;
        cancellation.Reason = QStringLiteral("WRONG PAYOR");
        cancellation.Lines = &lines;
        PostReceiptCancellation(cancellation);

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

    // The numbers on the row of a rendered report that begins with the label, left to right, from the
    // amount columns on (x from 5400 twips).
    static QList<double> RowValues(const reports::Report &report, const QString &label, int from = 5400)
    {
        for (const reports::Page &page : report.Render().Pages) {
            for (const reports::PageItem &item : page.Items) {
                if (!item.Text.startsWith(label))
                    continue;
                QList<const reports::PageItem *> row;
                for (const reports::PageItem &cell : page.Items) {
                    if (cell.Rect.top() == item.Rect.top() && cell.Rect.left() >= from && &cell != &item)
                        row.append(&cell);
                }
                std::sort(row.begin(), row.end(),
                          [](const auto *a, const auto *b) { return a->Rect.left() < b->Rect.left(); });
                QList<double> values;
                for (const reports::PageItem *cell : row)
                    values.append(cell->Value.toDouble());
                return values;
            }
        }
        return {};
    }

    static Totals FourColumns(const QList<double> &values)
    {
        return values.size() == 4 ? Totals{values[0], values[1], values[2], values[3]} : Totals{-1, -1, -1, -1};
    }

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
    OpenReport(
        QStringLiteral("Billing"), path + QStringLiteral("\\DailyCashCollectionReportSummary.rpt"),
        {date, QString(), QString(), 0.0, 0.0, 0.0, QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("E")});
    for (const char *name : {"CHECKS", "CREDIT CARD"})
        SetSubreportParameters(QString::fromLatin1(name), {date, QString(), QString(), QString()});
    for (const char *name : {"DEPOSIT", "CREDITMEMO"})
        SetSubreportParameters(QString::fromLatin1(name), {date, QString(), QString()});
    const auto collection = WorkstationState::Instance().CurrentReport;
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
        OpenReport(QStringLiteral("Billing"),
                   path + QStringLiteral("\\") + QLatin1String(variant) + QStringLiteral(".rpt"), {});
        const auto report = WorkstationState::Instance().CurrentReport;
        ASSERT_TRUE(report);
        const auto set = [&](const char *name, const QVariant &value) {
            if (reports::ParameterField *field = report->ParameterFieldByName(QString::fromLatin1(name)))
                field->SetCurrentValue(value);
        };
        set("@ReportDate", date);
        set("@ReportEndDate", date);
        set("@UserID", QStringLiteral("CASHIER1"));
        for (const char *amount :
             {"CashOnHand", "Inpatient", "Deposits", "UncollectedCC", "CollectedCC", "Balance", "Depocit"})
            set(amount, 0.0);
        const QString label = QLatin1String(variant) == QLatin1String("CashierReport")
                                  ? QStringLiteral("TOTAL COLLECTIONS")
                                  : QStringLiteral("TOTAL");
        EXPECT_EQ(FourColumns(RowValues(*report, label)), expected);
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
    OpenReport(QStringLiteral("Billing"), path + QStringLiteral("\\ReportCreditCardTrans.rpt"),
               {date, QStringLiteral("H"), QStringLiteral("A"), QString(), date, 1, QString()});
    for (const char *name : {"sum_creditcard", "sum_percollector"})
        SetSubreportParameters(QString::fromLatin1(name), {date, date, 1, QString()});
    const auto cards = WorkstationState::Instance().CurrentReport;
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

} // namespace
