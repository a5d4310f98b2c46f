// One charge is paid by one receipt, on the demo hospital with every folder of receipt entry in place: two
// receipt-entry windows of one program (each on its own connection), and two program processes, load the same
// cash assessment or charge slip while it is unpaid and both save. One receipt is written; the other save is
// refused with the load's own message naming the reference, rolled back whole, its entries kept. And a temporary
// receipt applied through the "TR #" panel pays the OR with the money it took once. And a VAT-exempt pharmacy receipt
// records the money the payor paid, and prints again each deduction of its line as it printed it.

#include "entry/save/SaveHooks.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/wiring/EntryWiring.h"
#include "fixtures/CheckedReceiptEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/SavedMoney.h"
#include "fixtures/SecondWorkstation.h"
#include "fixtures/WorkstationTest.h"
#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "hospitaldb/CreateHospital.h"
#include "main/HospitalSettings.h"
#include "main/WorkstationState.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/reports/ReportTemplate.h"
#include "platform/settings/Settings.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/support/UiTestSupport.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modReportRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

using Kind = EntryWindowKind;

const char *const kChildJob = "NORVANE_PAID_ONCE_CHILD";

// The demo hospital, a cashier logged in with series of his own, the hospital's listings, every folder of
// receipt entry registered; receipts print nowhere.
class PaidOnce : public DemoReceiptEntryTest
{
protected:
    // A person with a disability's pharmacy receipt at a site where medicines are VAT-exempt (PH0000111 under
    // PW), saved in the standard OR window; the receipt's number, and the line's net, which the cashier took.
    void Save(QString &number, text::Currency &net)
    {
        SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
        site.ActivateBIRVatExemptMeds = 1;
        site.ActivateCashierRegularVATDeduction = 1;
        Exec(QStringLiteral("update BILLING..tbCashAssessment set DiscountType = 'PW', DiscountName = 'PW-PWD "
                            "DISCOUNT' where RefNum = 'PH0000111'"));
        std::unique_ptr<frmReceiptEntry> window = LoadIn(Kind::Standard, QStringLiteral("PH0000111"));
        ASSERT_TRUE(window->cboClass->currentText().startsWith(QLatin1String("PW")))
            << qPrintable(window->cboClass->currentText());
        const ui::GridModel &lines = window->Engine().grdSlips;
        const auto cell = [&lines](int col) { return text::Currency(text::ToDouble(lines.TextMatrix(1, col))); };
        net = cell(ReceiptLineCol::NetAmount);
        EXPECT_EQ(text::Format(cell(ReceiptLineCol::GrossAmount) - cell(ReceiptLineCol::DiscAmount) - net,
                               QStringLiteral("0.00")),
                  QStringLiteral("50.89"));
        const QString due = lines.TextMatrix(1, ReceiptLineCol::NetAmount);
        EXPECT_EQ(window->txtTotalAmount->text(), due);
        EXPECT_EQ(window->txtCashAmount->text(), due);

        number = window->txtRefNum->text();
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("txtPWDID"))->setText(QStringLiteral("PWD-0451"));
            dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
        });
        modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
        ui::MessageScript messages;
        window->cmdSave->click();
        EXPECT_EQ(messages.Texts(), QStringList());
    }

    // Every receipt printed from now on goes to a PDF file of the folder, numbered in the order printed.
    void PrintTo(const QString &folder)
    {
        SetReportPrintFunction([this, folder](reports::Report &report, int) {
            report.ExportOptions().FormatType = reports::ExportFormat::Pdf;
            report.ExportOptions().DiskFileName = folder + QStringLiteral("/receipt%1.pdf").arg(++m_printed);
            report.Export();
        });
    }

    // The text of a printed PDF as pdftotext lays it out.
    static QString PdfText(const QString &pdf)
    {
        QProcess process;
        process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    }

    // The cash assessments and charge slips that open receipts (neither cancelled nor applied) pay beyond what
    // they charge: none, when every charge is paid at most once.
    QStringList Overpaid()
    {
        const QString paid = QStringLiteral(
            "(select isnull(sum(c.Amount), 0) from BILLING..tbCashChargeSlips c, BILLING..tbCashORMaster m "
            "where c.Reference = %1 and m.RefNum = c.RefNum and isnull(m.Status, '') = '')");
        return Rows(QStringLiteral("select a.RefNum from (select RefNum, sum(Amount) as Charged from "
                                   "BILLING..tbCashAssessment group by RefNum) a where a.Charged < ") +
                    paid.arg(QStringLiteral("a.RefNum"))) +
               Rows(QStringLiteral("select h.ChargeSlip from BILLING..tbBillChargeSlipHeader h where (select "
                                   "sum(d.Amount) from BILLING..tbBillChargeSlipDetail d where d.ChargeSlip = "
                                   "h.ChargeSlip) < ") +
                    paid.arg(QStringLiteral("h.ChargeSlip")));
    }

    // The demo hospital's settings as the start-up reads them.
    // A window of the kind as the cashier finds it, with the reference loaded on its first line as the
    // charge-slip box loads it (the payee question answered Yes) and paid in cash to the cent.
    static std::unique_ptr<frmReceiptEntry> LoadIn(Kind kind, const QString &reference)
    {
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
        ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CA"));
        {
            ui::MessageScript messages;
            messages.Answer(ui::vbYes);
            QLineEdit *box = window->txtChargeSlip;
            box->setFocus();
            box->setText(reference);
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(messages.Remaining(), 0) << "no payee question";
        }
        EXPECT_EQ(window->Engine().grdSlips.TextMatrix(1, ReceiptLineCol::Reference), reference)
            << EntryWindowKindName(kind);
        // The cash box takes the total when it gets the focus empty; the tendered box the same amount.
        const QString total = window->txtTotalAmount->text();
        for (QLineEdit *box : {window->txtCashAmount, window->txtCashTendered}) {
            box->setFocus();
            box->setText(total);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        EXPECT_EQ(window->txtTotalPayment->text(), total) << EntryWindowKindName(kind);
        return window;
    }

    // The Save button while another workstation may save the same charge: "done", or "refused" and the
    // message boxes shown. Which of the two happens is the race's, so the dialogs of either way are offered.
    static QString RaceSave(frmReceiptEntry &window)
    {
        ui::SetFailureHook([](const QString &) {});
        QStringList shown;
        {
            ui::ModalScript modals;
            modals.On(QStringLiteral("frmReceiptsInfo"),
                      [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
            modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
            ui::MessageScript messages;
            messages.Answer(ui::vbOK);
            window.cmdSave->click();
            shown = messages.Texts();
        }
        InstallUiFailureHook();
        return shown.isEmpty() ? QStringLiteral("done") : QStringLiteral("refused ") + shown.join(QLatin1Char('|'));
    }

    // Lists the temporary receipt in the window's "TR #" panel and leaves the panel empty: the TR total becomes
    // the cash amount; then the cash and tendered amounts as given.
    static void ApplyTR(frmReceiptEntry &window, const QString &number, const QString &cash)
    {
        for (const QString &typed : {number, QString()}) {
            window.txtSearch->setFocus();
            window.txtSearch->setText(typed);
            QTest::keyClick(window.txtSearch, Qt::Key_Tab);
        }
        EXPECT_EQ(window.Engine().grdTR.TextMatrix(0, AppliedTRCol::RefNum), number);
        for (QLineEdit *box : {window.txtCashAmount, window.txtCashTendered}) {
            box->setFocus();
            box->setText(cash);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        EXPECT_EQ(window.txtTotalPayment->text(), window.txtTotalAmount->text());
    }

    // The Save button, with the receipt information accepted and the change window closed; the message boxes it
    // showed.
    static QStringList Save(frmReceiptEntry &window, bool saves)
    {
        ui::ModalScript modals;
        const Kind kind = window.Kind();
        if (kind == Kind::Standard || kind == Kind::SequenceMode)
            modals.On(QStringLiteral("frmReceiptsInfo"),
                      [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
        if (saves && (kind == Kind::Standard || kind == Kind::SequenceMode))
            modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
        // The temporary receipt is shown before it prints.
        if (saves && kind == Kind::Temporary)
            modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &dialog) { dialog.reject(); });
        ui::MessageScript messages;
        if (!saves)
            messages.Answer(ui::vbOK);
        window.cmdSave->click();
        return messages.Texts();
    }

private:
    int m_printed = 0;
};

struct TwoWindows
{
    Kind first, second;
    const char *reference;
    const char *refusal;
};

void PrintTo(const TwoWindows &c, std::ostream *out)
{
    *out << EntryWindowKindName(c.first) << " then " << EntryWindowKindName(c.second) << ": " << c.reference;
}

class PaidOnceInTwoWindows : public PaidOnce, public ::testing::WithParamInterface<TwoWindows>
{};

TEST_P(PaidOnceInTwoWindows, OneReceiptPaysTheChargeAndTheOtherSaveIsRefusedWithTheLoadsMessage)
{
    const TwoWindows &c = GetParam();
    const QString reference = QString::fromLatin1(c.reference);
    std::unique_ptr<frmReceiptEntry> first = LoadIn(c.first, reference);
    std::unique_ptr<frmReceiptEntry> second = LoadIn(c.second, reference);
    const QString secondNumber = second->txtRefNum->text();
    const QString secondPayor = second->txtPatientName->text();

    EXPECT_EQ(Save(*first, true), QStringList());
    EXPECT_EQ(Save(*second, false), QStringList{QString::fromLatin1(c.refusal)});
    EXPECT_EQ(Overpaid(), QStringList());

    // One receipt pays the charge: the first window's. Nothing of the second save remains, and its window keeps
    // what was typed.
    EXPECT_EQ(
        Rows(QStringLiteral("select count(*) from BILLING..tbCashORMaster where RefNum = ") + Literal(secondNumber)),
        QStringList{QStringLiteral("0")});
    EXPECT_EQ(Rows(QStringLiteral("select count(distinct RefNum) from BILLING..tbCashChargeSlips where Reference = ") +
                   Literal(reference)),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(second->txtRefNum->text(), secondNumber);
    EXPECT_EQ(second->txtPatientName->text(), secondPayor);
    EXPECT_EQ(second->Engine().grdSlips.TextMatrix(1, ReceiptLineCol::Reference), reference);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PaidOnceInTwoWindows,
    ::testing::Values(TwoWindows{Kind::Standard, Kind::Temporary, "AS0000101",
                                 "AS0000101: This slip is already marked as paid. Please type another slip."},
                      TwoWindows{Kind::Temporary, Kind::Standard, "CS0000601",
                                 "CS0000601: This charge slip is already marked as paid. Please type another slip."},
                      TwoWindows{Kind::Manual, Kind::SequenceMode, "AS0000102",
                                 "AS0000102: This slip is already marked as paid. Please type another slip."},
                      TwoWindows{Kind::SequenceMode, Kind::Manual, "CS0000602",
                                 "CS0000602: This charge slip is already marked as paid. Please type another slip."}));

// A charge its department revoked, or that expired, after the window loaded it is refused at the save as the load
// refuses it.
TEST_F(PaidOnce, AChargeRevokedOrExpiredSinceItWasLoadedIsRefusedWithTheLoadsMessage)
{
    const struct
    {
        const char *reference;
        const char *change;
        const char *message;
    } cases[] = {
        {"AS0000101", "update BILLING..tbCashAssessment set RecordStatus = 'R' where RefNum = 'AS0000101'",
         "AS0000101: This slip was revoked by the cost center. Please instruct the patient to secure a new slip."},
        {"AS0000102", "update BILLING..tbCashAssessment set RecordStatus = 'E' where RefNum = 'AS0000102'",
         "AS0000102: This slip is already expired. Please instruct the patient to secure a new slip."},
        {"CS0000601", "update BILLING..tbBillChargeSlipHeader set Expired = 1 where ChargeSlip = 'CS0000601'",
         "CS0000601: This slip is already expired. Please instruct the patient to secure a new slip."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reference);
        std::unique_ptr<frmReceiptEntry> window = LoadIn(Kind::Standard, QString::fromLatin1(c.reference));
        Exec(QString::fromLatin1(c.change));
        EXPECT_EQ(Save(*window, false), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(Rows(QStringLiteral("select count(*) from BILLING..tbCashChargeSlips where Reference = ") +
                       Literal(QString::fromLatin1(c.reference))),
                  QStringList{QStringLiteral("0")});
    }
}

// PR0000905 took 400.00 and paid the assessment AS0000120 with it. Applied through the "TR #" panel to an OR
// for AS0000101, its money pays that OR alone: AS0000120 is payable again, and the charges marked paid by the PR
// or the OR come to the 400.00 taken once. A second window that listed the same PR is refused when it saves.
TEST_F(PaidOnce, ATemporaryReceiptPaysTheOneORItIsAppliedToWithTheMoneyItTookOnce)
{
    const QString paidBy = QStringLiteral("select sum(Amount) from BILLING..tbCashAssessment where ORNumber = ");
    ASSERT_EQ(Rows(paidBy + QStringLiteral("'PR0000905'")), QStringList{QStringLiteral("400")});
    std::unique_ptr<frmReceiptEntry> first = LoadIn(Kind::Standard, QStringLiteral("AS0000101"));
    ApplyTR(*first, QStringLiteral("PR0000905"), QStringLiteral("400.00"));
    std::unique_ptr<frmReceiptEntry> second = LoadIn(Kind::Manual, QStringLiteral("AS0000102"));
    ApplyTR(*second, QStringLiteral("PR0000905"), QStringLiteral("450.00"));
    const QString number = first->txtRefNum->text();
    const QString secondNumber = second->txtRefNum->text();

    EXPECT_EQ(Save(*first, true), QStringList());
    EXPECT_EQ(Rows(QStringLiteral("select isnull(Status, '') from BILLING..tbCashORMaster where RefNum = "
                                  "'PR0000905'")),
              QStringList{QStringLiteral("P")});
    EXPECT_EQ(Rows(paidBy + Literal(number)), QStringList{QStringLiteral("400")});
    EXPECT_EQ(Rows(paidBy + QStringLiteral("'PR0000905'")), QStringList{QString()});
    EXPECT_EQ(Rows(QStringLiteral("BILLING..spCash_AssessStatus 'AS0000120'")),
              QStringList{QStringLiteral("400|400|0|0|0")});

    {
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        ui::ModalScript modals;
        second->cmdSave->click();
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts()[0].prompt, QStringLiteral("PR0000905 is already posted."));
        EXPECT_EQ(messages.Prompts()[0].title, second->windowTitle());
        EXPECT_EQ(messages.Prompts()[0].icon, ui::vbExclamation);
    }
    EXPECT_EQ(
        Rows(QStringLiteral("select count(*) from BILLING..tbCashORMaster where RefNum = ") + Literal(secondNumber)),
        QStringList{QStringLiteral("0")});
    EXPECT_EQ(Rows(QStringLiteral("BILLING..spCash_AssessStatus 'AS0000102'")),
              QStringList{QStringLiteral("450|450|0|0|0")});
    EXPECT_EQ(second->Engine().grdTR.TextMatrix(0, AppliedTRCol::RefNum), QStringLiteral("PR0000905"));
}

// A temporary receipt whose money went partly back (a credit memo on it) no longer holds what it took: the panel
// refuses to list it, and a window that listed it before the memo is refused when it saves, nothing written.
TEST_F(PaidOnce, ATemporaryReceiptWithMoneyGivenBackIsNotApplied)
{
    const QString refusal = QStringLiteral("PR0000905 is already processed as Credit Memo or Refunded.");
    std::unique_ptr<frmReceiptEntry> listedFirst = LoadIn(Kind::Standard, QStringLiteral("AS0000101"));
    ApplyTR(*listedFirst, QStringLiteral("PR0000905"), QStringLiteral("400.00"));
    const QString number = listedFirst->txtRefNum->text();
    Insert(QStringLiteral("BILLING..tbCashCreditMemo"), {{QStringLiteral("LineID"), 990001},
                                                         {QStringLiteral("CMNumber"), QStringLiteral("CM9901")},
                                                         {QStringLiteral("ORNumber"), QStringLiteral("PR0000905")},
                                                         {QStringLiteral("RevenueID"), QStringLiteral("LB")},
                                                         {QStringLiteral("ItemID"), QStringLiteral("FBS")},
                                                         {QStringLiteral("Quantity"), 1},
                                                         {QStringLiteral("Amount"), 150}});
    {
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptsInfo"),
                  [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
        listedFirst->cmdSave->click();
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts()[0].prompt, refusal);
        EXPECT_EQ(messages.Prompts()[0].title, listedFirst->windowTitle());
    }
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from BILLING..tbCashORMaster where RefNum = ") + Literal(number)),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(Rows(QStringLiteral("select isnull(Status, '') from BILLING..tbCashORMaster where RefNum = "
                                  "'PR0000905'")),
              QStringList{QString()});

    std::unique_ptr<frmReceiptEntry> window = LoadIn(Kind::Manual, QStringLiteral("AS0000102"));
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    window->txtSearch->setFocus();
    window->txtSearch->setText(QStringLiteral("PR0000905"));
    QTest::keyClick(window->txtSearch, Qt::Key_Tab);
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].prompt, refusal);
    EXPECT_EQ(window->Engine().grdTR.Rows(), 0);
}

