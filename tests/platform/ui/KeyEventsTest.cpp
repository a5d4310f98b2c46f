/*
 * Tests the key helpers: EnterAsTab, OnValidate, OnKeyPress, OnKeyDown and SendTab. EnterAsTab,
 * set on a window or on one control, makes Return and Enter move focus as Tab does, including
 * validation. On a button, Enter presses it instead. OnKeyPress handlers get the character code by
 * reference: the window's handler runs before the control's, can change the code, and swallows the
 * key by setting it to zero. OnKeyDown handlers get a key code they can also zero, plus a shift
 * mask. Focused and Activate are shared setup helpers.
 */
#include "platform/ui/KeyEvents.h"
#include "platform/ui/FocusEvents.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

QWidget *Focused()
{
    return QApplication::focusWidget();
}

// Focus is set after showing and activating the window, so QApplication::focusWidget reports it.
void Activate(QWidget &window, QWidget *focus)
{
    window.show();
    QApplication::setActiveWindow(&window);
    focus->setFocus();
}

// A window with Enter sent on as Tab: boxes of every kind, then a button.
class EnterWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        // The controls are added in this order, which is the order Enter is expected to visit
        // them.
        for (QWidget *control : std::initializer_list<QWidget *>{txtCode, dtpDate, cboList, chkFlag, cmdAdd, txtLast})
            layout->addWidget(control);
        cboList->addItems({"CASH", "CHECK"});
        QObject::connect(cmdAdd, &QPushButton::clicked, [this] { ++added; });
        // Set on the whole window, so every control in it moves on with Enter.
        EnterAsTab(&window);
        Activate(window, txtCode);
    }

    QWidget window;
    QLineEdit *txtCode = new QLineEdit;
    QDateEdit *dtpDate = new QDateEdit(QDate(2024, 1, 5));
    QComboBox *cboList = new QComboBox;
    QCheckBox *chkFlag = new QCheckBox("Flag");
    QPushButton *cmdAdd = new QPushButton("Add");
    QLineEdit *txtLast = new QLineEdit;
    int added = 0;
};

TEST_F(EnterWindow, EnterMovesThroughTheBoxesAsTabAndPressesAButton)
{
    // Starting from txtCode, four Enters land in turn on the date, the list, the check box and the
    // button; txtLast is never reached.
    QWidget *const expected[] = {dtpDate, cboList, chkFlag, cmdAdd};
    for (QWidget *next : expected) {
        QTest::keyClick(Focused(), Qt::Key_Return);
        EXPECT_EQ(Focused(), next) << "after Enter, focus is on " << Focused()->metaObject()->className();
    }
    // On the button Enter presses it and the focus stays.
    QTest::keyClick(Focused(), Qt::Key_Enter);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(Focused(), cmdAdd);
    EXPECT_EQ(txtCode->text(), "") << "the Enter itself typed nothing";
}

TEST_F(EnterWindow, EnterRunsValidationAsTabDoes)
{
    bool refuse = true;
    // The handler's cancel decides whether focus may leave txtCode.
    OnValidate(txtCode, [&refuse](bool &cancel) { cancel = refuse; });

    QTest::keyClick(txtCode, Qt::Key_Return);
    // A refused validation keeps focus on the box.
    EXPECT_EQ(Focused(), txtCode);

    refuse = false;
    QTest::keyClick(txtCode, Qt::Key_Return);
    EXPECT_EQ(Focused(), dtpDate);
}

TEST(EnterInADialog, MovesOnWithoutPressingTheDefaultButton)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *txtID = new QLineEdit;
    auto *txtName = new QLineEdit;
    auto *cmdOK = new QPushButton("OK");
    layout->addWidget(txtID);
    layout->addWidget(txtName);
    layout->addWidget(cmdOK);
    // In a QDialog, Return normally presses the default button.
    cmdOK->setDefault(true);
    QObject::connect(cmdOK, &QPushButton::clicked, &dialog, &QDialog::accept);
    EnterAsTab(txtID); // one control only
    Activate(dialog, txtID);

    QTest::keyClick(txtID, Qt::Key_Return);
    // Return on txtID moved focus on without accepting the dialog.
    EXPECT_EQ(Focused(), txtName);
    EXPECT_TRUE(dialog.isVisible()) << "the default button was not pressed";

    // Without Enter-as-Tab the box keeps the dialog's own behaviour.
    QTest::keyClick(txtName, Qt::Key_Return);
    // Return on txtName reached the default button, which accepted the dialog.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(EnterOnAButton, PressesItInAnyWindow)
{
    QWidget window; // not a dialog, where Qt would do it by itself
    auto *cmdItemCode = new QPushButton("...", &window);
    int pressed = 0;
    QObject::connect(cmdItemCode, &QPushButton::clicked, [&pressed] { ++pressed; });
    Activate(window, cmdItemCode);

    // Enter on a focused button presses it once.
    QTest::keyClick(cmdItemCode, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
}

// The receipt-entry windows are children of the main window: Tab and Enter go round inside one of them.
TEST(EnterInAChildWindow, GoesRoundInsideTheChildWindow)
{
    QMainWindow main;
    auto *area = new QMdiArea;
    main.setCentralWidget(area);
    // Two child windows, each with two boxes.
    QLineEdit *boxes[2][2];
    for (auto &child : boxes) {
        auto *form = new QWidget;
        auto *layout = new QVBoxLayout(form);
        for (QLineEdit *&box : child) {
            box = new QLineEdit;
            layout->addWidget(box);
        }
        EnterAsTab(form);
        area->addSubWindow(form)->show();
    }
    main.show();
    QApplication::setActiveWindow(&main);
    // Makes the first child window the active one, so its boxes receive the keys.
    area->setActiveSubWindow(area->subWindowList().first());
    boxes[0][0]->setFocus();

    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Focused(), boxes[0][1]);
    QTest::keyClick(Focused(), Qt::Key_Return);
    // From the last box, Enter wraps to that child window's first box instead of going on into the
    // other child window.
    EXPECT_EQ(Focused(), boxes[0][0]) << "back to the first box of the same child window";
}

