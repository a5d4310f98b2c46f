/*
 * Tests the loyalty-card redemption reached through the charge-slip lookup. Each test swaps the
 * redemption dialog for a ScriptedRedeem callback that records every request and returns a fixed
 * answer. It then types a reference into txtChargeSlip and runs LookupChargeSlip. The checks read
 * the request the dialog got, the line boxes, the receipt's card number, the focus and the slip
 * stub's call log. Install has to run before the lookup, because the lookup calls whichever dialog
 * was set last; passing an empty function leaves it no dialog at all.
 */
#include "LineLookupsTest.h"

#include "entry/linelookups/modLineLookup.h"
#include "entry/linelookups/modLoyaltyRedeem.h"
#include "entry/window/ReceiptGridColumns.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace L = ReceiptLineCol;
using text::Currency;

namespace {

// The dialog scripted: records what it was given and answers.
struct ScriptedRedeem
{
    // Every request the lookup passed to the dialog, in call order; the tests count it to tell
    // whether the redemption was offered at all.
    QList<linelookups::LoyaltyRedeemRequest> requests;
    // Returned unchanged for each call, so one ScriptedRedeem answers every redemption in a test
    // the same way.
    linelookups::LoyaltyRedeemAnswer answer;

    void Install()
    {
        // The lambda captures this, so the ScriptedRedeem must outlive every lookup run after
        // Install.
        linelookups::SetLoyaltyCardRedeemDialog([this](const linelookups::LoyaltyRedeemRequest &request) {
            requests << request;
            return answer;
        });
    }
};

bool LookRedeem(frmReceiptEntry &window, const QString &reference)
{
    // LookupChargeSlip takes only the window, so the reference reaches it through the box. Its
    // result is expected true in every case shown, whether the redemption was accepted, refused or
    // not offered.
    window.txtChargeSlip->setText(reference);
    return linelookups::LookupChargeSlip(window);
}

} // namespace

TEST_F(LineLookupsTest, AnAcceptedRedemptionFillsTheLineAsNegativePointsAndIsNeverLoaded)
{
    // Without this site switch the Standard window offers no redemption, as the second case of the
    // last test shows.
    Site().isLoyaltyCard = true;
    ScriptedRedeem redeem;
    // Fields in order are accepted, card number and points. 1250.5 points come back as gross
    // amount -1250.5, and in the particulars as 1,251: grouped and rounded to a whole number.
    redeem.answer = {true, QStringLiteral("D001"), Currency::FromText(QStringLiteral("1250.5"))};
    redeem.Install();
    auto window = Open(EntryWindowKind::Standard);
    Script(*window);
    SetLine(*window, 1,
            {{L::Reference, "CS1"}, {L::LoyaltyAmountDr, "2000"}, {L::DiscCode, "DL"}, {L::DiscAmount, "0"}});
    SetLine(*window, 2, {});
    window->Engine().CurrentLine = 2;
    window->Engine().ReceiptLoyaltyCardNo = QStringLiteral("EARLIER");
    window->txtChargeSlip->setFocus();

    EXPECT_TRUE(LookRedeem(*window, QStringLiteral("DL")));
    ASSERT_EQ(redeem.requests.size(), 1);
    EXPECT_EQ(redeem.requests[0].LoyaltyCode, QStringLiteral("DL"));
    EXPECT_EQ(redeem.requests[0].ChargeSlip, Currency::FromText(QStringLiteral("2000")));
    EXPECT_EQ(redeem.requests[0].CardNo, QStringLiteral("EARLIER"));
    EXPECT_TRUE(slips->calls.isEmpty()) << "no slip loading, no manual-slip question";
    EXPECT_EQ(window->txtTransCode->text(), QStringLiteral("DL"));
    EXPECT_EQ(window->txtGrossAmount->text(), QStringLiteral("-1250.5"));
    EXPECT_EQ(window->txtParticulars->text(), QStringLiteral("REDEEMED POINTS (DL): 1,251"));
    // Both amounts stay locked for the redeemed line so its value cannot be retyped;
    // ClearLineEntry below releases them.
    EXPECT_TRUE(window->txtGrossAmount->isReadOnly());
    EXPECT_TRUE(window->txtTotalDiscount->isReadOnly());
    EXPECT_EQ(window->Engine().ReceiptLoyaltyCardNo, QStringLiteral("D001"));
    EXPECT_EQ(LineCell(*window, 2, L::LoyaltyCardNo), QStringLiteral("D001"));

    // The queued Tab leaves the box the focus is in when it runs.
    QWidget *before = QApplication::focusWidget();
    // Spinning the event loop for 20 ms lets the queued Tab run; the focus has not moved before
    // this.
    QTest::qWait(20);
    EXPECT_NE(QApplication::focusWidget(), before);

    // The next line unlocks the amounts.
    window->ClearLineEntry();
    EXPECT_FALSE(window->txtGrossAmount->isReadOnly());
    EXPECT_FALSE(window->txtTotalDiscount->isReadOnly());
}

