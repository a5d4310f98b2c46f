// Loyalty cards: the points look-up and its limits, the card dialogs of receipt entry (their properties after
// each way out, their messages in order), the inquiry and the company patients' points.

#include "CardsTest.h"
#include "cards/LoyaltyCardDialogs.h"
#include "cards/clsLoyaltyCompany.h"
#include "cards/clsLoyaltyPoints.h"
#include "cards/frmLoyaltyCard.h"
#include "cards/frmLoyaltyCardCompany.h"
#include "cards/frmLoyaltyCardInquiry.h"
#include "entry/linelookups/modLoyaltyRedeem.h"
#include "entry/save/SaveHooks.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/ShowModal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

using text::Currency;

namespace {

// Seeds loyalty data on top of the cards workstation: three patient cards, points earned as card
// transactions, and one doctor's hospital points.
class LoyaltyCards : public CardsTest
{
protected:
    void SetUp() override
    {
        CardsTest::SetUp();
        if (HasFatalFailure())
            return;
        // H1 has a card with 250.40 points; H2 a card and no points; H3 a card and no patient row.
        Exec("INSERT INTO PATIENT_DATA..tbCardMaster (HospNum) VALUES ('H1')");
        Exec("INSERT INTO PATIENT_DATA..tbCardMaster (HospNum) VALUES ('H2')");
        Exec("INSERT INTO PATIENT_DATA..tbCardMaster (HospNum) VALUES ('H3')");
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('H2', 'REYES', 'JOSE')");
        // 300.40 less 50 gives H1 the 250.40 that the tests expect, since a negative earning
        // lowers the sum.
        Earn("H1", "300.40");
        Earn("H1", "-50");
        Earn("H3", "75");
        // D001's 60,000 hospital points become the doctor card's balance in the look-ups below.
        Exec("INSERT INTO BILLING..DoctorsLoyaltyTrans (DoctorID, HospitalPoints) VALUES ('D001', 60000)");
        ClearTrace();
    }

    // The points are pasted into the SQL unquoted, so they must be a numeric literal. Every
    // earning here uses transaction type 'C'.
    void Earn(const char *card, const char *points)
    {
        Exec(QStringLiteral("INSERT INTO BILLING..CardTransaction (TransType, CardNumber, Points) VALUES ('C', '") +
             QLatin1String(card) + QStringLiteral("', ") + QLatin1String(points) + QStringLiteral(")"));
    }

