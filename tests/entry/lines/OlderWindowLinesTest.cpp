// Line entry of the manual-OR and temporary-receipt windows: their company codes, the manual-OR window's
// professional-fee pick and loyalty mark, and their amount checks, as tables of payment code and input.

#include "LinesTest.h"

#include "common/Find.h"
#include "entry/lines/modOlderWindowLines.h"
#include "entry/payor/PayorEntry.h"
#include "main/WorkstationState.h"
#include "platform/ui/Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using ui::MessageScript;
using ui::ModalScript;

namespace {

// The refusal text that both windows show for a company code they do not take.
const char *const kCompanyCodes = "Please type HB for Hospital Bill or MD for Professional Fee.";

// The payor handlers installed too (the particulars and account-code boxes write the line), the current user
// logged in, a professional fee of in-patient 1001 on his bill, and the command texts traced.
class OlderWindowLines : public LinesTest
{
protected:
    // LinesTest::SetUp resets the registry and installs the lines entry, so the payor handlers are
    // registered after it and add to that registry.
    void SetUp() override
    {
        LinesTest::SetUp();
        RegisterPayorEntry(EntryHooks::Instance());
        LogIn(QStringLiteral("CASHIER1"), QStringLiteral("cashier1"));
        // One row in tbHospitalInfo gives the loyalty-function query, which selects from that
        // table, a row to return.
        Exec("INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, ClientName) VALUES ('NORVANE TEST HOSPITAL', '')");
        // LB is marked for loyalty points and MS is not; the loyalty cases expect Y for LB and N
        // for MS.
        Exec("UPDATE BUILD_FILE..tbCoRevenueCode SET WithLoyaltyPoints = 'Y' WHERE RevenueID = 'LB'");
        // MD is a debit revenue in group D, the code that the professional-fee checks take.
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode, RWith) "
             "VALUES ('MD', 'PROFESSIONAL FEE', 'D', 'D', 'N')");
        // The fee PF001 of patient 1001 is what the manual-OR picker lists and what the fee tests
        // pick.
        Exec("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, "
             "TransDate) VALUES ('PF001', '1001', 'MD', 'D001', 'PF - DR. AQUINO', 1, 3000, '01/06/2024')");
        // The directory must exist before the variable points into it. Trace reads back the SQL
        // texts written to this file.
        ASSERT_TRUE(m_traceDir.isValid());
        qputenv("NORVANE_SQL_TRACE", m_traceDir.filePath(QStringLiteral("trace.sql")).toLocal8Bit());
    }
    void TearDown() override
    {
        // Unset first, so the variable does not carry over to later fixtures.
        qunsetenv("NORVANE_SQL_TRACE");
        LinesTest::TearDown();
    }

    // Reads the whole file on each call, trims each line and matches the prefix ignoring case.
    // With no file yet, it returns an empty list. Lines pile up across the cases of one test.
    QStringList Trace(const QString &prefix) const
    {
        QFile file(m_traceDir.filePath(QStringLiteral("trace.sql")));
        QStringList found;
        if (file.open(QIODevice::ReadOnly))
            for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                if (line.trimmed().startsWith(prefix, Qt::CaseInsensitive))
                    found << line.trimmed();
        return found;
    }

    // The window of that kind with the payment code chosen (an entry the list lacks is added, as typed).
    std::unique_ptr<frmReceiptEntry> Window(EntryWindowKind kind, const QString &paymentCode)
    {
        // The manual-OR combo lacks the codes beginning with M used here. The window opens on CASH
        // TRANS, the typed entry is added and selected, and the gross box is enabled again after
        // that change.
        if (kind == EntryWindowKind::Manual && paymentCode.startsWith(QLatin1Char('M'))) {
            auto window = Open(kind, QStringLiteral("CASH TRANS"));
            window->cboPaymentCode->addItem(paymentCode);
            window->cboPaymentCode->setCurrentIndex(window->cboPaymentCode->count() - 1);
            window->txtGrossAmount->setEnabled(true);
            return window;
        }
        auto window = Open(kind, paymentCode);
        // Any other payment code must be an entry of the combo; this fails if choosing it fell
        // back to a different entry.
        EXPECT_EQ(window->cboPaymentCode->currentText(), paymentCode);
        for (QWidget *box : {window->txtTransCode, window->txtGrossAmount, window->txtItemCode})
            box->setEnabled(true);
        return window;
    }

    // Runs any window-specific check on a box after setting its text. A true result means the
    // check refused.
    static bool Validate(frmReceiptEntry &window, QLineEdit *box, const QString &typed,
                         void (*check)(frmReceiptEntry &, bool &))
    {
        box->setText(typed);
        bool cancel = false;
        check(window, cancel);
        return cancel;
    }

    // Chooses the first fee of the picker; before that, runs the step given (a fee taken off the bill).
    static ModalScript::Handler ChooseFirstFee(std::function<void()> before = {})
    {
        // Captures before by value. Inside the modal, after the picker has loaded its list, it
        // runs the step, then selects row 1 and presses Select as a cashier would.
        return [before](QDialog &dialog) {
            if (before)
                before();
            Find<ui::Grid>(dialog, QStringLiteral("grdDispWindow"))->SetRow(1);
            Find<QPushButton>(dialog, QStringLiteral("cmdSelect"))->click();
        };
    }

