/*
 * Tests the receipt reprint: the entry window's check of a typed receipt number, the module
 * reprint that reloads a saved receipt into a clsReceiptPrinting and shows it, the switches that
 * pick the stored procedure and report, and the menu command that audits each reprint. SetUp seeds
 * a patient and two receipts, then rewrites their master and transaction rows. Run calls
 * CheckReceipt and then Reprint. Meanwhile a SQL trace records the commands, and a modal script
 * records the shown report's file name and parameter values before closing the viewer. The tests
 * read those records and the printer's fields once Run returns.
 */
#include "maintenance/TRPostingTest.h"

#include "common/Find.h"
#include "fixtures/SqlTrace.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "maintenance/MaintenanceCommands.h"
#include "maintenance/frmReceiptEntry.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modReceiptReprint.h"
#include "maintenance/modTRPosting.h"
#include "platform/reports/Report.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/frmReportViewervbModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// OR0000200A: a receipt of today for in-patient 1002, paid in cash and by card, with particulars, a senior
// citizen's ID, TIN and business style, tendered cash and change, issued by cashier C009; OR0000201A a walk-in's
// ("CASH").
class Reprint : public TRPostingTest
{
protected:
    // Seeds only after the base fixture has set up without a fatal failure, so no rows are written
    // onto a half-built database.
    void SetUp() override
    {
        TRPostingTest::SetUp();
        if (HasFatalFailure())
            return;
        Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{"IDNum", "1002"}, {"HospNum", "H0002"}, {"RoomID", "301"}});
        // Each number picks its assessment by its last two characters: OR0000200A ends in 0A and
        // takes AS-6 with item 61, while OR0000201A takes AS-7 with item 71.
        for (const char *number : {"OR0000200A", "OR0000201A"}) {
            const QString assessment =
                QLatin1String(number).endsWith(QLatin1String("0A")) ? QStringLiteral("AS-6") : QStringLiteral("AS-7");
            const QString item = assessment.right(1) + QStringLiteral("1");
            receipts::Receipt receipt;
            receipt.Number = QString::fromLatin1(number);
            receipt.Employee = QStringLiteral("C009");
            // One assessment line per receipt; the 2 and the 80 come back as the quantity and
            // amount of the dump row checked in ShowsTheReceiptFromWhatTheDatabaseHoldsForIt.
            receipt.Lines = {receipts::AssessmentLine(*this, assessment,
                                                      {{QStringLiteral("PH"), QStringLiteral("MED1"), 2, 80, item}})};
            receipts::Save(*this, receipt);
        }
        // Rewritten after Save so the first receipt carries every detail the reprint reads back:
        // 50 cash plus 30 card make the 80 total, and 100 tendered leaves 50 change.
        Exec(QStringLiteral("update BILLING..tbCashORMaster set IDNum = '1002', CashAmount = 50, CardAmount = 30, "
                            "Card = 'VISA', ApprovalNum = 'AP-1', Particulars = 'MEDICINES', PaymentFor = 'PH', "
                            "Tin = '123-456', PWDID = 'SC-9', DiscountHolderBusiness = 'DRUGSTORE', "
                            "CashTendered = 100, ChangeAmount = 50 "
                            "where RefNum = 'OR0000200A'"));
        // The walk-in's receipt has no payor ID and no user, so its reprint must fall back to the
        // reprinting cashier.
        Exec(QStringLiteral("update BILLING..tbCashORMaster set IDNum = 'CASH', UserID = NULL "
                            "where RefNum = 'OR0000201A'"));
        // The discount type is kept on the transaction rows; the reprint reads it back as
        // DiscountCode.
        Exec(QStringLiteral("update BILLING..tbCashTrans set DiscountType = 'SC' where RefNum = 'OR0000200A'"));
    }

    // Reprints through the module, the viewer closed at once; gives the commands sent.
    QStringList Run(clsReceiptPrinting &printer, const QString &number, bool logo)
    {
        // Tracing starts before the check, so the returned lines hold the check's queries as well
        // as the reprint's commands.
        SqlTrace trace;
        trace.Start();
        reprint::ReprintValues kept;
        ui::ModalScript modals;
        // Runs when the reprint opens the viewer modally. It keeps the file name and the parameter
        // values in their order, replacing those of any earlier Run, and closing the viewer lets
        // Reprint return.
        modals.On(QStringLiteral("frmReportViewervbModal"), [&](QDialog &viewer) {
            const auto &report = *static_cast<frmReportViewervbModal &>(viewer).ShownReport();
            Viewed = QFileInfo(report.FilePath()).fileName();
            Values.clear();
            for (const reports::ParameterField &field : report.ParameterFields())
                Values.append(field.CurrentValue());
            viewer.close();
        });
        // Reprint takes the payor the check found, so the check must come first; a refused number
        // fails the expectation, but the reprint call still follows.
        const reprint::ReceiptCheck check = reprint::CheckReceipt(number);
        EXPECT_TRUE(check.Accepted) << qPrintable(number);
        reprint::Reprint(printer, kept, number, check.Payor, logo);
        SqlTrace::Stop();
        return trace.Lines();
    }

    // Only the file name of the last viewed report, so a case can compare it without the report
    // folder.
    QString Viewed;
    QVariantList Values; // the shown receipt's parameters
};

