// What the roads that give money back tell the cashier, and the day's rows of it, on the demo hospital's cash
// assessment AS0000110 (a blood count of 250.00, a blood sugar test of 150.00 and a urinalysis of 120.00, the first
// two earning points). Paid with 300 points of Maria Santos's card H0001 and 220.00 in cash, a road that gives back
// part of it names the money to hand over and the points that went back to the card, and the day lists each line
// adjustment as the money that left the drawer, at the time it was made, its points apart. Paid in cash, every road
// keeps its own words.

#include "cards/LoyaltyCardDialogs.h"
#include "entry/linelookups/modLoyaltyRedeem.h"
#include "entry/save/SaveHooks.h"
#include "maintenance/frmReceiptAdjustment.h"
#include "memos/MoneyBackDay.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace pointssaid {
namespace {

using namespace moneyback;
using namespace receiptkinds;

// AS0000110 with 300 of its 520.00 paid by points of H0001: 220.00 in cash.
const ReceiptKind kPoints{"AS0000110, 300 points redeemed",
                          Kind::Standard,
                          "DEMO",
                          0,
                          0,
                          [](frmReceiptEntry &w) {
                              LoadedSlip(w, QStringLiteral("AS0000110"));
                              RedeemOnANewLine(w, "300");
                          },
                          "220.00",
                          "",
                          "",
                          ""};

// AS0000110 paid whole in cash, its points earned to H0001 (earned points taken back are no tender).
const ReceiptKind kCash{"AS0000110, cash",
                        Kind::Standard,
                        "DEMO",
                        0,
                        0,
                        [](frmReceiptEntry &w) {
                            LoadedSlip(w, QStringLiteral("AS0000110"));
                            w.Engine().ReceiptLoyaltyCard = QStringLiteral("H0001");
                        },
                        "520.00",
                        "",
                        "",
                        ""};

class WhatGoesBackIsSaid : public MoneyBackDay
{
protected:
    void SetUp() override
    {
        MoneyBackDay::SetUp();
        if (HasFatalFailure())
            return;
        RegisterLoyaltyCardDialogs(SaveHooks::Instance());
    }

    void TearDown() override
    {
        linelookups::SetLoyaltyCardRedeemDialog(nullptr);
        MoneyBackDay::TearDown();
    }

    // Individual Adjustment of the receipt's items named, ticked at once; what the window said once it adjusted.
    QString Adjust(const QString &number, const QStringList &items)
    {
        std::unique_ptr<frmORDetailedCancellation> window = ListLines(number);
        QTreeWidget *list = ListOf(*window);
        QList<int> rows;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            if (items.contains(list->topLevelItem(row)->text(DetailCol::ItemID)))
                rows << row;
        }
        EXPECT_EQ(rows.size(), items.size());
        return AdjustRows(*window, rows).messages.value(1);
    }

    // The day's rows of the receipt's line adjustments, in the order they were made: "<particulars> | <cash> |
    // <collected>".
    QStringList AdjustmentRows(const QString &number, QList<QDateTime> *times = nullptr)
    {
        QStringList rows;
        db::Recordset r = UserConnection().OpenRecordset(
            QStringLiteral(
                "select PaymentFor, Cash, Collected, TransDate, CollectionDate from BILLING..vwCashCollection "
                "where Receipts = 0 and RefNum = ") +
            Literal(number) + QStringLiteral(" order by TransDate"));
        for (; !r.EOF_(); r.MoveNext()) {
            rows << r.Text(QStringLiteral("PaymentFor")) + QStringLiteral(" | ") +
                        MoneyText(Currency::FromText(r.Text(QStringLiteral("Cash")))) + QStringLiteral(" | ") +
                        MoneyText(Currency::FromText(r.Text(QStringLiteral("Collected"))));
            EXPECT_EQ(r.Value(QStringLiteral("TransDate")), r.Value(QStringLiteral("CollectionDate")));
            if (times)
                *times << r.Value(QStringLiteral("TransDate")).toDateTime();
        }
        r.Close();
        return rows;
    }

    // Each adjustment's time: on the collection date, at the time of day it was made (the server's clock, which is
    // the test's own), never midnight.
    static void ExpectMadeBetween(const QList<QDateTime> &times, const QTime &from, const QTime &to)
    {
        for (const QDateTime &time : times) {
            EXPECT_EQ(time.date(), QDate::currentDate());
            EXPECT_GE(time.time(), from) << qPrintable(time.toString(Qt::ISODate));
            EXPECT_LE(time.time(), to) << qPrintable(time.toString(Qt::ISODate));
        }
    }

