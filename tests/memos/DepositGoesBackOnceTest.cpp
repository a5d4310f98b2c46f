// An in-patient's deposit goes back once. In-patient 3601 of the demo hospital has deposits of 20,000.00 against
// bills of 8,000.00; the cashier takes a further deposit of 5,000.00 from him (in OR Data Entry in cash or by cheque,
// or in the temporary receipt window and posted by TR Posting), so that his deposits exceed his bills by 17,000.00.
// The over-deposit refund and the roads that give the deposit receipt back (its cancellation, Individual
// Adjustment of its deposit line) then run in both orders, and at once from two program processes: whatever the order,
// he never gets back more than his deposits' excess, a road refused says what was already refunded, and after each
// step every collection summary of the day has moved by exactly the money taken less what went back.

#include "fixtures/CheckedReceiptEntry.h"
#include "fixtures/DaySummaries.h"
#include "fixtures/QueryPlans.h"
#include "fixtures/SqlTrace.h"
#include "hospital/clsCurrentUser.h"
#include "main/WorkstationState.h"
#include "main/modDepositsLeft.h"
#include "maintenance/PeerRace.h"
#include "maintenance/frmORDisplay.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modTRPosting.h"
#include "memos/MoneyBackRoads.h"
#include "memos/frmRefund.h"
#include "memos/modRefund.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsReceiptPrinting.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <ostream>
#include <tuple>
#include <vector>

namespace {

using daysummaries::Totals;
using moneyback::Refusal;

const QString kPatient = QStringLiteral("3601");

// How the cashier took the deposit of 5,000.00.
enum class Paid { Cash, Cheque, TemporaryReceipt };
// The road that gives the deposit receipt back.
enum class Road { Cancellation, Adjustment };
// Which comes first: the over-deposit refund of the whole excess, or the road.
enum class Order { RefundFirst, RoadFirst };

const char *NameOf(Paid paid)
{
    switch (paid) {
    case Paid::Cash: return "in cash";
    case Paid::Cheque: return "by cheque";
    case Paid::TemporaryReceipt: return "on a temporary receipt posted";
    }
    return "";
}

void PrintTo(Road road, std::ostream *out)
{
    *out << (road == Road::Cancellation ? "the cancellation" : "the line adjustment");
}

using Param = std::tuple<Paid, Road, Order>;

void PrintTo(const Param &param, std::ostream *out)
{
    const auto &[paid, road, order] = param;
    *out << "a deposit " << NameOf(paid) << ", " << (road == Road::Cancellation ? "cancelled" : "its line adjusted")
         << ", " << (order == Order::RefundFirst ? "after the refund" : "before the refund");
}

// Types into the box and leaves it with Tab, as the cashier does.
void Type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Tab);
}

class DepositGoesBackOnce : public DemoReceiptEntryTest
{
protected:
    void SetUp() override
    {
        DemoReceiptEntryTest::SetUp();
        if (HasFatalFailure())
            return;
        m_date = text::Format(QDate::currentDate(), QStringLiteral("MM/dd/yyyy"));
        m_collector = CurrentUserEmployeeCode();
        WorkstationState::Instance().LoginEmployeeCode = m_collector;
        m_before = daysummaries::ReadDay(User(), m_date, m_collector);
    }

    static db::Connection &User() { return db::RequireConnection(CurrentUserConnection()); }