private:
    // Removed with the fixture, so each test traces into its own file.
    QTemporaryDir m_traceDir;
};

// The manual-OR window takes only HB, and the temporary window also takes CP. The padded " HB "
// shows that the code is trimmed, and an accepted code is stored as CP.
TEST_F(OlderWindowLines, CompanyCodesByWindowAndInput)
{
    struct Case
    {
        EntryWindowKind kind;
        const char *typed;
        bool accepted;
    };
    const EntryWindowKind M = EntryWindowKind::Manual, T = EntryWindowKind::Temporary;
    const Case cases[] = {
        {M, " HB ", true}, {M, "CP", false}, {M, "FP", false}, {M, "", false}, {M, "WT", false},
        {T, " HB ", true}, {T, "CP", true},  {T, "FP", false}, {T, "", false}, {T, "VE", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.kind == M ? " manual" : " temporary"));
        auto window = Window(c.kind, QStringLiteral("COMPANY PAYMENT"));
        // An item code is typed first so an accepted case can show the item box emptied and
        // disabled.
        window->txtItemCode->setText(QStringLiteral("ITEM"));
        MessageScript messages;
        if (!c.accepted)
            messages.Expect(Q(kCompanyCodes));
        // Left by Tab, as the cashier leaves it: the check runs as the focus goes.
        window->txtTransCode->setFocus();
        window->txtTransCode->setText(Q(c.typed));
        QTest::keyClick(window->txtTransCode, Qt::Key_Tab);
        // The focus stays in the box exactly when the code is refused.
        EXPECT_EQ(QApplication::focusWidget() == window->txtTransCode, !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(window->txtTransCode->text(), "CP");
            EXPECT_EQ(Cell(*window, ReceiptLineCol::TransCode), "CP");
            EXPECT_EQ(window->txtItemCode->text(), "");
            EXPECT_FALSE(window->txtItemCode->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), window->txtGrossAmount);
        } else {
            // A refusal uses the critical icon and keeps the text as typed, padding included.
            EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbCritical);
            EXPECT_EQ(messages.Prompts().at(0).title, "Norvane");
            EXPECT_EQ(window->txtTransCode->text(), Q(c.typed));
        }
    }
}

