// The receipt-entry window as the main window opens it: a child window with a connection of its own.

#include "entry/window/frmDataEntry.h"
#include "entry/window/EntryWindows.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/WorkstationTest.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/support/TitleBar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

#include <functional>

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

// The restore-down button that a maximised child window puts at the right end of the main window's menu bar.
void ClickRestoreDown(frmMainCashier &main)
{
    QWidget *buttons = main.menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(buttons, nullptr) << "no buttons of a maximised window in the menu bar";
    QStyleOptionComplex option;
    option.initFrom(buttons);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QPoint at =
        buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiNormalButton, buttons).center();
    QTest::mouseClick(buttons, Qt::LeftButton, {}, at);
}

// A cashier half-way through a box of a receipt window (a cheque's date with its month and day typed, the cash
// tendered with its first digit, a cheque's number) maximises the window, minimises and restores it, or restores it
// down, by its title bar, its buttons or its system menu: the keyboard stays in the box with its caret and selection,
// and the rest typed goes on where it was going. The window's activation (which writes today into the cheque date)
// does not run again.
TEST_F(DataEntryWindow, AWindowMaximisedMinimisedOrRestoredKeepsTheKeyboardWhereTheCashierWasTyping)
{
    ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
    series.NextORNumber = series.NextPRNumber = 1;
    series.ORSuffix = QStringLiteral("A");
    frmMainCashier main;
    main.resize(1600, 1000);
    main.show();
    QApplication::setActiveWindow(&main);

    struct Box
    {
        const char *name;
        std::function<QWidget *(frmReceiptEntry &)> box;
        const char *typedBefore, *typedAfter;
        std::function<QString(frmReceiptEntry &)> holds;
        const char *expected;
    };
    const Box boxes[] = {
        {"cheque date", [](frmReceiptEntry &w) { return w.dtpCheckDate; }, "1211", "2025",
         [](frmReceiptEntry &w) { return w.dtpCheckDate->date().toString(Qt::ISODate); }, "2025-12-11"},
        {"cash tendered", [](frmReceiptEntry &w) { return w.txtCashTendered; }, "1", "500",
         [](frmReceiptEntry &w) { return w.txtCashTendered->text(); }, "1500"},
        {"cheque number", [](frmReceiptEntry &w) { return w.txtCheckNum; }, "CHK-", "1101",
         [](frmReceiptEntry &w) { return w.txtCheckNum->text(); }, "CHK-1101"},
    };
    const auto frameOf = [](frmReceiptEntry *window) { return qobject_cast<QMdiSubWindow *>(window->parentWidget()); };
    struct Change
    {
        const char *name;
        std::function<void(QMdiSubWindow *)> change;
    };
    const Change changes[] = {
        {"maximise button",
         [](QMdiSubWindow *frame) {
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarMaxButton));
         }},
        {"double-click on the title bar",
         [](QMdiSubWindow *frame) { QTest::mouseDClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 8)); }},
        {"minimise button, then the minimised window's restore button",
         [](QMdiSubWindow *frame) {
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarMinButton));
             ASSERT_TRUE(frame->isMinimized());
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarNormalButton));
         }},
        {"system menu's Maximize",
         [](QMdiSubWindow *frame) {
             for (QAction *action : frame->systemMenu()->actions()) {
                 if (action->text().remove(QLatin1Char('&')) == QLatin1String("Maximize"))
                     action->trigger();
             }
         }},
        {"maximised, then the menu bar's restore-down button",
         [&main](QMdiSubWindow *frame) {
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarMaxButton));
             ASSERT_TRUE(frame->isMaximized());
             ClickRestoreDown(main);
         }},
    };
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Temporary}) {
        frmReceiptEntry *window = ShowEntryWindow(kind, main);
        QMdiSubWindow *frame = frameOf(window);
        window->txtRefNum->setText(kind == EntryWindowKind::Temporary ? QStringLiteral("PR000001")
                                                                      : QStringLiteral("OR000001A"));
        window->txtCashAmount->setText(QStringLiteral("400"));
        for (const Change &change : changes) {
            for (const Box &box : boxes) {
                SCOPED_TRACE(std::string(EntryWindowKindName(kind)) + ", " + box.name + ", " + change.name);
                frame->showNormal();
                // The box made afresh while the keyboard is still in the one before (which holds what was typed
                // there), then entered as Tab or Enter enter it: the date's month selected, the cash tendered
                // proposing the cash amount, selected.
                QWidget *typedIn = box.box(*window);
                if (typedIn == window->dtpCheckDate)
                    window->dtpCheckDate->setDate(QDate(2026, 2, 2));
                else if (auto *text = qobject_cast<QLineEdit *>(typedIn))
                    text->clear();
                typedIn->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), typedIn);
                QTest::keyClicks(typedIn, QString::fromLatin1(box.typedBefore));

                change.change(frame);
                EXPECT_EQ(QApplication::focusWidget(), typedIn);
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(box.typedAfter));
                EXPECT_EQ(box.holds(*window), QString::fromLatin1(box.expected));
            }
        }
        frame->showNormal();
    }
}

} // namespace
