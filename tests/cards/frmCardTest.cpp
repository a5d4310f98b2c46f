// The card build file: the list from the load procedure, the window's states, and the exact save commands.

#include "cards/frmCard.h"
#include "CardsTest.h"
#include "cards/CardsCommands.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ModalScript.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The fixture puts two cards on file: '1' VISA, active and not exempt, and 'AMEX' AMERICAN
// EXPRESS, inactive and exempt.
class CardBuildFile : public CardsTest
{
protected:
    void SetUp() override
    {
        CardsTest::SetUp();
        // If the base setup failed fatally, no rows are inserted and no window is opened.
        if (HasFatalFailure())
            return;
        Exec("INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status, WTaxExempt) VALUES ('1', 'VISA', 1, 0)");
        Exec("INSERT INTO BUILD_FILE..tbCoCard (CardID, Card, Status, WTaxExempt) VALUES ('AMEX', 'AMERICAN EXPRESS', "
             "0, 1)");
        // The trace is cleared after the inserts, so the checks see only the commands the window
        // sends.
        ClearTrace();
        // The window is created after the rows exist, so the load it runs at opening lists them.
        window = std::make_unique<frmCard>();
        Activate(*window);
    }
    void TearDown() override
    {
        // The window is destroyed before the base teardown releases the database it uses.
        window.reset();
        CardsTest::TearDown();
    }

    template <typename T = QPushButton>
    T *Control(const char *name) const
    {
        return Find<T>(*window, name);
    }
    ui::Grid *Grid() const { return Control<ui::Grid>("grdCard"); }
    // The current cell is moved before clicked is emitted, so the window's click handling reads
    // that row.
    void ClickRow(int row) const
    {
        Grid()->Model()->SetCurrentCell(row, 2);
        Q_EMIT Grid()->clicked(Grid()->Model()->index(row, 2));
    }
    // ADD NEW, SAVE, EDIT, CANCEL and the name box and status frame: enabled or not.
    QString States() const
    {
        // The result has one digit per control, in the order listed: 1 for enabled, 0 for
        // disabled.
        QString states;
        for (QWidget *control : std::initializer_list<QWidget *>{
                 Control("cmdAdd"), Control("cmdEdit"), Control("cmdSave"), Control("cmdCancel"),
                 Control<QLineEdit>("txtCardName"), Control<QGroupBox>("Frame2")})
            states += control->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }

    std::unique_ptr<frmCard> window;
};

// The load procedure runs once at opening. The grid has 3 rows: the header and the two cards, with
// AMEX first and shown as the displayed card. In "100000" only ADD NEW is enabled.
TEST_F(CardBuildFile, ListsTheLoadProceduresRowsAndShowsTheFirst)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Card Build File"));
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..sp_Billing_LoadCard")).size(), 1);
    ASSERT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Grid()->TextMatrix(0, 1), QStringLiteral("Card ID"));
    EXPECT_EQ(Grid()->TextMatrix(0, 2), QStringLiteral("Card Name"));
    EXPECT_EQ(Grid()->TextMatrix(0, 3), QStringLiteral("Status"));
    EXPECT_EQ(Grid()->TextMatrix(1, 2), QStringLiteral("AMERICAN EXPRESS"));
    EXPECT_EQ(Grid()->TextMatrix(1, 3), QStringLiteral("False"));
    EXPECT_EQ(Grid()->TextMatrix(2, 1), QStringLiteral("1"));
    EXPECT_EQ(Control<QLineEdit>("txtCardID")->text(), QStringLiteral("AMEX"));
    EXPECT_TRUE(Control<QRadioButton>("optInActive")->isChecked());
    EXPECT_FALSE(Control<QLineEdit>("txtCardID")->isEnabled());
    EXPECT_EQ(States(), QStringLiteral("100000"));
}

// A new card is sent with ID 0, unquoted. The name is upper-cased as it is typed, with the
// apostrophe turned into a backquote. Status and exemption are sent as '1'.
TEST_F(CardBuildFile, AddNewSendsIDZeroInUpperCaseAndShowsANewCardAfter)
{
    Control("cmdAdd")->click();
    EXPECT_EQ(States(), QStringLiteral("001111"));
    EXPECT_EQ(Control<QLineEdit>("txtCardID")->text(), QStringLiteral("NEW"));
    EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>("txtCardName"));
    QTest::keyClicks(Control<QLineEdit>("txtCardName"), QStringLiteral("jcb's card"));
    EXPECT_EQ(Control<QLineEdit>("txtCardName")->text(), QStringLiteral("JCB`S CARD"));
    Control<QCheckBox>("chkVat")->setChecked(true);
    ClearTrace();
    Control("cmdSave")->click();

    // After saving, the list is reloaded, and the database gives the new card ID 2. The boxes then
    // go back to a new card that is active and not exempt.
    EXPECT_EQ(Trace(), (QStringList{QStringLiteral("Billing..sp_Billing_SaveCard 0, 'JCB`S CARD','1','1'"),
                                    QStringLiteral("Billing..sp_Billing_LoadCard")}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CardID FROM BUILD_FILE..tbCoCard WHERE Card = 'JCB`S CARD'")).toString(),
              QStringLiteral("2"));
    EXPECT_EQ(Grid()->Rows(), 4);
    EXPECT_EQ(Control<QLineEdit>("txtCardID")->text(), QStringLiteral("NEW"));
    EXPECT_TRUE(Control<QRadioButton>("optActive")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("chkVat")->isChecked());
    EXPECT_EQ(States(), QStringLiteral("100010")); // the name box keeps its state
}