// ---- Two workstations ---------------------------------------------------------------------------------------

struct TwoWorkstations
{
    const char *here, *there; // the references each loads
    const char *tr;           // a temporary receipt both apply, or empty
    const char *hereCash, *thereCash;
    const char *refusal;
};

void PrintTo(const TwoWorkstations &c, std::ostream *out)
{
    *out << c.here << " / " << c.there << (*c.tr ? " with " : "") << c.tr;
}

class PaidOnceOnTwoWorkstations : public PaidOnce, public ::testing::WithParamInterface<TwoWorkstations>
{};

// The second workstation: another process of this program, started by the test below. It loads its reference
// (and applies the TR) in the standard window, says "LOADED", waits for the word to save, saves, and writes what
// came of it.
TEST_F(PaidOnce, SecondWorkstationSaves)
{
    const QStringList job = qEnvironmentVariable(kChildJob).split(QLatin1Char('|'));
    if (job.size() != 4)
        GTEST_SKIP() << "run by PaidOnceOnTwoWorkstations";
    BecomeWorkstation(job[0], QStringLiteral("E0043"), 6000, QStringLiteral("B"));
    std::unique_ptr<frmReceiptEntry> window = LoadIn(Kind::Standard, job[1]);
    if (!job[2].isEmpty())
        ApplyTR(*window, job[2], job[3]);
    std::printf("LOADED\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    std::printf("%s\n", qPrintable(RaceSave(*window)));
    std::fflush(stdout);
    window.reset();
    WorkstationState::Instance().ReleaseConnections();
}

TEST_P(PaidOnceOnTwoWorkstations, BothSaveAtOnceAndOneIsRefusedWithTheLoadsMessage)
{
    const TwoWorkstations &c = GetParam();
    const QString tr = QString::fromLatin1(c.tr);
    Insert(QStringLiteral("PASSWORD..tbPasswordMain"), {{QStringLiteral("EmployeeID"), QStringLiteral("E0043")},
                                                        {QStringLiteral("UserID"), QStringLiteral("E0043")},
                                                        {QStringLiteral("Password"), QStringLiteral("pw")},
                                                        {QStringLiteral("departmentid"), QStringLiteral("47")}});
    std::unique_ptr<frmReceiptEntry> window = LoadIn(Kind::Standard, QString::fromLatin1(c.here));
    if (!tr.isEmpty())
        ApplyTR(*window, tr, QString::fromLatin1(c.hereCash));

    SecondWorkstation peer;
    ASSERT_TRUE(
        peer.Start(kChildJob,
                   QStringList{Folder(), QString::fromLatin1(c.there), tr, QString::fromLatin1(c.thereCash)}.join(
                       QLatin1Char('|')),
                   QStringLiteral("PaidOnce.SecondWorkstationSaves")))
        << qPrintable(peer.Output());

    // Both load before either saves; both save at once.
    peer.Go();
    const QString here = RaceSave(*window);
    const QString there = peer.Result();

    const QString refused = QStringLiteral("refused ") + QString::fromLatin1(c.refusal);
    EXPECT_TRUE((here == QLatin1String("done") && there == refused) ||
                (there == QLatin1String("done") && here == refused))
        << qPrintable(here) << " / " << qPrintable(there);
    EXPECT_EQ(Overpaid(), QStringList());
    // One receipt was written: the winner's.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from BILLING..tbCashORMaster where RefNum in ('OR005000A', "
                                  "'OR006000B')")),
              QStringList{QStringLiteral("1")});
    if (tr.isEmpty()) {
        EXPECT_EQ(Rows(QStringLiteral("select count(distinct RefNum) from BILLING..tbCashChargeSlips where "
                                      "Reference = ") +
                       Literal(QString::fromLatin1(c.here))),
                  QStringList{QStringLiteral("1")});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Charges, PaidOnceOnTwoWorkstations,
    ::testing::Values(TwoWorkstations{"AS0000101", "AS0000101", "", "", "",
                                      "AS0000101: This slip is already marked as paid. Please type another slip."},
                      TwoWorkstations{"CS0000601", "CS0000601", "", "", "",
                                      "CS0000601: This charge slip is already marked as paid. Please type another "
                                      "slip."},
                      // Each pays a charge of its own with the one temporary receipt.
                      TwoWorkstations{"AS0000101", "AS0000102", "PR0000905", "400.00", "450.00",
                                      "PR0000905 is already posted."}));

