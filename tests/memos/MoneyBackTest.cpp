// Money goes back once on every road, walked on the demo hospital's receipts: a credit memo, an item refund, a line
// adjustment, a whole cancellation, the posting of a temporary receipt and the over-deposit refund, each after
// another road took something back of the same line or deposit. What went back of a line is read from the rows
// each road writes (memo lines, reversal rows, the refunds' own rows) and is never more than the patient paid.

#include "fixtures/QueryPlans.h"
#include "fixtures/SqlTrace.h"
#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "maintenance/DemoWorkstationTest.h"
#include "maintenance/PeerRace.h"
#include "maintenance/frmORDisplay.h"
#include "maintenance/frmTRPosting.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptAdjustment.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modTRPosting.h"
#include "memos/MemoWindowDriving.h"
#include "memos/MoneyBackRoads.h"
#include "memos/modCreditMemo.h"
#include "memos/modRefund.h"
#include "platform/db/Transaction.h"
#include "platform/ui/GridModel.h"
#include "printing/clsReceiptDetails.h"
#include "printing/clsReceiptPrinting.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using namespace creditgrid;

namespace {

using moneyback::Refusal;

QString CreditedMessage(const QString &receipt)
{
    return receipt + QStringLiteral(" is already processed as Credit Memo or Refunded.");
}

class MoneyBack : public DemoWorkstationTest, protected MemoWindowDriving
{
protected:
    // What the patient paid for the receipt's item and what went back of it by every road: the memo lines under
    // the receipt (and the TR it was posted from), the reversals of its items, and the refunds' own rows (cash
    // rows under the receipt, payment lines under its "AS" number).
    struct Money
    {
        double paid = 0;
        double returned = 0;
    };
    Money MoneyOf(const QString &receipt, const QString &item, const QString &tr = QString())
    {
        const QString numbers = QStringLiteral("('") + receipt + QStringLiteral("', '") + tr + QStringLiteral("')");
        QString asNumber = receipt;
        asNumber.replace(QStringLiteral("OR"), QStringLiteral("AS"));
        const QString ofItem = QStringLiteral(" and ItemID = '") + item + QStringLiteral("'");
        auto sum = [this](const QString &sql) {
            return Scalar(QStringLiteral("select isnull(") + sql + ", 0)").toDouble();
        };
        Money money;
        money.paid = sum(QStringLiteral("(select sum(isnull(NetAmount, Amount)) from BILLING..tbCashTrans where RefNum "
                                        "= '") +
                         receipt + QStringLiteral("' and isnull(IsReversal, 0) = 0 and Quantity > 0") + ofItem + ")");
        money.returned =
            sum(QStringLiteral("(select sum(Amount) from BILLING..tbCashCreditMemo where ORNumber in ") + numbers +
                ofItem + ")") +
            sum(QStringLiteral("(select sum(-isnull(NetAmount, Amount)) from BILLING..tbCashTrans where RefNum = '") +
                receipt + QStringLiteral("' and IsReversal = 1") + ofItem + ")") +
            sum(QStringLiteral("(select sum(-isnull(NetAmount, Amount)) from BILLING..tbCashTrans where RefNum in ") +
                numbers + QStringLiteral(" and isnull(IsReversal, 0) = 0 and Quantity < 0") + ofItem + ")") +
            sum(QStringLiteral("(select sum(-NetAmount) from BILLING..tbCashPaymentDiscount where RefNum = '") +
                asNumber + QStringLiteral("' and Quantity < 0") + ofItem + ")");
        return money;
    }
    // Every item of the receipt and the receipt as a whole: never more returned than paid.
    void ExpectNoMoreReturnedThanPaid(const QString &receipt, const QString &tr = QString())
    {
        Money total;
        for (const QString &item : Rows(QStringLiteral("select distinct ItemID from BILLING..tbCashTrans where "
                                                       "RefNum = '") +
                                        receipt + QStringLiteral("' and isnull(IsReversal, 0) = 0 and Quantity > 0"))) {
            const Money money = MoneyOf(receipt, item, tr);
            EXPECT_LE(money.returned, money.paid + 0.001) << qPrintable(receipt) << " " << qPrintable(item);
            total.paid += money.paid;
            total.returned += money.returned;
        }
        EXPECT_LE(total.returned, total.paid + 0.001) << qPrintable(receipt);
    }