TEST_F(LineLookupsTest, ARejectedOrEmptyRedemptionEmptiesTheReference)
{
    Site().isLoyaltyCard = true;
    struct Case
    {
        // set false means no dialog is installed at all.
        bool set;
        bool accepted;
        const char *points;
        const char *receiptCard;
    } cases[] = {{false, false, "0", ""}, {true, false, "0", ""}, {true, true, "0", "6001"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.set) + std::to_string(c.accepted));
        ScriptedRedeem redeem;
        redeem.answer = {c.accepted, QStringLiteral("6001"), Currency::FromText(QString::fromUtf8(c.points))};
        if (c.set)
            redeem.Install();
        else
            linelookups::SetLoyaltyCardRedeemDialog({});
        auto window = Open(EntryWindowKind::Standard);
        Script(*window);
        window->Engine().ReceiptLoyaltyCardNo = QStringLiteral("OLD");
        EXPECT_TRUE(LookRedeem(*window, QStringLiteral("VR")));
        EXPECT_EQ(window->txtChargeSlip->text(), QString());
        // The focus stays in the reference box so the cashier can type another reference.
        EXPECT_EQ(QApplication::focusWidget(), window->txtChargeSlip);
        EXPECT_EQ(window->txtTransCode->text(), QString());
        EXPECT_EQ(window->Engine().ReceiptLoyaltyCardNo, QString::fromUtf8(c.receiptCard));
        EXPECT_TRUE(slips->calls.isEmpty()) << "the empty reference equals the empty payor-name reference";
    }
}

// The first line came from the payor-name box, so its reference is the payor-name reference: turning the
// redemption down on the next line leaves an empty reference, which is never checked as a slip (a manual-slip
// question would lay every line out afresh).
TEST_F(LineLookupsTest, ARedemptionTurnedDownAfterAPayorNameLineChecksNoSlip)
{
    Site().isLoyaltyCard = true;
    ScriptedRedeem redeem;
    redeem.answer = {false, QString(), Currency()};
    redeem.Install();
    auto window = Open(EntryWindowKind::Standard);
    Script(*window);
    window->Engine().PayorNameReference = QStringLiteral("AS0000101");
    SetLine(*window, 1, {{L::Reference, "AS0000101"}, {L::DiscAmount, "0"}});
    SetLine(*window, 2, {});
    window->Engine().CurrentLine = 2;
    EXPECT_TRUE(LookRedeem(*window, QStringLiteral("DL")));
    EXPECT_EQ(redeem.requests.size(), 1);
    EXPECT_TRUE(slips->calls.isEmpty()) << qPrintable(slips->calls.join(' '));
    EXPECT_EQ(LineCell(*window, 1, L::Reference), QStringLiteral("AS0000101"));
    EXPECT_EQ(window->txtChargeSlip->text(), QString());
}

TEST_F(LineLookupsTest, TheRedemptionIsOfferedOnlyWhereTheWindowAllowsIt)
{
    // One ScriptedRedeem serves every case, so its requests and the slip log are cleared at the
    // top of each pass.
    ScriptedRedeem redeem;
    redeem.answer = {true, QStringLiteral("6001"), Currency::FromText(QStringLiteral("10"))};
    redeem.Install();
    struct Case
    {
        EntryWindowKind kind;
        bool loyaltyCard;
        const char *discount;
        bool offered;
    } cases[] = {
        {EntryWindowKind::Standard, true, "5", false}, // a discount on a line
        {EntryWindowKind::Standard, false, "0", false},
        {EntryWindowKind::Manual, true, "5", true}, // no test of the discounts
        {EntryWindowKind::Temporary, true, "0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        redeem.requests.clear();
        slips->calls.clear();
        Site().isLoyaltyCard = c.loyaltyCard;
        auto window = Open(c.kind);
        Script(*window);
        SetLine(*window, 1, {{L::Reference, "CS1"}, {L::DiscAmount, QString::fromUtf8(c.discount)}});
        SetLine(*window, 2, {});
        window->Engine().CurrentLine = 2;
        EXPECT_TRUE(LookRedeem(*window, QStringLiteral("VR")));
        EXPECT_EQ(redeem.requests.size(), c.offered ? 1 : 0);
        // When the redemption is not offered, the reference goes on to the slip lookup and leaves
        // calls in the stub's log. An offered one leaves none.
        EXPECT_EQ(slips->calls.isEmpty(), c.offered);
        if (c.kind == EntryWindowKind::Manual) {
            // Manual windows use their own column set, and an accepted VR redemption leaves the
            // card cell empty even though the answer carries 6001.
            EXPECT_EQ(LineCell(*window, 2, ManualReceiptLineCol::LoyaltyCardNo), QString()) << "a VR redemption";
        }
    }
}