// A person with a disability buys medicines on the pharmacy's cash assessment PH0000111 at a site where they are
// VAT-exempt: the exemption (the items' VAT deductions, 10.71 and 40.18) lowers the line's net, and what the payor
// owes with it. The cashier takes the total due; the receipt records that amount, as cash, and the day's view
// counts it as the drawer's cash.

TEST_F(PaidOnce, AVatExemptPharmacyReceiptRecordsTheMoneyThePayorPaid)
{
    QString number;
    text::Currency net;
    Save(number, net);
    if (HasFatalFailure())
        return;
    const QStringList money = Rows(QStringLiteral("select m.Amount, m.CashAmount, c.Cash from BILLING..tbCashORMaster "
                                                  "m, BILLING..vwCashCollection c where c.RefNum = m.RefNum and "
                                                  "m.RefNum = ") +
                                   Literal(number));
    ASSERT_EQ(money.size(), 1);
    for (const QString &amount : money.first().split(QLatin1Char('|')))
        EXPECT_EQ(text::Format(text::Currency(text::ToDouble(amount)), QStringLiteral("0.00")),
                  text::Format(net, QStringLiteral("0.00")))
            << qPrintable(money.first());
}

// The official receipt, as printed at the save and as printed again from what was stored, states the money taken:
// its lines (the items, the discount, the VAT exemption as a deduction of its own) add up to its total, in figures
// and in words, and its VAT-exempt sales are those net of the VAT.
TEST_F(PaidOnce, AVatExemptPharmacyReceiptAndItsReprintPrintTheMoneyTaken)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir out;
    PrintTo(out.path());
    QString number;
    text::Currency net;
    Save(number, net);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(text::Format(net, QStringLiteral("0.00")), QStringLiteral("329.11"));

    // The reprint: the receipt's stored lines in the print buffer, then the reprint template.
    clsReceiptPrinting reprint;
    reprint.SetConnect(WorkstationState::Instance().DBConnection);
    Exec(QStringLiteral("Billing..spCash_SaveChargeSlipReprinting ") + Literal(number) + QStringLiteral(", ") +
         Literal(CurrentUserEmployeeCode()));
    reprint.ReceiptNum = number;
    reprint.TotalAmount = net.toDouble();
    reprint.CashAmount = net.toDouble();
    reprint.Reprint = true;
    reprint.DirectPrint = true;
    reprint.PrintReceipt();

    const QString words = QStringLiteral("Three Hundred Twenty-nine Pesos And Eleven Centavos Only");
    for (const char *printed : {"receipt1.pdf", "receipt2.pdf"}) {
        SCOPED_TRACE(printed);
        const QString text = PdfText(out.filePath(QString::fromLatin1(printed)));
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("TOTAL\\s+329\\.11\\b")))) << qPrintable(text);
        EXPECT_TRUE(text.simplified().contains(words)) << qPrintable(text);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("LESS: VAT EXEMPTION\\s+1\\s+-50\\.89\\b"))))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("VAT-Exempt Sales\\s+329\\.11\\b"))))
            << qPrintable(text);
        EXPECT_FALSE(text.contains(QLatin1String("380.00"))) << qPrintable(text);
    }
}

