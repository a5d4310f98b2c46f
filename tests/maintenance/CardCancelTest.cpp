/*
 * Checks card-transaction cancellation from the number typed to what gets written. It covers how
 * CardNumberOf normalises the number, how frmCardCancel refuses a number when it is checked, and
 * the posting through PostCardCancellation in two modes: 0 cancels (status "C") and 1 adjusts
 * (status "A"). The posting tests take Written(), a snapshot of every table a posting may touch,
 * before and after, so a refusal or a failed command must leave it unchanged. The data come from
 * InquiryTest: CC000701 is open with two lines, one stocked at PHA, and CC000702 is already
 * cancelled.
 */
#include "maintenance/InquiryTest.h"
#include "maintenance/PeerRace.h"

#include "common/Find.h"
#include "fixtures/SqlTrace.h"
#include "maintenance/frmCardCancel.h"
#include "maintenance/modCardCancellation.h"
#include "platform/db/TestSeam.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class CardCancel : public InquiryTest
{
protected:
    // What a posting may write: the transactions' and lines' status, the stock card, the assessment marks.
    QString Written()
    {
        // The four result sets are joined with " / " into one string, so a single comparison
        // catches a write to any of them. Each is ordered by its key, so equal contents always
        // give equal text.
        return Rows(QStringLiteral("select TransNum, Status from BILLING..tbCashCardTransaction order by TransNum")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral("select LineID, Status from BILLING..tbCashCardTransactionDetail order by LineID")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral("select REFNUM, ITEMID, Quantity, Amount, LocationID from INVENTORY..tbInvStockCard "
                                   "order by REFNUM")) +
               QStringLiteral(" / ") +
               Rows(QStringLiteral("select AssessID, ORNumber from BILLING..tbCashAssessment order by AssessID"));
    }

    // Opens the window with the number checked as leaving the box would.
    static void Check(frmCardCancel &window, const QString &typed)
    {
        auto *box = Find<QLineEdit>(window, "txtSearch");
        // Focus goes to the box first so that the Return key click lands on it; the refusal test
        // later checks that the focus comes back here.
        box->setFocus();
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

// Digits after an optional "CC" are padded to six: "12" and "CC12" both give "CC000012", and "
// CC000701 " is trimmed first. Text that is not all digits keeps its letters behind one "CC"
// ("AB1" and "CCAB1" both give "CCAB1"). An empty entry gives "CC" alone.
TEST_F(CardCancel, NumberIsCCAndSixDigitsOnlyWhenTheRestIsNumeric)
{
    const struct
    {
        const char *typed;
        const char *number;
    } cases[] = {
        {"12", "CC000012"}, {"CC12", "CC000012"}, {" CC000701 ", "CC000701"},
        {"CCAB1", "CCAB1"}, {"AB1", "CCAB1"},     {"", "CC"},
    };
    // Streaming c.typed into the failure message names the input that failed.
    for (const auto &c : cases)
        EXPECT_EQ(cardcancel::CardNumberOf(QLatin1String(c.typed)), QLatin1String(c.number)) << c.typed;
}

TEST_F(CardCancel, RefusesATransactionNotOnFileOrCancelledAndKeepsTheFocus)
{
    const struct
    {
        const char *typed;
        const char *message;
        int icon;
    } cases[] = {
        {"999", "This transaction is not on file.", ui::vbInformation},
        {"702", "This transaction has already been cancelled.", ui::vbExclamation},
    };
    for (const auto &c : cases) {
        // Each case gets a new window, so the first refusal cannot leave state behind for the
        // second.
        frmCardCancel window;
        window.show();
        QApplication::setActiveWindow(&window);
        ui::MessageScript script;
        script.Expect(QLatin1String(c.message));
        Check(window, QLatin1String(c.typed));
        // The icon tells the two refusals apart: vbInformation for a number not on file,
        // vbExclamation for one already cancelled.
        EXPECT_EQ(script.Prompts().value(0).icon, c.icon);
        EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(window, "txtSearch"));
        // After a refusal, neither cancel (index 0) nor adjust (index 1) can be clicked.
        EXPECT_FALSE(Find<QPushButton>(window, "cmdCancel(0)")->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(window, "cmdCancel(1)")->isEnabled());
    }
}

TEST_F(CardCancel, CancelAndAdjustRunTheFourProceduresAndCloseTheWindow)
{
    const struct
    {
        int index;
        const char *mode;
        const char *status;
        const char *message;
    } cases[] = {{0, "0", "C", "OR has been CANCELLED."}, {1, "1", "A", "OR has been ADJUSTED."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        // Each pass reopens CC000701 and empties the stock card. The adjust pass then starts like
        // the cancel pass, and the stock card ends up holding only the row this pass wrote.
        Exec(QStringLiteral("update BILLING..tbCashCardTransaction set Status = '' where TransNum = 'CC000701'"));
        Exec(QStringLiteral("delete from INVENTORY..tbInvStockCard"));
        frmCardCancel window;
        window.show();
        QApplication::setActiveWindow(&window);
        // Typing "701" loads CC000701's header and lines: the payor, the card, the date as
        // M/d/yyyy h:mm:ss AM, and both lines.
        Check(window, QStringLiteral("701"));
        EXPECT_EQ(Find<QLineEdit>(window, "txtSearch")->text(), QStringLiteral("CC000701"));
        EXPECT_EQ(Find<QLineEdit>(window, "txtReceivedFrom")->text(), QStringLiteral("VILLANUEVA, ROSA"));
        EXPECT_EQ(Find<QLineEdit>(window, "txtCardType")->text(), QStringLiteral("VISA"));
        EXPECT_EQ(Find<QLineEdit>(window, "txtCutOffDate")->text(), QStringLiteral("12/13/2026 11:15:00 AM"));
        EXPECT_EQ(Find<QGroupBox>(window, "fraReceiptDetails")->title(), QStringLiteral("Receipt Details: CC000701"));
        EXPECT_EQ(Find<QTreeWidget>(window, "lvwDetails")->topLevelItemCount(), 2);

        SqlTrace trace;
        // The trace starts only after the load, so it holds the posting's statements rather than
        // the header read.
        trace.Start();
        // The confirmation names CANCEL or ADJUST and is answered Yes. It is shown as vbCritical
        // with No as the default (vbDefaultButton2), and the success message that follows is
        // vbInformation.
        ui::MessageScript script;
        script
            .Expect(QStringLiteral("This will ") + QLatin1String(c.index == 0 ? "CANCEL" : "ADJUST") +
                    QStringLiteral(" the receipt. Do you want to proceed?"))
            .Answer(ui::vbYes);
        script.Expect(QLatin1String(c.message));
        Find<QPushButton>(window, c.index == 0 ? "cmdCancel(0)" : "cmdCancel(1)")->click();
        SqlTrace::Stop();
        EXPECT_EQ(script.Prompts().value(0).icon, ui::vbCritical);
        EXPECT_EQ(script.Prompts().value(0).defaultButton, ui::vbDefaultButton2);
        EXPECT_EQ(script.Prompts().value(1).icon, ui::vbInformation);
        const QStringList sent = trace.Lines();
        // Only the last four statements are compared, since reads may come before them. They run
        // in this order, and only the header procedure gets the mode, 0 or 1.
        EXPECT_EQ(sent.mid(sent.size() - 4),
                  QStringList({QStringLiteral("billing..spCash_CancelAssessReceipt 'CC000701'"),
                               QStringLiteral("billing..spCash_CardCancelHeader 'CC000701','") + QLatin1String(c.mode) +
                                   QLatin1Char('\''),
                               QStringLiteral("billing..spCash_CardCancelDetail 'CC000701'"),
                               QStringLiteral("billing..spCash_CardCancelStockItems 'CC000701'")}));
        // A finished posting closes the window.
        EXPECT_FALSE(window.isVisible());
        // The status takes the case's letter. The stock card gets one row, for the PHA line only,
        // with its 20 units and 1400.00 negated to -20 and -1400; the CBC line, whose location is
        // blank, gets no row.
        EXPECT_EQ(
            Scalar(QStringLiteral("select Status from BILLING..tbCashCardTransaction where TransNum = 'CC000701'")),
            QLatin1String(c.status));
        // The stocked line goes back on the stock card.
        EXPECT_EQ(Rows(QStringLiteral("select REFNUM, ITEMID, Quantity, Amount, LocationID from "
                                      "INVENTORY..tbInvStockCard")),
                  QStringLiteral("CC000701|MED1|-20|-1400|PHA"));
    }
}

// The check runs while CC000701 is still open, so the posting itself must read the status again,
// find "C" and write nothing.
TEST_F(CardCancel, ATransactionCancelledSinceTheCheckIsNotCancelledAgain)
{
    frmCardCancel window;
    window.show();
    QApplication::setActiveWindow(&window);
    Check(window, QStringLiteral("CC000701"));
    // Another workstation cancels it meanwhile.
    Exec(QStringLiteral("update BILLING..tbCashCardTransaction set Status = 'C' where TransNum = 'CC000701'"));
    const QString before = Written();
    ui::MessageScript script;
    // The confirmation is answered Yes, so the refusal can only come from that second read.
    // Afterwards the window stays open and cancel stays disabled.
    script.Answer(ui::vbYes);
    script.Expect(QStringLiteral("This transaction has already been cancelled."));
    Find<QPushButton>(window, "cmdCancel(1)")->click();
    EXPECT_EQ(Written(), before);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(Find<QPushButton>(window, "cmdCancel(0)")->isEnabled());
}

TEST_F(CardCancel, EachCommandFailedInTurnLeavesNothingWritten)
{
    const QString nothing = Written();
    // For n = 1, 2, ... FailNthText is armed for command n and a cancel is posted. Every run that
    // throws must leave Written() as it was, so the posting is all or nothing. The first run that
    // does not throw ends the loop. The header read and the four commands give five places to
    // fail, so that run cannot come before n = 6.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        db::testing::FailNthText(n);
        QString refusal;
        bool failed = false;
        try {
            refusal = cardcancel::PostCardCancellation(QStringLiteral("CC000701"), 0);
        } catch (const std::exception &) {
            failed = true;
        }
        const int sent = db::testing::TextsSent();
        // Disarming comes before Written(), so the snapshot's own queries are not the ones failed.
        db::testing::Disarm();
        if (!failed) {
            EXPECT_TRUE(refusal.isEmpty());
            EXPECT_GE(n, 6); // the header read and the four commands were each failed once
            break;
        }
        EXPECT_EQ(Written(), nothing);
        // If fewer than n commands were sent, command n was never reached, and ASSERT ends the
        // loop there instead of letting it count on.
        ASSERT_GE(sent, n);
    }
    // The run that did not throw is the one that changed the tables.
    EXPECT_NE(Written(), nothing);
}

// An adjustment leaves the transaction "A": a window loaded before it does not cancel it again, and a window
// opened after it refuses the number.
TEST_F(CardCancel, AnAdjustedTransactionIsNotReversedAgain)
{
    frmCardCancel first;
    frmCardCancel second;
    // Both windows accept the number while CC000701 is still open, before either of them posts.
    for (frmCardCancel *window : {&first, &second}) {
        window->show();
        QApplication::setActiveWindow(window);
        Check(*window, QStringLiteral("CC000701"));
    }
    {
        ui::MessageScript script;
        script.Answer(ui::vbYes);
        script.Expect(QStringLiteral("OR has been ADJUSTED."));
        Find<QPushButton>(first, "cmdCancel(1)")->click();
    }
    // The snapshot is taken after the adjustment, so the second window's refused cancel is
    // measured against it.
    const QString adjusted = Written();
    {
        ui::MessageScript script;
        script.Answer(ui::vbYes);
        script.Expect(QStringLiteral("This transaction has already been cancelled."));
        Find<QPushButton>(second, "cmdCancel(0)")->click();
    }
    EXPECT_EQ(Written(), adjusted);
    EXPECT_TRUE(second.isVisible());
    // There is one stock card row for CC000701: the stocked line went back once, through the
    // adjustment.
    EXPECT_EQ(
        Scalar(QStringLiteral("select count(*) from INVENTORY..tbInvStockCard where REFNUM = 'CC000701'")).toInt(), 1);

    frmCardCancel third;
    third.show();
    QApplication::setActiveWindow(&third);
    ui::MessageScript script;
    script.Expect(QStringLiteral("This transaction has already been cancelled."));
    // A window opened after the adjustment refuses the number at the check with the "already
    // cancelled" message, just as it refuses "C".
    Check(third, QStringLiteral("CC000701"));
    EXPECT_FALSE(Find<QPushButton>(third, "cmdCancel(0)")->isEnabled());
}

TEST_F(CardCancel, TwoWorkstationsReverseOneTransactionOnce)
{
    // The peer is started with the database folder, "card", the number and mode "0", and cancels
    // while this side adjusts with mode 1. One side must post and the other be refused, and one
    // stock card row must remain. Here and There are printed on failure to show what each side
    // got.
    const PeerRace race =
        RaceWithPeer(QStringLiteral(CANCEL_PEER),
                     {Folder(), QStringLiteral("card"), QStringLiteral("CC000701"), QStringLiteral("0")},
                     [] { return cardcancel::PostCardCancellation(QStringLiteral("CC000701"), 1); });
    EXPECT_TRUE(race.OneDoneOneRefused(QStringLiteral("This transaction has already been cancelled.")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    EXPECT_EQ(
        Scalar(QStringLiteral("select count(*) from INVENTORY..tbInvStockCard where REFNUM = 'CC000701'")).toInt(), 1);
}

} // namespace