TEST_F(Reprint, CheckTakesTheNumberAsTypedAndRefusesWhatIsNotThere)
{
    struct
    {
        const char *typed;
        const char *shown;   // the box after the check
        const char *message; // empty: accepted
    } cases[] = {
        {"123", "OR123", "Receipt # OR123 is not found on file."},
        {"", "OR", "Receipt # OR is not found on file."},
        {"PR0000060", "PR0000060", "Receipt # PR0000060 is already cancelled."},
        {"PR0000050", "PR0000050", ""},
        {"OR0000200A", "OR0000200A", ""},
    };
    // Each case opens a fresh window, so the box starts at its OR prefix and the message script
    // sees only that case's prompt.
    for (const auto &c : cases) {
        maintenance::frmReceiptEntry window;
        window.show();
        QApplication::setActiveWindow(&window);
        auto *box = Find<QLineEdit>(window, "txtReceipt");
        EXPECT_EQ(box->text(), QStringLiteral("OR"));
        // Opened directly, the window hides the logo choice; the menu command shows it, as
        // TheMenuCommandShowsTheLogoChoiceAndEachReprintIsAudited checks.
        EXPECT_FALSE(Find<QCheckBox>(window, "chkLogo")->isVisible());
        ui::MessageScript script;
        // Accepted numbers expect no message; refused ones expect exactly their text.
        if (*c.message)
            script.Expect(QLatin1String(c.message));
        box->setFocus();
        box->setText(QLatin1String(c.typed));
        // Leaving the box is what runs the check: 123 is shown as OR123, and an empty box as OR.
        Find<QPushButton>(window, "cmdView")->setFocus();
        EXPECT_EQ(box->text(), QLatin1String(c.shown));
        // The focus stays in the box exactly when the number was refused.
        EXPECT_EQ(QApplication::focusWidget() == box, *c.message != 0) << c.typed;
        if (*c.message) {
            ASSERT_EQ(script.Prompts().size(), 1);
            // The refusal carries no icon flag and only an OK button.
            EXPECT_EQ(script.Prompts()[0].icon, 0);
            EXPECT_EQ(script.Prompts()[0].buttons, ui::vbOKOnly);
        }
    }
}

TEST_F(Reprint, ShowsTheReceiptFromWhatTheDatabaseHoldsForIt)
{
    clsReceiptPrinting printer;
    const QStringList sent = Run(printer, QStringLiteral("OR0000200A"), true);
    // The reprint is logged through this procedure with the receipt and the reprinting cashier
    // C001, not with the receipt's own user C009.
    EXPECT_TRUE(sent.contains(QStringLiteral("Billing..spCash_SaveChargeSlipReprinting 'OR0000200A', 'C001'")));
    EXPECT_EQ(Viewed, QStringLiteral("ORReprint.rpt"));
    EXPECT_EQ(printer.ReceiptNum, QStringLiteral("OR0000200A"));
    EXPECT_EQ(printer.RoomID, QStringLiteral("301"));
    EXPECT_EQ(printer.Hospnum, QStringLiteral("1002")) << "the ID number the receipt was saved under, as it printed";
    EXPECT_EQ(printer.TotalAmount, 80);
    EXPECT_EQ(printer.CashAmount, 50);
    EXPECT_EQ(printer.CardAmount, 30);
    // Two asterisks: the cash and card modes are marked and the check mode is empty.
    EXPECT_EQ(printer.CashMode + printer.CheckMode + printer.CreditCardMode, QStringLiteral("**"));
    EXPECT_EQ(printer.Card, QStringLiteral("VISA"));
    EXPECT_EQ(printer.ApprovalNumber, QStringLiteral("AP-1"));
    EXPECT_EQ(printer.Particulars, QStringLiteral("MEDICINES"));
    // Both the particulars and the payment-of field show the master row's MEDICINES, not its
    // PaymentFor code PH.
    EXPECT_EQ(printer.PaymentOf, QStringLiteral("MEDICINES"));
    EXPECT_EQ(printer.CashTendered, 100);
    EXPECT_EQ(printer.ChangeAmount, 50);
    EXPECT_EQ(printer.UserID, QStringLiteral("C009")) << "the receipt's user";
    EXPECT_TRUE(printer.isPharma);
    EXPECT_EQ(printer.PaymentType, QStringLiteral("V"));
    EXPECT_EQ(printer.DiscountCode, QStringLiteral("SC"));
    EXPECT_EQ(printer.AssessNum, QStringLiteral("AS-6"));
    // Not sent straight to the printer: the reprint goes through the viewer that Run closes.
    EXPECT_FALSE(printer.DirectPrint);
    EXPECT_TRUE(printer.Reprint);
    EXPECT_EQ(printer.DiscountHolderTIN, QStringLiteral("123-456"));
    EXPECT_EQ(printer.DiscountHolderID, QStringLiteral("SC-9"));
    EXPECT_EQ(printer.DiscountHolderBusiness, QStringLiteral("DRUGSTORE")) << "every line of the original";
    // The reprint fills the cashier's dump table under C001 with the receipt's single line.
    EXPECT_EQ(Rows(QStringLiteral("select LineNum, Description, Quantity, Amount, RefNum from BILLING..tbCashDumpOR "
                                  "where userid = 'C001'")),
              QStringLiteral("1|PARACETAMOL 500MG|2|80|OR0000200A"));
}

