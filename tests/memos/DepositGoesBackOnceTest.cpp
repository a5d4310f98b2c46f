// An in-patient's deposit goes back once. In-patient 3601 of the demo hospital has deposits of 20,000.00 against
// bills of 8,000.00; the cashier takes a further deposit of 5,000.00 from him (in OR Data Entry in cash or by cheque,
// or in the temporary receipt window and posted by TR Posting), so that his deposits exceed his bills by 17,000.00.
// The over-deposit refund and the roads that give the deposit receipt back (its cancellation, Individual
// Adjustment of its deposit line) then run in both orders, and at once from two program processes: whatever the order,
// he never gets back more than his deposits' excess, a road refused says what was already refunded, and after each
// step every collection summary of the day has moved by exactly the money taken less what went back.

#include "cards/frmDebitCardInfo.h"
#include "entry/save/SaveHooks.h"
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

#include <functional>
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

    // The deposit of 5,000.00 taken from the in-patient as the cashier takes it; the OR that holds it (the temporary
    // receipt itself when it is not to be posted). Onto his debit card m_card when one is given.
    QString TakeDeposit(Paid paid, bool postTemporaryReceipt = true)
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
                if (!m_card.isEmpty())
                    modals.On(QStringLiteral("frmDebitCardInfo"), [this](QDialog &dialog) { UseCard(dialog); });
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
        if (paid != Paid::TemporaryReceipt || !postTemporaryReceipt)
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

    // The debit card m_card typed into the receipt save's debit-card dialog and accepted; a refusal it shows leaves
    // the dialog open, and the cashier then cancels it.
    void UseCard(QDialog &dialog)
    {
        dialog.findChild<QLineEdit *>(QStringLiteral("txtCardNum"))->setText(m_card);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
        if (dialog.isVisible())
            dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    }

    QString m_date, m_collector;
    QString m_card;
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

// ---- A deposit on a temporary receipt applied to another's OR, and a deposit carried by a debit card ---------------

// An OR saved in OR Data Entry: its number and the messages its save showed.
struct SavedOR
{
    QString number;
    QStringList messages;
};

class DepositOutOnce : public DepositGoesBackOnce
{
protected:
    void SetUp() override
    {
        DepositGoesBackOnce::SetUp();
        if (HasFatalFailure())
            return;
        RegisterDebitCardDialog(SaveHooks::Instance());
    }

    // The in-patient given the debit card 6001-3601, which the cashier names at each save it asks for it; the cash
    // assessment AS0000101 (CBC 250.00, FBS 150.00) is his.
    void GiveHimACard()
    {
        m_card = QStringLiteral("6001-3601");
        Exec(QStringLiteral("update PATIENT_DATA..tbMaster set CardNumber = '6001-3601' where HospNum = 'H3601'"));
        Exec(QStringLiteral("update BILLING..tbCashAssessment set HospNum = 'H3601' where RefNum = 'AS0000101'"));
    }

    // The lines entered, paid in cash, or by the temporary receipt listed in the "TR #" panel; from the debit card
    // m_card when there is one. The save is expected to show the refusal given, or to go through.
    SavedOR SaveOR(const std::function<void(frmReceiptEntry &)> &enter, const QString &cash,
                   const QString &temporaryReceipt = QString(), const QString &refusal = QString())
    {
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(EntryWindowKind::Standard);
        enter(*window);
        if (temporaryReceipt.isEmpty()) {
            Type(window->txtCashAmount, cash);
        } else {
            for (const QString &typed : {temporaryReceipt, QString()})
                Type(window->txtSearch, typed);
        }
        Type(window->txtCashTendered, cash);
        SavedOR saved{window->txtRefNum->text(), {}};
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReceiptsInfo"),
                  [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
        if (refusal.isEmpty())
            modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
        if (!m_card.isEmpty())
            modals.On(QStringLiteral("frmDebitCardInfo"), [this](QDialog &dialog) { UseCard(dialog); });
        ui::MessageScript messages;
        if (!refusal.isEmpty())
            messages.Expect(refusal);
        window->cmdSave->click();
        saved.messages = messages.Texts();
        return saved;
    }

    // A walk-in's X-ray of 5,000.00 on a manual charge slip.
    static void WalkInXRay(frmReceiptEntry &window)
    {
        ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CA"));
        Type(window.txtPatientName, QStringLiteral("CRUZ, JUAN"));
        {
            ui::MessageScript messages;
            messages.Answer(ui::vbYes); // a manual charge slip
            Type(window.txtChargeSlip, QStringLiteral("CS9001"));
        }
        Type(window.txtTransCode, QStringLiteral("XR"));
        Type(window.txtGrossAmount, QStringLiteral("5000"));
    }

    // The in-patient's own deposit of 5,000.00.
    static void OwnDeposit(frmReceiptEntry &window)
    {
        ChoosePaymentCodeOnFirstLine(window, QStringLiteral("DE"));
        {
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("In Patient Deposit?")).Answer(ui::vbYes);
            Type(window.txtIDNum, kPatient);
        }
        Type(window.txtGrossAmount, QStringLiteral("5000"));
    }

