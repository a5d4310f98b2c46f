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
    RegisterDataEntryWindow(MainHooks::Instance());
    RegisterManualAndTemporaryWindows(MainHooks::Instance());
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

} // namespace
