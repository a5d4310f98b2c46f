// What the roads that give money back tell the cashier, and the day's rows of it, on the demo hospital's cash
// assessment AS0000110 (a blood count of 250.00, a blood sugar test of 150.00 and a urinalysis of 120.00, the first
// two earning their amount in points to Maria Santos's card H0001). Paid with 300 points of H0001 and 220.00 by cash,
// cheque or card, a road that gives back part of it names how its money leaves (the cash to hand over, which every
// summary of the day takes out of the drawer; the memo's voucher; the deposit) and the card's points as the card moved
// (the redeemed points that went back and the earned points that came off), and the day lists each line adjustment as
// the money that left the drawer, at the time it was made, its points apart. The cancellation says what goes back by
// each tender, a temporary receipt it paid with standing again. Paid in cash alone, every road names the earned points
// that came off the card.

#include "cards/LoyaltyCardDialogs.h"
#include "entry/linelookups/modLoyaltyRedeem.h"
#include "entry/save/SaveHooks.h"
#include "maintenance/frmORDisplay.h"
#include "maintenance/frmReceiptAdjustment.h"
#include "memos/MoneyBackDay.h"
#include "memos/MoneyBackTRKinds.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <ostream>
#include <vector>

namespace pointssaid {
namespace {

using namespace moneyback;
using namespace receiptkinds;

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