    static QTime Now()
    {
        return QTime::fromMSecsSinceStartOfDay(QTime::currentTime().msecsSinceStartOfDay() / 1000 * 1000);
    }

    // The receipt's posted item.
    int ItemOf(const QString &number, const char *item)
    {
        return Scalar(QStringLiteral("select TransID from BILLING..tbCashTrans where RefNum = ") + Literal(number) +
                      QStringLiteral(" and ItemID = ") + Literal(QString::fromLatin1(item)) +
                      QStringLiteral(" and isnull(IsReversal, 0) = 0 and Quantity > 0"))
            .toInt();
    }

    // The item refunded in the Receipt Adjustment window: the receipt accepted, the item listed, Save Changes;
    // what the window said.
    QString RefundInTheWindow(const QString &number, const char *item)
    {
        frmReceiptAdjustment window;
        window.show();
        QApplication::setActiveWindow(&window);
        auto *box = window.findChild<QLineEdit *>(QStringLiteral("txtRefNum"));
        box->setFocus();
        box->setText(number);
        {
            ui::MessageScript none;
            QTest::keyClick(box, Qt::Key_Return);
        }
        ListRefundItem(UserConnection(), number, ItemOf(number, item),
                       *window.findChild<ui::Grid *>(QStringLiteral("flexDetails"))->Model());
        ui::MessageScript messages;
        messages.Answer(ui::vbOK);
        window.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        EXPECT_FALSE(window.isVisible());
        return messages.Texts().value(0);
    }

