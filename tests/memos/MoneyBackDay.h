#pragma once

// A day of the demo hospital on which receipts are saved in their windows and given back by the roads that give
// money back, as their windows post them: what each window reports as given back, what the database wrote, and
// every collection summary of the day held to the drawer after each step (fixtures/DaySummaries.h).

#include "entry/save/ReceiptKinds.h"
#include "fixtures/DaySummaries.h"
#include "hospital/clsCurrentUser.h"
#include "main/modLockedReads.h"
#include "maintenance/frmORDetailedCancellation.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "memos/MemoWindowDriving.h"
#include "memos/MoneyBackRoads.h"
#include "memos/modCreditMemo.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"
#include "printing/clsOfficialReceipt.h"

#include <QDate>
#include <QTreeWidget>

#include <memory>

namespace moneyback {

using text::Currency;

inline QString MoneyText(Currency amount)
{
    return text::Format(amount, QStringLiteral("#,##0.00"));
}

// How a receipt's money was paid: the day counts it in that column, and gives back in cash.
enum class Tender { Cash, Cheque, Card };

class MoneyBackDay : public receiptkinds::ReceiptKindTest
{
protected:
    void SetUp() override
    {
        receiptkinds::ReceiptKindTest::SetUp();
        if (HasFatalFailure())
            return;
        m_date = text::Format(QDate::currentDate(), QStringLiteral("MM/dd/yyyy"));
        // The cashier who logged in collects the day's receipts.
        m_collector = CurrentUserEmployeeCode();
        WorkstationState::Instance().LoginEmployeeCode = m_collector;
        m_before = daysummaries::ReadDay(UserConnection(), m_date, m_collector);
    }

    db::Connection &UserConnection() { return db::RequireConnection(CurrentUserConnection()); }

    // The receipt of the kind saved in its window; the cash it took goes into the drawer.
    QString SaveReceipt(const receiptkinds::ReceiptKind &kind)
    {
        QString number;
        Save(kind, number);
        m_taken += Money(QStringLiteral("Amount - isnull((select sum(p.Amount) from BILLING..tbCashORMaster p where "
                                        "p.AppliedOR = m.RefNum), 0)"),
                         number);
        return number;
    }