    // AS0000101 (a blood count of 250.00 and a blood sugar test of 150.00) paid in cash, both tests earning their
    // amount in points to H0001.
    QString SaveEarningAS0000101()
    {
        Exec(QStringLiteral("update BILLING..tbCashAssessment set WithLoyaltyPoints = 'Y' where RefNum = 'AS0000101'"));
        return SaveReceipt(kAS0000101Earning);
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

    // The item refunded in the Receipt Adjustment window: the receipt accepted, the item listed, Save Changes;
    // what the window said.
    QString RefundInTheWindow(const QString &number, const char *item)
    {
        return RefundInTheWindow(number, QList<const char *>{item});
    }

    // The items refunded at once in the Receipt Adjustment window; what the window said.
    QString RefundInTheWindow(const QString &number, const QList<const char *> &items)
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
        ui::GridModel &grid = *window.findChild<ui::Grid *>(QStringLiteral("flexDetails"))->Model();
        for (const char *item : items) {
            if (item == items.first()) {
                ListRefundItem(UserConnection(), number, ItemOf(number, item), grid);
                continue;
            }
            ui::GridModel one;
            ListRefundItem(UserConnection(), number, ItemOf(number, item), one);
            const int row = grid.Rows();
            grid.SetRows(row + 1);
            for (int col = 0; col < one.Cols(); ++col)
                grid.SetTextMatrix(row, col, one.TextMatrix(1, col));
        }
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
    const QString number = SaveReceipt(kAS0000110Redeeming);
    ASSERT_FALSE(number.isEmpty());
    const QTime from = Now();
    EXPECT_EQ(Adjust(number, {QStringLiteral("CBC")}),
              QStringLiteral("OR has been Adjusted. Hand over 0.00; 250 points went back to card H0001 and 250 earned "
                             "points came off it."));
    HandedBack(Currency());
    EXPECT_EQ(AdjustmentRows(number), QStringList{QStringLiteral("LINE ADJUSTMENT; 250 POINTS BACK | 0.00 | 0.00")});

    EXPECT_EQ(Adjust(number, {QStringLiteral("FBS"), QStringLiteral("UA")}),
              QStringLiteral("OR has been Adjusted. Hand over 220.00; 50 points went back to card H0001 and 150 earned "
                             "points came off it."));
    HandedBack(Currency(220));
    QList<QDateTime> times;
    EXPECT_EQ(AdjustmentRows(number, &times),
              (QStringList{QStringLiteral("LINE ADJUSTMENT; 250 POINTS BACK | 0.00 | 0.00"),
                           QStringLiteral("LINE ADJUSTMENT; 50 POINTS BACK | -220.00 | -220.00")}));
    ExpectMadeBetween(times, from, Now().addSecs(1));
}

// Paid in cash: the adjustment hands over the money and names the points the blood count earned, which came off the
// card (the urinalysis earned none); its row is the money it gave back, at its time.
TEST_F(WhatGoesBackIsSaid, AnAdjustmentOfACashReceiptNamesTheEarnedPointsThatCameOff)
{
    const QString number = SaveReceipt(kCash);
    ASSERT_FALSE(number.isEmpty());
    const QTime from = Now();
    EXPECT_EQ(Adjust(number, {QStringLiteral("CBC"), QStringLiteral("UA")}),
              QStringLiteral("OR has been Adjusted. Hand over 370.00; 250 earned points came off card H0001."));
    HandedBack(Currency(370));
    QList<QDateTime> times;
    EXPECT_EQ(AdjustmentRows(number, &times), QStringList{QStringLiteral("LINE ADJUSTMENT | -370.00 | -370.00")});
    ExpectMadeBetween(times, from, Now().addSecs(1));
}

// The item refund and the credit memo of the blood count: on the points-paid receipt they name the points that
// went back, the points the blood count earned that came off, and no money; on a cash receipt the money and the
// earned points that came off.
TEST_F(WhatGoesBackIsSaid, TheRefundNamesWhatWentBackByTender)
{
    const QString points = SaveReceipt(kAS0000110Redeeming);
    const QString cash = SaveEarningAS0000101();
    ASSERT_FALSE(points.isEmpty());
    ASSERT_FALSE(cash.isEmpty());
    EXPECT_EQ(RefundInTheWindow(points, "CBC"),
              QStringLiteral("Refund has been posted and receipt has been updated. Hand over 0.00; 250 points went "
                             "back to card H0001 and 250 earned points came off it."));
    EXPECT_EQ(RefundInTheWindow(cash, "CBC"),
              QStringLiteral("Refund has been posted and receipt has been updated. Hand over 250.00; 250 earned points "
                             "came off card H0001."));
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
    const QString points = SaveReceipt(kAS0000110Redeeming);
    const QString cash = SaveEarningAS0000101();
    ASSERT_FALSE(points.isEmpty());
    ASSERT_FALSE(cash.isEmpty());
    // The memo pays by its refund voucher (RV501, the demo's first), never from the drawer.
    CreditInTheWindow(points, QStringLiteral("Credit Memo Advise has been processed. Refund Voucher RV501 pays 0.00; "
                                             "250 points went back to card H0001 and 250 earned points came off it."));
    CreditInTheWindow(cash, QStringLiteral("Credit Memo Advise has been processed. Refund Voucher RV502 pays 250.00; "
                                           "250 earned points came off card H0001."));
    ExpectTheDayMovedWithTheDrawer();
}

// ---- Each road of a receipt paid by each tender, its words held against the day ----------------------------------

enum class Road { Adjust, Refund, Memo, MemoAsDeposit, Cancel, AdjustWhole };

const char *RoadName(Road road)
{
    switch (road) {
    case Road::Adjust: return "line adjustment";
    case Road::Refund: return "item refund";
    case Road::Memo: return "credit memo";
    case Road::MemoAsDeposit: return "credit memo applied as a deposit";
    case Road::Cancel: return "cancellation";
    case Road::AdjustWhole: return "whole adjustment";
    }
    return "";
}

// A road of AS0000110 paid by the tender (with 300 points of H0001, or in cash alone, its points earned): the parts
// roads give back the blood count and the blood sugar test (400.00, which earned all of its 400 points), the whole
// roads all of it. What the window says, the cash every summary of the day takes out of the drawer for it, and how
// H0001 moved (its balance after the road less before it). `spent` points of H0001 were spent elsewhere between the
// save and the road.
struct SaidCase
{
    Road road;
    Tender tender;
    bool points;
    const char *said;
    const char *drawer;
    int card;
    int spent = 0;
};

void PrintTo(const SaidCase &c, std::ostream *out)
{
    *out << RoadName(c.road)
         << (c.tender == Tender::Cheque ? ", cheque"
             : c.tender == Tender::Card ? ", card"
                                        : "")
         << (c.points ? ", 300 points" : ", cash alone") << (c.spent ? ", card spent since" : "");
}

const std::vector<SaidCase> &SaidCases()
{
    static const std::vector<SaidCase> cases{
        // 300 points and 220.00 in cash: the 400.00 given back is the 300 points first and 100.00 of money, and the
        // 400 points the two tests earned come off the card.
        {Road::Adjust, Tender::Cash, true,
         "OR has been Adjusted. Hand over 100.00; 300 points went back to card H0001 and 400 earned points came off "
         "it.",
         "100.00", -100},
        {Road::Refund, Tender::Cash, true,
         "Refund has been posted and receipt has been updated. Hand over 100.00; 300 points went back to card H0001 "
         "and 400 earned points came off it.",
         "100.00", -100},
        // The memo's money is paid by its voucher: the drawer pays nothing.
        {Road::Memo, Tender::Cash, true,
         "Credit Memo Advise has been processed. Refund Voucher RV501 pays 100.00; 300 points went back to card H0001 "
         "and 400 earned points came off it.",
         "0.00", -100},
        {Road::MemoAsDeposit, Tender::Cash, true,
         "Credit Memo Advise has been processed. Deposit 100.00; 300 points went back to card H0001 and 400 earned "
         "points came off it.",
         "0.00", -100},
        {Road::Cancel, Tender::Cash, true,
         "OR has been CANCELLED. Hand over 220.00; 300 points went back to card H0001 and 400 earned points came off "
         "it.",
         "220.00", -100},
        {Road::AdjustWhole, Tender::Cash, true,
         "OR has been ADJUSTED. Hand over 220.00; 300 points went back to card H0001 and 400 earned points came off "
         "it.",
         "220.00", -100},
        // The 220.00 by cheque or card: the parts go back in cash, as the day gives them back; the cancellation
        // gives back the cheque or reverses the card, and no cash.
        {Road::Adjust, Tender::Cheque, true,
         "OR has been Adjusted. Hand over 100.00; 300 points went back to card H0001 and 400 earned points came off "
         "it.",
         "100.00", -100},
        {Road::Memo, Tender::Cheque, true,
         "Credit Memo Advise has been processed. Refund Voucher RV501 pays 100.00; 300 points went back to card H0001 "
         "and 400 earned points came off it.",
         "0.00", -100},
        {Road::Cancel, Tender::Cheque, true,
         "OR has been CANCELLED. Hand over 0.00; 300 points went back to card H0001 and 400 earned points came off it; "
         "give back cheque CHK-0101 of 220.00.",
         "0.00", -100},
        {Road::Refund, Tender::Card, true,
         "Refund has been posted and receipt has been updated. Hand over 100.00; 300 points went back to card H0001 "
         "and 400 earned points came off it.",
         "100.00", -100},
        {Road::AdjustWhole, Tender::Card, true,
         "OR has been ADJUSTED. Hand over 0.00; 300 points went back to card H0001 and 400 earned points came off it; "
         "reverse 220.00 on the credit card.",
         "0.00", -100},
        // Paid in cash alone: no points were redeemed, and the 400 points the two tests earned come off the card.
        {Road::Adjust, Tender::Cash, false,
         "OR has been Adjusted. Hand over 400.00; 400 earned points came off card H0001.", "400.00", -400},
        {Road::Refund, Tender::Cash, false,
         "Refund has been posted and receipt has been updated. Hand over 400.00; 400 earned points came off card "
         "H0001.",
         "400.00", -400},
        {Road::Memo, Tender::Cash, false,
         "Credit Memo Advise has been processed. Refund Voucher RV501 pays 400.00; 400 earned points came off card "
         "H0001.",
         "0.00", -400},
        {Road::MemoAsDeposit, Tender::Cash, false,
         "Credit Memo Advise has been processed. Deposit 400.00; 400 earned points came off card H0001.", "0.00", -400},
        {Road::Cancel, Tender::Cash, false,
         "OR has been CANCELLED. Hand over 520.00; 400 earned points came off card H0001.", "520.00", -400},
        {Road::AdjustWhole, Tender::Cash, false,
         "OR has been ADJUSTED. Hand over 520.00; 400 earned points came off card H0001.", "520.00", -400},
        // The card spent all but 150 of its points elsewhere since: only what it still holds comes off, and only that
        // is said.
        {Road::Cancel, Tender::Cash, false,
         "OR has been CANCELLED. Hand over 520.00; 150 earned points came off card H0001.", "520.00", -150, 1750},
        {Road::Memo, Tender::Cash, false,
         "Credit Memo Advise has been processed. Refund Voucher RV501 pays 400.00; 150 earned points came off card "
         "H0001.",
         "0.00", -150, 1750},
    };
    return cases;
}

// What the words say of the card: the points that went back to it less the earned points that came off it.
Currency CardMoveSaid(const QString &said, const QString &card)
{
    Currency moved;
    const QString number = QStringLiteral("([0-9,]+(?:\\.[0-9]+)?)");
    const QRegularExpression back(number + QStringLiteral(" points went back to card ") +
                                  QRegularExpression::escape(card) + QStringLiteral("(?: and ") + number +
                                  QStringLiteral(" earned points came off it)?"));
    const QRegularExpression off(number + QStringLiteral(" earned points came off card ") +
                                 QRegularExpression::escape(card));
    const auto figure = [](const QString &text) { return Currency::FromText(QString(text).remove(QLatin1Char(','))); };
    for (QRegularExpressionMatchIterator it = back.globalMatch(said); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        moved += figure(match.captured(1));
        if (match.hasCaptured(2))
            moved -= figure(match.captured(2));
    }
    for (QRegularExpressionMatchIterator it = off.globalMatch(said); it.hasNext();)
        moved -= figure(it.next().captured(1));
    return moved;
}

class WhatEachRoadSays : public WhatTheMemoSays, public ::testing::WithParamInterface<SaidCase>
{
protected:
    void SetUp() override
    {
        WhatTheMemoSays::SetUp();
        if (HasFatalFailure())
            return;
        // The cashier may adjust a receipt whole.
        Exec(QStringLiteral("delete from BILLING..tbFinancialUserSettings where UserID = ") + Literal(m_collector));
        Exec(QStringLiteral("insert into BILLING..tbFinancialUserSettings (UserID, FormType, AdjustReceipt, "
                            "SupervisorRights) values (") +
             Literal(m_collector) + QStringLiteral(", '1', 1, 0)"));
    }

