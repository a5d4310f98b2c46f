/*
 * Tests the shared entry-field helpers of the receipt window. These are ComputeNetAmount's total
 * of the cash, card and cheque boxes, GetFocusColor with the cyan highlight of the focused box,
 * and LoadCards and LoadBanks, which refill the card and bank combo boxes from BUILD_FILE tables.
 * Each test opens one or more window kinds, because the Standard, SequenceMode, Manual and
 * Temporary windows differ in which queries they send and which boxes they have. Trace() is
 * compared with the SQL a helper sent, and Entries lists a combo box's items.
 */
#include "LineLookupsTest.h"

#include "entry/linelookups/modEntryFields.h"
#include "platform/db/DbError.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// ---- ComputeNetAmount ------------------------------------------------------------------------------------------

TEST_F(LineLookupsTest, TheTotalPaymentOfEmptyTenderFieldsIsZeroInTheRegionalFormat)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual, EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind);
        // A stale text shows that the box is rewritten even when every tender box is empty.
        window->txtTotalPayment->setText(QStringLiteral("stale"));
        linelookups::ComputeNetAmount(*window);
        // Zero is written with grouping rules and two decimals, as every money total here is.
        EXPECT_EQ(window->txtTotalPayment->text(), QStringLiteral("0.00"));
    }
}

TEST_F(LineLookupsTest, TheTotalPaymentFollowsTheCashCardAndCheckBoxesButNotTheTRAmount)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind);
        // The cash amount counts when the cashier leaves its box.
        window->txtCashAmount->setEnabled(true);
        window->txtCashAmount->setFocus();
        QTest::keyClicks(window->txtCashAmount, QStringLiteral("1000.5"));
        EXPECT_EQ(window->txtTotalPayment->text(), QString()) << "not before the box is left";
        window->txtCheckNum->setFocus();
        // 1000.5 is shown as 1,000.50, grouped and with two decimals.
        EXPECT_EQ(window->txtTotalPayment->text(), QStringLiteral("1,000.50"));
        // The card and cheque amounts count at each change; grouping and blanks read as the regional settings do.
        window->txtCardAmount->setText(QStringLiteral("2,000"));
        // "2,000" reads as 2000 despite its grouping: 1000.5 + 2000 = 3000.5.
        EXPECT_EQ(window->txtTotalPayment->text(), QStringLiteral("3,000.50"));
        window->txtCheckAmount->setText(QStringLiteral(" 499.5 "));
        // The blanks around 499.5 are ignored: 3000.5 + 499.5 = 3500.
        EXPECT_EQ(window->txtTotalPayment->text(), QStringLiteral("3,500.00"));
        window->txtCheckAmount->setText(QStringLiteral("abc"));
        // Text that is not a number counts as zero, so the total falls back to 3,000.50.
        EXPECT_EQ(window->txtTotalPayment->text(), QStringLiteral("3,000.50"));
        // Only some window kinds have txtTRAmount; where it exists, changing it leaves the total
        // as it was.
        if (window->txtTRAmount) {
            window->txtTRAmount->setText(QStringLiteral("700"));
            EXPECT_EQ(window->txtTotalPayment->text(), QStringLiteral("3,000.50"));
        }
    }
}

// ---- GetFocusColor ---------------------------------------------------------------------------------------------

TEST_F(LineLookupsTest, TheFocusColourIsCyanForStateOneAndTheWindowBackgroundOtherwise)
{
    // GetFocusColor takes its argument by reference and must leave it unchanged; it returns one
    // colour string for 1 and another for 0, 2 and -1.
    for (qint16 state : {qint16(1), qint16(0), qint16(2), qint16(-1)}) {
        qint16 argument = state;
        EXPECT_EQ(linelookups::GetFocusColor(argument),
                  state == 1 ? QStringLiteral("16776960") : QStringLiteral("-2147483643"))
            << state;
        EXPECT_EQ(argument, state);
    }
    auto window = Open(EntryWindowKind::Temporary);
    // The window's FocusColor gives the QColor forms: cyan for 1, and the active palette's Base
    // colour otherwise.
    EXPECT_EQ(window->FocusColor(1), QColor(0, 255, 255));
    EXPECT_EQ(window->FocusColor(0), QApplication::palette().color(QPalette::Active, QPalette::Base));
}

TEST_F(LineLookupsTest, ABoxTurnsCyanWithTheFocusAndBackWhenItLosesIt)
{
    auto window = Open(EntryWindowKind::Standard);
    QLineEdit *box = window->txtCheckNum;
    const QColor background = box->palette().color(QPalette::Base);
    box->setFocus();
    // The colour checks only mean something if the focus really moved, so the test stops here
    // otherwise.
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 255, 255));
    // Moving focus gives the old box its earlier Base colour back and turns the new one cyan.
    window->txtDraweeBank->setFocus();
    EXPECT_EQ(box->palette().color(QPalette::Base), background);
    EXPECT_EQ(window->txtDraweeBank->palette().color(QPalette::Base), QColor(0, 255, 255));
}

// ---- LoadCards, LoadBanks --------------------------------------------------------------------------------------

