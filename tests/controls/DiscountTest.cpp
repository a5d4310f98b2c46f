// The cash and card discount dialog: the amount it opens with, its refusals, the exact save command, a failed
// save, F11's check of the visit and the tool bar's modeless showing.

#include "ControlsTest.h"
#include "controls/clsCashCardDiscount.h"
#include "controls/frmDiscount.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

namespace {

// Fixture for the discount dialog. It seeds one tbPatient visit (1001) and one tbOutpatient visit
// (5001B), and it resets frmDiscount's shared instance before and after each test. Dialog() always
// hands back that one instance, so a dialog left shown or filled by one test would otherwise carry
// into the next.
class Discount : public ControlsTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first so that the database and the logged-in cashier exist before
        // the rows below are inserted.
        ControlsTest::SetUp();
        frmDiscount::ResetInstance();
        Insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{QStringLiteral("IDNum"), QStringLiteral("1001")},
                                                           {QStringLiteral("HospNum"), QStringLiteral("H0001")}});
        Insert(QStringLiteral("PATIENT_DATA..tbOutpatient"), {{QStringLiteral("IDNum"), QStringLiteral("5001B")},
                                                              {QStringLiteral("HospNum"), QStringLiteral("H0004")}});
        // Cleared after the inserts, so the trace checks in each test see only the commands the
        // dialog itself sends.
        ClearTrace();
    }
    void TearDown() override
    {
        frmDiscount::ResetInstance();
        // Drops what RegisterDiscountWindow added in the tool-bar test, so later tests start with
        // no discount window registered.
        MainHooks::Reset();
        ControlsTest::TearDown();
    }

    // The amount is a QVariant so that a test can store a null amount (an empty QVariant, as for
    // 1003) as well as whole and fractional ones.
    void Record(const QString &idNum, const QVariant &amount)
    {
        Insert(QStringLiteral("BILLING..tbCashCardDiscount"), {{QStringLiteral("IDNum"), idNum},
                                                               {QStringLiteral("Amount"), amount},
                                                               {QStringLiteral("UserID"), QStringLiteral("X")}});
    }

    static frmDiscount &Dialog() { return frmDiscount::Instance(); }
    static QLineEdit *Box(const char *name) { return Dialog().findChild<QLineEdit *>(QString::fromLatin1(name)); }
    static void Press(const char *name) { Dialog().findChild<QPushButton *>(QString::fromLatin1(name))->click(); }

    // Opens the dialog modeless for the visit, as the tool bar does after an F11 use.
    static void OpenFor(const QString &idNum)
    {
        Dialog().SetIDNum(idNum);
        Dialog().SetPxName(QStringLiteral("SANTOS, MARIA"));
        // The id and name are set before showing, and it is the showing that fills txtAmount from
        // the stored discount, as the first test checks.
        Dialog().ShowModeless(nullptr);
    }

    QVariant SavedAmount(const QString &idNum)
    {
        // Literal quotes the id, so this reads back whatever a save stored for that visit.
        return Scalar(QStringLiteral("SELECT Amount FROM BILLING..tbCashCardDiscount WHERE IDNum = ") + Literal(idNum));
    }
};

// Amounts of 250 and 150.5 show as stored. A zero amount, a null amount and an unknown visit
// (9999) all leave the box empty. The id box keeps the text exactly as passed, padding included,
// and both the id and name boxes are read-only.
TEST_F(Discount, OpensWithTheRecordedAmountOrAnEmptyBox)
{
    Record(QStringLiteral("1001"), 250);
    Record(QStringLiteral("1002"), 0);
    Record(QStringLiteral("1003"), QVariant());
    Record(QStringLiteral("1004"), 150.5);
    const struct
    {
        const char *idNum, *shown;
    } cases[] = {{"1001", "250"}, {" 1004 ", "150.5"}, {"1002", ""}, {"1003", ""}, {"9999", ""}};
    for (const auto &c : cases) {
        // Pre-filling with "stale" proves that each opening rewrites the box, even when the result
        // is empty.
        Box("txtAmount")->setText(QStringLiteral("stale"));
        OpenFor(QString::fromLatin1(c.idNum));
        EXPECT_EQ(Box("txtAmount")->text(), QString::fromLatin1(c.shown)) << c.idNum;
        EXPECT_EQ(Box("txtIDNum")->text(), QString::fromLatin1(c.idNum));
        EXPECT_EQ(Box("txtPxName")->text(), QStringLiteral("SANTOS, MARIA"));
        EXPECT_TRUE(Box("txtIDNum")->isReadOnly() && Box("txtPxName")->isReadOnly());
    }
    // The second look-up is the one for " 1004 ", and it is sent trimmed as '1004'.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash_GetPharmaDiscount")).at(1),
              QStringLiteral("Billing..spCash_GetPharmaDiscount '1004'"));
}