    // The blood count and the blood sugar test, the receipt's first two lines, each returned whole in the memo
    // window (or the deposit window, for the in-patient 1002) and Process All; what the window said.
    QString CreditBothInTheWindow(const QString &number, bool deposit)
    {
        std::unique_ptr<frmCreditMemo> window(deposit ? new frmCreditMemoDeposit : new frmCreditMemo);
        if (!deposit)
            MemoWindowDriving::ReadyToProcess(*window);
        MemoWindowDriving::Number(*window, "optOR", qPrintable(number));
        if (deposit) {
            window->findChild<QLineEdit *>(QStringLiteral("txtIDNum"))->setText(QStringLiteral("1002"));
            bool cancel = false;
            window->txtIDNum_Validate(cancel);
            EXPECT_FALSE(cancel);
        }
        ctlGrid &grid = MemoWindowDriving::Grid(*window);
        for (int line : {1, 2}) {
            if (grid.Rows() <= line)
                grid.SetRows(qint16(line + 1));
            grid.SetRow(qint16(line));
            MemoWindowDriving::Pick(*window, line);
            grid.SetCol(creditgrid::colQtyRet);
            grid.SetText(qint16(line), creditgrid::colQtyRet, QStringLiteral("1"));
            window->grdCreditMemo_AfterValidate();
        }
        EXPECT_EQ(grid.GetText(1, creditgrid::colItemID), QStringLiteral("CBC"));
        EXPECT_EQ(grid.GetText(2, creditgrid::colItemID), QStringLiteral("FBS"));
        ui::MessageScript messages;
        messages.Answer(ui::vbYes).Answer(ui::vbOK);
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &viewer) { viewer.close(); });
        window->cmdCancel_Click(0);
        EXPECT_EQ(window->result(), QDialog::Accepted);
        return messages.Texts().value(1);
    }