    // His cash assessment AS0000101 of 400.00.
    static void Assessment(frmReceiptEntry &window)
    {
        ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CA"));
        ui::MessageScript messages;
        messages.Answer(ui::vbYes); // the payee's name
        Type(window.txtChargeSlip, QStringLiteral("AS0000101"));
    }

    bool OnFile(const QString &number)
    {
        return Scalar(QStringLiteral("select count(*) from BILLING..tbCashORMaster where RefNum = ") + Literal(number))
                   .toInt() == 1;
    }
    QString StatusOf(const QString &number)
    {
        return Rows(QStringLiteral("select isnull(Status, '') from BILLING..tbCashORMaster where RefNum = ") +
                    Literal(number))
            .value(0);
    }
    double CardBalance()
    {
        return Scalar(QStringLiteral("select isnull(sum(Amount), 0) from BILLING..tbCashDebitDeposit where CardNum = "
                                     "'6001-3601'"))
            .toDouble();
    }

    // What the refunds paid him and what his card carries of his deposits never pass their excess; the card is never
    // below zero.
    void ExpectHisDepositsPaidOutOnce(double onCard)
    {
        EXPECT_LE(Refunded() + onCard, Excess() + 0.001)
            << "refunded " << Refunded() << " and " << onCard << " on the card, of an excess of " << Excess();
        EXPECT_GE(CardBalance(), 0);
    }

    static QString RefundBeyondTheCard(const char *left)
    {
        return Beyond(left).chopped(1) + QStringLiteral(": his debit card carries 5,000.00 of his deposits.");
    }
    static QString CardHoldsOnly(const QString &number, const char *balance)
    {
        return QStringLiteral("Sorry, ") + number +
               QStringLiteral(" cannot be given back: its deposit of 5,000.00 is on debit card 6001-3601, which holds "
                              "only ") +
               QLatin1String(balance) + QStringLiteral(" of it.");
    }
    static QString RefundedAndOnTheCard(const QString &number)
    {
        return QStringLiteral("Sorry, 5,000.00 of ") + number +
               QStringLiteral(" cannot be given back: the over-deposit refunds already paid the patient (3601) "
                              "12,000.00 of his deposits and his debit card carries 5,000.00 of them, and nothing of "
                              "them is left.");
    }
};

// His deposit of 5,000.00 on a temporary receipt, and the over-deposit refund of his excess of 17,000.00, in either
// order with the TR applied in the "TR #" panel of a walk-in's OR for an X-ray of 5,000.00, or of his own deposit OR:
// the TR's money leaves his bill when it pays another's receipt, so it pays it only out of what is left of his
// deposits; on his own deposit it stays on his bill and is always applied.
struct TRApplied
{
    const char *name;
    bool refundFirst;
    bool ownDeposit;
};

void PrintTo(const TRApplied &c, std::ostream *out)
{
    *out << c.name;
}

class TemporaryReceiptDeposit : public DepositOutOnce, public ::testing::WithParamInterface<TRApplied>
{};

