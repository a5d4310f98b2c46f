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
#include "platform/ui/support/Carets.h"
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
#include <QToolBar>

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

    // The receipt windows registered with the main window, whose series start at their first numbers, and the main
    // window shown at its full size and made active.
    static void ShowWithReceiptWindows(frmMainCashier &main)
    {
        RegisterDataEntryWindow(MainHooks::Instance());
        RegisterManualAndTemporaryWindows(MainHooks::Instance());
        ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
        series.NextORNumber = series.NextPRNumber = series.NextManualORNumber = 1;
        series.ORSuffix = QStringLiteral("A");
        series.ManualORSuffix = QStringLiteral("M");
        main.resize(1600, 1000);
        main.show();
        QApplication::setActiveWindow(&main);
    }
};

// A box a cashier types in half-way, the rest typed afterwards, and what the window holds then.
struct TypedBox
{
    const char *name;
    std::function<QWidget *(frmReceiptEntry &)> box;
    const char *typedBefore, *typedAfter;
    std::function<QString(frmReceiptEntry &)> holds;
    const char *expected;
    bool date = false;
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

// A cashier half-way through a box of a receipt window (a cheque's date with its month and day typed, the cash
// tendered with its first digit or as entered with its proposal selected, a cheque's number) maximises the window,
// minimises and restores it, or restores it down, by its title bar, its buttons or its system menu; leaves it for
// the other receipt window and takes it back, by the title bars, by its minimised bar, or by the menu item or the
// tool-bar button that brings it to the front; or leaves the program for another and comes back: the keyboard is in
// the box with its caret and selection as they were, the rest typed goes on where it was going, and no other box shows
// a caret. The window's own state change and the program's coming back do not run its activation (which writes today
// into the cheque date); coming back from another window of the program does, so the cheque date is left out there.
TEST_F(DataEntryWindow, AWindowMaximisedMinimisedOrRestoredKeepsTheKeyboardWhereTheCashierWasTyping)
{
    const SteadyCarets steady;
    frmMainCashier main;
    ShowWithReceiptWindows(main);

    using Box = TypedBox;
    const Box boxes[] = {
        {"cheque date", [](frmReceiptEntry &w) { return w.dtpCheckDate; }, "1211", "2025",
         [](frmReceiptEntry &w) { return w.dtpCheckDate->date().toString(Qt::ISODate); }, "2025-12-11"},
        {"cash tendered", [](frmReceiptEntry &w) { return w.txtCashTendered; }, "1", "500",
         [](frmReceiptEntry &w) { return w.txtCashTendered->text(); }, "1500"},
        {"cash tendered as entered", [](frmReceiptEntry &w) { return w.txtCashTendered; }, "", "1500",
         [](frmReceiptEntry &w) { return w.txtCashTendered->text(); }, "1500"},
        {"cheque number", [](frmReceiptEntry &w) { return w.txtCheckNum; }, "CHK-", "1101",
         [](frmReceiptEntry &w) { return w.txtCheckNum->text(); }, "CHK-1101"},
    };
    // Where the caret stands in the box and what is selected.
    const auto caretOf = [](QWidget *box) {
        if (auto *text = qobject_cast<QLineEdit *>(box))
            return QStringLiteral("'%1' selected, caret at %2").arg(text->selectedText()).arg(text->cursorPosition());
        if (auto *date = qobject_cast<QDateEdit *>(box))
            return QStringLiteral("part %1").arg(date->currentSectionIndex());
        return QString();
    };
    const auto frameOf = [](frmReceiptEntry *window) { return qobject_cast<QMdiSubWindow *>(window->parentWidget()); };
    const auto clickTitleBar = [](QMdiSubWindow *frame) {
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 8));
    };
    struct Change
    {
        const char *name;
        std::function<void(QMdiSubWindow *frame, QMdiSubWindow *other, EntryWindowKind kind)> change;
        bool fromAnotherWindow = false;
    };
    const Change changes[] = {
        {"maximise button",
         [](QMdiSubWindow *frame, QMdiSubWindow *, EntryWindowKind) {
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarMaxButton));
         }},
        {"double-click on the title bar",
         [](QMdiSubWindow *frame, QMdiSubWindow *, EntryWindowKind) {
             QTest::mouseDClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 8));
         }},
        {"minimise button, then the minimised window's restore button",
         [](QMdiSubWindow *frame, QMdiSubWindow *, EntryWindowKind) {
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarMinButton));
             ASSERT_TRUE(frame->isMinimized());
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarNormalButton));
         }},
        {"system menu's Maximize",
         [](QMdiSubWindow *frame, QMdiSubWindow *, EntryWindowKind) {
             for (QAction *action : frame->systemMenu()->actions()) {
                 if (action->text().remove(QLatin1Char('&')) == QLatin1String("Maximize"))
                     action->trigger();
             }
         }},
        {"maximised, then the menu bar's restore-down button",
         [&main](QMdiSubWindow *frame, QMdiSubWindow *, EntryWindowKind) {
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarMaxButton));
             ASSERT_TRUE(frame->isMaximized());
             ClickRestoreDown(*main.menuBar());
         }},
        {"the other window's title bar, then this window's",
         [&main, clickTitleBar](QMdiSubWindow *frame, QMdiSubWindow *other, EntryWindowKind) {
             clickTitleBar(other);
             ASSERT_EQ(main.mdiArea()->activeSubWindow(), other);
             clickTitleBar(frame);
         },
         true},
        {"minimised, the other window's title bar, then restored from its minimised bar",
         [&main, clickTitleBar](QMdiSubWindow *frame, QMdiSubWindow *other, EntryWindowKind) {
             // The pointer comes from this window's title bar, clicked last.
             PointTo(*frame, TitleBarButton(*frame, QStyle::SC_TitleBarMinButton));
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarMinButton));
             ASSERT_TRUE(frame->isMinimized());
             clickTitleBar(other);
             ASSERT_EQ(main.mdiArea()->activeSubWindow(), other);
             QTest::mouseClick(frame, Qt::LeftButton, {}, TitleBarButton(*frame, QStyle::SC_TitleBarNormalButton));
         },
         true},
        {"the other window's title bar, then the menu item that brings this window to the front",
         [&main, clickTitleBar](QMdiSubWindow *, QMdiSubWindow *other, EntryWindowKind kind) {
             clickTitleBar(other);
             ASSERT_EQ(main.mdiArea()->activeSubWindow(), other);
             main.Item(QLatin1String(kind == EntryWindowKind::Standard ? "mnuDataEntry" : "mnuTemporaryReceipt"))
                 ->trigger();
         },
         true},
        {"the other window's title bar, then the tool-bar button that brings this window to the front",
         [&main, clickTitleBar](QMdiSubWindow *, QMdiSubWindow *other, EntryWindowKind kind) {
             clickTitleBar(other);
             ASSERT_EQ(main.mdiArea()->activeSubWindow(), other);
             // Data Entry is the first button, TR Entry the second.
             main.ToolButton(kind == EntryWindowKind::Standard ? 1 : 2)->trigger();
         },
         true},
        // The program is no other window of its own: its coming back does not run the window's activation.
        {"another program, then this one",
         [&main](QMdiSubWindow *, QMdiSubWindow *, EntryWindowKind) {
             QApplication::setActiveWindow(nullptr);
             ASSERT_EQ(QApplication::focusWidget(), nullptr);
             QApplication::setActiveWindow(&main);
         }},
    };
    const EntryWindowKind kinds[] = {EntryWindowKind::Standard, EntryWindowKind::Temporary};
    for (EntryWindowKind kind : kinds) {
        frmReceiptEntry *window = ShowEntryWindow(kind, main);
        window->txtRefNum->setText(kind == EntryWindowKind::Temporary ? QStringLiteral("PR000001")
                                                                      : QStringLiteral("OR000001A"));
        window->txtCashAmount->setText(QStringLiteral("400"));
    }
    for (EntryWindowKind kind : kinds) {
        frmReceiptEntry *window = EntryWindow(kind);
        QMdiSubWindow *frame = frameOf(window);
        QMdiSubWindow *other = frameOf(EntryWindow(kind == kinds[0] ? kinds[1] : kinds[0]));
        for (const Change &change : changes) {
            for (const Box &box : boxes) {
                QWidget *typedIn = box.box(*window);
                if (change.fromAnotherWindow && typedIn == window->dtpCheckDate)
                    continue;
                SCOPED_TRACE(std::string(EntryWindowKindName(kind)) + ", " + box.name + ", " + change.name);
                other->showNormal();
                frame->showNormal();
                main.mdiArea()->setActiveSubWindow(frame);
                // The box made afresh while the keyboard is still in the one before (which holds what was typed
                // there), then entered as Tab or Enter enter it: the date's month selected, the cash tendered
                // proposing the cash amount, selected.
                if (typedIn == window->dtpCheckDate)
                    window->dtpCheckDate->setDate(QDate(2026, 2, 2));
                else if (auto *text = qobject_cast<QLineEdit *>(typedIn))
                    text->clear();
                typedIn->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), typedIn);
                QTest::keyClicks(typedIn, QString::fromLatin1(box.typedBefore));
                const QString caret = caretOf(typedIn);

                change.change(frame, other, kind);
                EXPECT_EQ(QApplication::focusWidget(), typedIn);
                EXPECT_EQ(caretOf(typedIn), caret);
                EXPECT_EQ(StrayCarets({frame, other}), QStringList()) << "boxes that show a caret";
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(box.typedAfter));
                EXPECT_EQ(box.holds(*window), QString::fromLatin1(box.expected));
            }
        }
    }
    for (QMdiSubWindow *frame : main.mdiArea()->subWindowList())
        frame->showNormal();
}