    // Types into a box of the active window and leaves it with Tab, as the cashier does.
    static void TypeAndTab(QLineEdit *box, const QString &text)
    {
        // The box gets the focus first, so the Tab leaves this box and runs its leave check.
        box->setFocus();
        box->setText(text);
        ui::SendTab();
    }
};

// Redeemable points are whole points only: 250.4 gives 250, and 100.6 gives 100, never 101. A
// balance below what was used comes out negative (-1), not zero.
TEST_F(LoyaltyCards, RedeemablePointsAreCutDownToWholePointsAndLimitsHold)
{
    using namespace clsLoyaltyPoints;
    struct
    {
        double balance, used;
        qint64 redeemable;
    } points[] = {
        {250.4, 0, 250},
        {100.6, 0, 100}, // never rounded up past the balance
        {300, 100, 200},
        {0.5, 1, -1},
    };
    for (const auto &p : points)
        EXPECT_EQ(RedeemablePoints(Currency(p.balance), Currency(p.used)), p.redeemable) << p.balance;
    // WholePart cuts toward zero, so -2.5 gives -2, not -3.
    EXPECT_EQ(WholePart(Currency(1234.56)), 1234);
    EXPECT_EQ(WholePart(Currency(-2.5)), -2);

    // The proposal is the smaller figure. 1234.56 against 2000 gives the whole 1234, and against
    // 500 it gives the 500 text as passed.
    EXPECT_EQ(ProposedAmount(1234.56, 2000, QStringLiteral("2000")), QStringLiteral("1234"));
    EXPECT_EQ(ProposedAmount(1234.56, 500, QStringLiteral("500")), QStringLiteral("500"));

    const QString slip = QStringLiteral("Points to apply must be less than or equal to the amount of charge slip.");
    const QString redeemable = QStringLiteral("Points to apply must be less than or equal to the redeemable points.");
    const QString most = QStringLiteral("Card holder can only redeem 50,000 points per transaction.");
    const QString negative = QStringLiteral("Points to apply must not be less than zero.");
    struct
    {
        double S, P, A;
        QString message;
    } limits[] = {
        {100, 200, 100, {}},  {100, 200, 100.01, slip},  {500, 500, 501, redeemable},
        {500, 500, 500, {}},  {90000, 80000, 50000, {}}, {90000, 80000, 50000.01, most},
        {1000, 101, 101, {}}, {1000, 200, 0, {}},        {1000, 200, -1, negative},
    };
    for (const auto &l : limits)
        EXPECT_EQ(AmountCheckMessage(l.S, l.P, l.A), l.message) << l.S << " " << l.P << " " << l.A;
}

TEST_F(LoyaltyCards, LooksCardsUpByKindWithTheirHolderAndBalance)
{
    using namespace clsLoyaltyPoints;
    db::Connection &db = *Db();
    const Card patient = LookUpCard(db, Kind::Patient, QStringLiteral("H1"));
    EXPECT_TRUE(patient.OnFile);
    EXPECT_EQ(patient.Holder, QStringLiteral("SANTOS, MARIA LOPEZ"));
    EXPECT_EQ(patient.Balance, Currency(250.4));
    const Card none = LookUpCard(db, Kind::Patient, QStringLiteral("H2"));
    EXPECT_TRUE(none.OnFile);
    EXPECT_EQ(none.Holder, QStringLiteral("REYES, JOSE ")); // a missing middle name counts as empty
    EXPECT_EQ(none.Balance, Currency());                    // no rows: a null sum counts 0
    const Card orphan = LookUpCard(db, Kind::Patient, QStringLiteral("H3"));
    EXPECT_TRUE(orphan.OnFile);
    // H3's card is on file but has no patient row, so no holder is found.
    EXPECT_FALSE(orphan.HolderFound);
    // A doctor's ID is not a patient card.
    EXPECT_FALSE(LookUpCard(db, Kind::Patient, QStringLiteral("D001")).OnFile);

    // An unknown code such as "XX" falls to the doctor kind.
    EXPECT_EQ(KindOf(QStringLiteral("XX")), Kind::Doctor);
    const Card doctor = LookUpCard(db, KindOf(QStringLiteral("DL")), QStringLiteral("D001"));
    EXPECT_EQ(doctor.Holder, QStringLiteral("AQUINO, RAMON "));
    EXPECT_EQ(doctor.Balance, Currency(60000));

    // The commands are traced exactly, and a quote in the number is doubled. O'H is not on file,
    // so its look-up stops at the card master. The doctor look-up reads the doctor file and then
    // the kept balance by book and card.
    ClearTrace();
    LookUpCard(db, Kind::Patient, QStringLiteral("O'H"));
    LookUpCard(db, Kind::Doctor, QStringLiteral("D001"));
    EXPECT_EQ(
        Trace(),
        (QStringList{
            QStringLiteral("select * from PATIENT_DATA..tbCardMaster where HospNum = 'O''H'"),
            QStringLiteral("select * from BUILD_FILE..tbCoDoctor where DoctorID = 'D001'"),
            QStringLiteral("select Points from BILLING..tbLoyaltyCardBalance where Book = 'DL' and CardNo = 'D001'"),
        }));
}

// Calls the redemption procedures directly. 200 taken from 250.40 leaves 50.40, and 10,000 taken
// from 60,000 leaves 50,000.
TEST_F(LoyaltyCards, ARedeemedReceiptLineLowersTheBalance)
{
    // As the save sends them: minus the line's amount, the points redeemed.
    Exec("BILLING..spCash_Insert_CardTransaction_Deduct 'H1', '1001', 'E7', 'OR000001A', 'H1',200.00");
    Exec("BILLING..spDoctors_LoyaltyRedeem 'D001', '1001', 'I', 'OR000001A', 'DL', 10000.00, 0.00");
    db::Connection &db = *Db();
    using namespace clsLoyaltyPoints;
    EXPECT_EQ(LookUpCard(db, Kind::Patient, QStringLiteral("H1")).Balance, Currency(50.4));
    EXPECT_EQ(LookUpCard(db, Kind::Doctor, QStringLiteral("D001")).Balance, Currency(50000));
    // A save starting again clears the receipt's redemption.
    Exec("BILLING..spCash_Init_CardTransaction_Deduct 'OR000001A'");
    EXPECT_EQ(LookUpCard(db, Kind::Patient, QStringLiteral("H1")).Balance, Currency(250.4));
}

// ---- The loyalty card of a saved receipt ---------------------------------------------------------------------

TEST_F(LoyaltyCards, PaymentDialogGivesBackItsPropertiesByWayOut)
{
    // A case is what the cashier does in the dialog, followed by the Accepted, CardNo and Amount
    // that the caller reads once the dialog has closed.
    struct Case
    {
        const char *name;
        std::function<void(frmLoyaltyCard &)> act;
        bool accepted;
        const char *cardNo;
        double amount;
    } cases[] = {
        {"Accept with a card: the amount as shown",
         [](frmLoyaltyCard &d) {
             Find<QCheckBox>(d, "chkWithCard")->setChecked(true);
             TypeAndTab(Find<QLineEdit>(d, "txtCardNo"), QStringLiteral("H1"));
             EXPECT_EQ(Find<QLineEdit>(d, "txtCardHolder")->text(), QStringLiteral("SANTOS, MARIA LOPEZ"));
             Find<QPushButton>(d, "cmdAccept")->click();
         },
         true, "H1", 10.13},
        {"Accept unticked: no card whatever was typed",
         [](frmLoyaltyCard &d) {
             TypeAndTab(Find<QLineEdit>(d, "txtCardNo"), QStringLiteral("H1"));
             Find<QPushButton>(d, "cmdAccept")->click();
         },
         false, "", 0},
        {"Reject: CardNo untouched",
         [](frmLoyaltyCard &d) {
             Find<QCheckBox>(d, "chkWithCard")->setChecked(true);
             Find<QLineEdit>(d, "txtCardNo")->setText(QStringLiteral("NOSUCH"));
             Find<QPushButton>(d, "cmdReject")->click();
         },
         false, "OLD", 0},
        {"Close box: as Reject", [](frmLoyaltyCard &d) { d.close(); }, false, "OLD", 0},
        {"Esc: as Reject", [](frmLoyaltyCard &d) { QTest::keyClick(Find<QLineEdit>(d, "txtCardNo"), Qt::Key_Escape); },
         false, "OLD", 0},
    };
    // The same dialog object serves every case, so the handler's checks also prove that each
    // opening resets the controls.
    frmLoyaltyCard dialog;
    for (const Case &c : cases) {
        // OLD shows which ways out leave CardNo untouched. 10.1267 is shown as 10.13, and Accept
        // gives back that rounded 10.13.
        dialog.CardNo = QStringLiteral("OLD");
        dialog.Amount = Currency(10.1267);
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmLoyaltyCard"), [&](QDialog &d) {
            // Every opening starts from the design state.
            EXPECT_FALSE(Find<QCheckBox>(d, "chkWithCard")->isChecked()) << c.name;
            EXPECT_EQ(Find<QLineEdit>(d, "txtCardNo")->text(), QString()) << c.name;
            EXPECT_EQ(Find<QLineEdit>(d, "txtAmount")->text(), QStringLiteral("10.13")) << c.name;
            c.act(static_cast<frmLoyaltyCard &>(d));
        });
        ui::MessageScript none;
        ui::ShowModal(&dialog);
        EXPECT_EQ(dialog.Accepted, c.accepted) << c.name;
        EXPECT_EQ(dialog.CardNo, QString::fromLatin1(c.cardNo)) << c.name;
        EXPECT_EQ(dialog.Amount, Currency(c.amount)) << c.name;
    }
}