// MD on the manual-OR window opens the fee picker and turns the chosen fee into an FP line.
TEST_F(OlderWindowLines, ManualORProfessionalFeePickedBecomesTheLine)
{
    auto window = Window(EntryWindowKind::Manual, QStringLiteral("COMPANY PAYMENT"));
    clsReceiptEntry &entry = window->Engine();
    // The trailing space is dropped in the search but kept in the line's Reference cell.
    window->txtChargeSlip->setText(QStringLiteral("1001 "));
    // The apostrophe shows up doubled in the traced search text.
    window->txtAccountNum->setText(QStringLiteral("AC'1"));
    // Set to D so the change to P after the pick is visible.
    entry.LineDrCr = QStringLiteral("D");
    ModalScript modals;
    modals.On(QStringLiteral("frmAssess"), ChooseFirstFee());

    EXPECT_FALSE(Validate(*window, window->txtTransCode, QStringLiteral("MD"), lines::manualor::txtTransCode_Validate));
    // The picker's own list (mode "1"), then the chosen fee (mode "2").
    const QStringList searches = Trace(QStringLiteral("Billing..spCash_SearchProfCharges"));
    // Three searches are traced. The last one, mode 2, passes the trimmed reference, the fee's
    // RefNum PF001, MD and the quoted account.
    ASSERT_EQ(searches.size(), 3);
    EXPECT_EQ(searches.last(), "Billing..spCash_SearchProfCharges '1001','PF001','MD','2', 'AC''1'");
    // The 3000 on file is shown as 3,000.00 in the gross cell and the net box. The discount is
    // 0.00, the account code 8, D001 the item, MD the source, and both doctor flags are Y.
    const QList<std::pair<int, const char *>> cells = {
        {ReceiptLineCol::Reference, "1001 "},
        {ReceiptLineCol::TransCode, "FP"},
        {ReceiptLineCol::Description, "PF - DR. AQUINO"},
        {ReceiptLineCol::GrossAmount, "3,000.00"},
        {ReceiptLineCol::DiscAmount, "0.00"},
        {ReceiptLineCol::AccountCode, "8"},
        {ReceiptLineCol::ItemID, "D001"},
        {ReceiptLineCol::SourceID, "MD"},
        {ReceiptLineCol::DoctorWithTax, "Y"},
        {ReceiptLineCol::DoctorOtherFlag, "Y"},
    };
    for (const auto &[column, text] : cells)
        EXPECT_EQ(Cell(*window, column), Q(text)) << column;
    EXPECT_EQ(window->txtNetAmount->text(), "3,000.00");
    EXPECT_EQ(window->txtParticulars->text(), "PF - DR. AQUINO");
    EXPECT_FALSE(window->txtItemCode->isEnabled());
    EXPECT_TRUE(window->txtWTax->isEnabled());
    EXPECT_EQ(entry.LineDrCr, "P");
    // The pick itself runs no ComputeTotals.
    EXPECT_TRUE(totals->calls.isEmpty()) << "the totals wait for the amount";
}