// Each of these is refused: zero, a negative, letters, trailing letters, an empty box, two decimal
// points and a bracketed amount. The refusal is an information message titled MESSAGE, and the
// dialog stays open with the typed text kept.
TEST_F(Discount, RefusesAnAmountThatIsNotANumberAboveZero)
{
    OpenFor(QStringLiteral("1001"));
    for (const char *typed : {"0", "-5", "abc", "12abc", "", "1.5.0", "(100)"}) {
        // A fresh script on each pass, so value(0) is this pass's prompt alone.
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Please check entered amount!"));
        Box("txtAmount")->setText(QString::fromLatin1(typed));
        Press("cmdSave");
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE")) << typed;
        EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbInformation)) << typed;
        EXPECT_TRUE(Dialog().isVisible()) << typed;
        EXPECT_EQ(Box("txtAmount")->text(), QString::fromLatin1(typed));
    }
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("Billing..spCash_SaveCashCardDiscount")).isEmpty());
}

// Oversized amounts, in plain, exponent and grouped forms, get the same refusal, and none of them
// is sent.
TEST_F(Discount, RefusesAnAmountMoneyCannotHold)
{
    OpenFor(QStringLiteral("1001"));
    for (const char *typed : {"1000000000000000", "1e20", "-1e20", "1,000,000,000,000.00"}) {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Please check entered amount!"));
        Box("txtAmount")->setText(QString::fromLatin1(typed));
        Press("cmdSave");
        EXPECT_TRUE(Dialog().isVisible()) << typed;
    }
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("Billing..spCash_SaveCashCardDiscount")).isEmpty());
}

// A save over a recorded 250. The padded id goes out trimmed, the amount as typed and the user as
// the logged-in cashier. The dialog then closes, and the one stored row now holds 100 with no
// second row added.
TEST_F(Discount, SaveSendsTheAmountAsTypedAndCloses)
{
    Record(QStringLiteral("1001"), 250);
    OpenFor(QStringLiteral(" 1001"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Discount successfully saved."));
    Box("txtAmount")->setText(QStringLiteral("100"));
    Press("cmdSave");
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash_SaveCashCardDiscount")),
              QStringList{QStringLiteral("Billing..spCash_SaveCashCardDiscount '1001', '100', 'CASHIER1'")});
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(SavedAmount(QStringLiteral("1001")).toDouble(), 100);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashCardDiscount WHERE IDNum = '1001'")).toInt(),
              1);

    // A grouped amount is the number it shows.
    messages.Expect(QStringLiteral("Discount successfully saved."));
    OpenFor(QStringLiteral("5001B"));
    Box("txtAmount")->setText(QStringLiteral("1,500"));
    Press("cmdSave");
    // The grouped text "1,500" is sent unchanged, yet the stored row holds 1500.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash_SaveCashCardDiscount")).last(),
              QStringLiteral("Billing..spCash_SaveCashCardDiscount '5001B', '1,500', 'CASHIER1'"));
    EXPECT_EQ(SavedAmount(QStringLiteral("5001B")).toDouble(), 1500);
}

// The table is dropped after the dialog has opened, so the opening look-up succeeds and only the
// save fails. The result is exactly one critical-icon message whose non-empty text is not the
// success text; the dialog stays open and the amount is kept.
TEST_F(Discount, AFailedSaveShowsTheDatabasesErrorAndKeepsTheDialogOpen)
{
    OpenFor(QStringLiteral("1001"));
    Exec(QStringLiteral("DROP TABLE BILLING..tbCashCardDiscount"));
    ui::MessageScript messages;
    // Answer, not Expect, because the database's error text is not known in advance.
    messages.Answer(ui::vbOK);
    Box("txtAmount")->setText(QStringLiteral("100"));
    Press("cmdSave");
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_NE(messages.Prompts()[0].prompt, QStringLiteral("Discount successfully saved."));
    EXPECT_FALSE(messages.Prompts()[0].prompt.isEmpty());
    EXPECT_EQ(messages.Prompts()[0].icon, int(ui::vbCritical));
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Box("txtAmount")->text(), QStringLiteral("100"));
}

