// The doctors' bank codes: the list, its sorting and search, the edit tab and the save.

#include "BankTest.h"

#include "vouchers/frmBuildDV.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Builds on BankTest. It adds doctor D009, gives D001 the code UB-AQ with rate 10, opens the
// DOCTOR CODE window through mnuDV, and keeps its list and tabs at hand.
class DoctorCodes : public BankTest
{
protected:
    void SetUp() override
    {
        BankTest::SetUp();
        // Stops on a fatal failure of the base setup, before any statements run.
        if (HasFatalFailure())
            return;
        // The list joins these names as "LAST, FIRSTMIDDLE", while the edit tab shows "LAST, FIRST
        // MIDDLE".
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D009', "
             "'LAST', 'FIRST', 'MIDDLE')");
        Exec("UPDATE BUILD_FILE..tbCoDoctor SET DoctorCode = 'UB-AQ', WRate = 10 WHERE DoctorID = 'D001'");
        Trigger("mnuDV");
        window = BuildDVWindow();
        // A null window ends setup here, before the Find calls below would dereference it.
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        list = Find<QTreeWidget>(*window, "lvwList");
        tabs = Find<QTabWidget>(*window, "tabAcct");
        ClearTrace();
    }

    // Reads the top-level items in display order, so the result follows the current sort.
    QStringList Column(int col) const
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(col);
        return texts;
    }
    QString Selected() const
    {
        const QList<QTreeWidgetItem *> items = list->selectedItems();
        // Column 1 holds the doctor ID, and the result is empty when nothing is selected.
        return items.isEmpty() ? QString() : items.first()->text(1);
    }
    // When no row matches, the current item stays as it was.
    void Choose(const char *doctorID)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(1) == QLatin1String(doctorID))
                list->setCurrentItem(list->topLevelItem(i));
    }
    // Emits the header's signal directly, the same way a click would, without sending any mouse
    // events.
    void ClickHeader(int col) const { Q_EMIT list->header()->sectionClicked(col); }

    frmBuildDV *window = nullptr;
    QTreeWidget *list = nullptr;
    QTabWidget *tabs = nullptr;
};

TEST_F(DoctorCodes, TheListJoinsTheNamesAndSortsAsTheHeadersAreClicked)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DOCTOR CODE"));
    EXPECT_EQ(Column(0), QStringList({"AQUINO, RAMON", "CRUZ, LEA", "LAST, FIRSTMIDDLE", "O'NEIL, CARMEN"}));
    EXPECT_EQ(Column(2), QStringList({"UB-AQ", "", "", ""}));
    EXPECT_EQ(Column(3), QStringList({"10", "0", "0", "0"}));
    EXPECT_TRUE(Find<QRadioButton>(*window, "optSort(1)")->isChecked());

    // Clicking the ID column sorts it descending (D009 first), and clicking it again sorts it
    // ascending.
    ClickHeader(1);
    EXPECT_EQ(Column(1), QStringList({"D009", "D003", "D002", "D001"}));
    ClickHeader(1);
    EXPECT_EQ(Column(1), QStringList({"D001", "D002", "D003", "D009"}));
    // Clicking the name column sorts by name, here descending, so O'NEIL (D002) comes first and
    // AQUINO (D001) last. Checking optSort(0) puts the list back in ID order.
    ClickHeader(0);
    EXPECT_EQ(Column(1), QStringList({"D002", "D009", "D003", "D001"}));
    Find<QRadioButton>(*window, "optSort(0)")->setChecked(true);
    EXPECT_EQ(Column(1), QStringList({"D001", "D002", "D003", "D009"}));
}

TEST_F(DoctorCodes, TheSearchSelectsTheFirstNameBeginningWithTheText)
{
    auto *search = Find<QLineEdit>(*window, "txtSearch");
    // " la" still selects LAST (D009), so the text is matched after trimming and regardless of
    // case. "zz" matches nothing and keeps the selection, while "o'" reaches O'NEIL through its
    // apostrophe.
    search->setText(QStringLiteral(" la"));
    EXPECT_EQ(Selected(), QStringLiteral("D009"));
    search->setText(QStringLiteral("zz"));
    EXPECT_EQ(Selected(), QStringLiteral("D009"));
    search->setText(QStringLiteral("o'"));
    EXPECT_EQ(Selected(), QStringLiteral("D002"));
}

TEST_F(DoctorCodes, EditShowsTheDoctorAndSaveStoresTheCodeTypedInUpperCase)
{
    auto *close = Find<QPushButton>(*window, "cmdOption(0)");
    Choose("D009");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Find<QLineEdit>(*window, "txtCode")->text(), QStringLiteral("D009"));
    EXPECT_EQ(Find<QLineEdit>(*window, "txtDescription")->text(), QStringLiteral("LAST, FIRST MIDDLE"));
    EXPECT_EQ(Find<QLineEdit>(*window, "txtRate")->text(), QStringLiteral("0"));
    // While a doctor is being edited, the close button and the sort box are disabled.
    EXPECT_FALSE(close->isEnabled());
    EXPECT_FALSE(Find<QGroupBox>(*window, "fraSort")->isEnabled());

    auto *code = Find<QLineEdit>(*window, "txtDoctorCode");
    code->setFocus();
    // The code is typed in lowercase as "ub9", and the save sends it as 'UB9' with the rate '5'.
    QTest::keyClicks(code, QStringLiteral("ub9"));
    Find<QLineEdit>(*window, "txtRate")->setText(QStringLiteral("5"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Code updated."));
    Find<QPushButton>(*window, "cmdOpt0")->click();
    EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbInformation));
    EXPECT_EQ(TraceStartingWith(QStringLiteral("sp_Update")), QStringList({"sp_Update_DoctorCode 'D009','UB9','5'"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(close->isEnabled());
    EXPECT_EQ(Column(2), QStringList({"UB-AQ", "", "UB9", ""}));
    EXPECT_EQ(Column(3), QStringList({"10", "0", "5", "0"}));
}

TEST_F(DoctorCodes, ARefusedSaveShowsTheErrorAndKeepsTheEdits)
{
    Choose("D001");
    tabs->setCurrentIndex(1);
    // A rate of "X1" is refused: one critical message, the edit tab stays open, and D001's stored
    // WRate is still 10.
    Find<QLineEdit>(*window, "txtRate")->setText(QStringLiteral("X1"));
    ui::MessageScript messages;
    // Answers the error box with OK so the click returns.
    messages.Answer(ui::vbOK);
    Find<QPushButton>(*window, "cmdOpt0")->click();
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_NE(messages.Prompts()[0].prompt, QStringLiteral("Code updated."));
    EXPECT_EQ(messages.Prompts()[0].icon, int(ui::vbCritical));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT WRate FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = 'D001'")).toString(),
              QStringLiteral("10"));

    // Cancel drops the edits and goes back to the list.
    Find<QPushButton>(*window, "cmdOpt1")->click();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(Column(3), QStringList({"10", "0", "0", "0"}));
}

} // namespace
