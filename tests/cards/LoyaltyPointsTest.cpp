// Loyalty points move with the money, on the demo hospital with every folder of receipt entry and the loyalty
// dialogs in place: a receipt earns its points to the card named at the save, a redemption line spends them (the
// card goes down by the points, never up), the save reads the card again and refuses points that are no longer
// there, and a receipt given back whole (cancelled, adjusted, or every line of it reversed) takes back what it
// earned and returns what it redeemed, once. After every step the card holds what it should, and never less than
// nothing.

#include "cards/LoyaltyCardDialogs.h"
#include "entry/linelookups/modLoyaltyRedeem.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/clsReceiptEntry.h"
#include "fixtures/CheckedReceiptEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/SecondWorkstation.h"
#include "hospital/clsCurrentUser.h"
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "memos/MoneyBackRoads.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/support/UiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Kind = EntryWindowKind;
using text::Currency;

const QString kRedeemable = QStringLiteral("Points to apply must be less than or equal to the redeemable points.");

void Type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// A redemption line typed on a receipt: its code ("VR" a patient's card, "DL" the doctors' programme), the card
// and the points.
struct Redemption
{
    const char *code;
    const char *card;
    int points;
};

// The demo hospital (Maria Santos's card H0001 holds 1,500 points, Dr. Aquino's D001 2,500), a cashier logged
// in, every folder of receipt entry and the loyalty dialogs in place; the receipts are the cash assessments
// AS0000101 and AS0000110, each earning 400 points.
class LoyaltyPoints : public DemoReceiptEntryTest
{
protected:
    void SetUp() override
    {
        DemoReceiptEntryTest::SetUp();
        if (HasFatalFailure())
            return;
        RegisterLoyaltyCardDialogs(SaveHooks::Instance());
        // The laboratory tests of AS0000101 (400.00) earn their points as AS0000110's blood count and blood sugar
        // test (400.00 of its 520.00) do.
        Exec(QStringLiteral("update BILLING..tbCashAssessment set WithLoyaltyPoints = 'Y' where RefNum = "
                            "'AS0000101'"));
    }

    void TearDown() override
    {
        linelookups::SetLoyaltyCardRedeemDialog(nullptr);
        DemoReceiptEntryTest::TearDown();
    }

    db::Connection &UserConnection() { return db::RequireConnection(CurrentUserConnection()); }

    // What a card holds: the sum of its rows in the book of its code.
    QString Balance(const QString &code, const QString &card)
    {
        const QString sql = code == QLatin1String("VR")
                                ? QStringLiteral("select isnull(sum(Points), 0) from BILLING..CardTransaction where "
                                                 "CardNumber = ")
                                : QStringLiteral("select isnull(sum(HospitalPoints), 0) from "
                                                 "BILLING..DoctorsLoyaltyTrans where DoctorID = ");
        return text::Format(Currency::FromText(Scalar(sql + Literal(card)).toString()), QStringLiteral("#,##0.00"));
    }

    // Brings the card to the balance given, by a movement of another receipt.
    void SetBalance(const QString &code, const QString &card, int points)
    {
        const Currency move = Currency(points) - Currency::FromText(Balance(code, card));
        if (code == QLatin1String("VR"))
            Exec(QStringLiteral("INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points, RefNum) VALUES "
                                "('C', ") +
                 Literal(card) + QStringLiteral(", ") + move.toString() + QStringLiteral(", 'OR0000099')"));
        else
            Exec(
                QStringLiteral("INSERT INTO BILLING..DoctorsLoyaltyTrans (DoctorID, HospitalPoints, RefNum) VALUES (") +
                Literal(card) + QStringLiteral(", ") + move.toString() + QStringLiteral(", 'BL0000099')"));
    }