// Where a cashier half-way through a box of a receipt window leaves it and comes back by any road, the window keeps the
// box that holds its keyboard. Roads away: another child window's title bar, a click into one of its boxes, the menu
// item and the tool-bar button that bring it to the front, Ctrl+Tab, another program, the program minimised to the task
// bar; the window's own maximise, minimise and restore-down. Roads back: the window's title bar, its frame, its
// minimised bar, its menu item, its tool-bar button, Ctrl+Tab, a click into the box left (where its caret stands), a
// click into another box. Every pair a cashier can make is tried, for the cash tendered with its first digit typed and
// as entered with its proposal selected, a cheque's number, and a cheque's date with its month, day or year half typed,
// in each kind of receipt window that takes cash. Back in the box left, the keyboard is there with its text, caret and
// selection as they were, the box keeps the focus colour, no other box shows a caret, and the rest typed goes where it
// was going. A click into another box is a move from the box left, exactly as within the window: the box's check runs
// (the standard window's refusal of a tender below the cash amount keeps the keyboard in it), then its LostFocus. A
// window's activation writes today into the cheque date, as its coming to the front from another child window always
// does: the date is tried on the roads that leave the program or change the window's own state.
TEST_F(DataEntryWindow, AnyRoadAwayAndBackLeavesTheBoxThatHoldsTheKeyboardAsTheCashierLeftIt)
{
    const SteadyCarets steady;
    frmMainCashier main;
    ShowWithReceiptWindows(main);
    const QString refusal = QStringLiteral("Cash Tendered must not be lesser than the Cash Amount.");

    using Box = TypedBox;
    const auto dateOf = [](frmReceiptEntry &w) { return w.dtpCheckDate->date().toString(Qt::ISODate); };
    const auto tenderedOf = [](frmReceiptEntry &w) { return w.txtCashTendered->text(); };
    const Box boxes[] = {
        {"cash tendered, its first digit typed", [](frmReceiptEntry &w) { return w.txtCashTendered; }, "1", "500",
         tenderedOf, "1500"},
        {"cash tendered as entered", [](frmReceiptEntry &w) { return w.txtCashTendered; }, "", "1500", tenderedOf,
         "1500"},
        {"cheque number", [](frmReceiptEntry &w) { return w.txtCheckNum; }, "CHK-", "1101",
         [](frmReceiptEntry &w) { return w.txtCheckNum->text(); }, "CHK-1101"},
        {"cheque date, its month half typed", [](frmReceiptEntry &w) { return w.dtpCheckDate; }, "1", "2112025", dateOf,
         "2025-12-11", true},
        {"cheque date, its day half typed", [](frmReceiptEntry &w) { return w.dtpCheckDate; }, "121", "12025", dateOf,
         "2025-12-11", true},
        {"cheque date, its year half typed", [](frmReceiptEntry &w) { return w.dtpCheckDate; }, "121120", "25", dateOf,
         "2025-12-11", true},
    };
    // What the box shows: its text, what is selected and where the caret stands.
    const auto caretOf = [](QWidget *box) {
        QLineEdit *text = qobject_cast<QLineEdit *>(box);
        if (!text && box)
            text = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        return text ? QStringLiteral("'%1', '%2' selected, caret at %3")
                          .arg(text->text(), text->selectedText())
                          .arg(text->cursorPosition())
                    : QString();
    };
    // Where the caret stands in the box, in the box's coordinates: a click there puts it where it was.
    const auto caretPoint = [](QWidget *box) {
        QLineEdit *text = qobject_cast<QLineEdit *>(box);
        if (!text)
            text = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        return text->mapTo(box, text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    };
    const auto frameOf = [](frmReceiptEntry *window) { return qobject_cast<QMdiSubWindow *>(window->parentWidget()); };
    const auto clickTitleBar = [](QMdiSubWindow *frame) {
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 8));
    };
    // The menu that holds the item opened from the menu bar, and the item clicked.
    const auto chooseFromMenu = [&main](const char *item) {
        QAction *action = main.Item(QLatin1String(item));
        QMenu *menu = nullptr;
        for (QObject *holder : action->associatedObjects()) {
            if (auto *m = qobject_cast<QMenu *>(holder))
                menu = m;
        }
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(main.menuBar(), Qt::LeftButton, {},
                          main.menuBar()->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(menu->isVisible()) << "the menu did not open";
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        ASSERT_FALSE(menu->isVisible());
    };
    const auto ctrlTab = [] {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyPress(focus, Qt::Key_Control);
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    };
    const auto menuItemOf = [](EntryWindowKind kind) {
        return kind == EntryWindowKind::Standard    ? "mnuDataEntry"
               : kind == EntryWindowKind::Temporary ? "mnuTemporaryReceipt"
                                                    : "mnuManualEntry";
    };
    // The tool bar's Data Entry is its first button, TR Entry its second; Manual Entry has none.
    const auto toolButtonOf = [&main](EntryWindowKind kind) {
        return kind == EntryWindowKind::Standard    ? main.ToolButton(1)
               : kind == EntryWindowKind::Temporary ? main.ToolButton(2)
                                                    : nullptr;
    };
    // The button on the tool bar clicked, as the cashier clicks it.
    const auto clickToolButton = [&main](QAction *action) {
        ASSERT_NE(action, nullptr);
        QWidget *button = nullptr;
        for (QToolBar *toolBar : main.findChildren<QToolBar *>()) {
            if (QWidget *shown = toolBar->widgetForAction(action))
                button = shown;
        }
        ASSERT_NE(button, nullptr) << "no button on the tool bar";
        QTest::mouseClick(button, Qt::LeftButton);
    };

    struct Road
    {
        frmReceiptEntry *window;
        QMdiSubWindow *frame;
        frmReceiptEntry *otherWindow;
        QMdiSubWindow *other;
        EntryWindowKind kind, otherKind;
    };
    enum class Leaves { ForAnotherChildWindow, ForAnotherProgram, Minimised, Maximised, RestoredDown };
    struct Away
    {
        const char *name;
        Leaves leaves;
        std::function<void(const Road &)> go;
        // The other child window comes to the front on the way.
        bool activatesOther = false;
    };
    const Away aways[] = {
        {"the other window's title bar", Leaves::ForAnotherChildWindow, [&](const Road &r) { clickTitleBar(r.other); }},
        {"a click into a box of the other window", Leaves::ForAnotherChildWindow,
         [&](const Road &r) {
             QTest::mouseClick(r.otherWindow->txtDraweeBank, Qt::LeftButton);
             ASSERT_EQ(QApplication::focusWidget(), r.otherWindow->txtDraweeBank);
         }},
        {"the menu item of the other window", Leaves::ForAnotherChildWindow,
         [&](const Road &r) { chooseFromMenu(menuItemOf(r.otherKind)); }},
        {"the tool-bar button of the other window", Leaves::ForAnotherChildWindow,
         [&](const Road &r) { clickToolButton(toolButtonOf(r.otherKind)); }},
        {"Ctrl+Tab", Leaves::ForAnotherChildWindow, [&](const Road &) { ctrlTab(); }},
        {"another program", Leaves::ForAnotherProgram,
         [](const Road &) {
             QApplication::setActiveWindow(nullptr);
             ASSERT_EQ(QApplication::focusWidget(), nullptr);
         }},
        {"the program minimised to the task bar", Leaves::ForAnotherProgram,
         [&main](const Road &) {
             main.showMinimized();
             QApplication::setActiveWindow(nullptr);
             ASSERT_TRUE(main.isMinimized());
         }},
        {"the window's minimise button", Leaves::Minimised,
         [](const Road &r) {
             PointTo(*r.frame, TitleBarButton(*r.frame, QStyle::SC_TitleBarMinButton));
             QTest::mouseClick(r.frame, Qt::LeftButton, {}, TitleBarButton(*r.frame, QStyle::SC_TitleBarMinButton));
             ASSERT_TRUE(r.frame->isMinimized());
         }},
        {"the window's minimise button, then the other window's title bar", Leaves::Minimised,
         [&](const Road &r) {
             PointTo(*r.frame, TitleBarButton(*r.frame, QStyle::SC_TitleBarMinButton));
             QTest::mouseClick(r.frame, Qt::LeftButton, {}, TitleBarButton(*r.frame, QStyle::SC_TitleBarMinButton));
             ASSERT_TRUE(r.frame->isMinimized());
             clickTitleBar(r.other);
         },
         true},
        {"the window's maximise button", Leaves::Maximised,
         [](const Road &r) {
             PointTo(*r.frame, TitleBarButton(*r.frame, QStyle::SC_TitleBarMaxButton));
             QTest::mouseClick(r.frame, Qt::LeftButton, {}, TitleBarButton(*r.frame, QStyle::SC_TitleBarMaxButton));
             ASSERT_TRUE(r.frame->isMaximized());
         }},
        {"the window maximised, then restored down", Leaves::RestoredDown,
         [&main](const Road &r) {
             PointTo(*r.frame, TitleBarButton(*r.frame, QStyle::SC_TitleBarMaxButton));
             QTest::mouseClick(r.frame, Qt::LeftButton, {}, TitleBarButton(*r.frame, QStyle::SC_TitleBarMaxButton));
             ASSERT_TRUE(r.frame->isMaximized());
             ClickRestoreDown(*main.menuBar());
         }},
    };
    struct Back
    {
        const char *name;
        std::function<void(const Road &, QWidget *box)> come;
        // The roads away this one follows.
        std::function<bool(Leaves)> after;
        bool toAnotherBox = false;
        bool needsToolButton = false;
    };
    const auto away = [](Leaves leaves) {
        return leaves == Leaves::ForAnotherChildWindow || leaves == Leaves::ForAnotherProgram;
    };
    const auto inFront = [](Leaves leaves) {
        return leaves == Leaves::ForAnotherChildWindow || leaves == Leaves::ForAnotherProgram ||
               leaves == Leaves::Maximised;
    };
    const Back backs[] = {
        {"nothing: the window is in front", [](const Road &, QWidget *) {},
         [](Leaves leaves) { return leaves == Leaves::Maximised || leaves == Leaves::RestoredDown; }},
        {"the window's title bar", [&](const Road &r, QWidget *) { clickTitleBar(r.frame); }, away},
        {"the window's frame",
         [](const Road &r, QWidget *) {
             QTest::mouseClick(r.frame, Qt::LeftButton, {}, QPoint(2, r.frame->height() / 2));
         },
         away},
        {"the minimised bar",
         [](const Road &r, QWidget *) {
             PointTo(*r.frame, TitleBarButton(*r.frame, QStyle::SC_TitleBarNormalButton));
             QTest::mouseClick(r.frame, Qt::LeftButton, {}, TitleBarButton(*r.frame, QStyle::SC_TitleBarNormalButton));
         },
         [](Leaves leaves) { return leaves == Leaves::Minimised; }},
        {"the window's menu item", [&](const Road &r, QWidget *) { chooseFromMenu(menuItemOf(r.kind)); }, away},
        {"the window's tool-bar button", [&](const Road &r, QWidget *) { clickToolButton(toolButtonOf(r.kind)); }, away,
         false, true},
        {"Ctrl+Tab", [&](const Road &, QWidget *) { ctrlTab(); },
         [](Leaves leaves) { return leaves == Leaves::ForAnotherChildWindow; }},
        {"a click into the box left",
         [&](const Road &, QWidget *box) { QTest::mouseClick(box, Qt::LeftButton, {}, caretPoint(box)); }, inFront},
        {"a click into another box",
         [](const Road &r, QWidget *) { QTest::mouseClick(r.window->txtPatientName, Qt::LeftButton); }, inFront, true},
    };

    // What the cashier sees of the window after a road: where the keyboard is, what the box shows, its colour, the
    // boxes that show a caret without the keyboard, and the messages.
    struct Seen
    {
        QString focus, box;
        QColor colour;
        QStringList strays, prompts;
        bool operator==(const Seen &) const = default;
    };
    const auto seen = [&](const Road &r, QWidget *box, const ui::MessageScript &script) {
        QStringList prompts;
        for (const ui::Prompt &prompt : script.Prompts())
            prompts << prompt.prompt;
        QWidget *focus = QApplication::focusWidget();
        return Seen{focus ? focus->objectName() : QString(), caretOf(box), box->palette().color(QPalette::Base),
                    StrayCarets({r.frame, r.other}), prompts};
    };
    const auto describe = [](const Seen &s) {
        return QStringLiteral("keyboard in %1; box %2; colour %3; carets in [%4]; messages [%5]")
            .arg(s.focus, s.box, s.colour.name(), s.strays.join(QLatin1String(", ")),
                 s.prompts.join(QLatin1String(" | ")))
            .toStdString();
    };

    const EntryWindowKind kinds[] = {EntryWindowKind::Standard, EntryWindowKind::Temporary, EntryWindowKind::Manual};
    for (EntryWindowKind kind : kinds) {
        const EntryWindowKind otherKind =
            kind == EntryWindowKind::Standard ? EntryWindowKind::Temporary : EntryWindowKind::Standard;
        for (EntryWindowKind each : {otherKind, kind}) {
            frmReceiptEntry *window = ShowEntryWindow(each, main);
            window->txtRefNum->setText(each == EntryWindowKind::Temporary ? QStringLiteral("PR000001")
                                       : each == EntryWindowKind::Manual  ? QStringLiteral("OR000001M")
                                                                          : QStringLiteral("OR000001A"));
            window->txtPatientName->setText(QStringLiteral("CRUZ, JUAN"));
            window->txtCashAmount->setText(QStringLiteral("400"));
        }
        const Road road{EntryWindow(kind),
                        frameOf(EntryWindow(kind)),
                        EntryWindow(otherKind),
                        frameOf(EntryWindow(otherKind)),
                        kind,
                        otherKind};
        // The box made afresh while the keyboard is still in the one before, then entered as Tab or Enter enter it
        // (the date's month selected, the cash tendered proposing the cash amount, selected), and typed in.
        const auto enter = [&](const Box &box, QWidget *typedIn) {
            for (QMdiSubWindow *frame : {road.other, road.frame})
                frame->showNormal();
            QApplication::setActiveWindow(&main);
            main.mdiArea()->setActiveSubWindow(road.frame);
            // The box left with something it takes, for another box, and entered again from there.
            if (auto *text = qobject_cast<QLineEdit *>(typedIn))
                text->setText(QStringLiteral("400"));
            road.window->dtpCheckDate->setDate(QDate(2026, 2, 2));
            road.window->txtDraweeBank->setFocus(Qt::TabFocusReason);
            if (auto *text = qobject_cast<QLineEdit *>(typedIn))
                text->clear();
            typedIn->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), typedIn);
            QTest::keyClicks(typedIn, QString::fromLatin1(box.typedBefore));
        };
        for (const Box &box : boxes) {
            QWidget *typedIn = box.box(*road.window);
            // A click into the box or into another box made without leaving the window: what every road that ends with
            // the same click must show, and what the rest typed makes then. The standard window refuses a tender below
            // the cash amount and keeps the keyboard in it.
            struct Clicked
            {
                Seen seen;
                QString holds;
            };
            const auto clickWithoutLeaving = [&](const Back &b) {
                SCOPED_TRACE(std::string(EntryWindowKindName(kind)) + ", " + box.name + ", " + b.name +
                             " without leaving");
                ui::MessageScript script;
                const bool refused = b.toAnotherBox && kind == EntryWindowKind::Standard &&
                                     typedIn == road.window->txtCashTendered &&
                                     QLatin1String(box.typedBefore) == QLatin1String("1");
                if (refused)
                    script.Expect(refusal).Answer(ui::vbOK);
                Clicked clicked;
                enter(box, typedIn);
                b.come(road, typedIn);
                clicked.seen = seen(road, typedIn, script);
                EXPECT_EQ(clicked.seen.focus,
                          b.toAnotherBox && !refused ? QStringLiteral("txtPatientName") : typedIn->objectName());
                if (clicked.seen.focus == typedIn->objectName()) {
                    QTest::keyClicks(typedIn, QString::fromLatin1(box.typedAfter));
                    clicked.holds = box.holds(*road.window);
                }
                return clicked;
            };
            const Clicked clickedIn = clickWithoutLeaving(backs[7]);
            const Clicked clickedElsewhere = clickWithoutLeaving(backs[8]);
            for (const Away &a : aways) {
                // The window's activation writes the cheque date when it comes to the front from another child window.
                if (box.date && (a.leaves == Leaves::ForAnotherChildWindow || a.activatesOther))
                    continue;
                for (const Back &b : backs) {
                    if (!b.after(a.leaves) || (b.needsToolButton && !toolButtonOf(kind)))
                        continue;
                    SCOPED_TRACE(std::string(EntryWindowKindName(kind)) + ", " + box.name + ", away by " + a.name +
                                 ", back by " + b.name);
                    const Clicked *clicked = &b == &backs[7]   ? &clickedIn
                                             : &b == &backs[8] ? &clickedElsewhere
                                                               : nullptr;
                    ui::MessageScript script;
                    if (clicked)
                        for (const QString &prompt : clicked->seen.prompts)
                            script.Expect(prompt).Answer(ui::vbOK);
                    enter(box, typedIn);
                    if (HasFatalFailure())
                        return;
                    const Seen before = seen(road, typedIn, script);
                    a.go(road);
                    if (HasFatalFailure())
                        return;
                    // The program comes back from the task bar, or by the click that ends the road.
                    if (a.leaves == Leaves::ForAnotherProgram) {
                        if (main.isMinimized())
                            main.showNormal();
                        QApplication::setActiveWindow(&main);
                    }
                    b.come(road, typedIn);
                    if (HasFatalFailure())
                        return;
                    const Seen after = seen(road, typedIn, script);
                    if (clicked) {
                        EXPECT_EQ(after, clicked->seen)
                            << describe(after) << "\nwhere the same click without leaving gives\n"
                            << describe(clicked->seen);
                        if (after.focus != typedIn->objectName())
                            continue;
                    } else {
                        EXPECT_EQ(after, before) << describe(after) << "\nwhere the cashier left\n" << describe(before);
                    }
                    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(box.typedAfter));
                    EXPECT_EQ(box.holds(*road.window), clicked ? clicked->holds : QString::fromLatin1(box.expected));
                }
            }
        }
        // The next kind starts with its two windows alone, for Ctrl+Tab to go from one to the other.
        for (frmReceiptEntry *w : {road.window, road.otherWindow}) {
            w->dtpCheckDate->setDate(QDate(2026, 2, 2));
            w->txtCheckNum->clear();
            w->txtCashTendered->clear();
        }
        main.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (QMdiSubWindow *frame : main.mdiArea()->subWindowList())
        frame->showNormal();
}

} // namespace