TEST_F(LoyaltyCards, PaymentDialogRefusesAnUnknownCardAndAMissingNumber)
{
    frmLoyaltyCard dialog;
    ui::ModalScript modals;
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Card number 'NOSUCH' is not found on file."));
    messages.Expect(QStringLiteral("Please enter the card number."));
    modals.On(QStringLiteral("frmLoyaltyCard"), [](QDialog &d) {
        auto *card = Find<QLineEdit>(d, "txtCardNo");
        Find<QCheckBox>(d, "chkWithCard")->setChecked(true);
        // Accept clicked with an unknown number in the box: the check keeps the focus and Accept is not done.
        card->setFocus();
        card->setText(QStringLiteral("NOSUCH"));
        // A real mouse click moves the focus off the card box, so its not-found check runs and
        // keeps the focus.
        QTest::mouseClick(Find<QPushButton>(d, "cmdAccept"), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(card->hasFocus());
        card->clear();
        // click() moves no focus, so only Accept's own check runs, and it finds the box empty.
        Find<QPushButton>(d, "cmdAccept")->click();
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    ui::ShowModal(&dialog);
    // Not found is informational and a missing number is a warning; the title is the program's.
    ASSERT_EQ(messages.Prompts().size(), 2);
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbInformation);
    EXPECT_EQ(messages.Prompts()[1].icon, ui::vbExclamation);
    EXPECT_EQ(messages.Prompts()[0].title, ui::ProgramTitle());
}

// ---- Redemption --------------------------------------------------------------------------------------------

class LoyaltyRedemption : public LoyaltyCards
{
protected:
    // Registers the card dialogs in the save hooks, so the line look-up's redeem call opens
    // frmLoyaltyCardRedeem.
    void SetUp() override
    {
        LoyaltyCards::SetUp();
        RegisterLoyaltyCardDialogs(SaveHooks::Instance());
    }
    void TearDown() override
    {
        // Drops the registered redeem dialog and the hooks, so later tests start without them.
        linelookups::SetLoyaltyCardRedeemDialog({});
        SaveHooks::Reset();
        LoyaltyCards::TearDown();
    }

    // Builds the request as receipt entry would and answers the redeem dialog with act. The script
    // lives only for this one call.
    static linelookups::LoyaltyRedeemAnswer Redeem(const QString &code, double chargeSlip, double used,
                                                   const QString &cardNo, std::function<void(QDialog &)> act)
    {
        linelookups::LoyaltyRedeemRequest request;
        request.LoyaltyCode = code;
        request.ChargeSlip = Currency(chargeSlip);
        request.UsedPoints = Currency(used);
        request.CardNo = cardNo;
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmLoyaltyCardRedeem"), std::move(act));
        return linelookups::LoyaltyCardRedeem()(request);
    }
};

TEST_F(LoyaltyRedemption, ProposesThePointsAndGivesBackTheTypedAmount)
{
    ui::MessageScript none;
    const auto answer = Redeem(QStringLiteral("VR"), 1234.56, 100, QString(), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Loyalty Card"));
        // The charge slip shows with thousands separators, and the amount is 0.00 until a card is
        // chosen.
        EXPECT_EQ(Find<QLineEdit>(d, "txtChargeSlip")->text(), QStringLiteral("1,234.56"));
        EXPECT_EQ(Find<QLineEdit>(d, "txtAmount")->text(), QStringLiteral("0.00"));
        Find<QCheckBox>(d, "chkWithCard")->setChecked(true);
        TypeAndTab(Find<QLineEdit>(d, "txtCardNo"), QStringLiteral("H1"));
        EXPECT_EQ(Find<QLineEdit>(d, "txtPoints")->text(), QStringLiteral("150")); // 250.40 less 100 used
        EXPECT_EQ(Find<QLineEdit>(d, "txtAmount")->text(), QStringLiteral("150"));
        // The typed 120.5 comes back as typed and is not cut to whole points.
        Find<QLineEdit>(d, "txtAmount")->setText(QStringLiteral("120.5"));
        Find<QPushButton>(d, "cmdAccept")->click();
    });
    EXPECT_TRUE(answer.Accepted);
    EXPECT_EQ(answer.CardNo, QStringLiteral("H1"));
    EXPECT_EQ(answer.Amount, Currency(120.5));
}

// For DL the proposal is the charge slip cut to whole points (55,000), even though that is past
// the 50,000 cap. Accept must therefore refuse it, and then a negative amount is refused as well.
TEST_F(LoyaltyRedemption, DoctorsProgrammeProposesTheWholeChargeSlipAndAcceptChecksTheLimitsAgain)
{
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Card holder can only redeem 50,000 points per transaction."));
    messages.Expect(QStringLiteral("Points to apply must not be less than zero."));
    const auto answer = Redeem(QStringLiteral("DL"), 55000.75, 0, QString(), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Doctors' Loyalty Program"));
        Find<QCheckBox>(d, "chkWithCard")->setChecked(true);
        // The card box is left back to the tick, so the amount box is never entered.
        auto *card = Find<QLineEdit>(d, "txtCardNo");
        card->setFocus();
        card->setText(QStringLiteral("D001"));
        // Leaving the card box for the tick still runs its check, which fills in the holder, the
        // points and the proposal.
        Find<QCheckBox>(d, "chkWithCard")->setFocus();
        EXPECT_EQ(Find<QLineEdit>(d, "txtCardHolder")->text(), QStringLiteral("AQUINO, RAMON "));
        EXPECT_EQ(Find<QLineEdit>(d, "txtPoints")->text(), QStringLiteral("60000"));
        EXPECT_EQ(Find<QLineEdit>(d, "txtAmount")->text(), QStringLiteral("55000"));
        // The proposal was never left: Accept checks it all the same, and stays open.
        Find<QPushButton>(d, "cmdAccept")->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(Find<QLineEdit>(d, "txtAmount")->hasFocus());
        // Leaving the box with a negative amount is refused too (it would credit the card).
        Find<QLineEdit>(d, "txtAmount")->setText(QStringLiteral("-5"));
        // Tabbing out of -5 shows the negative message and keeps the focus on the box.
        ui::SendTab();
        EXPECT_TRUE(Find<QLineEdit>(d, "txtAmount")->hasFocus());
        // 50,000 sits exactly on the cap, so it is accepted.
        Find<QLineEdit>(d, "txtAmount")->setText(QStringLiteral("50000"));
        Find<QPushButton>(d, "cmdAccept")->click();
    });
    EXPECT_TRUE(answer.Accepted);
    EXPECT_EQ(answer.CardNo, QStringLiteral("D001"));
    EXPECT_EQ(answer.Amount, Currency(50000));
    for (const ui::Prompt &prompt : messages.Prompts())
        EXPECT_EQ(prompt.icon, ui::vbExclamation);
}