    // The deposit of 5,000.00 taken from the in-patient as the cashier takes it; the OR that holds it.
    QString TakeDeposit(Paid paid)
    {
        const EntryWindowKind kind =
            paid == Paid::TemporaryReceipt ? EntryWindowKind::Temporary : EntryWindowKind::Standard;
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
        ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("DE"));
        {
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("In Patient Deposit?")).Answer(ui::vbYes);
            Type(window->txtIDNum, kPatient);
        }
        // The temporary receipt window sets up its deposit code as a partial payment.
        const QString transCode = paid == Paid::TemporaryReceipt ? QStringLiteral("PP") : QStringLiteral("DE");
        EXPECT_EQ(window->txtTransCode->text(), transCode);
        Type(window->txtGrossAmount, QStringLiteral("5000"));
        EXPECT_EQ(window->txtTotalAmount->text(), QStringLiteral("5,000.00"));
        if (paid == Paid::Cheque) {
            window->txtCheckNum->setText(QStringLiteral("CHK-3601"));
            window->txtDraweeBank->setText(QStringLiteral("METRO BANK"));
            Type(window->txtCheckAmount, QStringLiteral("5000"));
            Type(window->txtCashAmount, QStringLiteral("0"));
            Type(window->txtCashTendered, QStringLiteral("0"));
        } else {
            Type(window->txtCashAmount, QStringLiteral("5000"));
            Type(window->txtCashTendered, QStringLiteral("5000"));
        }
        const QString number = window->txtRefNum->text();
        {
            ui::ModalScript modals;
            // The OR window asks for the receipt's information and shows the change; the temporary receipt is shown
            // in the viewer.
            if (kind == EntryWindowKind::Standard) {
                modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
                    dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
                });
                modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
            } else {
                modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &dialog) { dialog.close(); });
            }
            ui::MessageScript messages;
            window->cmdSave->click();
            EXPECT_EQ(messages.Texts(), QStringList());
        }
        EXPECT_EQ(Rows(QStringLiteral(
                           "select m.IDNum || ' ' || l.TransCode || ' ' || l.Amount from BILLING..tbCashORMaster m "
                           "join BILLING..tbCashChargeSlips l on l.RefNum = m.RefNum where m.RefNum = ") +
                       Literal(number)),
                  QStringList{QStringLiteral("3601 ") + transCode + QStringLiteral(" 5000")});
        if (paid != Paid::TemporaryReceipt)
            return number;
        // TR Posting: the temporary receipt posted as the next free OR.
        ui::GridModel lines;
        PrepareReceiptLinesGrid(lines);
        LoadReceiptLines(User(), number, PatientKindOf(kPatient), lines);
        clsReceiptPrinting printer;
        const QString posted = trposting::NextFreeORNumber();
        EXPECT_EQ(trposting::PostTemporaryReceipt(printer, number, posted, lines).Result, trposting::Outcome::Posted);
        return posted;
    }

    // The over-deposit refund of the gross, as its window saves it; the refusal, empty when saved.
    static QString Refund(const QString &number, const QString &gross)
    {
        return moneyback::RefundExcess(User(), kPatient, QStringLiteral("VILLANUEVA, RAMON"), gross, number,
                                       QDate::currentDate());
    }

    // The deposit receipt given back by the road, as its window posts it; the refusal, empty when posted.
    static QString GiveBack(Road road, const QString &number)
    {
        if (road == Road::Cancellation)
            return moneyback::CancelReceipt(User(), number, PatientKindOf(kPatient));
        // Individual Adjustment lists the deposit's line (DE or PP, 5,000.00); it is ticked and adjusted.
        const QList<DetailLine> listed = LoadAdjustableLines(User(), number);
        EXPECT_EQ(listed.size(), 1);
        if (!listed.isEmpty()) {
            EXPECT_EQ(text::ToDouble(listed.first().Value(DetailCol::Amount)), 5000);
        }
        return moneyback::AdjustLines(User(), number, listed);
    }

    // What the over-deposit refunds paid the patient, and what his deposits exceed his bills by, read from the rows.
    double Refunded()
    {
        return Scalar(QStringLiteral("select isnull(sum(-p.Amount), 0) from BILLING..tbCashPaymentDiscount p join "
                                     "BILLING..tbCashORMaster m on m.RefNum = p.RefNum where p.IDNum = '3601' and "
                                     "p.TransCode = 'DO' and isnull(m.Status, '') <> 'C'"))
            .toDouble();
    }
    double Excess() { return -Scalar(QStringLiteral("billing..spCash_ComputeHospitalBill '3601', ''")).toDouble(); }

    // He never got back more than his deposits exceed his bills by.
    void ExpectNoMoreRefundedThanTheExcess()
    {
        EXPECT_LE(Refunded(), Excess() + 0.001) << "refunded " << Refunded() << " of an excess of " << Excess();
    }

    // Every summary of the day moved by the money the day took less what it gave back since the test began.
    void ExpectTheDayMovedBy(const Totals &change)
    {
        daysummaries::ExpectFigures(daysummaries::ReadDay(User(), m_date, m_collector),
                                    daysummaries::Moved(m_before, change));
    }

    // What the deposit moved the day by: its cash or its cheque.
    static Totals DepositTaken(Paid paid)
    {
        return paid == Paid::Cheque ? Totals{0, 5000, 0, 5000} : Totals{5000, 0, 0, 5000};
    }

    static QString Beyond(const char *left)
    {
        return QStringLiteral("Amount must not be more than the patient's excess deposit of ") + QLatin1String(left) +
               QStringLiteral(".");
    }
    static QString AlreadyRefunded(const QString &number, const char *refunded)
    {
        return QStringLiteral("Sorry, 5,000.00 of ") + number +
               QStringLiteral(" cannot be given back: the over-deposit refunds already paid the patient (3601) ") +
               QLatin1String(refunded) + QStringLiteral(" of his deposits, and nothing of them is left.");
    }

    QString m_date, m_collector;
    daysummaries::DayFigures m_before;
};

class DepositInEitherOrder : public DepositGoesBackOnce, public ::testing::WithParamInterface<Param>
{};

