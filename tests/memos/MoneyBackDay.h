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

#include <QDate>
#include <QTreeWidget>

#include <memory>

namespace moneyback {

using text::Currency;

inline QString MoneyText(Currency amount)
{
    return text::Format(amount, QStringLiteral("#,##0.00"));
}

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
        EXPECT_LE(m_back, m_taken) << "given back " << qPrintable(MoneyText(m_back)) << " of "
                                   << qPrintable(MoneyText(m_taken));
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
        ui::MessageScript messages;
        window->txtORNumber_Validate(cancel);
        m_listedWith = messages.Texts();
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
    QString CancelWhole(const QString &number, const ui::GridModel &lines, Currency *given = nullptr)
    {
        const Currency own = Money(QStringLiteral("Amount - isnull((select sum(p.Amount) from BILLING..tbCashORMaster "
                                                  "p where p.AppliedOR = m.RefNum and p.Status = 'P'), 0)"),
                                   number);
        ReceiptCancellation cancellation;
        cancellation.Number = number;
        cancellation.Reason = QStringLiteral("RETURNED");
        cancellation.Lines = &lines;
        cancellation.Caption = QStringLiteral("OR Cancellation");
        const QString refusal = Refusal([&] { PostReceiptCancellation(cancellation); });
        if (given && refusal.isEmpty())
            *given = own;
        return refusal;
    }

    QString m_date, m_collector;
    Currency m_taken, m_back;
    daysummaries::DayFigures m_before;
    QStringList m_listedWith; // the messages the last listing of the line adjustment showed
};

} // namespace moneyback