// The window sees each key first and may change it; the control's handler sees what the window left.
TEST(KeyPreview, WindowHandlersRunBeforeTheControlsAndCanChangeOrSwallowTheCharacter)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *txtPayor = new QLineEdit;
    auto *txtNext = new QLineEdit;
    layout->addWidget(txtPayor);
    layout->addWidget(txtNext);
    QStringList log;
    // Return sends a Tab. An apostrophe is set to zero, so it is swallowed. Every other character
    // is upper-cased before the box sees it.
    OnKeyPress(&window, [&log](int &keyAscii) {
        log << QStringLiteral("window %1").arg(keyAscii);
        if (keyAscii == 13)
            SendTab();
        else if (keyAscii == '\'')
            keyAscii = 0;
        else
            keyAscii = QChar(keyAscii).toUpper().unicode();
    });
    OnKeyPress(txtPayor, [&log](int &keyAscii) { log << QStringLiteral("box %1").arg(keyAscii); });
    Activate(window, txtPayor);

    QTest::keyClicks(txtPayor, "o'k");
    EXPECT_EQ(txtPayor->text(), "OK");
    // Tracing "o'k": 111 becomes 79, and the box sees 79. 39 is zeroed, so the box never sees it.
    // 107 becomes 75. The box's text therefore ends as "OK".
    EXPECT_EQ(log, (QStringList{"window 111", "box 79", "window 39", "window 107", "box 75"}));

    log.clear();
    QTest::keyClick(txtPayor, Qt::Key_Return);
    // The window's SendTab moved focus on; the box's handler still ran with 13 afterwards.
    EXPECT_EQ(Focused(), txtNext);
    EXPECT_EQ(log, (QStringList{"window 13", "box 13"})) << "the box still sees the Enter after the Tab";
}

// Delete is no character: a box that keeps only letters and digits still lets it delete.
TEST(KeyPreview, DeleteRaisesNoKeyPress)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *txtSlip = new QLineEdit("CS1");
    layout->addWidget(txtSlip);
    QStringList log;
    OnKeyPress(txtSlip, [&log](int &keyAscii) {
        log << QString::number(keyAscii);
        // Zeroing every character would block typing; Delete must still work because it raises no
        // KeyPress.
        keyAscii = 0;
    });
    Activate(window, txtSlip);
    txtSlip->setCursorPosition(0);

    // As X11 sends it: the key with the text DEL.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(txtSlip, &press);
    // With the cursor at the start, Delete removes the "C".
    EXPECT_EQ(txtSlip->text(), "S1");
    EXPECT_EQ(log, QStringList());
}

// A date picker sends Enter on as Tab at key down; the window's own Enter handling then has nothing to do.
TEST(KeyPreview, AKeyDownThatMovedTheFocusEndsTheKey)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *dtpCardDate = new QDateEdit;
    auto *txtApproval = new QLineEdit;
    auto *txtCashTendered = new QLineEdit;
    layout->addWidget(dtpCardDate);
    layout->addWidget(txtApproval);
    layout->addWidget(txtCashTendered);
    OnKeyPress(&window, [](int &keyAscii) {
        if (keyAscii == 13)
            SendTab();
    });
    // The window's KeyPress would also send a Tab on Return. Because the key down already moved
    // focus, the key ends there.
    OnKeyDown(dtpCardDate, [](int &keyCode, int) {
        if (keyCode == vbKeyReturn)
            SendTab();
    });
    Activate(window, dtpCardDate);

    QTest::keyClick(dtpCardDate, Qt::Key_Return);
    // One Tab, not two: focus is on txtApproval, not txtCashTendered.
    EXPECT_EQ(Focused(), txtApproval);
}

TEST(KeyPreview, KeyDownGetsKeyCodesAndShiftStateAndCanSwallowTheKey)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    QList<std::pair<int, int>> keys;
    // Records every key down and swallows Delete by zeroing its code.
    OnKeyDown(&window, [&keys](int &keyCode, int shift) {
        keys.append({keyCode, shift});
        if (keyCode == vbKeyDelete)
            keyCode = 0;
    });
    Activate(window, box);
    box->setText("AB");
    box->setCursorPosition(0);

    // QTest presses Shift first, so two key downs come from this click.
    QTest::keyClick(box, Qt::Key_F2, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "AB") << "Delete was swallowed";
    // Ctrl+Alt+A gives key downs for Control, then Alt (vbKeyMenu), then A, with the mask growing
    // as each modifier goes down.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);

    // The modifier keys have key codes of their own and come first.
    EXPECT_EQ(keys, (QList<std::pair<int, int>>{{vbKeyShift, vbShiftMask},
                                                {vbKeyF2, vbShiftMask},
                                                {vbKeyDelete, 0},
                                                {vbKeyControl, vbCtrlMask},
                                                {vbKeyMenu, vbCtrlMask | vbAltMask},
                                                {'A', vbCtrlMask | vbAltMask}}));
}

} // namespace