TEST_F(LoyaltyRedemption, RefusesCardsWithoutPointsAndAcceptsNoCardWithoutANumber)
{
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Card did not earned points yet."));
    messages.Expect(QStringLiteral("Please enter the card number."));
    // Opened with the receipt's card: ticked, with an empty box.
    const auto answer = Redeem(QStringLiteral("VR"), 500, 0, QStringLiteral("H1"), [](QDialog &d) {
        EXPECT_TRUE(Find<QCheckBox>(d, "chkWithCard")->isChecked());
        auto *card = Find<QLineEdit>(d, "txtCardNo");
        // H2 has a card but no points. Its check refuses it, keeps the focus and leaves the holder
        // empty.
        TypeAndTab(card, QStringLiteral("H2"));
        EXPECT_TRUE(card->hasFocus());
        EXPECT_EQ(Find<QLineEdit>(d, "txtCardHolder")->text(), QString());
        card->clear();
        // With the tick on and the box empty, Accept asks for the number.
        Find<QPushButton>(d, "cmdAccept")->click();
        EXPECT_TRUE(d.isVisible());
        // Moving to Reject runs no check; Reject gives nothing back.
        card->setText(QStringLiteral("NOSUCH"));
        QTest::mouseClick(Find<QPushButton>(d, "cmdReject"), Qt::LeftButton);
    });
    EXPECT_FALSE(answer.Accepted);
    // A rejected dialog answers with a zero amount.
    EXPECT_EQ(answer.Amount, Currency());
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbExclamation);

    // A later opening starts afresh: unticked, with the empty amount taken as no points.
    ui::MessageScript none;
    const auto empty = Redeem(QStringLiteral("VR"), 500, 0, QString(), [](QDialog &d) {
        EXPECT_FALSE(Find<QCheckBox>(d, "chkWithCard")->isChecked());
        EXPECT_EQ(Find<QLineEdit>(d, "txtPoints")->text(), QString());
        d.close();
    });
    EXPECT_FALSE(empty.Accepted);
}