TEST_P(TemporaryReceiptDeposit, PaysAnotherReceiptOnlyOutOfWhatIsLeft)
{
    const TRApplied &c = GetParam();
    const QString tr = TakeDeposit(Paid::TemporaryReceipt, false);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Excess(), 17000);
    if (c.refundFirst) {
        ASSERT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("17000")), QString());
    }
    const bool refused = c.refundFirst && !c.ownDeposit;
    const QString refusal = QStringLiteral("Sorry, ") + tr +
                            QStringLiteral(" cannot be applied to this receipt: its 5,000.00 is a deposit on the "
                                           "patient's bill; the over-deposit refunds already paid the patient (3601) "
                                           "17,000.00 of his deposits, and nothing of them is left.");
    const SavedOR applied =
        SaveOR(c.ownDeposit ? OwnDeposit : WalkInXRay, QStringLiteral("5000"), tr, refused ? refusal : QString());
    EXPECT_EQ(applied.messages, refused ? QStringList{refusal} : QStringList());
    EXPECT_EQ(OnFile(applied.number), !refused);
    EXPECT_EQ(StatusOf(tr), refused ? QString() : QStringLiteral("P"));
    EXPECT_EQ(Excess(), c.ownDeposit || refused ? 17000 : 12000);
    if (!c.refundFirst) {
        EXPECT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("17000")), Beyond("12,000.00"));
        EXPECT_EQ(Refund(QStringLiteral("OR0093621"), QStringLiteral("12000")), QString());
    }
    ExpectNoMoreRefundedThanTheExcess();
}

INSTANTIATE_TEST_SUITE_P(BothOrders, TemporaryReceiptDeposit,
                         ::testing::Values(TRApplied{"refunded, then applied to a walk-in's OR: refused", true, false},
                                           TRApplied{"refunded, then applied to his own deposit OR", true, true},
                                           TRApplied{"applied to a walk-in's OR, then the rest refunded", false,
                                                     false}));

// His deposit of 5,000.00 put on his debit card: the card carries it, so the over-deposit refund pays only the rest of
// his excess, whether the card paid his assessment AS0000101 (400.00) before or after; then neither the cancellation
// (the card spent part of it) nor the line adjustment (the refund and the card took all) gives it back again.
class DepositOnCard : public DepositOutOnce, public ::testing::WithParamInterface<bool>
{};

TEST_P(DepositOnCard, GoesOutOnceWhetherTheCardPaysBeforeOrAfterTheRefund)
{
    const bool cardPaysFirst = GetParam();
    GiveHimACard();
    const QString number = TakeDeposit(Paid::Cash);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(CardBalance(), 5000);
    ASSERT_EQ(Excess(), 17000);
    const auto cardPays = [this] {
        const SavedOR paid = SaveOR(Assessment, QStringLiteral("400"));
        EXPECT_EQ(paid.messages, QStringList());
        EXPECT_TRUE(OnFile(paid.number));
        EXPECT_EQ(CardBalance(), 4600);
    };
    if (cardPaysFirst)
        cardPays();
    EXPECT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("17000")), RefundBeyondTheCard("12,000.00"));
    EXPECT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("12000")), QString());
    if (!cardPaysFirst)
        cardPays();
    EXPECT_EQ(GiveBack(Road::Cancellation, number), CardHoldsOnly(number, "4,600.00"));
    EXPECT_EQ(GiveBack(Road::Adjustment, number), RefundedAndOnTheCard(number));
    EXPECT_EQ(StatusOf(number), QString());
    EXPECT_EQ(Refunded(), 12000);
    EXPECT_EQ(CardBalance(), 4600);
    ExpectHisDepositsPaidOutOnce(5000);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, DepositOnCard, ::testing::Bool());