    // What H0001 holds: the balance kept with its movements.
    Currency CardBalance()
    {
        return Currency::FromText(Scalar(QStringLiteral("select isnull(sum(Points), 0) from "
                                                        "BILLING..tbLoyaltyCardBalance where Book = 'VR' and CardNo = "
                                                        "'H0001'"))
                                      .toString());
    }

public:
    // The receipt cancelled (0) or adjusted (1) whole in the OR Cancellation window, a supervisor accepted; what the
    // window said once it posted.
    static QString CancelInTheWindow(const QString &number, int index)
    {
        frmORDisplay window;
        window.PrepareForCancellation();
        window.findChild<QLineEdit *>(QStringLiteral("txtORNumber"))->setText(number);
        bool cancel = false;
        {
            ui::MessageScript none;
            window.txtORNumber_Validate(cancel);
            EXPECT_EQ(none.Texts(), QStringList());
        }
        EXPECT_FALSE(cancel);
        window.findChild<QLineEdit *>(QStringLiteral("txtReasonForORCancellation"))
            ->setText(QStringLiteral("RETURNED"));
        ui::MessageScript messages;
        messages.Answer(ui::vbYes).Answer(ui::vbOK);
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmTransaction_UserValidation"), [](QDialog &dialog) {
            WorkstationState::Instance().ValidatedUserID = QStringLiteral("SUPERV1");
            dialog.accept();
        });
        window.cmdCancel_Click(index);
        EXPECT_EQ(window.result(), QDialog::Accepted);
        return messages.Texts().value(1);
    }
};

