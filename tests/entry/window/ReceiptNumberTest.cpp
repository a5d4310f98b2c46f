// The receipt-number box of the four windows: the proposal on entering an empty box, the rewrite and checks of
// a typed number, the receipt-type options and the total box.

#include "EntryCommandTest.h"

#include "entry/window/modReceiptNumber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using entry::ReceiptType;

// Adds nothing to EntryCommandTest; the tests below rely only on the base fixture's setup and its
// helpers.
class ReceiptNumber : public EntryCommandTest
{};

// One row of the table in the first test below: it sets up a series and a typed number, then
// checks the rewritten box, the counter and any refusal.
struct NumberCase
{
    // Also names the row in the trace; the row whose note starts with "a temporary receipt" gets
    // two more expected prompts below, so that wording must be kept.
    const char *note;
    // Picks the window to open and, below, which series counter the row reads.
    EntryWindowKind kind;
    bool vat;            // isSepORVAT with optVat chosen
    const char *suffix;  // of the series in force
    const char *typed;   // the box's text as the cashier leaves it
    const char *box;     // the text after the rewrite
    double counter;      // the series' counter afterwards
    const char *message; // the one box shown; none when null
};

// Every row shares one database, so both numbers put on file here are used for every row.
TEST_F(ReceiptNumber, LeavingTheBoxRewritesTheNumberSetsTheCounterAndRefusesBadOrUsedNumbers)
{
    // OR000777 on file is what refuses the "on file" row, while its counter still moves to 777.
    Exec("INSERT INTO BILLING..tbCashORMaster (RefNum, UserID) VALUES ('OR000777', 'E0101')");
    // PR0000031 on file makes the temporary-receipt row show both the "already used" and the
    // "should start with OR" prompts.
    Exec("INSERT INTO BILLING..tbCashORMaster (RefNum, UserID) VALUES ('PR0000031', 'E0101')");
    // Padding can be read off the rows: plain OR numbers take six digits ("123" gives OR000123),
    // manual ones five (OR00012M) and PR seven (PR0000046A); longer numbers stay whole
    // (OR12345678). With suffix "A", "4567" loses its last character to the suffix, giving
    // OR000456A and counter 456. Refused rows keep the counter at the 5 set below.
    const NumberCase cases[] = {
        {"digits only", EntryWindowKind::Standard, false, "", "123", "OR000123", 123, nullptr},
        {"text before OR dropped", EntryWindowKind::Standard, false, "", "X-OR000123", "OR000123", 123, nullptr},
        {"suffix kept", EntryWindowKind::Standard, false, "A", "OR000456A", "OR000456A", 456, nullptr},
        {"the last character taken for the suffix", EntryWindowKind::Standard, false, "A", "4567", "OR000456A", 456,
         nullptr},
        {"longer numbers in full", EntryWindowKind::Standard, false, "", "12345678", "OR12345678", 12345678, nullptr},
        {"the search for OR is case-sensitive", EntryWindowKind::Standard, false, "", "or000123", "or000123", 5,
         "or000123 is not a valid receipt. It should start with OR."},
        {"shorter than prefix and suffix: refused, never cut", EntryWindowKind::Standard, false, "AB", "", "", 5,
         " is not a valid receipt. It should start with OR."},
        {"on file: refused, the counter kept", EntryWindowKind::Standard, false, "", "777", "OR000777", 777,
         "OR000777 was already used."},
        {"a temporary receipt typed into an OR window: both boxes", EntryWindowKind::Standard, false, "", "PR0000031",
         "PR0000031", 5, nullptr},
        {"VAT series", EntryWindowKind::Standard, true, "AV", "OR000080AV", "OR000080AV", 80, nullptr},
        {"manual series", EntryWindowKind::Manual, false, "M", "12M", "OR00012M", 12, nullptr},
        {"PR series", EntryWindowKind::Temporary, false, "A", "46A", "PR0000046A", 46, nullptr},
        {"PR series: no digits", EntryWindowKind::Temporary, false, "A", "ABC", "AB", 5,
         "AB is not a valid receipt. It should start with PR."},
        // The sequence-mode window shows the number its save will take, and leaves the cashier's series alone.
        {"sequence mode: the save's number whatever was typed", EntryWindowKind::SequenceMode, false, "A", "555",
         "OR000900", 5, nullptr},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(std::string(EntryWindowKindName(c.kind)) + ": " + c.note);
        // Each row starts from a fresh series record, so no counter or suffix is carried over from
        // the row before.
        Series() = ReceiptSeriesRecord();
        Site().isSepORVAT = c.vat;
        // All four counters start at 5, so a refused row shows up as an unchanged 5.
        Series().NextORNumber = Series().NextVatORNumber = Series().NextManualORNumber = Series().NextPRNumber = 5;
        Series().ORSuffix = Series().VatORSuffix = Series().ManualORSuffix = QString::fromLatin1(c.suffix);
        auto window = Open(c.kind);
        // optVat is null in windows that lack the option, hence the guard.
        if (window->optVat)
            window->optVat->setChecked(c.vat);
        window->txtRefNum->setText(Q(c.typed));

        ui::MessageScript script;
        if (c.message)
            script.Expect(Q(c.message));
        // This row's own message is null, but two prompts still come, so it is matched by its
        // note.
        if (QLatin1String(c.note).startsWith(QLatin1String("a temporary receipt"))) {
            script.Expect("PR0000031 was already used.");
            script.Expect("PR0000031 is not a valid receipt. It should start with OR.");
        }
        bool cancel = false;
        // cancel starts false and is true afterwards only when the number is refused.
        entry::txtRefNum_Validate(*window, cancel);

        EXPECT_EQ(window->txtRefNum->text(), Q(c.box));
        // Manual and temporary windows read their own counters; standard and sequence-mode windows
        // read the VAT or plain OR counter by the row's VAT flag.
        const double counter = c.kind == EntryWindowKind::Manual      ? Series().NextManualORNumber
                               : c.kind == EntryWindowKind::Temporary ? Series().NextPRNumber
                               : c.vat                                ? Series().NextVatORNumber
                                                                      : Series().NextORNumber;
        EXPECT_EQ(counter, c.counter);
        if (c.vat) {
            EXPECT_EQ(Series().NextORNumber, 5) << "the plain series is left alone";
        }
        // Ties the cancel flag to the prompts: the temporary-receipt row has a null message yet
        // cancels, because it shows two prompts.
        EXPECT_EQ(cancel, !script.Prompts().isEmpty());
        for (const ui::Prompt &prompt : script.Prompts()) {
            EXPECT_EQ(prompt.icon, ui::vbInformation);
            EXPECT_EQ(prompt.buttons, ui::vbOKOnly);
        }
    }
}