TEST_F(Reprint, FollowsTheSwitchesTheLogoAndAWalkInPayor)
{
    struct
    {
        int version2;
        const char *client;
        bool logo;
        const char *number;
        const char *procedure;
        const char *particulars;
        const char *view;
    } cases[] = {
        {1, "DEMO", true, "OR0000200A", "Billing..spCash_SaveChargeSlipReprinting_Ver2 ", "MEDICINES",
         "ORReprintVer2.rpt"},
        {0, "VANPOT", false, "OR0000200A", "Billing..spCash_SaveChargeSlipReprinting ", "PH", "OR.rpt"},
        {0, "DEMO", true, "OR0000201A", "Billing..spCash_SaveChargeSlipReprinting ", "CASH", "ORReprint.rpt"},
    };
    for (const auto &c : cases) {
        // The switches live on the workstation singleton and outlast a case, so every case sets
        // both of them.
        WorkstationState::Instance().SiteSettings.ActivateORVersion2 = qint16(c.version2);
        WorkstationState::Instance().SiteSettings.ClientCode = QLatin1String(c.client);
        clsReceiptPrinting printer;
        const QStringList sent = Run(printer, QLatin1String(c.number), c.logo);
        // Each procedure is matched with its trailing space, so the plain name cannot match the
        // _Ver2 command and a case cannot pass on the wrong one.
        EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const QString &s) {
            return s.startsWith(QLatin1String(c.procedure));
        })) << c.procedure;
        // Particulars follow the client and the payor: VANPOT prints the payment-for code PH, DEMO
        // the stored MEDICINES, and the walk-in's receipt CASH.
        EXPECT_EQ(printer.Particulars, QLatin1String(c.particulars)) << c.client;
        // The logo choice comes back as the printer's Reprint flag.
        EXPECT_EQ(printer.Reprint, c.logo);
        EXPECT_EQ(Viewed, QLatin1String(c.view));
        if (QLatin1String(c.number) == QLatin1String("OR0000201A")) {
            // A walk-in: no payor record, and the reprinting cashier for a receipt without its user.
            EXPECT_EQ(printer.RoomID + printer.Hospnum + printer.Address + printer.Company + printer.DcrDate,
                      QString());
            EXPECT_EQ(printer.UserID, QStringLiteral("C001"));
        }
    }
}

TEST_F(Reprint, PrintsTheDiscountHolderTheReceiptHoldsAndNoneLeftByAnEarlierSave)
{
    WorkstationState &ws = WorkstationState::Instance();
    // Holder details left on the workstation by an earlier save; the reprint must print the
    // receipt's own, or blanks for the walk-in.
    ws.DiscountHolderTIN = QStringLiteral("777-777");
    ws.DiscountHolderBusiness = QStringLiteral("RETAIL");
    ws.DiscountHolderID = QStringLiteral("SC-000777");
    struct
    {
        const char *number;
        QStringList holder; // parameters 28 to 30
    } cases[] = {
        {"OR0000200A", {QStringLiteral("123-456"), QStringLiteral("DRUGSTORE"), QStringLiteral("SC-9")}},
        {"OR0000201A", {QString(), QString(), QString()}}, // the walk-in's has none
    };
    for (const auto &c : cases) {
        clsReceiptPrinting printer;
        Run(printer, QLatin1String(c.number), true);
        // The shown report takes 30 parameters; the three from index 26 are the holder's TIN,
        // business style and ID, in that order.
        ASSERT_EQ(Values.size(), 30) << c.number;
        QStringList printed;
        for (const QVariant &value : Values.mid(26, 3))
            printed.append(value.toString());
        EXPECT_EQ(printed, c.holder) << c.number;
    }
}