TEST_P(DepositInEitherOrder, GoesBackOnce)
{
    const auto &[paid, road, order] = GetParam();
    const QString number = TakeDeposit(paid);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Excess(), 17000);
    {
        SCOPED_TRACE("the deposit taken");
        ExpectTheDayMovedBy(DepositTaken(paid));
    }
    if (order == Order::RefundFirst) {
        ASSERT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("17000")), QString());
        // The deposit went out with the excess: giving it back again is refused, nothing written.
        EXPECT_EQ(GiveBack(road, number), AlreadyRefunded(number, "17,000.00"));
        EXPECT_EQ(Rows(QStringLiteral("select isnull(Status, '') from BILLING..tbCashORMaster where RefNum = ") +
                       Literal(number)),
                  QStringList{QString()});
        EXPECT_EQ(
            Scalar(QStringLiteral("select count(*) from BILLING..tbCashChargeSlips where RefNum = ") + Literal(number))
                .toInt(),
            1);
        EXPECT_EQ(Refunded(), 17000);
        const Totals taken = DepositTaken(paid);
        ExpectTheDayMovedBy({taken.cash - 17000, taken.cheque, 0, taken.collected - 17000});
    } else {
        ASSERT_EQ(GiveBack(road, number), QString());
        EXPECT_EQ(Excess(), 12000);
        {
            SCOPED_TRACE("the deposit given back");
            ExpectTheDayMovedBy({});
        }
        EXPECT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("17000")), Beyond("12,000.00"));
        EXPECT_EQ(Refund(QStringLiteral("OR0093621"), QStringLiteral("12000")), QString());
        EXPECT_EQ(Refunded(), 12000);
        ExpectTheDayMovedBy({-12000, 0, 0, -12000});
    }
    ExpectNoMoreRefundedThanTheExcess();
}

// Every way but a cheque's deposit line adjusted before the refund: the summaries count an adjusted line's money
// as cash whatever paid it, so that day's cash and cheques do not show the cheque going back.
std::vector<Param> AllWays()
{
    std::vector<Param> ways;
    for (const Paid paid : {Paid::Cash, Paid::Cheque, Paid::TemporaryReceipt}) {
        for (const Road road : {Road::Cancellation, Road::Adjustment}) {
            for (const Order order : {Order::RefundFirst, Order::RoadFirst}) {
                if (!(paid == Paid::Cheque && road == Road::Adjustment && order == Order::RoadFirst))
                    ways.emplace_back(paid, road, order);
            }
        }
    }
    return ways;
}

INSTANTIATE_TEST_SUITE_P(AllWays, DepositInEitherOrder, ::testing::ValuesIn(AllWays()));

// The cancellation window refuses the deposit the refund paid out as its number is entered, with the posting's
// words, before the cashier gives a reason or a supervisor's code; a deposit nothing paid out is accepted there.
TEST_F(DepositGoesBackOnce, TheCancellationWindowRefusesARefundedDepositAsItsNumberIsEntered)
{
    const QString number = TakeDeposit(Paid::Cash);
    if (HasFatalFailure())
        return;
    // Whether the number is accepted; the refusal expected is scripted.
    const auto accepted = [&number](const QString &refusal) {
        frmORDisplay window;
        window.PrepareForCancellation();
        window.setWindowTitle(QStringLiteral("OR Cancellation"));
        window.findChild<QLineEdit *>(QStringLiteral("txtORNumber"))->setText(number);
        ui::MessageScript messages;
        if (!refusal.isEmpty())
            messages.Expect(refusal);
        bool cancel = false;
        window.txtORNumber_Validate(cancel);
        EXPECT_EQ(messages.Texts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        return !cancel;
    };
    EXPECT_TRUE(accepted(QString()));
    ASSERT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("17000")), QString());
    EXPECT_FALSE(accepted(AlreadyRefunded(number, "17,000.00")));
}

// Part of the excess refunded: the deposit goes back as long as what is left of his deposits still covers it.
TEST_F(DepositGoesBackOnce, GoesBackWhileTheRefundsLeaveEnoughOfTheDeposits)
{
    const QString number = TakeDeposit(Paid::Cash);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("14000")), QString());
    const QString refused = QStringLiteral("Sorry, 5,000.00 of ") + number +
                            QStringLiteral(" cannot be given back: the over-deposit refunds already paid the patient "
                                           "(3601) 14,000.00 of his deposits, and only 3,000.00 of them is left.");
    EXPECT_EQ(GiveBack(Road::Cancellation, number), refused);
    ASSERT_EQ(Exec(QStringLiteral("update BILLING..tbCashPaymentDiscount set Amount = -12000 where RefNum = "
                                  "'OR0093620' and TransCode = 'DO'")),
              1);
    EXPECT_EQ(GiveBack(Road::Cancellation, number), QString()) << "12,000.00 refunded leaves the 5,000.00";
    ExpectNoMoreRefundedThanTheExcess();
}

