// The main window's frame: its tool bar, the dispatch of menu items and tool-bar keys to the registered
// commands, and the shortcuts.

#include "main/frmMainCashier.h"
#include "common/Find.h"
#include "main/MainHooks.h"
#include "main/ProgramVersion.h"
#include "platform/settings/ProgramName.h"
#include "platform/settings/Settings.h"
#include "platform/ui/HelpEngine.h"
#include "platform/ui/MessageScript.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// frmMainCashier::Instance() points at the window just built, which holds a QMdiArea for its child
// windows.
TEST(MainWindow, IsAMultipleDocumentFrameTitledNorvane)
{
    frmMainCashier window;
    EXPECT_EQ(window.objectName(), QStringLiteral("frmMainCashier"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Norvane"));
    ASSERT_NE(window.findChild<QMdiArea *>(), nullptr);
    EXPECT_EQ(frmMainCashier::Instance(), &window);
}

// The tool-bar commands dispatch on the keys, so their order and spelling are fixed.
TEST(MainWindow, ToolBarHoldsItsThirteenButtonsInOrderWithTheirKeys)
{
    frmMainCashier window;
    // Keys are listed by button number less one, since buttons are numbered from 1.
    const QStringList keys = {
        QStringLiteral("entry"),       QStringLiteral("Temporary"), QStringLiteral("prin"),
        QStringLiteral("ManualEntry"), QStringLiteral("TRPosting"), QStringLiteral("cancel"),
        QStringLiteral("inquiry"),     QStringLiteral("reprint"),   QStringLiteral("keyClearanceSlip"),
        QStringLiteral("exit"),        QStringLiteral("Discount"),  QStringLiteral("Varmina"),
        QStringLiteral("Card")};
    // The tool bar is found by its object name, tlbCashier.
    ASSERT_NE(Find<QToolBar>(window, QStringLiteral("tlbCashier")), nullptr);
    for (int number = 1; number <= 13; ++number)
        EXPECT_EQ(window.ToolButton(number)->data().toString(), keys[number - 1]) << number;
    // Asking past the thirteenth button gives null rather than failing.
    EXPECT_EQ(window.ToolButton(14), nullptr);
    // A button's menu items are numbered from 1 as well. Only buttons 6 and 9 carry menus here.
    EXPECT_EQ(window.ToolButtonMenuItem(6, 1)->data().toString(), QStringLiteral("CancelOR"));
    EXPECT_EQ(window.ToolButtonMenuItem(6, 2)->data().toString(), QStringLiteral("IndividualAdjustment"));
    EXPECT_EQ(window.ToolButtonMenuItem(9, 1)->data().toString(), QStringLiteral("OPDCLEARANCE"));
    EXPECT_EQ(window.ToolButton(6)->text(), QStringLiteral("OR Cancellation"));
}

// Records which registered command each trigger runs. Every command appends its own name to ran.
class Dispatch : public ::testing::Test
{
protected:
    Dispatch()
    {
        // Reset comes first so that no command registered by an earlier test answers here. The
        // destructor resets again because each lambda captures this, and none may outlive the
        // fixture.
        MainHooks::Reset();
        // Upper-case names are the commands for tool-bar keys. The mnu names and Command1 are
        // registered under the menu item's own name.
        const QStringList names = {
            QStringLiteral("ENTRY"),          QStringLiteral("CANCEL"),       QStringLiteral("KEYCLEARANCESLIP"),
            QStringLiteral("DISCOUNT"),       QStringLiteral("CARD"),         QStringLiteral("INDIVIDUALADJUSTMENT"),
            QStringLiteral("OPDCLEARANCE"),   QStringLiteral("Command1"),     QStringLiteral("mnuTemporaryReceipt"),
            QStringLiteral("mnuManualEntry"), QStringLiteral("mnuTRPosting"), QStringLiteral("mnuReceiptInquiry"),
            QStringLiteral("mnuReprint"),     QStringLiteral("PRIN"),         QStringLiteral("VARMINA"),
            QStringLiteral("CANCELOR")};
        // name is captured by value, so each lambda records its own name after the loop has moved
        // on.
        for (const QString &name : names)
            MainHooks::Instance().RegisterCommand(name, [this, name](frmMainCashier &) { ran.append(name); });
    }
    ~Dispatch() override { MainHooks::Reset(); }

    // As a member, window is built before the constructor body registers commands. It is destroyed
    // only after the destructor's reset.
    frmMainCashier window;
    QStringList ran;
};

// Keys are matched in upper case; the keys that stand for a menu item run that item's command.
TEST_F(Dispatch, ToolBarKeysRunTheirCommands)
{
    // Button 10, exit, is left out because it asks a question first. It has a test of its own.
    const struct
    {
        int button;
        const char *command; // null: nothing runs
    } cases[] = {{1, "ENTRY"},          {2, "mnuTemporaryReceipt"},
                 {3, nullptr}, // "&Principal OR" does nothing
                 {4, "mnuManualEntry"}, {5, "mnuTRPosting"},
                 {6, "CANCEL"},         {7, "mnuReceiptInquiry"},
                 {8, "mnuReprint"},     {9, "KEYCLEARANCESLIP"},
                 {11, "DISCOUNT"},      {12, nullptr}, // "Varmina Data Entry" does nothing
                 {13, "CARD"}};
    for (const auto &c : cases) {
        // Clearing before each trigger leaves exactly one run, or none, for the case to match.
        ran.clear();
        window.ToolButton(c.button)->trigger();
        EXPECT_EQ(ran, c.command ? QStringList{QString::fromLatin1(c.command)} : QStringList()) << c.button;
    }

    ran.clear();
    // Menu items of the buttons dispatch on their upper-cased keys too. Command1 is a member of
    // the window's menu.
    window.ToolButtonMenuItem(6, 1)->trigger();
    window.ToolButtonMenuItem(6, 2)->trigger();
    window.ToolButtonMenuItem(9, 1)->trigger();
    window.Menu().Command1->trigger();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("CANCEL"), QStringLiteral("INDIVIDUALADJUSTMENT"),
                                QStringLiteral("OPDCLEARANCE"), QStringLiteral("Command1")}));
}