    // `quantity` of the receipt's line of the item credited as Process All posts it: the refusal, empty when
    // credited.
    QString Credit(const QString &receipt, const QString &item, const QString &quantity)
    {
        ui::GridModel grid;
        ReturnedLine(*Db(), grid, receipt, item, quantity);
        return Refusal([&] { PostCreditMemoAdvise(Posting(MemoVariant::MemoAll, grid)); });
    }

    // The line of the item, of the lines the adjustment window listed, adjusted.
    QString Adjust(const QString &receipt, const QList<DetailLine> &listed, const QString &item)
    {
        QList<DetailLine> ticked;
        for (const DetailLine &line : listed)
            if (line.Value(DetailCol::ItemID) == item)
                ticked << line;
        db::ConnectionPtr window = OpenAdjustmentConnection();
        return Refusal([&] {
            AdjustReceiptLines(*window, db::RequireConnection(CurrentUserConnection()), receipt, ticked,
                               QStringLiteral("OR Detailed Cancellation"));
        });
    }

    static void LoadLines(db::Connection &connection, const QString &receipt, ui::GridModel &lines)
    {
        PrepareReceiptLinesGrid(lines);
        LoadReceiptLines(connection, receipt, QStringLiteral("O"), lines);
    }

    QString CancelWhole(const QString &receipt)
    {
        ui::GridModel lines;
        LoadLines(*Db(), receipt, lines);
        ReceiptCancellation cancellation;
        cancellation.Number = receipt;
        cancellation.Reason = QStringLiteral("RETURNED");
        cancellation.Lines = &lines;
        cancellation.Caption = QStringLiteral("OR Cancellation");
        return Refusal([&] { PostReceiptCancellation(cancellation); });
    }

    QString PostTR(const QString &tr, const QString &orNumber)
    {
        ui::GridModel lines;
        LoadLines(*Db(), tr, lines);
        clsReceiptPrinting printer;
        return trposting::RefusalMessage(trposting::PostTemporaryReceipt(printer, tr, orNumber, lines), tr, orNumber);
    }