// An item refund lowers the receipt's amount; the reprint's Total Payment is still the money the receipt took.
TEST_F(Reprint, TotalPaymentIsTheMoneyTakenAfterARefundLoweredTheReceipt)
{
    // The refund deducts 30.00 from the receipt's master amount; the total and the dump rows must
    // still show 80 and its words.
    Exec(QStringLiteral("BILLING..spCash_DeductORMaster 'OR0000200A', '30.00'"));
    clsReceiptPrinting printer;
    Run(printer, QStringLiteral("OR0000200A"), true);
    EXPECT_EQ(printer.TotalAmount, 80);
    EXPECT_EQ(Rows(QStringLiteral("select sum(Amount), max(AmountInWords) from BILLING..tbCashDumpOR "
                                  "where userid = 'C001'")),
              QStringLiteral("80|Eighty Pesos"));
}

// The OR a temporary receipt was posted as printed at the posting without the cash tendered and the change its
// master row copied from the temporary receipt's: its reprint shows none either.
TEST_F(Reprint, TheORATemporaryReceiptWasPostedAsReprintsNoTenderItsPostingDidNotPrint)
{
    // Tender and change are put on the TR itself, 500 and 50, before it is posted.
    Exec(QStringLiteral("update BILLING..tbCashORMaster set CashTendered = 500, ChangeAmount = 50 "
                        "where RefNum = 'PR0000050'"));
    ui::GridModel lines;
    PrepareReceiptLinesGrid(lines);
    LoadReceiptLines(SharedConnection(), QStringLiteral("PR0000050"), QStringLiteral("I"), lines);
    clsReceiptPrinting posting;
    const trposting::Outcome posted =
        trposting::PostTemporaryReceipt(posting, QStringLiteral("PR0000050"), QStringLiteral("OR0000123A"), lines);
    ASSERT_EQ(posted.Result, trposting::Outcome::Posted);
    trposting::PrintPostedOR(posting, QStringLiteral("OR0000123A"), posted);
    ASSERT_EQ(Printed.size(), 1);
    const QVariantList first = Printed[0].Values;
    clsReceiptPrinting printer;
    Run(printer, QStringLiteral("OR0000123A"), true);
    ASSERT_EQ(Values.size(), first.size());
    // Index 5 holds the total and indexes 22 and 23 the tender and change; the reprint must match
    // the posting's print on each, and the two tender values sum to zero.
    for (int parameter : {5, 22, 23}) // the total, the cash tendered and the change
        EXPECT_EQ(Values[parameter].toDouble(), first[parameter].toDouble()) << "parameter " << parameter;
    EXPECT_EQ(Values[22].toDouble() + Values[23].toDouble(), 0);
    EXPECT_EQ(Values[13].toString(), first[13].toString()) << "the assessment number";
}

TEST_F(Reprint, TheMenuCommandShowsTheLogoChoiceAndEachReprintIsAudited)
{
    RegisterMaintenanceWindows(MainHooks::Instance());
    frmMainCashier main;
    ui::ModalScript modals;
    // The menu opens the entry window with the logo choice shown and ticked; the script types the
    // number, leaves the box so the check runs, then views and closes.
    modals.On(QStringLiteral("frmReceiptEntry"), [&](QDialog &window) {
        EXPECT_TRUE(Find<QCheckBox>(window, "chkLogo")->isVisible());
        EXPECT_TRUE(Find<QCheckBox>(window, "chkLogo")->isChecked());
        auto *box = Find<QLineEdit>(window, "txtReceipt");
        box->setFocus();
        box->setText(QStringLiteral("OR0000200A"));
        Find<QPushButton>(window, "cmdView")->setFocus();
        Find<QPushButton>(window, "cmdView")->click();
        Find<QPushButton>(window, "cmdClose")->click();
    });
    modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &viewer) { viewer.close(); });
    // Remarks accumulate one entry per action, each ending in a semicolon: the login, the window
    // opened, then the reprinted receipt.
    EXPECT_TRUE(MainHooks::Instance().RunCommand(QStringLiteral("mnuReprint"), main));
    EXPECT_EQ(Scalar(QStringLiteral("select Remarks from BILLING..tbBilling_UserLogin where EmployeeID = 'C001'")),
              QStringLiteral("LogIn (CASHIER):Open Receipt Reprint;Reprinted OR#OR0000200A;"));
}

} // namespace