TEST_F(Dispatch, MenuItemsRunTheCommandRegisteredUnderTheirNameAndAnItemWithoutOneDoesNothing)
{
    window.Item(QStringLiteral("mnuReceiptInquiry"))->trigger();
    // mnuPettyCashEntry has no command registered, so triggering it changes nothing and raises no
    // error.
    window.Item(QStringLiteral("mnuPettyCashEntry"))->trigger();
    EXPECT_EQ(ran, QStringList{QStringLiteral("mnuReceiptInquiry")});
}

// Help shows the help file at its contents or its index; without a path it says so, and a missing file is the
// engine's error under the program's title.
TEST_F(Dispatch, HelpItemsShowTheHelpFileAtContentsOrIndex)
{
    QStringList shown;
    ui::SetHelpViewer([&shown](const QString &file, const QString &anchor) {
        shown << QFileInfo(file).fileName() + QLatin1Char('#') + anchor;
    });
    window.HelpFilePath = QStringLiteral(NORVANE_PROGRAM_FOLDER) + QStringLiteral("\\Norvane.html");
    window.Item(QStringLiteral("mnuHelpContents"))->trigger();
    window.Item(QStringLiteral("mnuHelpSearchForHelpOn"))->trigger();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Norvane.html#contents"), QStringLiteral("Norvane.html#index")}));

    // MessageScript checks each expected prompt in order and supplies the scripted answer.
    ui::MessageScript messages;
    window.HelpFilePath.clear();
    messages.Expect(QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
    window.Item(QStringLiteral("mnuHelpSearchForHelpOn"))->trigger();
    // A file that does not exist reaches the help engine, whose error shows with icon 0 under the
    // program's title, not the window's.
    window.HelpFilePath = QStringLiteral("C:\\nowhere\\Norvane.html");
    messages.Answer(ui::vbOK);
    window.Item(QStringLiteral("mnuHelpContents"))->trigger();
    // Two entries in shown prove that neither failing request reached the viewer.
    ui::SetHelpViewer(nullptr);
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(messages.Prompts()[0].icon, ui::vbInformation);
    EXPECT_EQ(messages.Prompts()[0].title, window.windowTitle());
    EXPECT_TRUE(messages.Prompts()[1].prompt.contains(QLatin1String("nowhere")))
        << qPrintable(messages.Prompts()[1].prompt);
    EXPECT_EQ(messages.Prompts()[1].icon, 0);
    EXPECT_EQ(messages.Prompts()[1].title, QStringLiteral("Norvane"));
}

TEST_F(Dispatch, AboutShowsTheVersionAndACalculatorThatCannotStartIsReported)
{
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Version ") + ProgramVersion::Current().Text());
    window.Item(QStringLiteral("mnuHelpAbout"))->trigger();
    // Points the calculator setting at a program that cannot start. It is deleted afterwards so
    // later tests read the default.
    settings::SaveSetting(ProgramName(), "Settings", "Calculator", "/nonexistent/calculator");
    messages.Expect(QStringLiteral("The calculator could not be started: /nonexistent/calculator"));
    window.Item(QStringLiteral("mnuCalculator"))->trigger();
    settings::DeleteSetting(ProgramName(), "Settings", "Calculator");
}

// ShowDailySummaryForm has no behaviour of its own. It runs whatever is registered under
// mnuDailyCashReportSummary.
TEST_F(Dispatch, ShowDailySummaryFormRunsTheDailyCashReportSummaryCommand)
{
    MainHooks::Instance().RegisterCommand(QStringLiteral("mnuDailyCashReportSummary"),
                                          [this](frmMainCashier &) { ran.append(QStringLiteral("summary")); });
    window.ShowDailySummaryForm();
    EXPECT_EQ(ran, QStringList{QStringLiteral("summary")});
}

TEST_F(Dispatch, TheExitButtonAsksTheExitQuestion)
{
    ui::MessageScript messages;
    // Answering Cancel leaves the window open and runs no command.
    messages.Expect(QStringLiteral("Exit Cashier System??")).Answer(ui::vbCancel);
    window.ToolButton(10)->trigger();
    EXPECT_TRUE(ran.isEmpty());
}

// Ctrl+C is Cash Transactions even in a text box of the main window or of a window inside it; a text box of a
// window of its own (a dialog) still copies with it.
TEST_F(Dispatch, CtrlCInATextBoxOfTheMainWindowRunsCashTransactionsNotCopy)
{
    // mnuDataEntry is not among the fixture's names, so it is registered here.
    MainHooks::Instance().RegisterCommand(QStringLiteral("mnuDataEntry"),
                                          [this](frmMainCashier &) { ran.append(QStringLiteral("mnuDataEntry")); });
    // addSubWindow reparents the box, so the MDI child owns and deletes it.
    auto *box = new QLineEdit(QStringLiteral("OR000123"));
    QMdiSubWindow *child = window.mdiArea()->addSubWindow(box);
    // The window and its child must be shown and active for the shortcut to reach the focused box.
    window.show();
    child->show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.mdiArea()->setActiveSubWindow(child);
    box->setFocus();
    box->selectAll();
    // The clipboard starts as "before", so finding it unchanged proves the key did not copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ran, QStringList{QStringLiteral("mnuDataEntry")});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // Without the right, the item is off and the box copies.
    ran.clear();
    // Disabling the item stands for a user without the right. The key then falls through to the
    // box, which copies its selected text.
    window.Item(QStringLiteral("mnuDataEntry"))->setEnabled(false);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("OR000123"));
    // The item is enabled again, so the dialog case below shows copying happens even while the
    // item is on.
    window.Item(QStringLiteral("mnuDataEntry"))->setEnabled(true);

    // A top-level line edit is a window of its own, outside the main window, so Ctrl+C copies
    // there.
    QLineEdit other(QStringLiteral("elsewhere"));
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.setFocus();
    other.selectAll();
    QTest::keyClick(&other, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("elsewhere"));
}

TEST(MainWindow, ItemsCarryTheirShortcuts)
{
    frmMainCashier window;
    const struct
    {
        const char *item;
        const char *shortcut;
    } cases[] = {
        {"mnuDebitCardInquiry", "F6"}, {"mnuFileExit", "F12"}, {"mnuDataEntry", "Ctrl+C"}, {"mnuCreditCard", "Ctrl+D"}};
    for (const auto &c : cases)
        EXPECT_EQ(window.Item(QString::fromLatin1(c.item))->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)))
            << c.item;
    // The two spaces before the parenthesis are part of the item's text.
    EXPECT_EQ(window.Item(QStringLiteral("mnuCreditMemoDeposit"))->text(),
              QStringLiteral("Credit Memo  (Apply as Deposit)"));
}

} // namespace