// In every case the check refuses and leaves the line's description empty. Only the "none on file"
// case shows a message.
TEST_F(OlderWindowLines, ManualORProfessionalFeeNotPickedOrNotReturned)
{
    struct Case
    {
        const char *note;
        bool feesOnFile, fromPicker, stillThere;
        const char *box;
    };
    const Case cases[] = {
        {"none on file", false, false, false, ""},
        {"picker closed", true, false, false, ""},
        {"taken off before mode 2", true, true, false, "MD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note);
        // The bill is emptied on each pass and refilled only for cases with fees, since rows
        // persist between the cases of one test.
        Exec("DELETE FROM BILLING..tbBillDailyBill");
        if (c.feesOnFile)
            Exec("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, "
                 "Amount, TransDate) VALUES ('PF001', '1001', 'MD', 'D001', 'PF - DR. AQUINO', 1, 3000, "
                 "'01/06/2024')");
        auto window = Window(EntryWindowKind::Manual, QStringLiteral("COMPANY PAYMENT"));
        window->txtChargeSlip->setText(QStringLiteral("1001"));
        // Disabled first, so the refusal is seen enabling the box again.
        window->txtTransCode->setEnabled(false);
        ModalScript modals;
        MessageScript messages;
        if (!c.feesOnFile)
            messages.Expect(QStringLiteral("No professional fees found."));
        else if (c.fromPicker)
            modals.On(QStringLiteral("frmAssess"),
                      ChooseFirstFee([this] { Exec("DELETE FROM BILLING..tbBillDailyBill"); }));
        else
            modals.On(QStringLiteral("frmAssess"), [](QDialog &dialog) { dialog.reject(); });
        EXPECT_TRUE(
            Validate(*window, window->txtTransCode, QStringLiteral("MD"), lines::manualor::txtTransCode_Validate));
        // The box is emptied when nothing was picked, but keeps MD when the picked fee was not
        // returned.
        EXPECT_EQ(window->txtTransCode->text(), Q(c.box));
        EXPECT_TRUE(window->txtTransCode->isEnabled());
        EXPECT_EQ(messages.Prompts().size(), c.feesOnFile ? 0 : 1);
        EXPECT_EQ(Cell(*window, ReceiptLineCol::Description), "");
    }
}

// Loyalty is checked only on the manual-OR window, with loyalty cards on, on a cash line. There
// the function runs once and column 27 takes its answer; otherwise the column keeps "-". A credit
// revenue on a cash line turns 250 into -250 on both windows.
TEST_F(OlderWindowLines, RevenueCodesAndTheManualORWindowsLoyaltyMark)
{
    struct Case
    {
        EntryWindowKind kind;
        const char *paymentCode, *typed;
        bool loyaltyCards;
        const char *withLoyalty; // column 27 of the manual-OR line ("-" untouched)
        int functionCalls;
        const char *amount; // column 5, the box holding 250
    };
    const EntryWindowKind M = EntryWindowKind::Manual, T = EntryWindowKind::Temporary;
    const Case cases[] = {
        {M, "CASH TRANS", "LB", true, "Y", 1, "250"},
        {M, "CASH TRANS", "MS", true, "N", 1, "250"},
        {M, "CASH TRANS", "LB", false, "-", 0, "250"},
        {M, "CASH TRANS", "SD", false, "-", 0, "-250"}, // a credit revenue on a cash line
        {M, "DEPOSIT", "SD", false, "-", 0, "250"},
        {M, "LUMP SUM (COMPANY)", "LB", false, "-", 0, "250"}, // a lump sum takes revenue codes
        {T, "CASH TRANS", "SD", true, "-", 0, "-250"},
        {T, "LUMP SUM (COMPANY)", "SD", false, "-", 0, "250"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.paymentCode + (c.kind == M ? " manual" : " temporary"));
        WorkstationState::Instance().SiteSettings.isLoyaltyCard = c.loyaltyCards;
        auto window = Window(c.kind, Q(c.paymentCode));
        // The index comes from the engine's column layout, which on the manual-OR window must be
        // 27.
        const int loyaltyColumn = window->Engine().LineCols().WithLoyaltyPoints;
        if (c.kind == M) {
            EXPECT_EQ(loyaltyColumn, 27);
            // "-" marks a loyalty cell that the check did not write.
            window->Engine().grdSlips.SetTextMatrix(1, loyaltyColumn, "-");
        }
        window->txtGrossAmount->setText(QStringLiteral("250"));
        // The trace file grows across cases, so function calls are counted as the difference from
        // this point.
        const int before = Trace(QStringLiteral("select dbo.fn_RevenueForLoyaltyPoints")).size();
        const auto check =
            c.kind == M ? lines::manualor::txtTransCode_Validate : lines::temporary::txtTransCode_Validate;
        totals->calls.clear();
        EXPECT_FALSE(Validate(*window, window->txtTransCode, Q(c.typed), check));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::TransCode), Q(c.typed));
        if (c.kind == M) {
            EXPECT_EQ(Cell(*window, loyaltyColumn), Q(c.withLoyalty));
        }
        const QStringList calls = Trace(QStringLiteral("select dbo.fn_RevenueForLoyaltyPoints"));
        EXPECT_EQ(calls.size() - before, c.functionCalls);
        if (c.functionCalls) {
            EXPECT_EQ(calls.last(), QStringLiteral("select dbo.fn_RevenueForLoyaltyPoints('%1') as WithLoyalty from "
                                                   "PATIENT_DATA..tbHospitalInfo")
                                        .arg(Q(c.typed)));
        }
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), Q(c.amount));
        EXPECT_EQ(totals->calls, QStringList{"ComputeTotals 1"});
        // The revenue's items mark is loaded for cash receipts only.
        const bool cash = Q(c.paymentCode).startsWith(QStringLiteral("CA"));
        EXPECT_EQ(window->Engine().RevenueWithItems,
                  cash ? (Q(c.typed) == QStringLiteral("MS") ? QStringLiteral("Y") : QStringLiteral("N")) : QString());
    }
}