    // The receipt of the kind saved in its window, its money paid by the tender (a cheque of METRO BANK or an
    // AMERICAN EXPRESS card, for the whole); the receipt's number.
    QString SavePaidBy(const receiptkinds::ReceiptKind &kind, Tender tender)
    {
        if (tender == Tender::Cash)
            return SaveReceipt(kind);
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind.kind);
        kind.enter(*window);
        const QString total = window->txtTotalAmount->text();
        EXPECT_EQ(total, QString::fromLatin1(kind.taken));
        if (tender == Tender::Cheque) {
            window->txtCheckNum->setText(QStringLiteral("CHK-0101"));
            window->txtDraweeBank->setText(QStringLiteral("METRO BANK"));
            receiptkinds::Type(window->txtCheckAmount, total);
        } else {
            window->cboCard->setCurrentIndex(window->cboCard->findText(QStringLiteral("AMERICAN EXPRESS")));
            window->txtApproval->setText(QStringLiteral("A0101"));
            receiptkinds::Type(window->txtCardAmount, total);
        }
        receiptkinds::Type(window->txtCashAmount, QStringLiteral("0"));
        receiptkinds::Type(window->txtCashTendered, QStringLiteral("0"));
        EXPECT_EQ(window->txtTotalPayment->text(), total);
        const QString number = window->txtRefNum->text();
        {
            ui::ModalScript modals;
            modals.On(QStringLiteral("frmReceiptsInfo"),
                      [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
            modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
            ui::MessageScript messages;
            window->cmdSave->click();
            EXPECT_EQ(messages.Texts(), QStringList());
        }
        m_paidBy =
            Money(tender == Tender::Cheque ? QStringLiteral("CheckAmount") : QStringLiteral("CardAmount"), number);
        m_taken += m_paidBy;
        return number;
    }

    // Every summary of the day: the receipts' cash less what went back in cash, their cheque or card as paid.
    void ExpectTheDay(Tender tender)
    {
        const double paid = m_paidBy.toDouble();
        const double cash = (m_taken - m_paidBy - m_back).toDouble();
        daysummaries::ExpectFigures(daysummaries::ReadDay(UserConnection(), m_date, m_collector),
                                    daysummaries::Moved(m_before, {cash, tender == Tender::Cheque ? paid : 0,
                                                                   tender == Tender::Card ? paid : 0, cash + paid}));
    }

    // The receipt's item, as its posted row.
    int ItemOf(const QString &number, const char *item)
    {
        return Scalar(QStringLiteral("select TransID from BILLING..tbCashTrans where RefNum = ") + Literal(number) +
                      QStringLiteral(" and ItemID = ") + Literal(QString::fromLatin1(item)) +
                      QStringLiteral(" and isnull(IsReversal, 0) = 0 and Quantity > 0"))
            .toInt();
    }

    // A figure of the receipt's master row (m), as money.
    Currency Money(const QString &expression, const QString &number)
    {
        return Currency::FromText(Scalar(QStringLiteral("SELECT ") + expression +
                                         QStringLiteral(" FROM BILLING..tbCashORMaster m WHERE m.RefNum = ") +
                                         Literal(number))
                                      .toString());
    }

    // What the line adjustments of the receipt wrote as given back: the day's rows of them.
    Currency WrittenByAdjustments(const QString &number)
    {
        return -Currency::FromText(Scalar(QStringLiteral("SELECT isnull(sum(Collected), 0) FROM "
                                                         "BILLING..vwCashCollection WHERE Receipts = 0 AND RefNum = ") +
                                          Literal(number))
                                       .toString());
    }

    // The cash a road handed back: never more in all than the drawer took, and every summary of the day moved
    // by exactly it.
    void HandedBack(Currency cash)
    {
        m_back += cash;
        EXPECT_LE(m_back.toDouble(), m_taken.toDouble())
            << "given back " << qPrintable(MoneyText(m_back)) << " of " << qPrintable(MoneyText(m_taken));
        ExpectTheDayMovedWithTheDrawer();
    }

    void ExpectTheDayMovedWithTheDrawer()
    {
        const double drawer = (m_taken - m_back).toDouble();
        daysummaries::ExpectFigures(daysummaries::ReadDay(UserConnection(), m_date, m_collector),
                                    daysummaries::Moved(m_before, {drawer, 0, 0, drawer}));
    }

    // ---- The line adjustment's window ----------------------------------------------------------------------------

    // Individual Adjustment opened on the receipt: its lines listed, none ticked.
    std::unique_ptr<frmORDetailedCancellation> ListLines(const QString &number)
    {
        auto window = std::make_unique<frmORDetailedCancellation>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->findChild<QLineEdit *>(QStringLiteral("txtORNumber"))->setText(number);
        bool cancel = false;
        // The listing may refuse the number with a message: whatever it shows is recorded, none is asked for.
        ui::SetFailureHook([](const QString &) {});
        {
            ui::MessageScript messages;
            window->txtORNumber_Validate(cancel);
            m_listedWith = messages.Texts();
        }
        InstallUiFailureHook();
        return window;
    }

    static QTreeWidget *ListOf(frmORDetailedCancellation &window)
    {
        return window.findChild<QTreeWidget *>(QStringLiteral("grdDetails"));
    }

    // What a window of the line adjustment said, and the money it reported as given back: the amounts of the rows
    // it ticked, when it said the receipt was adjusted.
    struct Said
    {
        QStringList messages;
        Currency given;
    };

    // The rows of the list (from 0, as listed) ticked and adjusted, the question answered OK.
    static Said AdjustRows(frmORDetailedCancellation &window, const QList<int> &rows)
    {
        QTreeWidget *list = ListOf(window);
        Currency ticked;
        for (int row : rows) {
            QTreeWidgetItem *item = list->topLevelItem(row);
            if (!item)
                continue;
            item->setCheckState(0, Qt::Checked);
            ticked += Currency::FromText(item->text(DetailCol::Amount));
        }
        Said said;
        ui::MessageScript messages;
        messages.Answer(ui::vbOK).Answer(ui::vbOK); // the question, then what the window says
        window.cmdCancel_Click();
        said.messages = messages.Texts();
        if (said.messages.value(1) == QLatin1String("OR has been Adjusted."))
            said.given = ticked;
        return said;
    }

    // ---- The whole cancellation ----------------------------------------------------------------------------------

    // The receipt's lines as the cancellation window lists them when the number is typed.
    std::unique_ptr<ui::GridModel> ListForCancellation(const QString &number)
    {
        auto lines = std::make_unique<ui::GridModel>();
        PrepareReceiptLinesGrid(*lines);
        LoadReceiptLines(UserConnection(), number, QStringLiteral("O"), *lines);
        return lines;
    }

    // The receipt cancelled whole with the lines listed: the refusal's message, empty when cancelled. A receipt
    // cancelled hands back its own money; the temporary receipts it applied stay their payor's.
    QString CancelWhole(const QString &number, const ui::GridModel &lines, Currency *given = nullptr,
                        bool adjust = false)
    {
        const Currency own = Money(QStringLiteral("Amount - isnull((select sum(p.Amount) from BILLING..tbCashORMaster "
                                                  "p where p.AppliedOR = m.RefNum and p.Status = 'P'), 0)"),
                                   number);
        ReceiptCancellation cancellation;
        cancellation.Number = number;
        cancellation.Reason = QStringLiteral("RETURNED");
        cancellation.Lines = &lines;
        cancellation.Caption = QStringLiteral("OR Cancellation");
        cancellation.Adjust = adjust;
        const QString refusal = Refusal([&] { PostReceiptCancellation(cancellation); });
        if (given && refusal.isEmpty())
            *given = own;
        return refusal;
    }

    // ---- Every road, giving back all it offers of a receipt -------------------------------------------------------

    // The money a road handed back: in cash from the drawer, or by a credit memo's voucher; and the refusal of the
    // first posting it refused (empty when none was).
    struct Given
    {
        Currency cash;
        Currency memo;
        QString refusal;
        bool listed = false; // the line adjustment listed lines to tick
        Currency Total() const { return cash + memo; }
    };

    // The line adjustment: every line Individual Adjustment lists (or the first alone), ticked and adjusted at once;
    // the listing's refusal when it refuses the number.
    Given AdjustAll(const QString &number, bool firstOnly = false)
    {
        std::unique_ptr<frmORDetailedCancellation> window = ListLines(number);
        Given given;
        given.refusal = m_listedWith.value(0);
        const int rows = ListOf(*window)->topLevelItemCount();
        if (rows == 0 || !ListOf(*window)->isEnabled())
            return given;
        given.listed = true;
        QList<int> all;
        for (int row = 0; row < (firstOnly ? 1 : rows); ++row)
            all << row;
        const Said said = AdjustRows(*window, all);
        given.cash = said.given;
        if (said.given == Currency())
            given.refusal = said.messages.value(1);
        return given;
    }

    // The credit memo: every line the memo's picker offers with something left to return, each credited whole by
    // a memo of its own (Process All); what its memo lines credit.
    Given CreditAll(const QString &number)
    {
        // The window's number check first: a receipt cancelled, or a TR applied or posted, is refused.
        if (const std::optional<ReceiptStatus> header = LoadReceiptStatus(UserConnection(), number);
            header && (header->Status == QLatin1String("C") || header->Status == QLatin1String("P")))
            return {{}, {}, number + QStringLiteral(" is already Posted.")};
        QList<std::pair<QString, QString>> offered; // item and the quantity left
        db::Recordset rows =
            UserConnection().OpenRecordset(QStringLiteral("Billing..spCash_ORDetailCredit ") + db::SqlQuote(number));
        for (; !rows.EOF_(); rows.MoveNext()) {
            if (text::ToDouble(rows.Text(QStringLiteral("Status"))) > 0)
                offered.append({rows.Text(QStringLiteral("ItemID")), rows.Text(QStringLiteral("Status"))});
        }
        rows.Close();
        Given given;
        for (const auto &[item, quantity] : offered) {
            const Currency before = Credited(number);
            ui::GridModel grid;
            MemoWindowDriving::ReturnedLine(UserConnection(), grid, number, item, quantity);
            const QString refused =
                Refusal([&] { PostCreditMemoAdvise(MemoWindowDriving::Posting(MemoVariant::MemoAll, grid)); });
            if (given.refusal.isEmpty())
                given.refusal = refused;
            given.memo += Credited(number) - before;
        }
        return given;
    }

    Currency Credited(const QString &number)
    {
        return Currency::FromText(Scalar(QStringLiteral("SELECT isnull(sum(Amount), 0) FROM BILLING..tbCashCreditMemo "
                                                        "WHERE ORNumber = ") +
                                         Literal(number))
                                      .toString());
    }

    // The item refund: every item its window lists, each refunded by a refund of its own; the net of each item it
    // refunded.
    Given RefundAll(const QString &number)
    {
        // The window's receipt check first.
        clsOfficialReceipt receipt;
        const adjustment::ReceiptCheck check = adjustment::CheckRefundReceipt(receipt, number);
        if (check.Result != adjustment::ReceiptCheck::Accepted)
            return {{}, {}, check.Message};
        QList<std::pair<int, Currency>> offered;
        db::Recordset rows =
            UserConnection().OpenRecordset(QStringLiteral("billing..spCash_SearchReceiptDetails '0', ") +
                                           db::SqlQuote(number) + QStringLiteral(", ''"));
        for (; !rows.EOF_(); rows.MoveNext())
            offered.append({rows.Value(QStringLiteral("TransID")).toInt(),
                            Currency::FromText(rows.Text(QStringLiteral("NetAmount")))});
        rows.Close();
        Given given;
        for (const auto &[transID, net] : offered) {
            const QString refused = RefundItem(UserConnection(), number, transID);
            if (refused.isEmpty())
                given.cash += net;
            else if (given.refusal.isEmpty())
                given.refusal = refused;
        }
        return given;
    }

    // The whole cancellation (or, adjust, the whole adjustment) of the lines its window lists.
    Given CancelAll(const QString &number, bool adjust = false)
    {
        const auto lines = ListForCancellation(number);
        Given given;
        given.refusal = CancelWhole(number, *lines, &given.cash, adjust);
        return given;
    }

    // A road walked: what it handed back counted, never more in all than the money taken, and every summary of the
    // day moved with the drawer (a credit memo pays back by its voucher, not from the drawer).
    Given Walk(const char *road, const Given &given)
    {
        SCOPED_TRACE(road);
        m_memo += given.memo;
        EXPECT_LE((m_back + m_memo + given.cash).toDouble(), m_taken.toDouble())
            << "given back in all: " << qPrintable(MoneyText(m_back + m_memo + given.cash));
        HandedBack(given.cash);
        return given;
    }

    QString m_date, m_collector;
    Currency m_taken, m_back, m_memo;
    Currency m_paidBy; // what the receipt paid by cheque or card took (SavePaidBy)
    daysummaries::DayFigures m_before;
    QStringList m_listedWith; // the messages the last listing of the line adjustment showed
};

} // namespace moneyback