// ---- Inquiry -----------------------------------------------------------------------------------------------

TEST_F(LoyaltyCards, InquiryShowsTheWholeBalanceAndRefusesCardsItCannotCount)
{
    // The inquiry checks each number as the box is left, and a refused card empties the holder and
    // points.
    frmLoyaltyCardInquiry window;
    Activate(window);
    auto *card = Find<QLineEdit>(window, "txtCardNo");
    auto *points = Find<QLineEdit>(window, "txtPoints");
    {
        ui::MessageScript none;
        TypeAndTab(card, QStringLiteral("H1"));
        EXPECT_EQ(Find<QLineEdit>(window, "txtCardHolder")->text(), QStringLiteral("SANTOS, MARIA LOPEZ"));
        // The inquiry shows whole points, so 250.40 appears as 250.
        EXPECT_EQ(points->text(), QStringLiteral("250"));
    }
    // Unknown numbers are informational and cards without points are warnings.
    struct
    {
        const char *number;
        const char *message;
        int icon;
    } refused[] = {
        {"NOSUCH", "Card number 'NOSUCH' is not found on file.", ui::vbInformation},
        {"H2", "Card did not earned points yet.", ui::vbExclamation},
    };
    for (const auto &r : refused) {
        ui::MessageScript messages;
        messages.Expect(QLatin1String(r.message));
        TypeAndTab(card, QLatin1String(r.number));
        EXPECT_TRUE(card->hasFocus()) << r.number;
        EXPECT_EQ(Find<QLineEdit>(window, "txtCardHolder")->text(), QString()) << r.number;
        EXPECT_EQ(points->text(), QString()) << r.number;
        // value(0) gives a default prompt when none was shown, so the check fails instead of
        // reading out of range.
        EXPECT_EQ(messages.Prompts().value(0).icon, r.icon) << r.number;
    }
    // Close with an unknown number in the box: no look-up.
    ClearTrace();
    ui::MessageScript none;
    // The mouse click takes the focus from the card box, yet closing runs no look-up, so the trace
    // stays empty.
    QTest::mouseClick(Find<QPushButton>(window, "cmdReject"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Trace(), QStringList());
}

// ---- The balance the hospital keeps ---------------------------------------------------------------------------

// The redemption dialog and the inquiry show the balance kept with the card's movements, read by the card's key,
// never the sum of its rows: with the two made to differ, the kept one is what the cashier sees.
TEST_F(LoyaltyRedemption, TheDialogAndTheInquiryShowTheKeptBalance)
{
    // The kept balances are set apart from the row sums (250.40 and 60,000), so the value shown
    // tells which one was read.
    Exec("UPDATE BILLING..tbLoyaltyCardBalance SET Points = 900 WHERE Book = 'VR' AND CardNo = 'H1'");
    Exec("UPDATE BILLING..tbLoyaltyCardBalance SET Points = 700 WHERE Book = 'DL' AND CardNo = 'D001'");
    ui::MessageScript none;
    // With 100 used, the dialog shows 900 and 700 less 100, that is 800 and 600.
    for (const auto &[code, card, shown] : {std::tuple{"VR", "H1", "800"}, std::tuple{"DL", "D001", "600"}}) {
        ClearTrace();
        Redeem(QLatin1String(code), 5000, 100, QString(), [card, shown](QDialog &d) {
            Find<QCheckBox>(d, "chkWithCard")->setChecked(true);
            TypeAndTab(Find<QLineEdit>(d, "txtCardNo"), QLatin1String(card));
            EXPECT_EQ(Find<QLineEdit>(d, "txtPoints")->text(), QLatin1String(shown)) << card; // less 100 used
            d.close();
        });
        // One read of the kept balance per look-up, and no sum over the rows.
        EXPECT_EQ(TraceStartingWith(QStringLiteral("select Points")).size(), 1) << card;
        EXPECT_TRUE(TraceStartingWith(QStringLiteral("select sum")).isEmpty()) << card;
    }
    {
        frmLoyaltyCardInquiry window;
        Activate(window);
        TypeAndTab(Find<QLineEdit>(window, "txtCardNo"), QStringLiteral("H1"));
        // The inquiry subtracts nothing, so it shows the kept 900.
        EXPECT_EQ(Find<QLineEdit>(window, "txtPoints")->text(), QStringLiteral("900"));
        window.close();
    }
    // The kept balances put back to the sums of the rows, as the hospital's books keep them.
    Exec("UPDATE BILLING..tbLoyaltyCardBalance SET Points = 250.4 WHERE Book = 'VR' AND CardNo = 'H1'");
    Exec("UPDATE BILLING..tbLoyaltyCardBalance SET Points = 60000 WHERE Book = 'DL' AND CardNo = 'D001'");
}

// ---- Company-sponsored patients ----------------------------------------------------------------------------

class CompanyPoints : public LoyaltyCards
{
protected:
    void SetUp() override
    {
        LoyaltyCards::SetUp();
        if (HasFatalFailure())
            return;
        // 1001 is under a company account (class "C") with 24,690.00 of laboratory charges: 1,234.50 points.
        Exec("UPDATE PATIENT_DATA..tbPatient SET bclass = 'C', AccountNum = 'ACME' WHERE IDNum = '1001'");
        // LB is marked as earning points, and the bill below is an LB charge.
        Exec("UPDATE BUILD_FILE..tbCoRevenueCode SET WithLoyaltyPoints = 'Y' WHERE RevenueID = 'LB'");
        Exec("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company) VALUES ('ACME', 'ACME CORPORATION')");
        Exec("INSERT INTO BILLING..tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('1001', 'LB', 24690)");
        ClearTrace();
        // A fresh window for each test. TearDown destroys it before the base fixture is torn down.
        window = std::make_unique<frmLoyaltyCardCompany>();
        Activate(*window);
    }
    void TearDown() override
    {
        window.reset();
        LoyaltyCards::TearDown();
    }
    QLineEdit *Box(const char *name) const { return Find<QLineEdit>(*window, name); }
    std::unique_ptr<frmLoyaltyCardCompany> window;
};

TEST_F(CompanyPoints, ClassRuleAndTheExactPointsCommand)
{
    // The class check is case-sensitive: "R" and "PN" are refused, while "r" and "pn" pass, as do
    // "C" and "HMO".
    for (const char *refused : {"R", "PN", ""})
        EXPECT_FALSE(clsLoyaltyCompany::IsCompanyClass(QLatin1String(refused))) << refused;
    for (const char *company : {"C", "r", "HMO", "pn"})
        EXPECT_TRUE(clsLoyaltyCompany::IsCompanyClass(QLatin1String(company))) << company;
    // Points show with two decimals and thousands separators, and a negative figure shows as 0.00.
    EXPECT_EQ(clsLoyaltyCompany::PointsText(Currency(1234.5)), QStringLiteral("1,234.50"));
    EXPECT_EQ(clsLoyaltyCompany::PointsText(Currency(-3)), QStringLiteral("0.00"));
    // The ID number appears twice. The points go in unquoted and without separators, and each
    // other value is quoted with its quotes doubled.
    EXPECT_EQ(clsLoyaltyCompany::BuildInsertPointsCommand(QStringLiteral("H1"), QStringLiteral("10'01"),
                                                          QStringLiteral("E7"), QStringLiteral("1,234.50"),
                                                          QStringLiteral("H'1")),
              QStringLiteral("spCash_Insert_CardTransaction 'H1', '10''01', 'E7', 1234.50, '10''01', 'H''1'"));
}

TEST_F(CompanyPoints, CreditsTheBillsPointsToTheCard)
{
    ui::MessageScript messages;
    // Leaving the ID box fills in the patient, the account, the company and the points worked out
    // from the bill.
    TypeAndTab(Box("txtIDNum"), QStringLiteral("1001"));
    EXPECT_EQ(Box("txtPatientName")->text(), QStringLiteral("SANTOS, MARIA"));
    EXPECT_EQ(Box("txtAccountNum")->text(), QStringLiteral("ACME"));
    EXPECT_EQ(Box("txtAccountName")->text(), QStringLiteral("ACME CORPORATION"));
    EXPECT_EQ(Box("txtAmount")->text(), QStringLiteral("1,234.50"));
    // Save ignores the tick: the card typed before it was cleared still goes.
    Find<QCheckBox>(*window, "chkWithCard")->setChecked(true);
    TypeAndTab(Box("txtCardNo"), QStringLiteral("H1"));
    Find<QCheckBox>(*window, "chkWithCard")->setChecked(false);
    ClearTrace();
    messages.Expect(QStringLiteral("Points successfully saved."));
    Find<QPushButton>(*window, "cmdAccept")->click();
    EXPECT_EQ(messages.Prompts().value(0).icon, ui::vbInformation);
    EXPECT_FALSE(window->isVisible());
    // Exactly one insert is sent: card H1, ID 1001, the signed-in user's code and 1234.50.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("spCash_Insert")),
              QStringList{QStringLiteral("spCash_Insert_CardTransaction 'H1', '1001', '") + CurrentUserEmployeeCode() +
                          QStringLiteral("', 1234.50, '1001', 'H1'")});
    // 250.40 plus 1,234.50 gives 1,484.90.
    EXPECT_EQ(clsLoyaltyPoints::LookUpCard(*Db(), clsLoyaltyPoints::Kind::Patient, QStringLiteral("H1")).Balance,
              Currency(1484.9));
}

TEST_F(CompanyPoints, RefusesPatientsOutsideACompanyAccountAndKeepsTheWindowOnAFailedSave)
{
    // PN is a refused class, so the ID's check refuses it and keeps the focus.
    Exec("UPDATE PATIENT_DATA..tbPatient SET bclass = 'PN' WHERE IDNum = '1001'");
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Patient's confinement is not under a company account."));
        TypeAndTab(Box("txtIDNum"), QStringLiteral("1001"));
        EXPECT_TRUE(Box("txtIDNum")->hasFocus());
    }
    {
        // With the second payment code the refusal speaks of registration instead of confinement.
        Find<QComboBox>(*window, "cboPaymentCode")->setCurrentIndex(1);
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Patient's registration is not under a company account."));
        TypeAndTab(Box("txtIDNum"), QStringLiteral("5001B"));
    }
    // With the transaction table gone the save fails: one critical message, answered OK, and the
    // window stays open.
    Exec("DROP TABLE BILLING..CardTransaction");
    ui::MessageScript messages;
    messages.Answer(ui::vbOK);
    Find<QPushButton>(*window, "cmdAccept")->click();
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