// MD on the temporary window always refuses the focus change, whether no fees are on file, the
// dialog is closed or it accepts. With fees on file, the dialog gets the charge slip, the ID as
// typed and the payor name, plus a mode-1 search text that trims the ID.
TEST_F(OlderWindowLines, TemporaryReceiptProfessionalFeesGoThroughTheFeeDialogAndAlwaysStay)
{
    struct Case
    {
        bool onFile, accept;
        const char *message;
        int dialogCalls;
    };
    const Case cases[] = {
        {false, false, "No professional fees found.", 0}, {true, false, nullptr, 1}, {true, true, nullptr, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.onFile ? (c.accept ? "accepted" : "closed") : "none");
        // Moving the fee row's IDNum away from 1001 or back decides whether fees are on file; rows
        // persist across cases.
        if (!c.onFile)
            Exec("UPDATE BILLING..tbBillDailyBill SET IDNum = 'OTHER'");
        else
            Exec("UPDATE BILLING..tbBillDailyBill SET IDNum = '1001'");
        auto window = Window(EntryWindowKind::Temporary, QStringLiteral("COMPANY PAYMENT"));
        window->txtChargeSlip->setText(QStringLiteral("10"));
        // Padded so that the dialog call keeps " CO1 " while its search text trims it to CO1.
        window->txtIDNum->setText(QStringLiteral(" CO1 "));
        window->txtPatientName->setText(QStringLiteral("SANTOS, MARIA"));
        fees->calls.clear();
        fees->accept = c.accept;
        MessageScript messages;
        if (c.message)
            messages.Expect(Q(c.message));
        EXPECT_TRUE(
            Validate(*window, window->txtTransCode, QStringLiteral("MD"), lines::temporary::txtTransCode_Validate));
        EXPECT_EQ(fees->calls.size(), c.dialogCalls);
        if (c.dialogCalls) {
            EXPECT_EQ(fees->calls.at(0),
                      "10| CO1 |SANTOS, MARIA|billing..spCash_SearchProfCharges '10','','','1', 'CO1'");
        }
        if (c.message) {
            EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
        }
        // The scripted dialog disables the box, and the check leaves it disabled only when the
        // dialog accepted.
        EXPECT_EQ(window->txtTransCode->isEnabled(), !c.accept);
    }
}

