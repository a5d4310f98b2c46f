// The amount box: the line's amount while it is typed, the amount's check by payment code, a single-amount
// receipt's whole payment, and the loyalty amounts.

#include "LinesTest.h"

#include "entry/lines/modGrossAmount.h"
#include "main/WorkstationState.h"

#include <QApplication>
#include <QLineEdit>

using ui::MessageScript;

namespace {

// Empty subclass that groups these tests under GrossAmount. Open, ValidateAmount, Cell and Q come
// from LinesTest.
class GrossAmount : public LinesTest
{};

TEST_F(GrossAmount, SignedAmountReadings)
{
    // For a C line the grouping is dropped, the number negated and trailing zeros cut, so 1,500.50
    // becomes -1500.5. A D line returns its text unchanged, and CreditPlainAmount gives the same
    // number without the sign.
    EXPECT_EQ(lines::CreditNegatedAmount("1,500.50", "C"), "-1500.5");
    EXPECT_EQ(lines::CreditNegatedAmount("150.00", "C"), "-150");
    EXPECT_EQ(lines::CreditNegatedAmount("10.125", "C"), "-10.13") << "rounded as \"0.00\" formats it";
    EXPECT_EQ(lines::CreditNegatedAmount("12abc", "C"), "-12") << "not numeric: its leading number";
    EXPECT_EQ(lines::CreditNegatedAmount("1,500.50", "D"), "1,500.50");
    EXPECT_EQ(lines::CreditPlainAmount("1,500.50", "C"), "1500.5");
}

TEST_F(GrossAmount, SingleAmountReceiptsTakeTheWholePayment)
{
    struct Case
    {
        const char *paymentCode;
        const char *typed;
        const char *message;
        const char *total; // txtTotalAmount and txtNetAmount afterwards
        const char *lineGross;
        const char *lineNet;
    };
    // A good amount fills the total and net boxes with two decimals and empties the change box. A
    // refused one leaves the typed text in the total boxes and keeps the change at 5.00.
    const Case cases[] = {
        {"DEPOSIT", "1500", nullptr, "1,500.00", "1,500.00", "1,500.00"},
        {"PARTIAL PAYMENT", "250.5", nullptr, "250.50", "250.50", "250.50"},
        // A lump sum entered as one amount: the line keeps the typed text of the Change.
        {"LUMP SUM (COMPANY)", "300", nullptr, "300.00", "300", ""},
        {"DEPOSIT", "0", "Total Payment must not be Zero or less than Zero.", "0", "0", ""},
        {"DEPOSIT", "abc", "Invalid entry for Total Payment.", "abc", "abc", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.paymentCode) + " " + c.typed);
        auto window = Open(EntryWindowKind::Standard, Q(c.paymentCode));
        window->txtChange->setText("5.00");
        MessageScript messages;
        if (c.message)
            messages.Expect(Q(c.message));
        // ValidateAmount returns true when it cancels, here exactly when a message is expected.
        EXPECT_EQ(ValidateAmount(*window, Q(c.typed)), c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
        }
        EXPECT_EQ(window->txtTotalAmount->text(), Q(c.total));
        EXPECT_EQ(window->txtNetAmount->text(), Q(c.total));
        EXPECT_EQ(window->txtChange->text(), Q(c.message ? "5.00" : ""));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), Q(c.lineGross));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::NetAmount), Q(c.lineNet));
        EXPECT_TRUE(totals->calls.isEmpty()) << "the totals are not recomputed";
    }
}

TEST_F(GrossAmount, LeavingASingleAmountGoesToTheCashWhenItIsOpen)
{
    auto window = Open(EntryWindowKind::Standard, "DEPOSIT");
    window->txtCashAmount->setEnabled(true);
    // The DEPOSIT code makes leaving the amount box skip to the cash box, as long as that box is
    // enabled.
    window->txtTransCode->setText("LB"); // the code's check runs as the focus leaves it
    lines::txtGrossAmount_LostFocus(*window);
    EXPECT_EQ(QApplication::focusWidget(), window->txtCashAmount);
}

