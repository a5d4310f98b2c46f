// The mode-of-payment panel: the cash amount and cash tendered proposed, the amounts checked, the change, the
// change window's amount, the customer display and the card rule of client KPV.

#include "EntryCommandTest.h"

#include "controls/frmChange.h"
#include "controls/frmTenderScreen.h"
#include "entry/window/modTender.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

class Tender : public EntryCommandTest
{};

struct TenderCase
{
    const char *note;
    EntryWindowKind kind;
    const char *total, *check, *card;
    const char *cashBefore; // the cash box as the cashier enters it
    const char *cash;       // the cash box after entering it
    const char *tendered;   // typed into the cash tendered
    const char *message;    // the refusal; none when null
    const char *tenderedAfter, *change;
    double curChange; // the change window's amount afterwards (it starts at 9.99)
};

TEST_F(Tender, CashIsProposedAndTheTenderedAmountCheckedIntoTheChange)
{
    const TenderCase cases[] = {
        {"the rest of the cheque and card", EntryWindowKind::Standard, "1,000.00", "300.00", "200.00", "", "500.00",
         "1000", nullptr, "1,000.00", "500.00", 500},
        {"a negative rest keeps its sign", EntryWindowKind::Standard, "1,000.00", "700.00", "500.00", "", "-200.00",
         "0", nullptr, "0.00", "200.00", 200},
        {"change in cents", EntryWindowKind::Standard, "987.50", "", "", "", "987.50", "1000", nullptr, "1,000.00",
         "12.50", 12.5},
        {"grouping typed", EntryWindowKind::SequenceMode, "100.00", "", "", "", "100.00", "1,500", nullptr, "1,500.00",
         "1,400.00", 1400},
        {"all by card: nothing tendered", EntryWindowKind::Standard, "100.00", "", "100.00", "", "0.00", "0", nullptr,
         "0.00", "0.00", 0},
        {"nothing tendered for cash", EntryWindowKind::Standard, "100.00", "", "", "", "100.00", "0",
         "Cash Tendered must not be Zero or less than Zero.", "0", "", 9.99},
        {"less than the cash", EntryWindowKind::Standard, "100.00", "", "", "", "100.00", "50",
         "Cash Tendered must not be lesser than the Cash Amount.", "50", "", 9.99},
        {"blank is no number", EntryWindowKind::Standard, "", "", "", "", "0.00", "",
         "Invalid entry for Cash Tendered.", "", "", 9.99},
        {"manual-OR: less is taken, the change window untouched", EntryWindowKind::Manual, "100.00", "", "", "",
         "100.00", "50", nullptr, "50.00", "-50.00", 9.99},
        {"temporary receipt: a cash amount is kept", EntryWindowKind::Temporary, "1,000.00", "300.00", "", "300.00",
         "300.00", "300", nullptr, "300.00", "0.00", 9.99},
        {"temporary receipt: a blank cash amount takes the total", EntryWindowKind::Temporary, "1,000.00", "300.00", "",
         "", "1,000.00", "2000", nullptr, "2,000.00", "1,000.00", 9.99},
    };
    for (const TenderCase &c : cases) {
        SCOPED_TRACE(std::string(EntryWindowKindName(c.kind)) + ": " + c.note);
        frmChange::SetCurChange(text::Currency(9.99));
        auto window = Open(c.kind);
        window->txtTotalAmount->setText(Q(c.total));
        window->txtCheckAmount->setText(Q(c.check));
        window->txtCardAmount->setText(Q(c.card));
        window->txtCashAmount->setText(Q(c.cashBefore));
        entry::txtCashAmount_GotFocus(*window);
        EXPECT_EQ(window->txtCashAmount->text(), Q(c.cash));

        window->txtCashTendered->setText(Q(c.tendered));
        ui::MessageScript script;
        if (c.message)
            script.Expect(Q(c.message));
        bool cancel = false;
        entry::txtCashTendered_Validate(*window, cancel);
        EXPECT_EQ(cancel, c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(script.Prompts().value(0).icon, ui::vbExclamation);
        }
        EXPECT_EQ(window->txtCashTendered->text(), Q(c.tenderedAfter));
        EXPECT_EQ(window->txtChange->text(), Q(c.change));
        EXPECT_EQ(frmChange::curChange(), text::Currency(c.curChange));
    }
}

TEST_F(Tender, CardAndChequeAmountsAreCheckedAndTheCardMovesOnToTheCash)
{
    const struct
    {
        const char *typed;
        const char *message;
        const char *box;
    } cases[] = {
        {"", nullptr, ""}, // blank counts as 0
        {"abc", "Invalid entry for Total Payment.", "abc"},
        {"0", "Total Payment must not be Zero or less than Zero.", "0"},
        {"-5", "Total Payment must not be Zero or less than Zero.", "-5"},
        // Numbers all the same, but no plain amount of money: the box would show one amount and store another.
        {"250.004", "Invalid entry for Total Payment.", "250.004"},
        {"2.5e2", "Invalid entry for Total Payment.", "2.5e2"},
        {"250", nullptr, "250.00"},
    };
    auto window = Open(EntryWindowKind::Standard);
    window->txtTotalAmount->setText("1,000.00");
    for (const auto &c : cases) {
        for (QLineEdit *box : {window->txtCardAmount, window->txtCheckAmount}) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + c.typed);
            window->txtCardAmount->clear();
            window->txtCheckAmount->clear();
            window->txtCashAmount->clear();
            box->setText(Q(c.typed));
            ui::MessageScript script;
            if (c.message)
                script.Expect(Q(c.message));
            bool cancel = false;
            if (box == window->txtCardAmount)
                entry::txtCardAmount_Validate(*window, cancel);
            else
                entry::txtCheckAmount_Validate(*window, cancel);
            EXPECT_EQ(cancel, c.message != nullptr);
            EXPECT_EQ(box->text(), Q(c.box));
            // The change of the amount recomputes the total payment at once.
            if (!c.message && c.typed[0]) {
                EXPECT_EQ(window->txtTotalPayment->text(), "250.00");
            }
            const bool movesOn = box == window->txtCardAmount && !c.message;
            EXPECT_EQ(window->txtCashAmount->text(), Q(movesOn ? (c.typed[0] ? "750.00" : "1000.00") : ""))
                << "the card amount goes on to the cash amount, which proposes the rest";
        }
    }
}