TEST_F(Discount, TheToolBarShowsItModelessWithThePatientLastPassed)
{
    // The tool bar's Discount button finds the window only once it has been registered on the
    // hooks.
    RegisterDiscountWindow(MainHooks::Instance());
    frmMainCashier main;
    main.tlbCashier_ButtonClick(QStringLiteral("Discount"));
    ASSERT_TRUE(Dialog().isVisible());
    EXPECT_FALSE(Dialog().isModal());
    EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("Cash and Card Discount"));
    // No patient has been passed yet, so the id box is empty and a save asks for the number
    // instead of sending anything.
    EXPECT_EQ(Box("txtIDNum")->text(), QString());
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Please Indicate patient's Number."));
        Box("txtAmount")->setText(QStringLiteral("100"));
        Press("cmdSave");
        EXPECT_TRUE(Dialog().isVisible());
    }
    Press("cmdCancel");
    EXPECT_FALSE(Dialog().isVisible());

    // F11 for a visit, cancelled; the tool bar then shows that patient again.
    ui::ModalScript modals;
    // Any modal showing of frmDiscount is cancelled at once, so ShowForPatient returns without
    // waiting on a user.
    modals.On(QStringLiteral("frmDiscount"),
              [](QDialog &open) { open.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click(); });
    // The padded id, name and account number are kept trimmed, and the tool bar's next showing
    // uses them, as the checks below read.
    EXPECT_TRUE(frmDiscount::ShowForPatient(QStringLiteral(" 5001B "), QStringLiteral(" ROSA "),
                                            QStringLiteral("H0005 "), &main));
    main.tlbCashier_ButtonClick(QStringLiteral("Discount"));
    EXPECT_EQ(Box("txtIDNum")->text(), QStringLiteral("5001B"));
    EXPECT_EQ(Box("txtPxName")->text(), QStringLiteral("ROSA"));
    EXPECT_EQ(Dialog().AccountNum(), QStringLiteral("H0005"));
    Press("cmdCancel");
}

// "CASH" fails the patient check: ShowForPatient returns false after one information message and
// one traced check command. A recorded visit passes, and the dialog is shown modally exactly once
// with its stored amount.
TEST_F(Discount, F11OpensItOnlyForAnInPatientOrOutPatientVisit)
{
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Pharmacy Discount Entry is for In-Patient/Out-Patient only."));
        EXPECT_FALSE(frmDiscount::ShowForPatient(QStringLiteral("CASH"), QString(), QString(), nullptr));
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE"));
        EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbInformation));
    }
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash_CheckPatient")),
              QStringList{QStringLiteral("Billing..spCash_CheckPatient 'CASH'")});

    Record(QStringLiteral("1001"), 250);
    ui::ModalScript modals;
    QString shown;
    modals.On(QStringLiteral("frmDiscount"), [&shown](QDialog &open) {
        shown = open.findChild<QLineEdit *>(QStringLiteral("txtAmount"))->text();
        open.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    });
    EXPECT_TRUE(
        frmDiscount::ShowForPatient(QStringLiteral("1001 "), QStringLiteral("SANTOS, MARIA"), QString(), nullptr));
    EXPECT_EQ(shown, QStringLiteral("250"));
    EXPECT_EQ(modals.Shown(), QStringList{QStringLiteral("frmDiscount")});

    // CheckPatient returns the id itself for the out-patient visit seeded in SetUp.
    EXPECT_EQ(clsCashCardDiscount::CheckPatient(Db(), QStringLiteral("5001B")),
              std::optional<QString>(QStringLiteral("5001B")));
    // Each single quote in the id is doubled, so the whole text stays inside one string literal of
    // the command.
    EXPECT_EQ(clsCashCardDiscount::BuildCheckPatientCommand(QStringLiteral("1' OR '1'='1")),
              QStringLiteral("Billing..spCash_CheckPatient '1'' OR ''1''=''1'"));
}

} // namespace