TEST_F(GrossAmount, CashLinesByDebitCreditSwitchAndGroupD)
{
    struct Case
    {
        const char *note;
        const char *drCr;
        qint16 multipleDiscount;
        bool groupD;
        const char *whileTyped;
        const char *afterwards;
        bool asksGroupD;
    };
    // A credit cell is negative while typed and positive after validation. It stays negative only
    // when the site's multiple-discount switch is on and the slip stub answers group D. The
    // group-D question is asked whenever the switch is on, debit lines included.
    const Case cases[] = {
        {"credit, switch off", "C", 0, false, "-1500.5", "1500.5", false},
        {"credit, switch on, not group D", "C", 1, false, "-1500.5", "1500.5", true},
        {"credit, switch on, group D", "C", 1, true, "-1500.5", "-1500.5", true},
        {"debit", "D", 1, true, "1500.5", "1500.5", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note);
        WorkstationState::Instance().SiteSettings.ActivateCashierMultipleDiscount = c.multipleDiscount;
        slips->groupD = c.groupD;
        slips->calls.clear();
        totals->calls.clear();
        auto window = Open(EntryWindowKind::Standard, "CASH TRANS / WALK IN");
        // The DrCr cell is set before typing because the gross cell's sign follows it as the text
        // changes.
        window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::DrCr, Q(c.drCr));
        window->txtTransCode->setText("SD");
        window->txtGrossAmount->setText("1500.5");
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), Q(c.whileTyped));
        EXPECT_FALSE(ValidateAmount(*window, "1500.5"));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), Q(c.afterwards));
        EXPECT_EQ(slips->calls.size(), c.asksGroupD ? 1 : 0);
        EXPECT_EQ(totals->calls, QStringList{"ComputeTotals 1"});
    }
}

TEST_F(GrossAmount, RefusedAmountsOfLineReceipts)
{
    auto window = Open(EntryWindowKind::Standard, "CASH TRANS / WALK IN");
    MessageScript messages;
    messages.Expect("Amount entered is not a valid number.");
    messages.Expect("Amount must not be equal or less than zero.");
    // Numbers all the same, but no plain amount: the box would show one amount and store another.
    messages.Expect("Amount entered is not a valid number.");
    messages.Expect("Amount entered is not a valid number.");
    EXPECT_TRUE(ValidateAmount(*window, "1.2.3"));
    EXPECT_TRUE(ValidateAmount(*window, "-5"));
    // Neither 1e5 nor 400.004 is refused by the numeric test itself; both get the not-a-number
    // message.
    EXPECT_TRUE(ValidateAmount(*window, "1e5"));
    EXPECT_TRUE(ValidateAmount(*window, "400.004"));
    EXPECT_EQ(messages.Prompts().size(), 4);
    EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
    // The zero-or-less message has no icon and only an OK button, unlike the first one.
    EXPECT_EQ(messages.Prompts().at(1).icon, 0);
    EXPECT_EQ(messages.Prompts().at(1).buttons, ui::vbOKOnly);
    EXPECT_TRUE(totals->calls.isEmpty());
}

TEST_F(GrossAmount, RegisteredCashPayerWritesOnlyTheFirstLine)
{
    auto window = Open(EntryWindowKind::Standard, "CASH TRANS / WALK IN");
    clsReceiptEntry &entry = window->Engine();
    entry.RegisteredCashPayer = true;
    entry.grdSlips.SetTextMatrix(1, ReceiptLineCol::DrCr, "C");
    EXPECT_FALSE(ValidateAmount(*window, "1,500.00"));
    EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), "-1500");
    // The leading number of 1,500.00 stops at the comma, giving 1, shown as 1.00.
    EXPECT_EQ(window->txtNetAmount->text(), "1.00") << "the leading number of the text";

    entry.grdSlips.SetTextMatrix(1, ReceiptLineCol::GrossAmount, "KEEP");
    entry.CurrentLine = 2;
    EXPECT_FALSE(ValidateAmount(*window, "20"));
    EXPECT_EQ(entry.grdSlips.TextMatrix(1, ReceiptLineCol::GrossAmount), "KEEP");
}

