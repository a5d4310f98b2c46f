// The receipt-entry window as the main window opens it: a child window with a connection of its own.

#include "entry/window/frmDataEntry.h"
#include "entry/window/EntryWindows.h"
#include "fixtures/WorkstationTest.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/MsgBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class DataEntryWindow : public WorkstationTest
{
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        MainHooks::Reset();
    }
    void TearDown() override
    {
        MainHooks::Reset();
        WorkstationTest::TearDown();
    }
};

TEST_F(DataEntryWindow, OpensOnceInsideTheMainWindowWithItsOwnConnectionUntilItIsClosed)
{
    frmMainCashier main;
    ShowDataEntry(main);
    frmDataEntry *window = ::DataEntryWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("OR Data Entry"));
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
    const db::ConnectionPtr own = window->Engine().EntryConnection;
    ASSERT_TRUE(own && own->IsOpen());
    EXPECT_NE(own, Db());
    EXPECT_EQ(own->ConnectionString(), Db()->ConnectionString());

    ShowDataEntry(main); // a window already loaded is only shown again
    EXPECT_EQ(::DataEntryWindow(), window);
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);

    main.mdiArea()->subWindowList().first()->close();
    EXPECT_EQ(::DataEntryWindow(), nullptr);
    EXPECT_FALSE(own->IsOpen());
    EXPECT_TRUE(Db()->IsOpen());
}

TEST_F(DataEntryWindow, CashTransactionsAndTheDataEntryButtonOpenIt)
{
    RegisterDataEntryWindow(MainHooks::Instance());
    frmMainCashier main;
    main.Item(QStringLiteral("mnuDataEntry"))->trigger();
    ASSERT_NE(::DataEntryWindow(), nullptr);
    main.mdiArea()->closeAllSubWindows();
    ASSERT_EQ(::DataEntryWindow(), nullptr);
    main.ToolButton(1)->trigger();
    EXPECT_NE(::DataEntryWindow(), nullptr);
}

// Closing a receipt-entry window by its title bar while it holds a typed line asks first: No keeps the window and
// what was typed, Yes closes it; the question comes again at every close. An empty window closes at once. A command
// that unloads the window (F9, the main window's commands) asks the same question: No keeps the window and its
// lines and tells the command so.
TEST_F(DataEntryWindow, ClosingByTheTitleBarWithATypedLineAsksFirst)
{
    frmMainCashier main;
    main.show();
    const QString question =
        QStringLiteral("The receipt on the screen is not yet saved. Do you want to close this window?");
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        const auto frameOf = [](frmReceiptEntry *window) {
            return qobject_cast<QMdiSubWindow *>(window->parentWidget());
        };
        {
            ui::MessageScript none;
            frameOf(ShowEntryWindow(kind, main))->close();
            EXPECT_EQ(EntryWindow(kind), nullptr) << "nothing typed: no question";
            EXPECT_TRUE(none.Prompts().isEmpty());
        }
        frmReceiptEntry *window = ShowEntryWindow(kind, main);
        window->txtChargeSlip->setText(QStringLiteral("CS9301")); // a half-typed line
        {
            ui::MessageScript script;
            script.Expect(question).Answer(ui::vbNo);
            EXPECT_FALSE(frameOf(window)->close());
            ASSERT_EQ(script.Prompts().size(), 1);
            EXPECT_EQ(script.Prompts()[0].icon, ui::vbQuestion);
            EXPECT_EQ(script.Prompts()[0].buttons, ui::vbYesNo);
            EXPECT_EQ(script.Prompts()[0].defaultButton, ui::vbDefaultButton2);
        }
        ASSERT_EQ(EntryWindow(kind), window);
        EXPECT_TRUE(frameOf(window)->isVisible());
        EXPECT_EQ(window->txtChargeSlip->text(), QStringLiteral("CS9301"));
        {
            ui::MessageScript script;
            script.Expect(question).Answer(ui::vbNo);
            script.Expect(question).Answer(ui::vbYes);
            EXPECT_FALSE(frameOf(window)->close()) << "asked again after No";
            EXPECT_TRUE(frameOf(window)->close());
        }
        EXPECT_EQ(EntryWindow(kind), nullptr);

        window = ShowEntryWindow(kind, main);
        window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, QStringLiteral("CS9301"));
        {
            ui::MessageScript script;
            script.Expect(question).Answer(ui::vbNo);
            EXPECT_FALSE(UnloadEntryWindow(kind));
            ASSERT_EQ(EntryWindow(kind), window) << "No keeps the window and its line";
            EXPECT_TRUE(frameOf(window)->isVisible());
            EXPECT_EQ(window->Engine().grdSlips.TextMatrix(1, ReceiptLineCol::Reference), QStringLiteral("CS9301"));
            script.Expect(question).Answer(ui::vbYes);
            EXPECT_TRUE(UnloadEntryWindow(kind));
        }
        EXPECT_EQ(EntryWindow(kind), nullptr);
        {
            ui::MessageScript none;
            ShowEntryWindow(kind, main);
            EXPECT_TRUE(UnloadEntryWindow(kind));
            EXPECT_TRUE(none.Prompts().isEmpty()) << "an empty window goes without a question";
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty()) << "no frame stays behind";
    }
}

} // namespace