TEST_F(LineLookupsTest, TheORWindowsListTheActiveCardsAndTheOlderWindowsEveryCard)
{
    // DISC has status 0; ordering by CardID puts AMEX, BDO, DISC and VISA in that order, so their
    // names list that way.
    AddCard(QStringLiteral("VISA"), QStringLiteral("VISA"), 1);
    AddCard(QStringLiteral("AMEX"), QStringLiteral("AMERICAN EXPRESS"), 1);
    AddCard(QStringLiteral("DISC"), QStringLiteral("DISCOVER"), 0);
    AddCard(QStringLiteral("BDO"), QStringLiteral("BDO MASTERCARD"), 1);
    struct Case
    {
        EntryWindowKind kind;
        QString query;
        QStringList entries;
    };
    const QString active = QStringLiteral("select * from BUILD_FILE..tbCoCard where Status = 1 order by CardID");
    const QString every = QStringLiteral("select * from BUILD_FILE..tbCoCard order by CardID");
    // Both lists start with an empty entry and then follow CardID order, not name order.
    const QStringList activeCards{QString(), QStringLiteral("AMERICAN EXPRESS"), QStringLiteral("BDO MASTERCARD"),
                                  QStringLiteral("VISA")};
    const QStringList everyCard{QString(), QStringLiteral("AMERICAN EXPRESS"), QStringLiteral("BDO MASTERCARD"),
                                QStringLiteral("DISCOVER"), QStringLiteral("VISA")};
    // Standard and SequenceMode ask only for status 1, so DISCOVER is missing from them; Manual
    // and Temporary list every card.
    for (const Case &c :
         {Case{EntryWindowKind::Standard, active, activeCards},
          Case{EntryWindowKind::SequenceMode, active, activeCards}, Case{EntryWindowKind::Manual, every, everyCard},
          Case{EntryWindowKind::Temporary, every, everyCard}}) {
        SCOPED_TRACE(int(c.kind));
        auto window = Open(c.kind);
        EXPECT_EQ(Entries(window->cboCard), c.entries) << "the window's load filled it";
        // Selecting index 2 before the reload shows that the reload clears the box and returns to
        // the empty entry at index 0.
        window->cboCard->setCurrentIndex(2);
        linelookups::LoadCards(*window);
        EXPECT_EQ(Trace(), QStringList{c.query});
        EXPECT_EQ(Entries(window->cboCard), c.entries) << "refilled, not added to";
        EXPECT_EQ(window->cboCard->currentIndex(), 0);
    }
}

TEST_F(LineLookupsTest, AnEmptyCardTableLeavesTheEmptyEntrySelected)
{
    auto window = Open(EntryWindowKind::Standard);
    linelookups::LoadCards(*window);
    // Even with no card on file the leading empty entry is added and selected.
    EXPECT_EQ(Entries(window->cboCard), QStringList{QString()});
    EXPECT_EQ(window->cboCard->currentIndex(), 0);
}

TEST_F(LineLookupsTest, TheBankListGoesByReportOrderThenNameAndSelectsTheFirst)
{
    Site().ClientCode = QStringLiteral("NERB");
    auto window = Open(EntryWindowKind::Standard);
    // With no bank rows nothing is listed and currentIndex stays -1, unlike the card list with its
    // empty entry.
    EXPECT_EQ(Entries(window->cboBank), QStringList()) << "no bank on file: nothing to select";
    EXPECT_EQ(window->cboBank->currentIndex(), -1);

    AddBank(QStringLiteral("BP"), QStringLiteral("BANK OF THE PHILIPPINE ISLANDS"), 2);
    AddBank(QStringLiteral("MB"), QStringLiteral("METROBANK"), 1);
    AddBank(QStringLiteral("BD"), QStringLiteral("BDO UNIBANK"), 2);
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode}) {
        SCOPED_TRACE(int(kind));
        auto nerb = Open(kind);
        // ReportOrder 1 comes first, then the two banks of order 2 by name; the name puts BANK OF
        // THE PHILIPPINE ISLANDS before BDO UNIBANK, while the codes would put BD first.
        EXPECT_EQ(Entries(nerb->cboBank),
                  (QStringList{QStringLiteral("MB-METROBANK"), QStringLiteral("BP-BANK OF THE PHILIPPINE ISLANDS"),
                               QStringLiteral("BD-BDO UNIBANK")}));
        EXPECT_EQ(nerb->cboBank->currentIndex(), 0);
        linelookups::LoadBanks(*nerb);
        EXPECT_EQ(Trace(),
                  QStringList{QStringLiteral("select * from BUILD_FILE..tbCoBanks order by ReportOrder, Bank")});
        // The reload replaces the entries rather than appending, so there are still three.
        EXPECT_EQ(nerb->cboBank->count(), 3);
    }
    // The older windows have no bank list.
    auto manual = Open(EntryWindowKind::Manual);
    // The Manual window sends no bank query at all.
    linelookups::LoadBanks(*manual);
    EXPECT_TRUE(Trace().isEmpty());
}

TEST_F(LineLookupsTest, ADatabaseErrorWhileTheCardsAreReadReachesTheCaller)
{
    auto window = Open(EntryWindowKind::Standard);
    // Dropping the table makes the card query fail, and LoadCards lets the db::DbError through to
    // its caller.
    Exec(QStringLiteral("DROP TABLE BUILD_FILE..tbCoCard"));
    EXPECT_THROW(linelookups::LoadCards(*window), db::DbError);
}