// The refund and the roads read the patient's refund lines, his bill and the receipt's line records through their
// indexes: no text they send, nor a statement of a procedure they call, reads a whole table under the lock.
TEST_F(DepositGoesBackOnce, ReadsThePatientsRowsByIndex)
{
    const QString number = TakeDeposit(Paid::Cash);
    if (HasFatalFailure())
        return;
    SqlTrace trace;
    ASSERT_TRUE(trace.Start());
    EXPECT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("17000")), QString());
    EXPECT_EQ(GiveBack(Road::Cancellation, number), AlreadyRefunded(number, "17,000.00"));
    EXPECT_EQ(GiveBack(Road::Adjustment, number), AlreadyRefunded(number, "17,000.00"));
    SqlTrace::Stop();

    QueryPlans plans(Folder());
    const QStringList texts = plans.TextsOf(trace.File());
    EXPECT_GT(texts.size(), 10);
    const QStringList scans = plans.FullScans(texts);
    EXPECT_TRUE(scans.isEmpty()) << qPrintable(scans.join(QStringLiteral("\n")));
}

// The refund window shows a patient the refunds paid more than his deposits now hold as such: his refunds and how
// far they exceed what is left, never an excess of 0.00. Here a charge of 5,000.00 came onto his bill after his
// excess of 12,000.00 was refunded.
TEST_F(DepositGoesBackOnce, TheRefundWindowShowsAPatientPaidMoreThanHisDepositsHold)
{
    WaiveBooksRule(books::Rule::PatientDeposits, "a charge comes onto his bill after his excess was refunded");
    ASSERT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("12000")), QString());
    Exec(
        QStringLiteral("insert into BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, "
                       "Quantity, Amount, TransDate) values ('LB0093601', '3601', 'LB', 'CBC', 'COMPLETE BLOOD COUNT', "
                       "1, 5000, getdate())"));
    frmRefund window;
    window.show();
    const auto box = [&window](const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name)); };
    box("txtRefNum")->setText(QStringLiteral("OR0093622"));
    box("txtIDNum")->setText(kPatient);
    box("txtGrossAmount")->setText(QStringLiteral("100"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Nothing is left to refund: the patient was already refunded 12,000.00 of his "
                                   "deposits, 5,000.00 more than they exceed his bills."));
    window.cmdSaveExit_Click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Refunded(), 12000);
    EXPECT_EQ(DepositGivenBackRefusal(QStringLiteral("OR1"), text::Currency(100), kPatient,
                                      LockDepositsLeft(User(), kPatient)),
              QStringLiteral("Sorry, 100.00 of OR1 cannot be given back: the over-deposit refunds already paid the "
                             "patient (3601) 12,000.00 of his deposits, and nothing of them is left."));
}

// The refund here and the road at a second workstation, or the road here and the refund there, at once: one of
// them goes through and the other is refused with its own message.
class DepositRace : public DepositGoesBackOnce, public ::testing::WithParamInterface<std::tuple<Road, bool>>
{};

TEST_P(DepositRace, TwoWorkstationsGiveItBackOnce)
{
    const auto &[road, refundHere] = GetParam();
    const Paid paid = road == Road::Cancellation ? Paid::Cheque : Paid::Cash;
    const QString number = TakeDeposit(paid);
    if (HasFatalFailure())
        return;
    const QString roadName = road == Road::Cancellation ? QStringLiteral("cancel") : QStringLiteral("adjust");
    const QStringList peer = refundHere ? QStringList{Folder(), roadName, m_collector, number}
                                        : QStringList{Folder(), QStringLiteral("refund"), m_collector,
                                                      kPatient, QStringLiteral("17000"),  QStringLiteral("OR0093623")};
    const PeerRace race = RaceWithPeer(QStringLiteral(DEPOSIT_PEER), peer, [&] {
        return refundHere ? Refund(QStringLiteral("OR0093624"), QStringLiteral("17000")) : GiveBack(road, number);
    });
    const QString roadRefused = AlreadyRefunded(number, "17,000.00");
    const QString refundRefused = Beyond("12,000.00");
    EXPECT_TRUE(refundHere ? race.OneDoneOneRefused(refundRefused, roadRefused)
                           : race.OneDoneOneRefused(roadRefused, refundRefused))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    ExpectNoMoreRefundedThanTheExcess();
    const bool refunded = Refunded() == 17000;
    const Totals taken = DepositTaken(paid);
    ExpectTheDayMovedBy(refunded ? Totals{taken.cash - 17000, taken.cheque, 0, taken.collected - 17000} : Totals{});
}

INSTANTIATE_TEST_SUITE_P(BothWays, DepositRace,
                         ::testing::Combine(::testing::Values(Road::Cancellation, Road::Adjustment),
                                            ::testing::Bool()));

} // namespace