// The single-amount codes (DEPOSIT, PARTIAL PAYMENT, LUMP SUM and the temporary DEPOSIT/PARTIAL
// PAYMENT) write the total payment formatted, 1500 as 1,500.00, and run no ComputeTotals. Only
// deposits and partial payments also write the line. Every other code checks a line amount and
// runs ComputeTotals only when it is accepted.
TEST_F(OlderWindowLines, AmountChecksByWindowPaymentCodeAndInput)
{
    struct Case
    {
        EntryWindowKind kind;
        const char *client, *paymentCode, *reference, *bill, *typed;
        const char *message; // null: accepted
        int icon;
        const char *title;
        const char *gross, *net; // columns 5 and 4 ("-" untouched)
        const char *total;       // txtTotalAmount ("-" untouched)
        bool totals;             // ComputeTotals ran
    };
    const EntryWindowKind M = EntryWindowKind::Manual, T = EntryWindowKind::Temporary;
    // Icon values the table expects. A zero icon is a message shown with no icon.
    const int X = ui::vbExclamation, C = ui::vbCritical;
    const char *const notNumber = "Amount entered is not a valid number.";
    const char *const notAboveZero = "Amount must not be equal or less than zero.";
    const char *const sokanBill = "AMOUNT entered is greater than TOTAL HOSPITAL BILL.";
    // For SOKAN against a bill of 1,000.00, 1000 passes and 1000.01 is refused. With no bill, 0
    // fails only the sign check while 5 fails the bill check. MEDICARE rewrites an accepted 1000
    // as 1,000.00, refuses 1000.5, and refuses -1 by sign.
    const Case cases[] = {
        // Single amounts: the whole payment; the line only for partial payments and deposits.
        {M, "", "DEPOSIT", "", "", "1500", nullptr, 0, "", "1,500.00", "1,500.00", "1,500.00", false},
        {M, "", "PARTIAL PAYMENT", "", "", "20", nullptr, 0, "", "20.00", "20.00", "20.00", false},
        {M, "", "LUMP SUM (COMPANY)", "", "", "1500", nullptr, 0, "", "1500", "-", "1,500.00", false},
        {M, "", "DEPOSIT", "", "", "0", "Total Payment must not be Zero or less than Zero.", X, "", "0", "-", "-",
         false},
        {M, "", "DEPOSIT", "", "", "X", "Invalid entry for Total Payment.", X, "", "X", "-", "-", false},
        {T, "", "DEPOSIT/PARTIAL PAYMENT", "", "", "1500", nullptr, 0, "", "1,500.00", "1,500.00", "1,500.00", false},
        {T, "", "LUMP SUM (COMPANY)", "", "", "-5", "Total Payment must not be Zero or less than Zero.", X, "", "-5",
         "-", "-", false},
        // Line amounts.
        {M, "", "INPATIENT-BILL", "", "100", "5000", nullptr, 0, "", "5000", "-", "-", true}, // no bill check here
        {M, "", "CASH TRANS", "", "", "0", notAboveZero, 0, "", "0", "-", "-", false},
        {M, "", "COMPANY PAYMENT", "", "", "ABC", notNumber, X, "", "ABC", "-", "-", false},
        {T, "", "OPD-BILL", "", "", "0", notAboveZero, 0, "", "0", "-", "-", false},
        {T, "", "OPD-BILL", "", "", "99.5", nullptr, 0, "", "99.5", "-", "-", true},
        // SOKAN: a hospital-bill reference is checked against the bill, before the sign.
        {M, "SOKAN", "INPATIENT-BILL", "HB", "1,000.00", "1000", nullptr, 0, "", "1000", "-", "-", true},
        {M, "SOKAN", "INPATIENT-BILL", "HB", "1,000.00", "1000.01", sokanBill, C, "Warning!", "1000.01", "-", "-",
         false},
        {M, "SOKAN", "INPATIENT-BILL", "HB", "", "0", notAboveZero, 0, "", "0", "-", "-", false},
        {M, "SOKAN", "INPATIENT-BILL", "HB", "", "5", sokanBill, C, "Warning!", "5", "-", "-", false},
        {M, "SOKAN", "INPATIENT-BILL", "CS1", "", "5", nullptr, 0, "", "5", "-", "-", true},
        {M, "OTHER", "INPATIENT-BILL", "HB", "", "5", nullptr, 0, "", "5", "-", "-", true},
        // SOKAN's payment codes beginning "M": the amount against the bill, rewritten in the regional format.
        {M, "SOKAN", "MEDICARE", "", "1,000.00", "1000", nullptr, 0, "", "1,000.00", "-", "-", true},
        {M, "SOKAN", "MEDICARE", "", "1,000.00", "1000.5", "Amount must not be greater than total medicare.", 0, "",
         "1000.5", "-", "-", false},
        {M, "SOKAN", "MEDICARE", "", "1,000.00", "-1", notAboveZero, 0, "", "-1", "-", "-", false},
        {M, "OTHER", "MEDICARE", "", "", "7", nullptr, 0, "", "7", "-", "-", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.paymentCode + " " + c.reference + " " + c.typed +
                     (c.kind == M ? " manual" : " temporary"));
        // ClientCode is workstation-wide state, set for each case before its window opens.
        WorkstationState::Instance().SiteSettings.ClientCode = Q(c.client);
        auto window = Window(c.kind, Q(c.paymentCode));
        window->txtChargeSlip->setText(Q(c.reference));
        window->txtTotalHospbill->setText(Q(c.bill));
        // The "-" values show whether the check wrote the total box and the net cell.
        window->txtTotalAmount->setText(QStringLiteral("-"));
        window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::NetAmount, "-");
        totals->calls.clear();
        MessageScript messages;
        if (c.message)
            messages.Expect(Q(c.message));
        const auto check =
            c.kind == M ? lines::manualor::txtGrossAmount_Validate : lines::temporary::txtGrossAmount_Validate;
        // The check refuses exactly when a message is expected.
        EXPECT_EQ(Validate(*window, window->txtGrossAmount, Q(c.typed), check), c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(messages.Prompts().at(0).icon, c.icon);
            EXPECT_EQ(messages.Prompts().at(0).buttons, ui::vbOKOnly);
            // An empty title in the table means the default title, Norvane.
            EXPECT_EQ(messages.Prompts().at(0).title, c.title[0] ? Q(c.title) : QStringLiteral("Norvane"));
        }
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), Q(c.gross));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::NetAmount), Q(c.net));
        EXPECT_EQ(window->txtTotalAmount->text(), Q(c.total));
        // ComputeTotals runs exactly when the table says.
        EXPECT_EQ(!totals->calls.isEmpty(), c.totals);
    }
}