// The words of a give-back say how its money leaves, and the cash they tell the cashier to hand over is what every
// summary of the day takes out of the drawer for it; the points they name of the card add up to how the card moved.
TEST_P(WhatEachRoadSays, HowItsMoneyLeavesAndTheCardMovedAndTheDayAgrees)
{
    const SaidCase &c = GetParam();
    const QString number = SavePaidBy(c.points ? kAS0000110Redeeming : kCash, c.tender);
    ASSERT_FALSE(number.isEmpty());
    ExpectTheDay(c.tender);
    if (c.spent) {
        // Spent at the card programme's own counter, under no receipt of the day.
        Exec(QStringLiteral("insert into BILLING..CardTransaction (TransType, CardNumber, Points, TransDate) values "
                            "('D', 'H0001', -") +
             QString::number(c.spent) + QStringLiteral(", getdate())"));
    }
    const Currency before = CardBalance();

    QString said;
    switch (c.road) {
    case Road::Adjust: said = Adjust(number, {QStringLiteral("CBC"), QStringLiteral("FBS")}); break;
    case Road::Refund: said = RefundInTheWindow(number, {"CBC", "FBS"}); break;
    case Road::Memo:
    case Road::MemoAsDeposit: said = CreditBothInTheWindow(number, c.road == Road::MemoAsDeposit); break;
    case Road::Cancel:
    case Road::AdjustWhole: said = CancelInTheWindow(number, c.road == Road::AdjustWhole ? 1 : 0); break;
    }
    EXPECT_EQ(said, QString::fromLatin1(c.said));
    const Currency moved = CardBalance() - before;
    EXPECT_EQ(MoneyText(moved), MoneyText(Currency(c.card)));
    EXPECT_EQ(MoneyText(CardMoveSaid(said, QStringLiteral("H0001"))), MoneyText(moved)) << "the points said of H0001";

    // The cash said to be handed over is the drawer's: the table's figure.
    const QRegularExpression handOver(QStringLiteral("Hand over ([0-9,.]+);"));
    if (const QRegularExpressionMatch match = handOver.match(said); match.hasMatch()) {
        EXPECT_EQ(match.captured(1), QString::fromLatin1(c.drawer));
    }
    // A receipt given back whole leaves the day with its cheque or card.
    if (c.road == Road::Cancel || c.road == Road::AdjustWhole) {
        m_taken -= m_paidBy;
        m_paidBy = Currency();
    }
    m_back += Currency::FromText(QString::fromLatin1(c.drawer));
    ExpectTheDay(c.tender);
}

INSTANTIATE_TEST_SUITE_P(RoadsAndTenders, WhatEachRoadSays, ::testing::ValuesIn(SaidCases()));

// ---- A receipt paid with a temporary receipt, cancelled ----------------------------------------------------------

// The OR of 1,800.00 took 400.00 of it from the temporary receipt and 1,400.00 in cash: cancelled, it hands over its
// own cash and says that the temporary receipt stands again, its money counted again on its own day.
TEST_F(WhatTheMemoSays, ACancellationOfAReceiptPaidByATemporaryReceiptSaysItStandsAgain)
{
    const QString tr = SaveReceipt(kTR);
    ASSERT_FALSE(tr.isEmpty());
    g_applied = tr;
    const QString number = SaveReceipt(kOR);
    ASSERT_FALSE(number.isEmpty());
    ExpectTheDayMovedWithTheDrawer();
    EXPECT_EQ(WhatEachRoadSays::CancelInTheWindow(number, 0),
              QStringLiteral("OR has been CANCELLED. Hand over 1,400.00; ") + tr +
                  QStringLiteral(" stands again for 400.00."));
    HandedBack(Currency(1400));
}