// The card amount goes on to the cash amount when the cashier leaves it by Tab or Enter; a box the cashier clicks
// keeps the keyboard, and the cash amount proposes nothing until it is entered.
TEST_F(Tender, AClickIntoABoxPutsTheKeyboardThereWhereTheCardWouldMoveOn)
{
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "tab");
        auto window = Open(EntryWindowKind::Standard);
        window->txtTotalAmount->setText("1,000.00");
        window->txtCardAmount->setFocus();
        window->txtCardAmount->setText("250");
        if (click)
            QTest::mouseClick(window->txtCheckAmount, Qt::LeftButton);
        else
            Leave(window->txtCardAmount);
        EXPECT_EQ(window->txtCardAmount->text(), "250.00");
        EXPECT_EQ(QApplication::focusWidget(), click ? window->txtCheckAmount : window->txtCashAmount);
        EXPECT_EQ(window->txtCashAmount->text(), Q(click ? "" : "750.00"));
    }
}

// A cash amount or a cash tendered that is a number but no plain amount is refused by its box, as the cheque and
// card amounts are; any other text still counts as 0.
TEST_F(Tender, ACashAmountOrTenderThatIsNoPlainAmountIsRefused)
{
    auto window = Open(EntryWindowKind::Standard);
    window->txtTotalAmount->setText("400.00");
    for (const char *typed : {"400.004", "4e2"}) {
        SCOPED_TRACE(typed);
        ui::MessageScript script;
        script.Expect("Invalid entry for Cash Amount.");
        script.Expect("Invalid entry for Cash Tendered.");
        window->txtCashAmount->setText(Q(typed));
        bool cancel = false;
        entry::txtCashAmount_Validate(*window, cancel);
        EXPECT_TRUE(cancel);
        window->txtCashAmount->setText("400.00");
        window->txtCashTendered->setText(Q(typed));
        cancel = false;
        entry::txtCashTendered_Validate(*window, cancel);
        EXPECT_TRUE(cancel);
        EXPECT_EQ(script.Prompts().size(), 2);
    }
}

// A cheque and card that pay more than the total make the proposed cash negative: the cash box refuses it, as the
// cheque and card boxes refuse theirs, so no receipt pays part of its total back.
TEST_F(Tender, ANegativeCashAmountIsRefusedByItsBox)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual, EntryWindowKind::Temporary}) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        auto window = Open(kind);
        window->txtTotalAmount->setText("1,000.00");
        window->txtCheckAmount->setText("700.00");
        window->txtCardAmount->setText("500.00");
        window->txtCashAmount->setText("-200.00");
        ui::MessageScript script;
        script.Expect("Cash Amount must not be less than Zero.");
        bool cancel = false;
        entry::txtCashAmount_Validate(*window, cancel);
        EXPECT_TRUE(cancel);
        EXPECT_EQ(script.Prompts().value(0).icon, ui::vbExclamation);

        window->txtCashAmount->setText("0.00");
        cancel = false;
        entry::txtCashAmount_Validate(*window, cancel);
        EXPECT_FALSE(cancel) << "no cash at all is taken";
    }
}

TEST_F(Tender, TheStandardWindowWritesTheCustomerDisplay)
{
    Site().ActivateDualScreen = 1;
    auto window = Open(EntryWindowKind::Standard);
    window->txtCashAmount->setText("987.50");
    entry::txtCashAmount_LostFocus(*window);
    window->txtCashTendered->setText("1000");
    bool cancel = false;
    entry::txtCashTendered_Validate(*window, cancel);
    entry::txtCashTendered_LostFocus(*window);
    EXPECT_EQ(TenderScreen()->Amount(), "987.50");
    EXPECT_EQ(TenderScreen()->Paid(), "1,000.00");
    EXPECT_EQ(TenderScreen()->Change(), "12.5") << "the change has no fixed decimals";

    auto sequence = Open(EntryWindowKind::SequenceMode);
    sequence->txtCashAmount->setText("5.00");
    entry::txtCashAmount_LostFocus(*sequence);
    EXPECT_EQ(TenderScreen()->Amount(), "987.50") << "only the standard window writes it";
    delete TenderScreen();
}

TEST_F(Tender, ClientKPVPutsTheWholeReceiptOnTheCardChosen)
{
    Site().ClientCode = "KPV";
    for (int card : {0, 1}) {
        auto window = Open(EntryWindowKind::Standard);
        window->txtTotalAmount->setText("1,250.00");
        window->txtCashAmount->setText("1,250.00");
        window->cboCard->setCurrentIndex(card);
        entry::ApplyKPVCardRule(*window);
        EXPECT_EQ(window->txtCashAmount->text(), Q(card ? "0.00" : "1,250.00"));
        EXPECT_EQ(window->txtCardAmount->text(), Q(card ? "1,250.00" : ""));
        EXPECT_EQ(window->txtTotalPayment->text(), Q(card ? "1,250.00" : ""));
    }
}

} // namespace