    // A receipt-entry window of the kind with the cash assessment loaded (Yes to the payee's name), and on further
    // lines the redemptions typed: the code in the reference box, the redemption dialog answered with the card and the
    // points. Then the cash and the tendered amount to the cent.
    std::unique_ptr<frmReceiptEntry> Enter(const QString &assessment, const std::vector<Redemption> &redemptions,
                                           Kind kind = Kind::Standard)
    {
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
        ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CA"));
        {
            ui::MessageScript messages;
            messages.Answer(ui::vbYes);
            Type(window->txtChargeSlip, assessment);
        }
        for (const Redemption &r : redemptions) {
            window->cmdNext->click();
            ui::ModalScript modals;
            modals.On(QStringLiteral("frmLoyaltyCardRedeem"), [&r](QDialog &dialog) {
                dialog.findChild<QCheckBox *>(QStringLiteral("chkWithCard"))->setChecked(true);
                Type(dialog.findChild<QLineEdit *>(QStringLiteral("txtCardNo")), QString::fromLatin1(r.card));
                Type(dialog.findChild<QLineEdit *>(QStringLiteral("txtAmount")), QString::number(r.points));
                dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
            });
            ui::MessageScript none;
            Type(window->txtChargeSlip, QString::fromLatin1(r.code));
            // The redemption moves on with a Tab of its own, queued; the window is the cashier's again.
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(window.get());
            EXPECT_EQ(none.Texts(), QStringList()) << r.code << " " << r.points;
        }
        Type(window->txtCashAmount, window->txtTotalAmount->text());
        Type(window->txtCashTendered, window->txtTotalAmount->text());
        EXPECT_EQ(window->txtTotalPayment->text(), window->txtTotalAmount->text());
        return window;
    }

    enum class Expect { Saved, Refused, Either };

    // The Save button, with the receipt information accepted, the loyalty card dialog (where it is offered)
    // answered with H0001 and the change window closed: the number saved, or empty, and the messages shown. While
    // another workstation saves at once (Either), the dialogs of both ways are offered.
    QString Save(frmReceiptEntry &window, QStringList *shown = nullptr, Expect expect = Expect::Saved)
    {
        if (expect == Expect::Either)
            ui::SetFailureHook([](const QString &) {});
        const QString number = window.txtRefNum->text();
        {
            ui::ModalScript modals;
            if (window.Engine().IsORWindow())
                modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
                    dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
                });
            // The card that earns the points is asked for only when no redemption named it.
            if (window.Engine().ReceiptLoyaltyCard.isEmpty())
                modals.On(QStringLiteral("frmLoyaltyCard"), [](QDialog &dialog) {
                    dialog.findChild<QCheckBox *>(QStringLiteral("chkWithCard"))->setChecked(true);
                    Type(dialog.findChild<QLineEdit *>(QStringLiteral("txtCardNo")), QStringLiteral("H0001"));
                    dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
                });
            if (window.Engine().IsORWindow() && expect != Expect::Refused)
                modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
            ui::MessageScript messages;
            if (expect != Expect::Saved)
                messages.Answer(ui::vbOK);
            window.cmdSave->click();
            if (shown)
                *shown = messages.Texts();
            else
                EXPECT_EQ(messages.Texts(), QStringList());
        }
        if (expect == Expect::Either)
            InstallUiFailureHook();
        // On the workstation's hospital (a second workstation's is the first's).
        const bool saved = db::CountOf(db::RequireConnection(WorkstationState::Instance().DBConnection),
                                       QStringLiteral("select count(*) from BILLING..tbCashORMaster where RefNum = ") +
                                           Literal(number)) == 1;
        return saved ? number : QString();
    }

    // The receipt given back whole by the OR cancellation window's Cancel OR (or its Adjust): the refusal, or empty.
    QString Cancel(const QString &number, bool adjust)
    {
        return moneyback::CancelReceipt(UserConnection(), number, QStringLiteral("O"), adjust,
                                        QStringLiteral("WRONG PAYOR"));
    }

    // Individual Adjustment: the lines it lists, ticked and adjusted (all of them, or the first only).
    QString AdjustLines(const QString &number, bool firstOnly = false)
    {
        QList<DetailLine> lines = LoadAdjustableLines(UserConnection(), number);
        if (firstOnly)
            lines = lines.mid(0, 1);
        return moneyback::AdjustLines(UserConnection(), number, lines);
    }
};

// ---- The table: earn, redeem, redeem from two windows, each receipt then given back whole ------------------------