// The words, as one routine builds them for every road.
TEST(SayGivenBack, NamesTheMoneyAndEachCardsPoints)
{
    using text::Currency;
    const QString said = QStringLiteral("OR has been Adjusted.");
    EXPECT_EQ(SayGivenBack(said, {Currency(1250), {}, {}}), said) << "no points moved: the road's own words";
    EXPECT_EQ(SayGivenBack(said, {Currency(1250.5),
                                  {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(1500)},
                                   {QStringLiteral("DL"), QStringLiteral("D001"), Currency(20.25)}},
                                  {}}),
              QStringLiteral("OR has been Adjusted. Hand over 1,250.50; 1,500 points went back to card H0001; 20.25 "
                             "points went back to card D001."));
    // A card the points went back to in two movements is named once.
    EXPECT_EQ(SayGivenBack(said, {Currency(100),
                                  {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(50)},
                                   {QStringLiteral("VR"), QStringLiteral("H0001"), Currency(10)}},
                                  {}}),
              QStringLiteral("OR has been Adjusted. Hand over 100.00; 60 points went back to card H0001."));
    // Earned points taken off: with the points that went back to the same card, or alone; each card in the order it
    // first moved, a patient's card and a doctor's of the same number apart.
    EXPECT_EQ(SayGivenBack(said, {Currency(100),
                                  {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(300)}},
                                  {{QStringLiteral("DL"), QStringLiteral("D001"), Currency(12.5)},
                                   {QStringLiteral("VR"), QStringLiteral("h0001"), Currency(400)},
                                   {QStringLiteral("VR"), QStringLiteral("D001"), Currency(2)}}}),
              QStringLiteral("OR has been Adjusted. Hand over 100.00; 300 points went back to card H0001 and 400 "
                             "earned points came off it; 12.50 earned points came off card D001; 2 earned points came "
                             "off card D001."));
    EXPECT_EQ(
        SayGivenBack(said, {Currency(1250), {}, {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(1500)}}}),
        QStringLiteral("OR has been Adjusted. Hand over 1,250.00; 1,500 earned points came off card H0001."));
    EXPECT_EQ(
        SayGivenBack(QStringLiteral("Credit Memo Advise has been processed."),
                     {Currency(), {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(40)}}, {}},
                     QStringLiteral("Deposit")),
        QStringLiteral("Credit Memo Advise has been processed. Deposit 0.00; 40 points went back to card H0001."));
}

// The cancellation's words: the window's own alone where cash alone paid; else what goes back by each tender, a debit
// card's payment back to the card and a deposit on it taken off again.
TEST(SayCancelled, NamesWhatGoesBackByEachTender)
{
    using text::Currency;
    const QString said = QStringLiteral("OR has been CANCELLED.");
    CancellationGivenBack cash;
    cash.Cash = Currency(520);
    EXPECT_EQ(SayCancelled(said, cash), said);
    // Paid in cash, its earned points taken off the card.
    cash.TakenBack = {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(400)}};
    EXPECT_EQ(SayCancelled(said, cash),
              QStringLiteral("OR has been CANCELLED. Hand over 520.00; 400 earned points came off card H0001."));

    CancellationGivenBack paidFromCard;
    paidFromCard.DebitCards << DebitCardDeposit{QStringLiteral("6001-0001-0001"), 400, true};
    EXPECT_EQ(SayCancelled(said, paidFromCard),
              QStringLiteral("OR has been CANCELLED. Hand over 0.00; 400.00 went back to debit card 6001-0001-0001."));

    CancellationGivenBack depositOnCard;
    depositOnCard.Cash = Currency(500);
    depositOnCard.DebitCards << DebitCardDeposit{QStringLiteral("6001-0001-0001"), -500, false};
    EXPECT_EQ(SayCancelled(QStringLiteral("OR has been ADJUSTED."), depositOnCard),
              QStringLiteral("OR has been ADJUSTED. Hand over 500.00; 500.00 came off debit card 6001-0001-0001."));

    CancellationGivenBack mixed;
    mixed.Cash = Currency(100);
    mixed.Cheque = Currency(1000);
    mixed.Points = {{QStringLiteral("VR"), QStringLiteral("H0001"), Currency(300)}};
    mixed.TemporaryReceipts = {{QStringLiteral("PR0000002A"), Currency(400)}};
    EXPECT_EQ(SayCancelled(said, mixed),
              QStringLiteral("OR has been CANCELLED. Hand over 100.00; 300 points went back to card H0001; give back "
                             "cheque of 1,000.00; PR0000002A stands again for 400.00."));
}

} // namespace
} // namespace pointssaid