// Row 2 is VISA. Its numeric ID goes into the save command unquoted, and status and exemption go
// in as the boxes stand, '0' and '0'.
TEST_F(CardBuildFile, EditSavesTheClickedCardWithTheBoxesAsTheyStand)
{
    ClickRow(2); // VISA
    EXPECT_EQ(Control<QLineEdit>("txtCardName")->text(), QStringLiteral("VISA"));
    EXPECT_TRUE(Control<QRadioButton>("optActive")->isChecked());
    EXPECT_EQ(States(), QStringLiteral("110000"));
    Control("cmdEdit")->click();
    EXPECT_EQ(States(), QStringLiteral("001111"));
    Control<QRadioButton>("optInActive")->setChecked(true);
    ClearTrace();
    Control("cmdSave")->click();
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..sp_Billing_SaveCard")),
              QStringList{QStringLiteral("Billing..sp_Billing_SaveCard 1, 'VISA','0','0'")});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Status FROM BUILD_FILE..tbCoCard WHERE CardID = '1'")).toInt(), 0);

    // A card whose ID on file is not a number is edited by that ID.
    ClickRow(1);
    Control("cmdEdit")->click();
    Control<QCheckBox>("chkVat")->setChecked(true);
    Control("cmdSave")->click();
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..sp_Billing_SaveCard")).last(),
              QStringLiteral("Billing..sp_Billing_SaveCard 'AMEX', 'AMERICAN EXPRESS','0','1'"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BUILD_FILE..tbCoCard")).toInt(), 2);
}

TEST_F(CardBuildFile, ACardEditedAndSavedUntouchedKeepsItsStoredValues)
{
    const auto stored = [this] {
        // This concatenates every card's stored fields in ID order, so any change to any card
        // shows as a different string.
        return Scalar(QStringLiteral("SELECT group_concat(CardID || ':' || Card || ':' || Status || ':' || WTaxExempt, "
                                     "'|') FROM (SELECT * FROM BUILD_FILE..tbCoCard ORDER BY CardID)"))
            .toString();
    };
    const QString before = stored();
    // The first card is shown at opening with its exemption.
    EXPECT_TRUE(Control<QCheckBox>("chkVat")->isChecked());
    // Going 1, 2, then 1 again checks that each click reloads the exempt box and does not keep the
    // previous card's value.
    for (int row : {1, 2, 1}) {
        SCOPED_TRACE(row);
        ClickRow(row);
        EXPECT_EQ(Control<QCheckBox>("chkVat")->isChecked(), row == 1); // AMEX exempt, VISA not
        Control("cmdEdit")->click();
        Control("cmdSave")->click();
        EXPECT_EQ(stored(), before);
    }
}

// Clicking a row while adding shows that card in place of NEW. The state becomes "010111": EDIT
// and CANCEL, the name box and the frame are enabled, and ADD NEW and SAVE are not. Cancel then
// returns to "100000" with empty boxes.
TEST_F(CardBuildFile, ClickWhileAddingReplacesTheNewCardAndCancelEmptiesTheBoxes)
{
    Control("cmdAdd")->click();
    ClickRow(2);
    EXPECT_EQ(Control<QLineEdit>("txtCardID")->text(), QStringLiteral("1"));
    EXPECT_EQ(States(), QStringLiteral("010111"));
    Control("cmdCancel")->click();
    EXPECT_EQ(States(), QStringLiteral("100000"));
    EXPECT_TRUE(Control<QLineEdit>("txtCardID")->text().isEmpty());
    EXPECT_TRUE(Control<QLineEdit>("txtCardName")->text().isEmpty());
}

// The card windows are registered with the main hooks before the menu item can open frmCard.
TEST_F(CardBuildFile, FileMenuOpensItModally)
{
    RegisterCardsWindows(MainHooks::Instance());
    frmMainCashier main;
    ui::ModalScript modals;
    // The script closes the dialog with cmdClose, so the modal call in trigger returns.
    modals.On(QStringLiteral("frmCard"), [](QDialog &dialog) { Find<QPushButton>(dialog, "cmdClose")->click(); });
    main.Item(QStringLiteral("mnuCard"))->trigger();
    EXPECT_EQ(modals.Shown(), QStringList{QStringLiteral("frmCard")});
}

} // namespace