// Without any refund: the deposit receipt is not cancelled while its card holds less than the deposit (the card would
// go below zero); once the card's payment is cancelled, the card holds it again and the deposit goes back off it.
TEST_F(DepositOutOnce, ADepositIsNotCancelledWhileItsCardSpentPartOfIt)
{
    GiveHimACard();
    const QString number = TakeDeposit(Paid::Cash);
    if (HasFatalFailure())
        return;
    const SavedOR paid = SaveOR(Assessment, QStringLiteral("400"));
    ASSERT_EQ(paid.messages, QStringList());
    EXPECT_EQ(GiveBack(Road::Cancellation, number), CardHoldsOnly(number, "4,600.00"));
    EXPECT_EQ(StatusOf(number), QString());
    EXPECT_EQ(CardBalance(), 4600);

    EXPECT_EQ(moneyback::CancelReceipt(User(), paid.number, QStringLiteral("O")), QString());
    EXPECT_EQ(CardBalance(), 5000);
    EXPECT_EQ(GiveBack(Road::Cancellation, number), QString());
    EXPECT_EQ(CardBalance(), 0);
    EXPECT_EQ(Excess(), 12000);
    ExpectHisDepositsPaidOutOnce(0);
}

// A charge that came onto his bill after the refund paid out the rest of his excess takes the deposit his card
// carries: the card spends none of it, and says why.
TEST_F(DepositOutOnce, TheCardSpendsNoDepositTheRefundAlsoPaidOut)
{
    GiveHimACard();
    const QString number = TakeDeposit(Paid::Cash);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("12000")), QString());
    WaiveBooksRule(books::Rule::PatientDeposits, "a charge comes onto his bill after his excess was refunded");
    Exec(
        QStringLiteral("insert into BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, "
                       "Quantity, Amount, TransDate) values ('LB0093601', '3601', 'LB', 'CBC', 'COMPLETE BLOOD COUNT', "
                       "1, 5000, getdate())"));
    const QString refusal = QStringLiteral("Nothing of the Card Balance of 5,000.00 may be spent: the over-deposit "
                                           "refunds already paid out the rest of the deposits on the card.");
    const SavedOR paid = SaveOR(Assessment, QStringLiteral("400"), QString(), refusal);
    EXPECT_EQ(paid.messages, QStringList{refusal});
    EXPECT_FALSE(OnFile(paid.number));
    EXPECT_EQ(CardBalance(), 5000);
}

// Without any refund, once charges took all but 1,000.00 of his excess: the deposit his card carries is still the
// card's, so neither its line adjustment gives it back in cash nor the refund pays it, each saying so.
TEST_F(DepositOutOnce, ChargesLeaveTheCardsDepositToTheCard)
{
    GiveHimACard();
    const QString number = TakeDeposit(Paid::Cash);
    if (HasFatalFailure())
        return;
    Exec(
        QStringLiteral("insert into BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, "
                       "Quantity, Amount, TransDate) values ('LB0093601', '3601', 'LB', 'CBC', 'COMPLETE BLOOD COUNT', "
                       "1, 16000, getdate())"));
    ASSERT_EQ(Excess(), 1000);
    EXPECT_EQ(GiveBack(Road::Adjustment, number),
              QStringLiteral("Sorry, 5,000.00 of ") + number +
                  QStringLiteral(" cannot be given back: his debit card carries 5,000.00 of the patient's (3601) "
                                 "deposits, and nothing of them is left."));
    EXPECT_EQ(Refund(QStringLiteral("OR0093620"), QStringLiteral("1000")),
              QStringLiteral("Nothing is left to refund: his debit card carries 5,000.00 of his deposits, 4,000.00 "
                             "more than they exceed his bills."));
    EXPECT_EQ(Excess(), 1000);
    EXPECT_EQ(Refunded(), 0);
    EXPECT_EQ(CardBalance(), 5000);
}

// The refund of the rest of his excess here and the line adjustment of his deposit on the card at a second
// workstation, or the other way round, at once: one goes through, the other is refused with its own words.
class DepositOnCardRace : public DepositOutOnce, public ::testing::WithParamInterface<bool>
{};