// On a credit line, the manual-OR window negates only cash lines. It does so while typing unless
// loyalty cards are on; then the check negates instead, and 1500.5 goes to LoyaltyAmount. The
// temporary window negates cash and company lines alike.
TEST_F(OlderWindowLines, CreditLinesAndLoyaltyAmountsWhileTyping)
{
    struct Case
    {
        EntryWindowKind kind;
        const char *paymentCode;
        bool loyaltyCards;
        const char *typing, *left; // column 5 while typed, after the check
        const char *loyalty;       // LoyaltyAmount|LoyaltyAmountDr of the manual-OR line
    };
    const EntryWindowKind M = EntryWindowKind::Manual, T = EntryWindowKind::Temporary;
    const Case cases[] = {
        {M, "CASH TRANS", false, "-1500.5", "-1500.5", "|"},
        {M, "CASH TRANS", true, "1500.5", "-1500.5", "1500.5|"},
        {M, "COMPANY PAYMENT", false, "1500.5", "1500.5", "|"}, // the manual-OR window negates cash lines only
        {T, "CASH TRANS", false, "-1500.5", "-1500.5", ""},
        {T, "COMPANY PAYMENT", false, "-1500.5", "-1500.5", ""}, // one letter "C": company lines too
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.paymentCode) + (c.loyaltyCards ? " cards" : "") +
                     (c.kind == M ? " manual" : " temporary"));
        WorkstationState::Instance().SiteSettings.isLoyaltyCard = c.loyaltyCards;
        auto window = Window(c.kind, Q(c.paymentCode));
        ui::GridModel &grid = window->Engine().grdSlips;
        const ReceiptLineColumns &cols = window->Engine().LineCols();
        grid.SetTextMatrix(1, ReceiptLineCol::DrCr, "C");
        // Only the manual-OR layout is checked for a loyalty column, and its line is marked Y.
        if (c.kind == M)
            grid.SetTextMatrix(1, cols.WithLoyaltyPoints, "Y");
        window->txtGrossAmount->setText(QStringLiteral("1500.5")); // its Change runs, as typing does
        // Column 5 straight after typing, before any check runs.
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), Q(c.typing));
        const auto check =
            c.kind == M ? lines::manualor::txtGrossAmount_Validate : lines::temporary::txtGrossAmount_Validate;
        EXPECT_FALSE(Validate(*window, window->txtGrossAmount, QStringLiteral("1500.5"), check));
        // After the check, column 5 is -1500.5 in every case but the manual-OR company line.
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), Q(c.left));
        if (c.kind == M) {
            EXPECT_EQ(Cell(*window, cols.LoyaltyAmount) + "|" + Cell(*window, cols.LoyaltyAmountDr), Q(c.loyalty));
        }
    }
}

} // namespace
