// The receipt-entry window as the main window opens it: a child window with a connection of its own.

#include "entry/window/frmDataEntry.h"
#include "entry/window/EntryWindows.h"
#include "fixtures/WorkstationTest.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"

#include <QAction>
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

} // namespace
