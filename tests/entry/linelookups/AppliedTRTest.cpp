/*
 * Tests the TR panel of the receipt entry window through txtSearch_Validate. That check turns a
 * typed number into a PR reference, looks it up, lists it in grdTR and sums the listed amounts
 * into txtTRAmount. Enter sets the box and runs the check as leaving the box would, and Listed
 * reads each grdTR row back as reference|amount. The tests cover the Standard and Manual windows,
 * a repeated PR, the empty box that closes the panel, and the messages for cancelled, posted and
 * unknown receipts.
 */
#include "LineLookupsTest.h"

#include "entry/linelookups/modAppliedTR.h"
#include "entry/window/ReceiptGridColumns.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// Types a number into txtSearch and leaves the box as its check does.
bool Enter(frmReceiptEntry &window, const QString &typed)
{
    // txtSearch_Validate sets cancel to keep the cashier in the box, so Enter returns true when
    // leaving is allowed.
    window.txtSearch->setText(typed);
    bool cancel = false;
    linelookups::txtSearch_Validate(window, cancel);
    return !cancel;
}

QStringList Listed(frmReceiptEntry &window)
{
    QStringList rows;
    // Rows come from the engine's grdTR model, each read as RefNum and Amount joined by a bar.
    const ui::GridModel &applied = window.Engine().grdTR;
    for (int row = 0; row < applied.Rows(); ++row)
        rows << applied.TextMatrix(row, AppliedTRCol::RefNum) + QLatin1Char('|') +
                    applied.TextMatrix(row, AppliedTRCol::Amount);
    return rows;
}

} // namespace

TEST_F(LineLookupsTest, OpenTemporaryReceiptsAreListedAndAddUpToTheTRTotal)
{
    AddReceipt(QStringLiteral("PR0000001"), 100, QString());
    AddReceipt(QStringLiteral("PR0000002"), 250.5, QString());
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual}) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind);
        // Clearing the trace here makes value(0) the first query of the lookup rather than one
        // sent while the window opened.
        ClearTrace();
        // Surrounding blanks are dropped and PR is put before the digits, so " 0000001 " is looked
        // up as PR0000001.
        EXPECT_TRUE(Enter(*window, QStringLiteral(" 0000001 ")));
        // The PR's look-up, then what went back of it (nothing here).
        EXPECT_EQ(Trace().value(0), QStringLiteral("billing..sp_Cash_LoadORNumber 'PR0000001'"));
        EXPECT_TRUE(Enter(*window, QStringLiteral("PR0000002")));
        // Each receipt becomes one grdTR row, and the total 100 + 250.5 = 350.5 is shown without
        // grouping or trailing zeros.
        EXPECT_EQ(Listed(*window), (QStringList{"PR0000001|100", "PR0000002|250.5"}));
        EXPECT_EQ(window->txtTRAmount->text(), QStringLiteral("350.5"));
        EXPECT_EQ(window->txtSearch->text(), QString());
        EXPECT_TRUE(window->grdTR->isEnabled());
        EXPECT_EQ(window->txtCashTendered->text(), QStringLiteral("350.5")) << "the window's own TR total handling";

        // The same PR again: said, not counted twice; the box is emptied.
        {
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("PR # already added")).Answer(ui::vbOK);
            // A repeated PR still lets the cashier leave, with an information message instead of a
            // refusal.
            EXPECT_TRUE(Enter(*window, QStringLiteral("PR0000001")));
            EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbInformation);
        }
        EXPECT_EQ(window->txtTRAmount->text(), QStringLiteral("350.5"));
        EXPECT_EQ(window->txtSearch->text(), QString());

        // Leaving the box empty ends the panel: the total pays the receipt in cash.
        window->txtCashAmount->setText(QStringLiteral("10"));
        // An empty box closes the panel: the cash amount typed as 10 is replaced by the 350.5
        // total, and grdTR is disabled.
        EXPECT_TRUE(Enter(*window, QString()));
        EXPECT_EQ(window->txtCashAmount->text(), QStringLiteral("350.5"));
        EXPECT_FALSE(window->grdTR->isEnabled());
    }
}

TEST_F(LineLookupsTest, AnEmptyTRBoxWithoutAListedPRKeepsTheCashAmount)
{
    auto window = Open(EntryWindowKind::Standard);
    window->txtCashAmount->setText(QStringLiteral("1,000.00"));
    // Blanks alone count as an empty box; with nothing in grdTR the cash amount is kept and no
    // query is sent.
    EXPECT_TRUE(Enter(*window, QStringLiteral("   ")));
    EXPECT_NE(window->txtCashAmount->text(), QString()) << "not replaced by the empty TR total";
    EXPECT_TRUE(Trace().isEmpty());
}

TEST_F(LineLookupsTest, UnknownCancelledAndPostedPRsKeepTheCashierInTheBox)
{
    AddReceipt(QStringLiteral("PR0000003"), 300, QStringLiteral("C"));
    AddReceipt(QStringLiteral("PR0000004"), 150, QStringLiteral("P"));
    auto window = Open(EntryWindowKind::Standard);
    // captionTitle says whether the message carries the window's title rather than the program
    // title.
    struct Case
    {
        const char *typed;
        const char *message;
        int icon;
        bool captionTitle;
    } cases[] = {
        {"0000003", "PR0000003 is already cancelled.", ui::vbExclamation, true},
        {"PR0000004", "PR0000004 is already posted.", ui::vbExclamation, true},
        {"pr5", "Receipt PRpr5 is not on file.", ui::vbInformation, false}, // the prefix test is case-sensitive
        {"PR' OR 'X'='X", "Receipt PR' OR 'X'='X is not on file.", ui::vbInformation, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ui::MessageScript messages;
        messages.Expect(QString::fromUtf8(c.message)).Answer(ui::vbOK);
        // Each refusal returns false, so focus stays in txtSearch, and nothing is listed or
        // totalled.
        EXPECT_FALSE(Enter(*window, QString::fromUtf8(c.typed)));
        EXPECT_EQ(messages.Prompts().at(0).icon, c.icon);
        EXPECT_EQ(messages.Prompts().at(0).title, c.captionTitle ? window->windowTitle() : ui::ProgramTitle());
        EXPECT_TRUE(Listed(*window).isEmpty());
        EXPECT_EQ(window->txtTRAmount->text(), QString());
        // The busy cursor set for the lookup is also taken off on the refusal paths.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    }
    // Each single quote of the typed text is doubled in the query, which keeps the whole entry
    // inside one quoted value.
    EXPECT_EQ(Trace().last(), QStringLiteral("billing..sp_Cash_LoadORNumber 'PR'' OR ''X''=''X'"));
}