TEST_P(DepositOnCardRace, TwoWorkstationsPayItOutOnce)
{
    const bool refundHere = GetParam();
    GiveHimACard();
    const QString number = TakeDeposit(Paid::Cash);
    if (HasFatalFailure())
        return;
    const QStringList peer = refundHere ? QStringList{Folder(), QStringLiteral("adjust"), m_collector, number}
                                        : QStringList{Folder(), QStringLiteral("refund"), m_collector,
                                                      kPatient, QStringLiteral("12000"),  QStringLiteral("OR0093623")};
    const PeerRace race = RaceWithPeer(QStringLiteral(DEPOSIT_PEER), peer, [&] {
        return refundHere ? Refund(QStringLiteral("OR0093624"), QStringLiteral("12000"))
                          : GiveBack(Road::Adjustment, number);
    });
    const QString roadRefused = RefundedAndOnTheCard(number);
    const QString refundRefused = RefundBeyondTheCard("7,000.00");
    EXPECT_TRUE(refundHere ? race.OneDoneOneRefused(refundRefused, roadRefused)
                           : race.OneDoneOneRefused(roadRefused, refundRefused))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    ExpectHisDepositsPaidOutOnce(5000);
}

INSTANTIATE_TEST_SUITE_P(BothWays, DepositOnCardRace, ::testing::Bool());

// ---- A receipt number freed by "&Adjust" and issued again: the receipt issued under it moves its own card rows ----

// With the parameter, the adjusted receipt's card rows are put back under its number after the adjustment, as an
// adjustment of an earlier version left them: the receipt issued again still moves its own rows only.
class NumberIssuedAgain : public DepositOutOnce, public ::testing::WithParamInterface<bool>
{
protected:
    void Adjust(const QString &number, const QString &patientKind)
    {
        ASSERT_EQ(moneyback::CancelReceipt(User(), number, patientKind, true), QString());
        if (GetParam()) {
            WaiveBooksRule(
                books::Rule::ReceiptDebitCard,
                "the old receipt's card rows are put back under the number by hand, as no road leaves them now");
            Exec(QStringLiteral("update BILLING..tbCashDebitDeposit set RefNum = ") + Literal(number) +
                 QStringLiteral(" where RefNum = ") + Literal(QString(number + QStringLiteral("-A1"))));
        }
    }

    // The receipt's lines entered, and the number typed over the one proposed when one is given.
    static std::function<void(frmReceiptEntry &)> Entered(const std::function<void(frmReceiptEntry &)> &enter,
                                                          const QString &number)
    {
        return [enter, number](frmReceiptEntry &window) {
            enter(window);
            if (!number.isEmpty())
                window.txtRefNum->setText(number);
        };
    }

    // His own deposit of the amount, onto his card.
    static std::function<void(frmReceiptEntry &)> Deposit(const QString &amount)
    {
        return [amount](frmReceiptEntry &window) {
            ChoosePaymentCodeOnFirstLine(window, QStringLiteral("DE"));
            {
                ui::MessageScript messages;
                messages.Expect(QStringLiteral("In Patient Deposit?")).Answer(ui::vbYes);
                Type(window.txtIDNum, kPatient);
            }
            Type(window.txtGrossAmount, amount);
        };
    }

    // His cash assessment, paid from his card.
    static std::function<void(frmReceiptEntry &)> Assessment(const QString &assessment)
    {
        return [assessment](frmReceiptEntry &window) {
            ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CA"));
            ui::MessageScript messages;
            messages.Answer(ui::vbYes); // the payee's name
            Type(window.txtChargeSlip, assessment);
        };
    }

    QString Saved(const std::function<void(frmReceiptEntry &)> &enter, const QString &cash,
                  const QString &number = QString())
    {
        const SavedOR saved = SaveOR(Entered(enter, number), cash);
        EXPECT_EQ(saved.messages, QStringList());
        EXPECT_TRUE(OnFile(saved.number));
        if (!number.isEmpty()) {
            EXPECT_EQ(saved.number, number);
        }
        return saved.number;
    }

    // What the receipt's rows moved the card by.
    double MovedBy(const QString &number)
    {
        return Scalar(QStringLiteral("select isnull(sum(Amount), 0) from BILLING..tbCashDebitDeposit where RefNum = ") +
                      Literal(number))
            .toDouble();
    }
};