// The same pharmacy receipt where the switch deducts a withholding tax of 10.00 typed on its line: the line's net
// deducts both. Printed again, the receipt states each deduction as the save recorded it (the VAT exemption, the
// tax), as its first print did, never the one inside the other.
TEST_F(PaidOnce, AReprintPrintsEachDeductionOfALineAsTheFirstPrintDid)
{
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    site.ActivateBIRVatExemptMeds = 1;
    site.ActivateCashierRegularVATDeduction = 1;
    site.ActivateCashierWTDeductions = 1;
    Exec(QStringLiteral("update BILLING..tbCashAssessment set DiscountType = 'PW', DiscountName = 'PW-PWD DISCOUNT' "
                        "where RefNum = 'PH0000111'"));
    std::unique_ptr<frmReceiptEntry> window = LoadIn(Kind::Standard, QStringLiteral("PH0000111"));
    for (const auto &[box, typed] :
         {std::pair{window->txtWTax, QStringLiteral("10")}, std::pair{window->txtCashAmount, QStringLiteral("319.11")},
          std::pair{window->txtCashTendered, QStringLiteral("319.11")}}) {
        box->setFocus();
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    ASSERT_EQ(window->txtTotalAmount->text(), QStringLiteral("319.11"));
    const QString number = window->txtRefNum->text();
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("txtPWDID"))->setText(QStringLiteral("PWD-0451"));
            dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
        });
        modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
        ui::MessageScript messages;
        window->cmdSave->click();
        ASSERT_EQ(messages.Texts(), QStringList());
    }
    const QString deductions = QStringLiteral("select Description, printf('%.2f', Amount) from BILLING..tbCashDumpOR "
                                              "where AccountCode in ('VE', 'WT') order by LineNum");
    const QString total = QStringLiteral("select printf('%.2f', sum(Amount)) from BILLING..tbCashDumpOR");
    const QStringList printed{QStringLiteral("WITHHOLDING TAX|-10.00"), QStringLiteral("LESS: VAT EXEMPTION|-50.89")};
    EXPECT_EQ(Rows(deductions), printed);
    EXPECT_EQ(Rows(total), QStringList{QStringLiteral("319.11")});

    clsReceiptPrinting reprint;
    reprint.SetConnect(WorkstationState::Instance().DBConnection);
    Exec(QStringLiteral("Billing..spCash_SaveChargeSlipReprinting ") + Literal(number) + QStringLiteral(", ") +
         Literal(CurrentUserEmployeeCode()));
    EXPECT_EQ(Rows(deductions), printed);
    EXPECT_EQ(Rows(total), QStringList{QStringLiteral("319.11")});
}

} // namespace