// GotFocus fills only a blank box; the number in the series is proposed even when it is already on
// file.
TEST_F(ReceiptNumber, EnteringTheEmptyBoxProposesTheSeriesNextNumberWithoutLookingItUp)
{
    // OR000123A is on file, yet the first case still expects it as the proposal.
    Exec("INSERT INTO BILLING..tbCashORMaster (RefNum, UserID) VALUES ('OR000123A', 'E0101')");
    Series().NextORNumber = 123;
    Series().ORSuffix = "A";
    Series().NextVatORNumber = 77;
    Series().VatORSuffix = "AV";
    Series().NextPRNumber = 45;
    Series().NextManualORNumber = 12;
    Series().ManualORSuffix = "M";
    const struct
    {
        EntryWindowKind kind;
        bool vat;
        const char *proposal;
    } cases[] = {
        {EntryWindowKind::Standard, false, "OR000123A"}, // on file all the same
        {EntryWindowKind::Standard, true, "OR000077AV"},
        {EntryWindowKind::Manual, false, "OR00012M"},
        {EntryWindowKind::Temporary, false, "PR0000045A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(EntryWindowKindName(c.kind));
        Site().isSepORVAT = c.vat;
        auto window = Open(c.kind);
        if (c.vat)
            window->optVat->setChecked(true);
        // Two spaces count as a blank box and are replaced.
        window->txtRefNum->setText("  ");
        window->txtRefNum->setFocus();
        entry::txtRefNum_GotFocus(*window);
        EXPECT_EQ(window->txtRefNum->text(), Q(c.proposal));
        // Any non-blank text is kept, even a short or unpadded number.
        window->txtRefNum->setText("OR1");
        entry::txtRefNum_GotFocus(*window);
        EXPECT_EQ(window->txtRefNum->text(), "OR1") << "a box that holds a number keeps it";
    }
}

// Under separate VAT series, choosing a receipt type proposes a number only in the standard
// window; the sequence-mode window keeps what was typed.
TEST_F(ReceiptNumber, ReceiptTypeOptionsProposeTheNextFreeNumberOnlyInTheStandardWindow)
{
    Site().isSepORVAT = true;
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode}) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        auto window = Open(kind);
        window->txtRefNum->setText("OR000123");
        // Clears the scripted save's log so that only calls made by choosing the option are
        // counted.
        save->calls.clear();
        window->optVat->setChecked(true);
        // Setting a radio button that is already checked emits no toggle, so nothing is proposed a
        // second time.
        window->optVat->setChecked(true); // already chosen: no second proposal
        const bool standard = kind == EntryWindowKind::Standard;
        EXPECT_EQ(window->txtRefNum->text(), Q(standard ? "OR000900" : "OR000123"));
        // In the standard window the proposal makes exactly one call on the scripted save.
        EXPECT_EQ(save->calls.size(), standard ? 1 : 0);
    }
}