    // The receipt's posted item refunded as the refund window lists and posts it.
    QString RefundItem(const QString &receipt, int transID) { return moneyback::RefundItem(*Db(), receipt, transID); }
};

// Ten syringes of OR0000141 (250.00), all or four of them credited by a memo while the line adjustment window
// had the receipt's lines listed: the adjustment of the syringes' line is refused, so only the memo went back
// (before, the adjustment reversed the whole 250.00 again: 500.00 or 350.00 back on a 250.00 line).
class CreditedLine : public MoneyBack, public ::testing::WithParamInterface<int>
{};

TEST_P(CreditedLine, IsNotReversedAgainByALineAdjustment)
{
    const int credited = GetParam();
    const QString receipt = QStringLiteral("OR0000141");
    const QList<DetailLine> listed = LoadDetailLines(*Db(), receipt);
    ASSERT_EQ(Credit(receipt, QStringLiteral("CS001"), QString::number(credited)), QString());
    EXPECT_EQ(Adjust(receipt, listed, QStringLiteral("CS001")), CreditedMessage(receipt));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BILLING..tbCashTrans where IsReversal = 1")).toInt(), 0);
    EXPECT_EQ(MoneyOf(receipt, QStringLiteral("CS001")).returned, 25.0 * credited);
    ExpectNoMoreReturnedThanPaid(receipt);
}

INSTANTIATE_TEST_SUITE_P(AllOrSome, CreditedLine, ::testing::Values(10, 4));

// Two memo windows listed the syringes of OR0000141 (ten left); the first credits four. The second holds the line
// in two rows: together they must fit in what is left of the line (six), one row to one returned syringe, never
// each row alone.
TEST_F(MoneyBack, TwoRowsOfOneLineNeedWhatIsLeftForBoth)
{
    const QString receipt = QStringLiteral("OR0000141");
    const auto twoRows = [&](const QString &first, const QString &second) {
        auto grid = std::make_unique<ui::GridModel>();
        ReturnedLine(*Db(), *grid, receipt, QStringLiteral("CS001"), first);
        grid->SetRows(3);
        for (int col = 0; col < grid->Cols(); ++col)
            grid->SetTextMatrix(2, col, grid->TextMatrix(1, col));
        grid->SetTextMatrix(2, colQtyRet, second);
        ProrateRow(*grid, 2);
        return grid;
    };
    const auto fourAndFour = twoRows(QStringLiteral("4"), QStringLiteral("4"));
    const auto threeAndThree = twoRows(QStringLiteral("3"), QStringLiteral("3"));
    ASSERT_EQ(Credit(receipt, QStringLiteral("CS001"), QStringLiteral("4")), QString());
    EXPECT_EQ(
        Refusal([&] { PostCreditMemoAdvise(Posting(MemoVariant::MemoAll, *fourAndFour)); }),
        QStringLiteral("INVALID ENTRY. THERE ARE 8 PREVIOUSLY RETURNED ITEM(S). QUANTITY TO BE RETURNED SHOULD BE "
                       "LESSER THAN EQUAL TO 2."));
    EXPECT_EQ(Scalar(QStringLiteral("select sum(Quantity) from BILLING..tbCashCreditMemo where ORNumber = "
                                    "'OR0000141'"))
                  .toDouble(),
              4.0);
    EXPECT_EQ(Refusal([&] { PostCreditMemoAdvise(Posting(MemoVariant::MemoAll, *threeAndThree)); }), QString());
    EXPECT_EQ(MoneyOf(receipt, QStringLiteral("CS001")).returned, 250);
    EXPECT_EQ(Scalar(QStringLiteral("select sum(Quantity) from BILLING..tbCashCreditMemo where ORNumber = "
                                    "'OR0000141'"))
                  .toDouble(),
              10.0);
    ExpectNoMoreReturnedThanPaid(receipt);
}

// A memo on the syringes here and the adjustment of every line of OR0000141 at a second workstation, at once:
// whichever posts first, the other is refused and the line goes back once.
TEST_F(MoneyBack, ACreditAndALineAdjustmentAtTwoWorkstationsReturnTheLineOnce)
{
    const QString receipt = QStringLiteral("OR0000141");
    ui::GridModel grid;
    ReturnedLine(*Db(), grid, receipt, QStringLiteral("CS001"), QStringLiteral("10"));
    const CreditMemoPosting posting = Posting(MemoVariant::MemoAll, grid);
    const PeerRace race = RaceWithPeer(QStringLiteral(CANCEL_PEER),
                                       {Folder(), QStringLiteral("lines"), QStringLiteral("CASHIER1"), receipt}, [&] {
                                           PostCreditMemoAdvise(posting);
                                           return QString();
                                       });
    EXPECT_TRUE(
        race.OneDoneOneRefused(QStringLiteral("INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED."), CreditedMessage(receipt)))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    EXPECT_EQ(MoneyOf(receipt, QStringLiteral("CS001")).returned, 250);
    ExpectNoMoreReturnedThanPaid(receipt);
}

// PR0000905 (a complete blood count of 250.00 and a blood sugar test of 150.00) with its blood count credited by a
// memo or reversed by a line adjustment: the TR is not posted as an OR, which would have shown the blood count
// as collected again and let it be credited a second time on the OR.
class ReturnedTR : public MoneyBack, public ::testing::WithParamInterface<const char *>
{};

TEST_P(ReturnedTR, IsNotPostedAsAnOR)
{
    const QString tr = QStringLiteral("PR0000905");
    if (QLatin1String(GetParam()) == QLatin1String("credited"))
        ASSERT_EQ(Credit(tr, QStringLiteral("CBC"), QStringLiteral("1")), QString());
    else
        ASSERT_EQ(Adjust(tr, LoadDetailLines(*Db(), tr), QStringLiteral("CBC")), QString());
    EXPECT_EQ(PostTR(tr, QStringLiteral("OR0009051T")), CreditedMessage(tr));
    EXPECT_EQ(Rows(QStringLiteral("select RefNum, isnull(Status, '') from BILLING..tbCashORMaster where RefNum in "
                                  "('PR0000905', 'OR0009051T')")),
              QStringList{QStringLiteral("PR0000905|")});
    EXPECT_EQ(MoneyOf(tr, QStringLiteral("CBC")).returned, 250);
    ExpectNoMoreReturnedThanPaid(tr);
}

INSTANTIATE_TEST_SUITE_P(CreditedOrAdjusted, ReturnedTR, ::testing::Values("credited", "adjusted"));

// An OR posted from PR0000905 after its blood count was credited, as the posting did before it refused such a
// TR (its procedures run as it ran them): the memo made under the TR is the OR's, so the blood count is not
// credited again on the OR and the OR is not cancelled whole.
TEST_F(MoneyBack, AnORPostedFromACreditedTRKeepsTheTRsCredit)
{
    const QString tr = QStringLiteral("PR0000905");
    const QString receipt = QStringLiteral("OR0009051T");
    ASSERT_EQ(Credit(tr, QStringLiteral("CBC"), QStringLiteral("1")), QString());
    ui::GridModel lines;
    LoadLines(*Db(), tr, lines);
    {
        db::Transaction transaction(*Db());
        for (int row = 1; row < lines.Rows(); ++row) {
            Exec(trposting::BuildCancelTRLineCommand(lines, row, tr));
            Exec(trposting::BuildPostTRLineCommand(lines, row, receipt));
        }
        Exec(trposting::BuildSaveChargeSlipPRtoORCommand(tr, receipt, QStringLiteral("CASHIER1")));
        transaction.Commit();
    }
    EXPECT_EQ(Credit(receipt, QStringLiteral("CBC"), QStringLiteral("1")),
              QStringLiteral("INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED."));
    EXPECT_EQ(CancelWhole(receipt), CreditedMessage(receipt));
    EXPECT_EQ(Scalar(QStringLiteral("select isnull(Status, '') from BILLING..tbCashORMaster where RefNum = '") +
                     receipt + QStringLiteral("'")),
              QVariant(QString()));
    EXPECT_EQ(MoneyOf(receipt, QStringLiteral("CBC"), tr).returned, 250);
    ExpectNoMoreReturnedThanPaid(receipt, tr);
}

// The adult diapers of OR0000141 (950.00) picked into a memo row whose ITEMID is then typed over with the
// syringes' code: the row keeps the diapers, and the memo credits them, never 950.00 on the 250.00 syringes.
TEST_F(MoneyBack, AMemoRowKeepsTheItemItWasPickedAs)
{
    WorkstationState::Instance().ReportFolder = QStringLiteral(NORVANE_REPORTS_FOLDER "/Reports_DEMO");
    frmCreditMemo window;
    ReadyToProcess(window);
    Number(window, "optOR", "OR0000141");
    ctlGrid &grid = Grid(window);
    grid.SetRow(1);
    Pick(window, 2);
    ASSERT_EQ(grid.GetText(1, colItemID), QStringLiteral("CS002"));
    grid.SetCol(colItemID);
    grid.SetText(1, colItemID, QStringLiteral("CS001"));
    window.grdCreditMemo_AfterValidate();
    EXPECT_EQ(grid.GetText(1, colItemID), QStringLiteral("CS002"));
    ProcessAll(window);
    EXPECT_EQ(Rows(QStringLiteral("select ItemID, Quantity, Amount from BILLING..tbCashCreditMemo where ORNumber = "
                                  "'OR0000141'")),
              QStringList{QStringLiteral("CS002|2|950")});
    EXPECT_EQ(MoneyOf(QStringLiteral("OR0000141"), QStringLiteral("CS001")).returned, 0);
    ExpectNoMoreReturnedThanPaid(QStringLiteral("OR0000141"));
}

// Five paracetamol of the pharmacy's advise PH0000001 on OR0000142 (50.00 less the senior citizen's 10.00) credited
// by Process Individually: the memo credits the 40.00 the patient paid, as Process All does.
TEST_F(MoneyBack, ProcessIndividuallyCreditsWhatThePatientPaid)
{
    ui::GridModel grid;
    grid.SetCols(ColumnCount);
    LoadAdviseLines(*Db(), QStringLiteral("PH0000001"), grid, AdviseLoad::All);
    grid.SetCurrentCell(1, colItemID);
    ASSERT_EQ(grid.TextMatrix(1, colItemID), QStringLiteral("PH001"));
    CreditMemoPosting posting = Posting(MemoVariant::MemoItem, grid);
    posting.AdviseNumber = QStringLiteral("PH0000001");
    PostCreditMemoItem(posting);
    EXPECT_EQ(Rows(QStringLiteral("select ItemID, Quantity, Amount from BILLING..tbCashCreditMemo where ORNumber = "
                                  "'OR0000142'")),
              QStringList{QStringLiteral("PH001|5|40")});
    ExpectNoMoreReturnedThanPaid(QStringLiteral("OR0000142"));
}

// The complete blood count of yesterday's OR0093001 (250.00 of 800.00) refunded or reversed by a line adjustment:
// the receipt is not cancelled whole, which would have given back the whole 800.00 again (and reversed the
// refund's own row).
class ReturnedReceipt : public MoneyBack, public ::testing::WithParamInterface<const char *>
{};

TEST_P(ReturnedReceipt, IsNotCancelledWhole)
{
    const QString receipt = QStringLiteral("OR0093001");
    WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate::currentDate().addDays(-1);
    if (QLatin1String(GetParam()) == QLatin1String("refunded"))
        ASSERT_EQ(RefundItem(receipt, 93011), QString());
    else
        ASSERT_EQ(Adjust(receipt, LoadDetailLines(*Db(), receipt), QStringLiteral("CBC")), QString());
    EXPECT_EQ(CancelWhole(receipt), CreditedMessage(receipt));
    EXPECT_EQ(Scalar(QStringLiteral("select isnull(Status, '') from BILLING..tbCashORMaster where RefNum = '") +
                     receipt + QStringLiteral("'")),
              QVariant(QString()));
    EXPECT_EQ(MoneyOf(receipt, QStringLiteral("CBC")).returned, 250);
    EXPECT_EQ(MoneyOf(receipt, QStringLiteral("FBS")).returned, 0);
    ExpectNoMoreReturnedThanPaid(receipt);
}

INSTANTIATE_TEST_SUITE_P(RefundedOrAdjusted, ReturnedReceipt, ::testing::Values("refunded", "adjusted"));

// The three face masks of OR0000143 (200.00) credited one at a time: 66.67, 66.67 and the 66.66 left, never
// 200.01.
TEST_F(MoneyBack, TheLastPartialCreditTakesWhatIsLeft)
{
    for (int n = 0; n < 3; ++n)
        ASSERT_EQ(Credit(QStringLiteral("OR0000143"), QStringLiteral("CS003"), QStringLiteral("1")), QString()) << n;
    EXPECT_EQ(Rows(QStringLiteral("select Amount from BILLING..tbCashCreditMemo where ORNumber = 'OR0000143' order "
                                  "by LineID")),
              (QStringList{QStringLiteral("66.67"), QStringLiteral("66.67"), QStringLiteral("66.66")}));
    EXPECT_EQ(Credit(QStringLiteral("OR0000143"), QStringLiteral("CS003"), QStringLiteral("1")),
              QStringLiteral("INVALID ENTRY. ALL ITEMS HAS BEEN RETURNED."));
    EXPECT_EQ(MoneyOf(QStringLiteral("OR0000143"), QStringLiteral("CS003")).returned, 200);
}

// Four syringes of OR0000141 and the blood count of PR0000905 credited: each window refuses at the load what went
// back, before any posting is tried. The cancellation and the TR posting refuse the number, the line adjustment
// lists the diapers alone, and the item refund refuses the syringes.
TEST_F(MoneyBack, EachWindowRefusesAtTheLoadWhatWentBack)
{
    ASSERT_EQ(Credit(QStringLiteral("OR0000141"), QStringLiteral("CS001"), QStringLiteral("4")), QString());
    ASSERT_EQ(Credit(QStringLiteral("PR0000905"), QStringLiteral("CBC"), QStringLiteral("1")), QString());
    // The number typed and its box left for the next one, as the cashier does; the refusal keeps the focus there.
    auto refused = [](QDialog &window, const char *number, const char *box, const char *next) {
        window.show();
        QApplication::setActiveWindow(&window);
        auto *typed = window.findChild<QLineEdit *>(QLatin1String(box));
        typed->setFocus();
        typed->clear();
        QTest::keyClicks(typed, QLatin1String(number));
        ui::MessageScript script;
        script.Expect(CreditedMessage(QLatin1String(number)));
        window.findChild<QWidget *>(QLatin1String(next))->setFocus();
        return QApplication::focusWidget() == typed;
    };
    {
        frmORDisplay cancellation;
        EXPECT_TRUE(refused(cancellation, "OR0000141", "txtORNumber", "txtReasonForORCancellation"));
    }
    {
        frmTRPosting posting;
        EXPECT_TRUE(refused(posting, "PR0000905", "txtPRNumber", "txtORNumber"));
    }
    QStringList listed;
    for (const DetailLine &line : LoadAdjustableLines(*Db(), QStringLiteral("OR0000141")))
        listed << line.Value(DetailCol::ItemID);
    EXPECT_EQ(listed, QStringList{QStringLiteral("CS002")});
    EXPECT_TRUE(adjustment::ItemCreditedOrReversed(*Db(), QStringLiteral("OR0000141"), QStringLiteral("MS"),
                                                   QStringLiteral("CS001"), QStringLiteral("CS0000941")));
    EXPECT_FALSE(adjustment::ItemCreditedOrReversed(*Db(), QStringLiteral("OR0000141"), QStringLiteral("MS"),
                                                    QStringLiteral("CS002"), QStringLiteral("CS0000941")));
}

// Every road on which money goes back, walked once with its loads and its posting, reads the hospital's growing
// tables through their indexes: no text it sends (nor a statement of a procedure it calls) reads a whole table of
// receipts, items, memos or payment lines, which at a real hospital's size would hold the write lock for seconds.
TEST_F(MoneyBack, EveryRoadReadsTheGrowingTablesByIndex)
{
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    const QString receipt = QStringLiteral("OR0000141");
    // The credit memo: a receipt's and an advise's lines, a pick's balance, the posting.
    ui::GridModel picked;
    picked.SetCols(ColumnCount);
    LoadAdviseLines(*Db(), receipt, picked, AdviseLoad::All);
    LoadAdviseLines(*Db(), QStringLiteral("PH0000001"), picked, AdviseLoad::All);
    LoadLineBalance(*Db(), receipt, QStringLiteral("MS"), QStringLiteral("CS001"), QStringLiteral("CS0000941"));
    EXPECT_EQ(Credit(receipt, QStringLiteral("CS001"), QStringLiteral("4")), QString());
    // The line adjustment: the lines listed, one adjusted.
    LoadAdjustableLines(*Db(), receipt);
    EXPECT_EQ(Adjust(receipt, LoadDetailLines(*Db(), receipt), QStringLiteral("CS002")), QString());
    // The item refund of yesterday's receipt: the pick's check and the posting.
    WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate::currentDate().addDays(-1);
    adjustment::ItemCreditedOrReversed(*Db(), QStringLiteral("OR0093001"), QStringLiteral("LB"), QStringLiteral("CBC"),
                                       QString());
    EXPECT_EQ(RefundItem(QStringLiteral("OR0093001"), 93011), QString());
    WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate::currentDate();
    // The whole cancellation: the load's check and the posting.
    IsCreditMemoOrRefunded(*Db(), QStringLiteral("OR0000143"));
    EXPECT_EQ(CancelWhole(QStringLiteral("OR0000143")), QString());
    // The posting of a temporary receipt.
    trposting::ReturnedRefusal(*Db(), QStringLiteral("PR0000905"));
    EXPECT_EQ(PostTR(QStringLiteral("PR0000905"), QStringLiteral("OR0009051T")), QString());
    SqlTrace::Stop();

    QueryPlans plans(Folder());
    const QStringList texts = plans.TextsOf(trace.File());
    EXPECT_GT(texts.size(), 20);
    const QStringList scans = plans.FullScans(texts);
    EXPECT_TRUE(scans.isEmpty()) << qPrintable(scans.join(QStringLiteral("\n")));
}

// In-patient 3601's deposit of 20,000.00 holds 12,000.00 beyond his bills of 8,000.00.
class OverDeposit : public MoneyBack
{
protected:
    OverDepositRefund Refund(const QString &number, const QString &gross)
    {
        OverDepositRefund refund;
        refund.RefNum = number;
        refund.PaymentCode = QStringLiteral("IN PATIENT BILL");
        refund.IDNum = QStringLiteral("3601");
        refund.PatientName = QStringLiteral("VILLANUEVA, RAMON");
        refund.GrossAmount = gross;
        return refund;
    }
    QString Save(db::Connection &connection, const QString &number, const QString &gross)
    {
        return Refusal([&] { SaveOverDepositRefund(connection, Refund(number, gross), QDate::currentDate()); });
    }
    double Refunded()
    {
        return Scalar(QStringLiteral("select isnull(sum(-Amount), 0) from BILLING..tbCashPaymentDiscount where "
                                     "IDNum = '3601' and TransCode = 'DO'"))
            .toDouble();
    }
    static QString Beyond(const char *left)
    {
        return QStringLiteral("Amount must not be more than the patient's excess deposit of ") + QLatin1String(left) +
               QStringLiteral(".");
    }
};

// More than the excess is refused; the excess is paid back once from two windows (connections) of one program.
TEST_F(OverDeposit, PaysBackAtMostTheExcessOnce)
{
    db::Connection &first = db::RequireConnection(CurrentUserConnection());
    db::ConnectionPtr second = OpenConnection();
    EXPECT_EQ(Save(first, QStringLiteral("OR0093610"), QStringLiteral("15000")), Beyond("12,000.00"));
    EXPECT_EQ(Save(first, QStringLiteral("OR0093611"), QStringLiteral("12000")), QString());
    EXPECT_EQ(Save(*second, QStringLiteral("OR0093612"), QStringLiteral("12000")), Beyond("0.00"));
    EXPECT_EQ(Refunded(), 12000);
    EXPECT_EQ(Rows(QStringLiteral("select RefNum from BILLING..tbCashORMaster where TransCode = 'DO'")),
              QStringList{QStringLiteral("OR0093611")});
}

TEST_F(OverDeposit, TwoWorkstationsPayTheExcessBackOnce)
{
    const PeerRace race = RaceWithPeer(QStringLiteral(MEMO_PEER),
                                       {Folder(), QStringLiteral("over-deposit"), QStringLiteral("CASHIER1"),
                                        QStringLiteral("3601"), QStringLiteral("12000"), QStringLiteral("OR0093613")},
                                       [&] {
                                           return Save(db::RequireConnection(CurrentUserConnection()),
                                                       QStringLiteral("OR0093614"), QStringLiteral("12000"));
                                       });
    EXPECT_TRUE(race.OneDoneOneRefused(Beyond("0.00"))) << qPrintable(race.Here) << " / " << qPrintable(race.There);
    EXPECT_EQ(Refunded(), 12000);
}

} // namespace