enum class GiveBack { Cancelled, Adjusted, EveryLineAdjusted };

const char *GiveBackName(GiveBack road)
{
    switch (road) {
    case GiveBack::Cancelled: return "cancelled";
    case GiveBack::Adjusted: return "adjusted whole";
    case GiveBack::EveryLineAdjusted: return "every line adjusted";
    }
    return "";
}

// A row: what the windows enter and save, in order, on a card brought to `start` first; the card's balance after
// each save and what each save said; the balance once the saved receipts are given back whole.
struct Row
{
    const char *name;
    const char *code; // the card's book
    const char *card;
    int start;
    struct Entry
    {
        Kind kind;
        const char *assessment;
        std::vector<Redemption> redemptions;
        const char *balance; // after its save
        bool refused;        // refused with the redemption dialog's words, nothing of it written
    };
    std::vector<Entry> entries;
    const char *givenBack; // the balance once every saved receipt is given back
};

void PrintTo(const std::tuple<Row, GiveBack> &param, std::ostream *out)
{
    *out << std::get<0>(param).name << ", " << GiveBackName(std::get<1>(param));
}

const std::vector<Row> &LoyaltyRows()
{
    static const std::vector<Row> rows{
        // AS0000101 (400.00 of laboratory tests) earns its 400 points to the card named at the save.
        {"earn", "VR", "H0001", 1500, {{Kind::Standard, "AS0000101", {}, "1,900.00", false}}, "1,500.00"},
        // 300 points redeemed on it lower the card by 300; it still earns its 400.
        {"redeem",
         "VR",
         "H0001",
         1500,
         {{Kind::Standard, "AS0000101", {{"VR", "H0001", 300}}, "1,600.00", false}},
         "1,500.00"},
        // Two windows (an OR window and a manual OR's) typed 300 and 350 against the doctor's 500: the first saved
        // leaves 200, the second is refused whole.
        {"redeem from two windows",
         "DL",
         "D001",
         500,
         {{Kind::Standard, "AS0000101", {{"DL", "D001", 300}}, "200.00", false},
          {Kind::Manual, "AS0000110", {{"DL", "D001", 350}}, "200.00", true}},
         "500.00"},
        // On a patient's card the first window's receipt earns its own 400 back: the second's 350 is there.
        {"redeem from two windows, the first earning",
         "VR",
         "H0001",
         500,
         {{Kind::Standard, "AS0000101", {{"VR", "H0001", 300}}, "600.00", false},
          {Kind::Manual, "AS0000110", {{"VR", "H0001", 350}}, "650.00", false}},
         "500.00"},
    };
    return rows;
}

class LoyaltyPointsTable : public LoyaltyPoints, public ::testing::WithParamInterface<std::tuple<Row, GiveBack>>
{};