    // The item credited whole in the Credit Memo window (Process All), expecting it to say `processed`.
    void CreditInTheWindow(const QString &number, const QString &processed)
    {
        frmCreditMemo window;
        MemoWindowDriving::ReadyToProcess(window);
        MemoWindowDriving::Number(window, "optOR", qPrintable(number));
        MemoWindowDriving::Pick(window, 1); // the blood count, the receipt's first line
        ctlGrid &grid = MemoWindowDriving::Grid(window);
        EXPECT_EQ(grid.GetText(1, creditgrid::colItemID), QStringLiteral("CBC"));
        grid.SetCol(creditgrid::colQtyRet);
        grid.SetText(1, creditgrid::colQtyRet, QStringLiteral("1"));
        window.grdCreditMemo_AfterValidate();
        MemoWindowDriving::ProcessAll(window, processed);
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
};

// AS0000110, 300 points and 220.00 cash. The blood count adjusted: its 250.00 went back as 250 points to H0001 and
// no money; then the blood sugar test and the urinalysis: 270.00, the last 50 points and 220.00 in cash. Each says
// so, and the day lists each adjustment once, as what left the drawer, at its time.
TEST_F(WhatGoesBackIsSaid, AnAdjustmentOfAPointsPaidReceiptNamesTheMoneyAndThePointsAndTheDayListsTheDrawer)
{
    const QString number = SaveReceipt(kPoints);
    ASSERT_FALSE(number.isEmpty());
    const QTime from = Now();
    EXPECT_EQ(Adjust(number, {QStringLiteral("CBC")}),
              QStringLiteral("OR has been Adjusted. Hand over 0.00; 250 points went back to card H0001."));
    HandedBack(Currency());
    EXPECT_EQ(AdjustmentRows(number), QStringList{QStringLiteral("LINE ADJUSTMENT; 250 POINTS BACK | 0.00 | 0.00")});

    EXPECT_EQ(Adjust(number, {QStringLiteral("FBS"), QStringLiteral("UA")}),
              QStringLiteral("OR has been Adjusted. Hand over 220.00; 50 points went back to card H0001."));
    HandedBack(Currency(220));
    QList<QDateTime> times;
    EXPECT_EQ(AdjustmentRows(number, &times),
              (QStringList{QStringLiteral("LINE ADJUSTMENT; 250 POINTS BACK | 0.00 | 0.00"),
                           QStringLiteral("LINE ADJUSTMENT; 50 POINTS BACK | -220.00 | -220.00")}));
    ExpectMadeBetween(times, from, Now().addSecs(1));
}

// Paid in cash: the adjustment keeps its own words, and its row is the money it gave back, at its time.
TEST_F(WhatGoesBackIsSaid, AnAdjustmentOfACashReceiptKeepsItsWords)
{
    const QString number = SaveReceipt(kCash);
    ASSERT_FALSE(number.isEmpty());
    const QTime from = Now();
    EXPECT_EQ(Adjust(number, {QStringLiteral("CBC"), QStringLiteral("UA")}), QStringLiteral("OR has been Adjusted."));
    HandedBack(Currency(370));
    QList<QDateTime> times;
    EXPECT_EQ(AdjustmentRows(number, &times), QStringList{QStringLiteral("LINE ADJUSTMENT | -370.00 | -370.00")});
    ExpectMadeBetween(times, from, Now().addSecs(1));
}

// The item refund and the credit memo of the blood count: on the points-paid receipt they name the points that
// went back and no money; on a cash receipt they keep their own words.
TEST_F(WhatGoesBackIsSaid, TheRefundNamesWhatWentBackByTender)
{
    const QString points = SaveReceipt(kPoints);
    const QString cash = SaveReceipt(kAS0000101Earning);
    ASSERT_FALSE(points.isEmpty());
    ASSERT_FALSE(cash.isEmpty());
    EXPECT_EQ(RefundInTheWindow(points, "CBC"),
              QStringLiteral("Refund has been posted and receipt has been updated. Hand over 0.00; 250 points went "
                             "back to card H0001."));
    EXPECT_EQ(RefundInTheWindow(cash, "CBC"), QStringLiteral("Refund has been posted and receipt has been updated."));
    HandedBack(Currency(250));
}

// The memo of a receipt is a supervisor's ("S" among the user's rights).
class WhatTheMemoSays : public WhatGoesBackIsSaid
{
protected:
    void SetUp() override
    {
        WhatGoesBackIsSaid::SetUp();
        if (HasFatalFailure())
            return;
        Exec(QStringLiteral("update PASSWORD..tbPasswordMain set UserRights = 'S' where EmployeeID = ") +
             Literal(m_collector));
        auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
        user->PasswordDeptCode = QStringLiteral("47");
        QString message;
        ASSERT_TRUE(user->LogIn(m_collector, QStringLiteral("pw"), &message)) << qPrintable(message);
        WorkstationState &ws = WorkstationState::Instance();
        ws.CurrentUser = user;
        ws.DBConnection = user->SQLConnection();
        InstallHospitalLookups(ws.DBConnection);
    }
};

TEST_F(WhatTheMemoSays, TheMemoNamesWhatWentBackByTender)
{
    const QString points = SaveReceipt(kPoints);
    const QString cash = SaveReceipt(kAS0000101Earning);
    ASSERT_FALSE(points.isEmpty());
    ASSERT_FALSE(cash.isEmpty());
    CreditInTheWindow(points, QStringLiteral("Credit Memo Advise has been processed. Hand over 0.00; 250 points "
                                             "went back to card H0001."));
    CreditInTheWindow(cash, QStringLiteral("Credit Memo Advise has been processed."));
    ExpectTheDayMovedWithTheDrawer();
}

// The words, as one routine builds them for every road.
TEST(SayGivenBack, NamesTheMoneyAndEachCardsPoints)
{
    using text::Currency;
    const QString said = QStringLiteral("OR has been Adjusted.");
    EXPECT_EQ(SayGivenBack(said, {Currency(1250), {}}), said) << "no points moved: the road's own words";
    EXPECT_EQ(SayGivenBack(said, {Currency(1250.5),
                                  {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(1500)},
                                   {QStringLiteral("DL"), QStringLiteral("D001"), Currency(20.25)}}}),
              QStringLiteral("OR has been Adjusted. Hand over 1,250.50; 1,500 points went back to card H0001; 20.25 "
                             "points went back to card D001."));
    // A card the points went back to in two movements is named once.
    EXPECT_EQ(SayGivenBack(said, {Currency(100),
                                  {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(50)},
                                   {QStringLiteral("VR"), QStringLiteral("H0001"), Currency(10)}}}),
              QStringLiteral("OR has been Adjusted. Hand over 100.00; 60 points went back to card H0001."));
    EXPECT_EQ(
        SayGivenBack(QStringLiteral("Credit Memo Advise has been processed."),
                     {Currency(), {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(40)}}},
                     QStringLiteral("Deposit")),
        QStringLiteral("Credit Memo Advise has been processed. Deposit 0.00; 40 points went back to card H0001."));
}

} // namespace
} // namespace pointssaid
