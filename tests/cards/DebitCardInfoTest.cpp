// The receipt save's debit-card dialog: its checks and messages in order, what the caller reads back, the exact
// movement row, and the balance held under a lock so that neither a rolled-back save nor a second workstation
// leaves a card overdrawn.

#include "DebitCardTest.h"
#include "cards/frmDebitCardInfo.h"
#include "cards/modDebitCard.h"
#include "entry/save/SaveHooks.h"
#include "platform/db/Transaction.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QCheckBox>
#include <QProcess>
#include <QThread>

namespace {

const QString kBlank = QStringLiteral("You have blank Card Number. Please check your entry before proceeding!");
const QString kNotFound =
    QStringLiteral("The system cannot locate the specific Card Number. Please check your entry before proceeding!");
const QString kOverBalance =
    QStringLiteral("Amount must not be greater than the Card Balance. Please check your entry before proceeding!");

QString InsertOf(const char *values)
{
    return QStringLiteral("Insert into Billing..tbCashDebitDeposit ( TransDate,RevenueID,CardNum,RefNum,Amount,UserID "
                          ") values(getdate(), ") +
           QString::fromUtf8(values) + QLatin1Char(')');
}

// Runs the cashier's steps, separated by ";": "type <number>" (the whole box's text), "tick", "accept",
// "cancel", "close" (the window closed otherwise than by its buttons).
void RunSteps(QDialog &dialog, const QString &steps)
{
    for (const QString &step : steps.split(QLatin1Char(';'))) {
        if (step.startsWith(QLatin1String("type ")))
            Find<QLineEdit>(dialog, "txtCardNum")->setText(step.mid(5));
        else if (step == QLatin1String("tick"))
            Find<QCheckBox>(dialog, "chkDeposit")->setChecked(true);
        else if (step == QLatin1String("accept"))
            Find<QPushButton>(dialog, "cmdAccept")->click();
        else if (step == QLatin1String("cancel"))
            Find<QPushButton>(dialog, "cmdCancel")->click();
        else if (step == QLatin1String("close"))
            dialog.reject();
        else
            ADD_FAILURE() << "unknown step " << step.toStdString();
    }
}

class DebitCardInfo : public DebitCardTest
{
protected:
    DebitCardAnswer Ask(const char *revenueID, double amount, const QString &steps,
                        db::Connection *connection = nullptr)
    {
        ui::ModalScript modals;
        modals.On("frmDebitCardInfo", [&](QDialog &dialog) { RunSteps(dialog, steps); });
        DebitCardRequest request;
        request.Amount = amount;
        request.RefNum = QStringLiteral("OR100");
        request.RevenueID = QString::fromLatin1(revenueID);
        return AskDebitCard(connection ? *connection : *Db(), request);
    }
};

TEST_F(DebitCardInfo, AcceptChecksMessagesAndTheRowWritten)
{
    const struct
    {
        const char *revenueID;
        double amount;
        const char *steps;
        QList<QPair<QString, QString>> messages; // text and title, in order (each answered OK)
        bool accept;
        bool debitDeposit;
        double amountAfter; // frmDebitCardInfo.Amount after the showing
        const char *row;    // the values of the movement row written, or nullptr
    } cases[] = {
        {"DE", 500, "type 6001;accept", {}, true, true, 500, "'DE','6001','OR100','500','CASHIER1'"},
        // A payment equal to the balance passes; its row carries the amount negated.
        {"PY", 120.25, "type 6001;accept", {}, true, true, -120.25, "'PY','6001','OR100','-120.25','CASHIER1'"},
        // One cent, or a fraction of one, above the balance is refused, although both boxes show 120.25.
        {"PY", 120.26, "type 6001;accept;cancel", {{kOverBalance, "Important!"}}, false, false, 120.26, nullptr},
        {"PY", 120.2501, "type 6001;accept;cancel", {{kOverBalance, "Important!"}}, false, false, 120.2501, nullptr},
        // A deposit has no limit; a payment's row carries the full precision, the number trimmed.
        {"DE", 99999.99, "type 77'01;accept", {}, true, true, 99999.99, "'DE','77''01','OR100','99999.99','CASHIER1'"},
        {"PY", 20.005, "type  6001 ;accept", {}, true, true, -20.005, "'PY','6001','OR100','-20.005','CASHIER1'"},
        // Without the card: accepted, nothing written.
        {"PY", 500, "tick;accept", {}, true, false, -500, nullptr},
        {"DE", 500, "tick;type 4242;accept", {}, true, false, 500, nullptr},
        {"PY", 10, "accept;cancel", {{kBlank, "Warning!"}}, false, false, 10, nullptr},
        {"PY", 10, "type 4242;accept;cancel", {{kNotFound, "Warning!"}}, false, false, 10, nullptr},
        // Once a holder was found the box is hidden but keeps its tick; the balance check ignores the box.
        {"PY", 500, "tick;type 6001;accept;cancel", {{kOverBalance, "Important!"}}, false, false, 500, nullptr},
        {"DE", 500, "tick;type 6001;type 4242;accept", {}, true, false, 500, nullptr},
        {"DE", 500, "type 6001;type 4242;accept;cancel", {{kNotFound, "Warning!"}}, false, false, 500, nullptr},
        // The card of any patient is taken; DELA CRUZ's card has no balance to pay from.
        {"PY", 0.01, "type 77'01;accept;cancel", {{kOverBalance, "Important!"}}, false, false, 0.01, nullptr},
        {"DE", 500, "type 6001;cancel", {}, false, false, 500, nullptr},
        {"DE", 500, "type 6001;close", {}, false, false, 500, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.steps);
        SCOPED_TRACE(c.amount);
        const int before = MovementCount();
        ClearTrace();
        ui::MessageScript messages;
        for (const auto &message : c.messages)
            messages.Expect(message.first);
        const DebitCardAnswer answer = Ask(c.revenueID, c.amount, QString::fromUtf8(c.steps));
        for (int i = 0; i < messages.Prompts().size() && i < c.messages.size(); ++i) {
            EXPECT_EQ(messages.Prompts()[i].title, c.messages[i].second);
            EXPECT_EQ(messages.Prompts()[i].icon, ui::vbCritical);
        }
        EXPECT_EQ(answer.Accept, c.accept);
        EXPECT_EQ(answer.DebitDeposit, c.debitDeposit);
        EXPECT_EQ(frmDebitCardInfo::Default().Amount, c.amountAfter);
        const QStringList inserts = TraceStartingWith(QStringLiteral("Insert into Billing..tbCashDebitDeposit"));
        EXPECT_EQ(inserts, c.row ? QStringList{InsertOf(c.row)} : QStringList());
        EXPECT_EQ(MovementCount(), before + (c.row ? 1 : 0));
        if (c.row) // keep the card's balance at 120.25 for the next case
            Exec(QStringLiteral("DELETE FROM BILLING..tbCashDebitDeposit WHERE RefNum = 'OR100'"));
    }
}

TEST_F(DebitCardInfo, LooksTheCardUpAsItIsTypedAndStartsAfreshAtEachOpening)
{
    ui::ModalScript modals;
    modals.On("frmDebitCardInfo", [](QDialog &dialog) {
        auto *number = Find<QLineEdit>(dialog, "txtCardNum");
        number->setFocus();
        number->setText(QStringLiteral("60"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardHolder")->text(), QString());
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardBalance")->text(), QStringLiteral("0.00"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtAmount")->text(), QString());
        EXPECT_EQ(dialog.focusWidget(), number);
        number->setText(QStringLiteral("6001"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardHolder")->text(), QStringLiteral("SANTOS, MARIA LOPEZ"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardBalance")->text(), QStringLiteral("120.25"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtAmount")->text(), QStringLiteral("1,234.50"));
        EXPECT_TRUE(Find<QCheckBox>(dialog, "chkDeposit")->isHidden());
        EXPECT_EQ(dialog.focusWidget(), Find<QPushButton>(dialog, "cmdAccept")); // the found card sent Tab
        // A number not on file: no holder, its own balance, the amount box as it was; a null middle name.
        number->setText(QStringLiteral("6001'--"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardHolder")->text(), QString());
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardBalance")->text(), QStringLiteral("0.00"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtAmount")->text(), QStringLiteral("1,234.50"));
        number->setText(QStringLiteral("77'01"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "txtCardHolder")->text(), QStringLiteral("DELA CRUZ, JUAN "));
        Find<QPushButton>(dialog, "cmdAccept")->click();
    });
    modals.On("frmDebitCardInfo", [](QDialog &dialog) {
        for (const char *box : {"txtCardNum", "txtCardHolder", "txtCardBalance", "txtAmount"})
            EXPECT_EQ(Find<QLineEdit>(dialog, box)->text(), QString()) << box;
        EXPECT_FALSE(Find<QCheckBox>(dialog, "chkDeposit")->isHidden());
        EXPECT_FALSE(Find<QCheckBox>(dialog, "chkDeposit")->isChecked());
        EXPECT_FALSE(static_cast<frmDebitCardInfo &>(dialog).Accept);
        dialog.reject();
    });
    DebitCardRequest request{1234.5, QStringLiteral("OR100"), QStringLiteral("DE")};
    EXPECT_TRUE(AskDebitCard(*Db(), request).Accept);
    EXPECT_FALSE(AskDebitCard(*Db(), request).Accept);
}

TEST_F(DebitCardInfo, TheSavesHookWritesOnTheSavesConnectionSoARollbackLeavesNoRow)
{
    SaveHooks::Reset();
    RegisterDebitCardDialog(SaveHooks::Instance());
    ASSERT_TRUE(SaveHooks::Instance().DebitCard);
    const db::ConnectionPtr entry = OpenConnection();
    {
        db::Transaction save(*entry);
        const DebitCardAnswer answer = Ask("PY", 120.25, QStringLiteral("type 6001;accept"), entry.get());
        EXPECT_TRUE(answer.Accept);
        EXPECT_TRUE(answer.DebitDeposit);
        EXPECT_EQ(GetDebitCardBalance(*entry, QStringLiteral("6001")), text::Currency());
    } // the save fails after the dialog: rolled back
    EXPECT_EQ(MovementCount(), 3);
    EXPECT_EQ(GetDebitCardBalance(*Db(), QStringLiteral("6001")), text::Currency(120.25));
    SaveHooks::Reset();
}

TEST_F(DebitCardInfo, TwoWorkstationsCannotOverdrawACard)
{
    // Both workstations pay 10 at a time from a balance of 120.25 until it no longer covers a payment, each
    // payment checked and written in its own transaction: twelve payments in all, never thirteen.
    constexpr int kTries = 15;
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral(DEBIT_CARD_PEER), {Folder(), QStringLiteral("6001"), QString::number(kTries)});
    ASSERT_TRUE(peer.waitForStarted(10000));
    ASSERT_TRUE(peer.waitForReadyRead(10000));
    ASSERT_EQ(peer.readLine().trimmed(), QByteArray("ready"));
    int paid = 0;
    for (int i = 0; i < kTries; ++i) {
        db::Transaction transaction(*Db());
        if (DebitCardCovers(*Db(), QStringLiteral("6001"), 10)) {
            QThread::msleep(3);
            Db()->Execute(BuildDebitDepositCommand(QStringLiteral("PY"), QStringLiteral("6001"),
                                                   QStringLiteral("A%1").arg(i), -10, QStringLiteral("CASHIER1")));
            ++paid;
        }
        transaction.Commit();
    }
    ASSERT_TRUE(peer.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(peer.readAllStandardOutput()).trimmed();
    ASSERT_TRUE(output.startsWith(QLatin1String("done "))) << output.toStdString();
    EXPECT_EQ(paid + output.mid(5).toInt(), 12);
    EXPECT_EQ(GetDebitCardBalance(*Db(), QStringLiteral("6001")), text::Currency(0.25));
}

} // namespace