TEST_P(LoyaltyPointsTable, TheCardHoldsWhatTheReceiptsMovedAndGetsItBackOnce)
{
    const auto &[row, road] = GetParam();
    const QString code = QString::fromLatin1(row.code);
    const QString card = QString::fromLatin1(row.card);
    if (QLatin1String(row.code) == QLatin1String("DL")) {
        // The laboratory tests earn the doctors' programme too, so that a "DL" line may spend points on them.
        Exec(QStringLiteral("update BILLING..tbCashAssessment set WithLoyaltyPointsDr = 'Y' where RefNum in "
                            "('AS0000101', 'AS0000110')"));
    }
    SetBalance(code, card, row.start);

    // Every window is entered before the first saves, as two cashiers do.
    std::vector<std::unique_ptr<frmReceiptEntry>> windows;
    for (const Row::Entry &entry : row.entries)
        windows.push_back(Enter(QString::fromLatin1(entry.assessment), entry.redemptions, entry.kind));
    QStringList saved;
    for (size_t i = 0; i < row.entries.size(); ++i) {
        const Row::Entry &entry = row.entries[i];
        SCOPED_TRACE(entry.assessment);
        const QString number = windows[i]->txtRefNum->text();
        QStringList shown;
        const QString made = Save(*windows[i], &shown, entry.refused ? Expect::Refused : Expect::Saved);
        if (entry.refused) {
            EXPECT_EQ(shown, QStringList{kRedeemable});
            EXPECT_EQ(made, QString());
            EXPECT_EQ(Rows(QStringLiteral("select count(*) from BILLING..CardTransaction where RefNum = ") +
                           Literal(number)) +
                          Rows(QStringLiteral("select count(*) from BILLING..DoctorsLoyaltyTrans where RefNum = ") +
                               Literal(number)),
                      (QStringList{QStringLiteral("0"), QStringLiteral("0")}))
                << "nothing of the refused save";
            // The window keeps what was typed.
            EXPECT_EQ(windows[i]->Engine().grdSlips.TextMatrix(1, ReceiptLineCol::Reference),
                      QString::fromLatin1(entry.assessment));
        } else {
            EXPECT_EQ(shown, QStringList());
            EXPECT_EQ(made, number);
            saved << made;
        }
        EXPECT_EQ(Balance(code, card), QString::fromLatin1(entry.balance));
        EXPECT_GE(Currency::FromText(Balance(code, card)), Currency());
    }

    for (const QString &number : saved) {
        SCOPED_TRACE(qPrintable(number));
        switch (road) {
        case GiveBack::Cancelled: EXPECT_EQ(Cancel(number, false), QString()); break;
        case GiveBack::Adjusted: EXPECT_EQ(Cancel(number, true), QString()); break;
        case GiveBack::EveryLineAdjusted: EXPECT_EQ(AdjustLines(number), QString()); break;
        }
        EXPECT_GE(Currency::FromText(Balance(code, card)), Currency());
    }
    EXPECT_EQ(Balance(code, card), QString::fromLatin1(row.givenBack));

    // Once: whatever the roads still offer of the receipts moves no point.
    for (const QString &number : saved) {
        Cancel(number, false);
        AdjustLines(number);
    }
    EXPECT_EQ(Balance(code, card), QString::fromLatin1(row.givenBack));
}

// ---- Points already spent ------------------------------------------------------------------------------------

// A receipt that earned 400 points, most of which the card has spent since on other receipts: cancelled, it takes
// back what the card still holds and no more, and the card stays at nothing rather than below it.
TEST_F(LoyaltyPoints, ATakenBackEarningStopsAtWhatTheCardStillHolds)
{
    const QString number = Save(*Enter(QStringLiteral("AS0000101"), {}));
    ASSERT_FALSE(number.isEmpty());
    EXPECT_EQ(Balance(QStringLiteral("VR"), QStringLiteral("H0001")), QStringLiteral("1,900.00"));
    SetBalance(QStringLiteral("VR"), QStringLiteral("H0001"), 100);
    EXPECT_EQ(Cancel(number, false), QString());
    EXPECT_EQ(Balance(QStringLiteral("VR"), QStringLiteral("H0001")), QStringLiteral("0.00"));
    EXPECT_EQ(Rows(QStringLiteral("select TransType, Points from BILLING..CardTransaction where RefNum = ") +
                   Literal(number) + QStringLiteral(" order by TransType")),
              (QStringList{QStringLiteral("C|400"), QStringLiteral("R|-100")}));
}

// ---- Each book by its own items --------------------------------------------------------------------------------