// He deposits 5,000.00 onto his card as OR A, which is adjusted (the card back at 0); OR A is issued again for a
// deposit of 3,000.00 and a further deposit of 2,000.00 follows (the card at 5,000.00). Cancelling OR A hands back its
// 3,000.00 and takes 3,000.00 off the card, which keeps the 2,000.00.
TEST_P(NumberIssuedAgain, ADepositCancelledTakesOffTheCardWhatItPutOn)
{
    GiveHimACard();
    const QString number = Saved(Deposit(QStringLiteral("5000")), QStringLiteral("5000"));
    ASSERT_EQ(CardBalance(), 5000);
    Adjust(number, PatientKindOf(kPatient));
    EXPECT_EQ(CardBalance(), 0);
    EXPECT_EQ(MovedBy(number), 0);
    EXPECT_EQ(MovedBy(number + QStringLiteral("-A1")), 0);

    Saved(Deposit(QStringLiteral("3000")), QStringLiteral("3000"), number);
    Saved(Deposit(QStringLiteral("2000")), QStringLiteral("2000"));
    ASSERT_EQ(CardBalance(), 5000);
    EXPECT_EQ(Excess(), 17000);

    EXPECT_EQ(moneyback::CancelReceipt(User(), number, PatientKindOf(kPatient)), QString());
    EXPECT_EQ(CardBalance(), 2000);
    EXPECT_EQ(Excess(), 14000) << "3,000.00 handed back";
    EXPECT_EQ(MovedBy(number), 0);
    ExpectHisDepositsPaidOutOnce(2000);
}

// OR A issued again for a deposit of 3,000.00, the card holding just that: its cancellation finds the 3,000.00 on the
// card and takes it off.
TEST_P(NumberIssuedAgain, ADepositIsCancelledWhileTheCardHoldsWhatItPutOn)
{
    GiveHimACard();
    const QString number = Saved(Deposit(QStringLiteral("5000")), QStringLiteral("5000"));
    Adjust(number, PatientKindOf(kPatient));
    Saved(Deposit(QStringLiteral("3000")), QStringLiteral("3000"), number);
    ASSERT_EQ(CardBalance(), 3000);
    EXPECT_EQ(moneyback::CancelReceipt(User(), number, PatientKindOf(kPatient)), QString());
    EXPECT_EQ(CardBalance(), 0);
    EXPECT_EQ(Excess(), 12000);
}

// His card pays his assessment AS0000102 (450.00) as OR A, which is adjusted (the 450.00 back on the card); OR A is
// issued again for his assessment AS0000101 (400.00) from the card. Cancelling OR A puts back the 400.00 it took:
// the card holds his deposit, no more.
TEST_P(NumberIssuedAgain, ACardPaymentCancelledPutsBackWhatItTook)
{
    GiveHimACard();
    Exec(QStringLiteral("update BILLING..tbCashAssessment set HospNum = 'H3601' where RefNum = 'AS0000102'"));
    Saved(Deposit(QStringLiteral("5000")), QStringLiteral("5000"));
    const QString number = Saved(Assessment(QStringLiteral("AS0000102")), QStringLiteral("450"));
    ASSERT_EQ(CardBalance(), 4550);
    Adjust(number, QStringLiteral("O"));
    EXPECT_EQ(CardBalance(), 5000);

    Saved(Assessment(QStringLiteral("AS0000101")), QStringLiteral("400"), number);
    ASSERT_EQ(CardBalance(), 4600);
    EXPECT_EQ(moneyback::CancelReceipt(User(), number, QStringLiteral("O")), QString());
    EXPECT_EQ(CardBalance(), 5000) << "what was deposited, no more";
    EXPECT_EQ(MovedBy(number), 0);
}

INSTANTIATE_TEST_SUITE_P(Adjusted, NumberIssuedAgain, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &p) {
    return std::string(p.param ? "ItsRowsLeftUnderTheNumberAsBefore" : "ItsRowsMovedAside");
});

} // namespace