TEST_F(GrossAmount, InPatientBillCheck)
{
    struct Case
    {
        const char *bill;
        const char *typed;
        int answer; // 0: no question
        bool cancel;
    };
    const Case cases[] = {
        {"", "100", 0, true},           // no bill looked up yet
        {"1,500.00", "1500", 0, false}, // equal passes without a question
        {"1,500.00", "1500.01", ui::vbNo, true},
        {"1,500.00", "1500.01", ui::vbYes, false},
        {"1,500.00", "1,500.00", 0, false}, // typed as the regional format shows it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.bill) + " " + c.typed);
        totals->calls.clear();
        auto window = Open(EntryWindowKind::Standard, "INPATIENT-BILL");
        window->Engine().BillOnlyAmount = Q(c.bill);
        MessageScript messages;
        if (!*c.bill)
            messages.Expect("The Total Hospital Bill is zero. Please validate your entry before proceeding.");
        else if (c.answer)
            messages
                .Expect("The amount entered is greater than the total Hospital Bill. Are you sure you want to proceed?")
                .Answer(ui::MsgBoxResult(c.answer));
        EXPECT_EQ(ValidateAmount(*window, Q(c.typed)), c.cancel);
        if (!messages.Prompts().isEmpty()) {
            const ui::Prompt &p = messages.Prompts().at(0);
            EXPECT_EQ(p.title, Q(*c.bill ? "Verification" : "Important!"));
            EXPECT_EQ(p.icon, *c.bill ? ui::vbQuestion : ui::vbCritical);
            if (*c.bill) {
                EXPECT_EQ(p.defaultButton, ui::vbDefaultButton2);
            }
        }
        // The cell holds the typed text unchanged in every case.
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), Q(c.typed)) << "the check writes nothing";
        EXPECT_EQ(totals->calls, QStringList{"ComputeTotals 1"}) << "also after Cancel";
    }
}

TEST_F(GrossAmount, LumpSumDeductionLinesByWindow)
{
    // With lump sums kept separate, WT credit lines turn negative in both windows. VE turns
    // negative only in the Standard window (spaces around the code trimmed), and CP stays
    // positive.
    WorkstationState::Instance().SiteSettings.isAllowLumpsumSeparate = true;
    struct Case
    {
        EntryWindowKind kind;
        const char *code;
        const char *afterwards;
    };
    const Case cases[] = {
        {EntryWindowKind::Standard, "WT", "-250"},   {EntryWindowKind::SequenceMode, "WT", "-250"},
        {EntryWindowKind::Standard, " VE ", "-250"}, {EntryWindowKind::SequenceMode, "VE", "250"},
        {EntryWindowKind::Standard, "CP", "250"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        auto window = Open(c.kind, "LUMP SUM (COMPANY)");
        window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::DrCr, "C");
        window->txtTransCode->setText(Q(c.code));
        window->txtGrossAmount->setText("250");
        // While typed, a lump-sum cell keeps the plain text, unlike a cash line's.
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), "250");
        EXPECT_FALSE(ValidateAmount(*window, "250"));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), Q(c.afterwards));
    }
}

TEST_F(GrossAmount, LoyaltyAmountsOfManualLines)
{
    WorkstationState::Instance().SiteSettings.isLoyaltyCard = true;
    auto window = Open(EntryWindowKind::Standard, "CASH TRANS / WALK IN");
    ui::GridModel &grid = window->Engine().grdSlips;
    grid.SetTextMatrix(1, ReceiptLineCol::DrCr, "C");
    // A credit line that earns points and has no debit points gets the typed amount in
    // LoyaltyAmount too.
    grid.SetTextMatrix(1, ReceiptLineCol::WithLoyaltyPoints, "Y");
    grid.SetTextMatrix(1, ReceiptLineCol::WithLoyaltyPointsDr, "N");

    window->txtGrossAmount->setText("1500.5");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), "1500.5") << "loyalty cards keep the typed text";
    EXPECT_EQ(Cell(*window, ReceiptLineCol::LoyaltyAmount), "1500.5");
    EXPECT_FALSE(ValidateAmount(*window, "1500.5"));
    // Validation writes the amount grouped with two decimals to the box and to both cells, and
    // leaves the debit loyalty cell empty.
    EXPECT_EQ(window->txtGrossAmount->text(), "1,500.50");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), "1,500.50");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::LoyaltyAmount), "1,500.50");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::LoyaltyAmountDr), "");

    // A line loaded from a slip gets no loyalty amounts here.
    grid.SetTextMatrix(1, ReceiptLineCol::SlipMark, "*");
    grid.SetTextMatrix(1, ReceiptLineCol::LoyaltyAmount, "SLIP");
    EXPECT_FALSE(ValidateAmount(*window, "20"));
    EXPECT_EQ(Cell(*window, ReceiptLineCol::LoyaltyAmount), "SLIP");
}

} // namespace