// AS0000110 earns H0001 its 400 points by the blood count and the blood sugar test, and (the billing side's row under
// the receipt) Dr. Aquino's D001 150 points by the blood sugar test alone, the one item flagged for the doctors'
// programme. Each item given back takes back what it earned in each book: the blood count 250 of the card's and none
// of the doctor's, the blood sugar test 150 of each, the urinalysis nothing; each card's kept balance stays the sum
// of its rows.
TEST_F(LoyaltyPoints, EachBookTakesBackWhatTheItemsGivenBackEarnedInIt)
{
    Exec(QStringLiteral("update BILLING..tbCashAssessment set WithLoyaltyPointsDr = 'Y' where RefNum = 'AS0000110' "
                        "and ItemID = 'FBS'"));
    SetBalance(QStringLiteral("DL"), QStringLiteral("D001"), 1000);
    const QString number = Save(*Enter(QStringLiteral("AS0000110"), {}));
    ASSERT_FALSE(number.isEmpty());
    EXPECT_EQ(
        Rows(QStringLiteral("select HospitalShare, DoctorShareTax from BILLING..tbCashChargeSlips where RefNum = ") +
             Literal(number)),
        QStringList{QStringLiteral("400|150")});
    Exec(QStringLiteral("INSERT INTO BILLING..DoctorsLoyaltyTrans (DoctorID, HospitalPoints, RefNum) VALUES ('D001', "
                        "150, ") +
         Literal(number) + QStringLiteral(")"));
    const auto books = [this]() -> QString {
        for (const auto &[book, table, card, points] :
             {std::tuple{"VR", "CardTransaction", "CardNumber", "Points"},
              std::tuple{"DL", "DoctorsLoyaltyTrans", "DoctorID", "HospitalPoints"}}) {
            EXPECT_EQ(
                Rows(QStringLiteral("select b.Points - (select sum(r.%1) from BILLING..%2 r where r.%3 = "
                                    "b.CardNo) from BILLING..tbLoyaltyCardBalance b where b.Book = '%4' and "
                                    "b.CardNo in ('H0001', 'D001')")
                         .arg(QLatin1String(points), QLatin1String(table), QLatin1String(card), QLatin1String(book))),
                QStringList{QStringLiteral("0")})
                << book << ": the kept balance is the sum of the card's rows";
        }
        return Balance(QStringLiteral("VR"), QStringLiteral("H0001")) + QStringLiteral(" / ") +
               Balance(QStringLiteral("DL"), QStringLiteral("D001"));
    };
    EXPECT_EQ(books(), QStringLiteral("1,900.00 / 1,150.00"));

    const auto adjust = [&](const char *item) {
        QList<DetailLine> ticked;
        for (const DetailLine &line : LoadAdjustableLines(UserConnection(), number)) {
            if (line.Value(DetailCol::ItemID) == QLatin1String(item))
                ticked << line;
        }
        EXPECT_EQ(ticked.size(), 1) << item;
        return moneyback::AdjustLines(UserConnection(), number, ticked);
    };
    EXPECT_EQ(adjust("CBC"), QString());
    EXPECT_EQ(books(), QStringLiteral("1,650.00 / 1,150.00"));
    EXPECT_EQ(adjust("UA"), QString());
    EXPECT_EQ(books(), QStringLiteral("1,650.00 / 1,150.00"));
    EXPECT_EQ(adjust("FBS"), QString());
    EXPECT_EQ(books(), QStringLiteral("1,500.00 / 1,000.00"));
}

// ---- A number issued again -------------------------------------------------------------------------------------

// Adjust in OR Cancellation gives the receipt's points back and frees its number, which the cashier issues again for
// the corrected receipt. That receipt's points are its own: cancelled in turn, it takes back what it earned, and the
// adjusted receipt's rows, moved aside with its lines, are not counted again.
TEST_F(LoyaltyPoints, AReceiptUnderTheNumberOfAnAdjustedOneGivesBackItsOwnPoints)
{
    const QString card = QStringLiteral("H0001");
    const QString number = Save(*Enter(QStringLiteral("AS0000101"), {}));
    ASSERT_FALSE(number.isEmpty());
    EXPECT_EQ(Balance(QStringLiteral("VR"), card), QStringLiteral("1,900.00"));
    EXPECT_EQ(Cancel(number, true), QString());
    EXPECT_EQ(Balance(QStringLiteral("VR"), card), QStringLiteral("1,500.00"));

    std::unique_ptr<frmReceiptEntry> corrected = Enter(QStringLiteral("AS0000110"), {{"VR", "H0001", 100}});
    corrected->txtRefNum->setText(number);
    ASSERT_EQ(Save(*corrected), number);
    EXPECT_EQ(Balance(QStringLiteral("VR"), card), QStringLiteral("1,800.00"));
    EXPECT_EQ(Cancel(number, false), QString());
    EXPECT_EQ(Balance(QStringLiteral("VR"), card), QStringLiteral("1,500.00"));
}

// ---- Two workstations -------------------------------------------------------------------------------------------

const char *const kPeerJob = "NORVANE_LOYALTY_PEER";