TEST_F(ReceiptNumber, TheTotalBoxIsCheckedRewrittenAndWrittenIntoDepositLines)
{
    const struct
    {
        EntryWindowKind kind;
        const char *paymentCode;
        const char *typed;
        const char *message;
        const char *box;
        bool intoLine;
    } cases[] = {
        {EntryWindowKind::Standard, "CASH TRANS / WALK IN", "abc", "Invalid entry for Total Payment.", "abc", false},
        {EntryWindowKind::Standard, "CASH TRANS / WALK IN", "0", "Total Payment must not be Zero or less than Zero.",
         "0", false},
        {EntryWindowKind::Standard, "CASH TRANS / WALK IN", "-5", "Total Payment must not be Zero or less than Zero.",
         "-5", false},
        {EntryWindowKind::Standard, "CASH TRANS / WALK IN", "1500", nullptr, "1,500.00", false},
        {EntryWindowKind::Standard, "DEPOSIT", "1500", nullptr, "1,500.00", true},
        {EntryWindowKind::Standard, "PARTIAL PAYMENT", "1500", nullptr, "1,500.00", true},
        {EntryWindowKind::Temporary, "DEPOSIT/PARTIAL PAYMENT", "1500", nullptr, "1,500.00", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(EntryWindowKindName(c.kind)) + " " + c.paymentCode + " " + c.typed);
        auto window = Open(c.kind);
        window->Engine().SkipPaymentCodeClick = true;
        window->cboPaymentCode->setCurrentIndex(window->cboPaymentCode->findText(Q(c.paymentCode)));
        window->Engine().CurrentLine = 1;
        // A marker: a refusal leaves 5.00 in the change box, an accepted total clears it.
        window->txtChange->setText("5.00");
        window->txtTotalAmount->setText(Q(c.typed));
        ui::MessageScript script;
        if (c.message)
            script.Expect(Q(c.message));
        bool cancel = false;
        entry::txtTotalAmount_Validate(*window, cancel);
        EXPECT_EQ(cancel, c.message != nullptr);
        EXPECT_EQ(window->txtTotalAmount->text(), Q(c.box));
        if (c.message) {
            EXPECT_EQ(script.Prompts().value(0).icon, ui::vbExclamation);
            EXPECT_EQ(window->txtChange->text(), "5.00");
        } else {
            EXPECT_EQ(window->txtChange->text(), QString());
        }
        const ui::GridModel &lines = window->Engine().grdSlips;
        EXPECT_EQ(lines.TextMatrix(1, ReceiptLineCol::GrossAmount), Q(c.intoLine ? "1,500.00" : ""));
        EXPECT_EQ(lines.TextMatrix(1, ReceiptLineCol::NetAmount), Q(c.intoLine ? "1,500.00" : ""));
    }
}

TEST_F(ReceiptNumber, TheAppliedTRTotalBecomesTheCashTenderedAndTheTotalPaymentIsComputed)
{
    // Both boxes react to their text changes at once, with no validate call: the TR amount 500.00
    // becomes the cash tendered, and the total payment shows the cash amount 200.00 alone, without
    // the TR.
    auto window = Open(EntryWindowKind::Standard);
    window->txtCashAmount->setText("200.00");
    window->txtTRAmount->setText("500.00");
    EXPECT_EQ(window->txtCashTendered->text(), "500.00");
    EXPECT_EQ(window->txtTotalPayment->text(), "200.00");
    // Clearing the TR amount clears the cash tendered as well.
    window->txtTRAmount->clear();
    EXPECT_EQ(window->txtCashTendered->text(), QString());
}

} // namespace