// The second workstation: another process of this program, started by the test below. It enters its assessment
// with a doctors' redemption in the standard window, says "LOADED", waits for the word to save, saves, and writes
// what came of it.
TEST_F(LoyaltyPoints, SecondWorkstationRedeems)
{
    const QStringList job = qEnvironmentVariable(kPeerJob).split(QLatin1Char('|'));
    if (job.size() != 3)
        GTEST_SKIP() << "run by TwoWorkstationsRedeemFromOneCardAndOneIsRefused";
    BecomeWorkstation(job[0], QStringLiteral("E0043"), 6000, QStringLiteral("B"));
    const QByteArray card = job[1].toLatin1();
    std::unique_ptr<frmReceiptEntry> window =
        Enter(QStringLiteral("AS0000110"), {{"DL", card.constData(), job[2].toInt()}});
    std::printf("LOADED\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    QStringList shown;
    const QString made = Save(*window, &shown, Expect::Either);
    std::printf("%s\n",
                made.isEmpty() ? qPrintable(QStringLiteral("refused ") + shown.join(QLatin1Char('|'))) : "done");
    std::fflush(stdout);
    window.reset();
    WorkstationState::Instance().ReleaseConnections();
}

// Two workstations redeem 300 and 350 of the doctor's 500 points at once: one saves, the other is refused with the
// redemption dialog's words, nothing of it written; the doctor never goes below nothing.
TEST_F(LoyaltyPoints, TwoWorkstationsRedeemFromOneCardAndOneIsRefused)
{
    Insert(QStringLiteral("PASSWORD..tbPasswordMain"), {{QStringLiteral("EmployeeID"), QStringLiteral("E0043")},
                                                        {QStringLiteral("UserID"), QStringLiteral("E0043")},
                                                        {QStringLiteral("Password"), QStringLiteral("pw")},
                                                        {QStringLiteral("departmentid"), QStringLiteral("47")}});
    Exec(QStringLiteral("update BILLING..tbCashAssessment set WithLoyaltyPointsDr = 'Y' where RefNum in "
                        "('AS0000101', 'AS0000110')"));
    SetBalance(QStringLiteral("DL"), QStringLiteral("D001"), 500);
    std::unique_ptr<frmReceiptEntry> window = Enter(QStringLiteral("AS0000101"), {{"DL", "D001", 300}});

    SecondWorkstation peer;
    ASSERT_TRUE(peer.Start(kPeerJob,
                           QStringList{Folder(), QStringLiteral("D001"), QStringLiteral("350")}.join(QLatin1Char('|')),
                           QStringLiteral("LoyaltyPoints.SecondWorkstationRedeems")))
        << qPrintable(peer.Output());

    // Both entered before either saves; both save at once.
    peer.Go();
    QStringList shown;
    const QString here = Save(*window, &shown, Expect::Either).isEmpty()
                             ? QStringLiteral("refused ") + shown.join(QLatin1Char('|'))
                             : QStringLiteral("done");
    const QString there = peer.Result();

    const QString refused = QStringLiteral("refused ") + kRedeemable;
    EXPECT_TRUE((here == QLatin1String("done") && there == refused) ||
                (there == QLatin1String("done") && here == refused))
        << qPrintable(here) << " / " << qPrintable(there) << "\n"
        << qPrintable(peer.Output());
    // One receipt was written, and its redemption alone: the winner's.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from BILLING..tbCashORMaster where RefNum in ('OR005000A', "
                                  "'OR006000B')")),
              QStringList{QStringLiteral("1")});
    const QString balance = Balance(QStringLiteral("DL"), QStringLiteral("D001"));
    EXPECT_TRUE(balance == QLatin1String("200.00") || balance == QLatin1String("150.00")) << qPrintable(balance);
}

INSTANTIATE_TEST_SUITE_P(Loyalty, LoyaltyPointsTable,
                         ::testing::Combine(::testing::ValuesIn(LoyaltyRows()),
                                            ::testing::Values(GiveBack::Cancelled, GiveBack::Adjusted,
                                                              GiveBack::EveryLineAdjusted)));

} // namespace
