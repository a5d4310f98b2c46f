#include "platform/ui/FocusEvents.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

// A window as the system builds them: a payor name that must not be left blank, an amount, Save and a Cancel
// that does not cause validation. Every event is written to a log.
class FocusWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setObjectName("frmTest");
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : {static_cast<QWidget *>(txtPatientName), static_cast<QWidget *>(txtAmount),
                                 static_cast<QWidget *>(cmdSave), static_cast<QWidget *>(cmdCancel)})
            layout->addWidget(control);
        txtPatientName->setObjectName("txtPatientName");
        txtAmount->setObjectName("txtAmount");
        cmdSave->setObjectName("cmdSave");
        cmdCancel->setObjectName("cmdCancel");

        OnValidate(txtPatientName, [this](bool &cancel) {
            log << "Validate";
            if (txtPatientName->text().trimmed().isEmpty())
                cancel = MsgBox("Please type the payor's name.", vbOKCancel + vbExclamation) == vbOK;
        });
        OnLostFocus(txtPatientName, [this] { log << "LostFocus"; });
        OnGotFocus(txtAmount, [this] { log << "GotFocus txtAmount"; });
        OnGotFocus(cmdCancel, [this] { log << "GotFocus cmdCancel"; });
        SetCausesValidation(cmdCancel, false);
        QObject::connect(cmdSave, &QPushButton::clicked, [this] { log << "Save"; });
        QObject::connect(cmdCancel, &QPushButton::clicked, [this] { log << "Cancel"; });

        window.show();
        QApplication::setActiveWindow(&window);
        txtPatientName->setFocus();
        log.clear();
    }

    QWidget *Focused() const { return QApplication::focusWidget(); }

    QWidget window;
    QLineEdit *txtPatientName = new QLineEdit;
    QLineEdit *txtAmount = new QLineEdit;
    QPushButton *cmdSave = new QPushButton("&Save");
    QPushButton *cmdCancel = new QPushButton("Cancel");
    QStringList log;
};

TEST_F(FocusWindow, ARefusedValidationKeepsTheFocusInTheBox)
{
    MessageScript messages;
    messages.Expect("Please type the payor's name.").Answer(vbOK);

    QTest::keyClick(txtPatientName, Qt::Key_Tab);

    EXPECT_EQ(Focused(), txtPatientName);
    EXPECT_EQ(log, QStringList{"Validate"}) << "no LostFocus, no GotFocus of the box it was going to";
}

TEST_F(FocusWindow, ARefusingHandlerThatSendsTheFocusElsewhereLeavesItThereAndStillBlocksTheClick)
{
    OnValidate(txtPatientName, [this](bool &cancel) {
        log << "Validate";
        cancel = true;
        cmdCancel->setFocus(); // the handler chooses where the cashier goes on
    });

    QTest::mouseClick(cmdSave, Qt::LeftButton);

    EXPECT_EQ(Focused(), cmdCancel);
    EXPECT_EQ(log, QStringList{"Validate"}) << "the refused Save is not pressed; no events from the handler's move";
}

TEST_F(FocusWindow, AnAcceptedValidationLetsTheFocusGoAndRaisesLostAndGotFocus)
{
    MessageScript messages;
    messages.Expect("Please type the payor's name.").Answer(vbCancel); // Cancel lets the focus go, name blank

    QTest::keyClick(txtPatientName, Qt::Key_Tab);
    EXPECT_EQ(Focused(), txtAmount);
    EXPECT_EQ(log, (QStringList{"Validate", "LostFocus", "GotFocus txtAmount"}));

    // Coming back and leaving with a name asks nothing.
    txtPatientName->setFocus();
    txtPatientName->setText("JUAN DELA CRUZ");
    log.clear();
    txtAmount->setFocus(); // focus moved by code counts too
    EXPECT_EQ(Focused(), txtAmount);
    EXPECT_EQ(log, (QStringList{"Validate", "LostFocus", "GotFocus txtAmount"}));
}

TEST_F(FocusWindow, ACancelButtonThatCausesNoValidationIsReachedWithoutValidating)
{
    QTest::mouseClick(cmdCancel, Qt::LeftButton);

    EXPECT_EQ(Focused(), cmdCancel);
    EXPECT_EQ(log, (QStringList{"LostFocus", "GotFocus cmdCancel", "Cancel"}));
}

TEST_F(FocusWindow, AClickOrAccessKeyOnARefusedButtonDoesNotPressIt)
{
    MessageScript messages;
    messages.Expect("Please type the payor's name.").Answer(vbOK);
    messages.Expect("Please type the payor's name.").Answer(vbOK);

    QTest::mouseClick(cmdSave, Qt::LeftButton);
    EXPECT_EQ(Focused(), txtPatientName);
    QTest::keyClick(txtPatientName, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Focused(), txtPatientName);
    EXPECT_FALSE(cmdSave->isDown()) << "the access key's click was not started";
    EXPECT_EQ(log, (QStringList{"Validate", "Validate"})) << "Save never ran";

    // Once the name is there, the same key and click go through.
    txtPatientName->setText("JUAN DELA CRUZ");
    QTest::keyClick(txtPatientName, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Focused(), cmdSave);
    EXPECT_TRUE(cmdSave->isDown()) << "the access key's click has started";
    txtPatientName->setFocus();
    QTest::mouseClick(cmdSave, Qt::LeftButton);
    EXPECT_EQ(log.last(), "Save");
}

// A key that stands for a click (F2 for Save) goes the click's way: the box is left and checked first; a refusal keeps
// the focus in the box and Save unpressed, a box that lets go is left (its LostFocus runs) before Save runs. A button
// that is disabled is not pressed.
TEST_F(FocusWindow, AKeyThatStandsForAClickChecksTheBoxBeingLeftFirst)
{
    {
        MessageScript messages;
        messages.Expect("Please type the payor's name.").Answer(vbOK);
        EXPECT_FALSE(ClickByKey(cmdSave));
    }
    EXPECT_EQ(Focused(), txtPatientName);
    EXPECT_EQ(log, QStringList{"Validate"}) << "Save never ran";

    // A refusal taken here stops no later click.
    txtPatientName->setText("JUAN DELA CRUZ");
    log.clear();
    EXPECT_TRUE(ClickByKey(cmdSave));
    EXPECT_EQ(Focused(), cmdSave);
    EXPECT_EQ(log, (QStringList{"Validate", "LostFocus", "Save"}));
    txtPatientName->setFocus();
    log.clear();
    QTest::mouseClick(cmdSave, Qt::LeftButton);
    EXPECT_EQ(log.last(), "Save");

    cmdSave->setEnabled(false);
    log.clear();
    EXPECT_FALSE(ClickByKey(cmdSave));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(FocusWindow, ABoxHiddenByCodeLosesTheFocusWithoutValidating)
{
    txtPatientName->hide(); // blank name: a validation would ask its question

    EXPECT_EQ(Focused(), txtAmount);
    EXPECT_EQ(log, (QStringList{"LostFocus", "GotFocus txtAmount"}));
}

TEST_F(FocusWindow, FocusGoingToAnotherWindowRaisesNothing)
{
    QWidget other;
    auto *box = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    box->setFocus();
    QApplication::setActiveWindow(&window);

    EXPECT_EQ(Focused(), txtPatientName);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
}

// A child window of a multiple-document area, as the receipt windows are shown: its line's code must not be left
// blank, its charge-slip box is greyed, a caption stands above. A click on the greyed box or the caption gives the
// child window's frame the focus, which hands it back to the box that had it.
class FocusInChildWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *form = new QWidget;
        auto *layout = new QVBoxLayout(form);
        layout->addWidget(lblChargeSlip);
        for (QLineEdit *box : {txtChargeSlip, txtTransCode, txtParticulars})
            layout->addWidget(box);
        txtChargeSlip->setText("CASH");
        txtChargeSlip->setEnabled(false);
        OnValidate(txtTransCode, [this](bool &cancel) {
            log << "Validate";
            cancel = txtTransCode->text().isEmpty();
        });
        OnLostFocus(txtTransCode, [this] { log << "LostFocus"; });
        OnGotFocus(txtTransCode, [this] { log << "GotFocus txtTransCode"; });
        area.addSubWindow(form)->resize(300, 200);
        area.resize(400, 300);
        area.show();
        QApplication::setActiveWindow(&area);
        txtTransCode->setFocus();
        log.clear();
    }

    QMdiArea area;
    QLabel *lblChargeSlip = new QLabel("Charge Slip");
    QLineEdit *txtChargeSlip = new QLineEdit;
    QLineEdit *txtTransCode = new QLineEdit;
    QLineEdit *txtParticulars = new QLineEdit;
    QStringList log;
};

TEST_F(FocusInChildWindow, AClickOnAGreyedBoxOrACaptionLeavesTheKeyboardWhereItWasAndAsksNothing)
{
    for (const bool typed : {false, true}) {
        txtTransCode->setText(typed ? QStringLiteral("LB") : QString());
        for (QWidget *clicked : {static_cast<QWidget *>(txtChargeSlip), static_cast<QWidget *>(lblChargeSlip)}) {
            SCOPED_TRACE(std::string(clicked->metaObject()->className()) + (typed ? ", code typed" : ", code blank"));
            log.clear();
            QTest::mouseClick(clicked, Qt::LeftButton);
            EXPECT_EQ(QApplication::focusWidget(), txtTransCode);
            EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
            EXPECT_EQ(txtChargeSlip->text(), "CASH");
        }
    }
    // A box that can be entered is still asked for, and a blank code refused.
    txtTransCode->clear();
    log.clear();
    QTest::mouseClick(txtParticulars, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), txtTransCode);
    EXPECT_EQ(log, QStringList{"Validate"});
}

// Counts the focus events a widget is given, as the widget itself sees them.
struct FocusEventCount : QObject
{
    explicit FocusEventCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        in += event->type() == QEvent::FocusIn;
        out += event->type() == QEvent::FocusOut;
        return false;
    }
    int in = 0;
    int out = 0;
};

// A child window minimised while the cashier types in one of its boxes keeps the keyboard for the box: the box is told
// nothing, no handler runs, and it has the keyboard back with its caret where it was when the window is restored. When
// another child window takes the keyboard meanwhile, the box is told then that it lost it, once, and a click into it
// afterwards is an entry as any other.
TEST_F(FocusInChildWindow, AMinimisedWindowsBoxIsToldItLostTheKeyboardOnlyWhenAnotherWindowTakesIt)
{
    QMdiSubWindow *frame = area.subWindowList().constFirst();
    const FocusEventCount told(txtTransCode);
    QTest::keyClicks(txtTransCode, "LB");
    txtTransCode->setCursorPosition(1);
    frame->showMinimized();
    frame->showNormal();
    EXPECT_EQ(QApplication::focusWidget(), txtTransCode);
    EXPECT_EQ(txtTransCode->cursorPosition(), 1);
    EXPECT_EQ(told.out, 0);
    EXPECT_EQ(told.in, 0);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();

    auto *otherBox = new QLineEdit;
    area.addSubWindow(otherBox)->show();
    frame->showMinimized();
    QTest::mouseClick(otherBox, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), otherBox);
    EXPECT_EQ(told.out, 1);
    frame->showNormal();
    QTest::mouseClick(txtTransCode, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), txtTransCode);
    EXPECT_EQ(told.in, 1);
    EXPECT_EQ(told.out, 1);
}

// Something that takes the focus again on every focus change that names it (as a child window's frame does) meets a
// box whose check refuses the move: the focus sent back and the focus taken again do not chase each other. The check
// is asked once or a few times, the focus ends in one box, and the next move the cashier makes is asked afresh; the
// same move made again by code is asked again.
TEST_F(FocusWindow, AFocusTakenAgainAfterARefusalSentItBackEndsInOneBox)
{
    OnValidate(txtPatientName, [this](bool &cancel) {
        log << "Validate";
        cancel = txtPatientName->text().trimmed().isEmpty();
    });
    const QMetaObject::Connection insisting =
        QObject::connect(qApp, &QApplication::focusChanged, &window, [this](QWidget *, QWidget *now) {
            if (now == txtAmount && QApplication::focusWidget() != txtAmount)
                txtAmount->setFocus();
        });

    txtAmount->setFocus();
    EXPECT_TRUE(Focused() == txtAmount || Focused() == txtPatientName);
    EXPECT_GE(log.size(), 1);
    EXPECT_LE(log.size(), 8) << log.join(", ").toStdString();

    QObject::disconnect(insisting);
    txtPatientName->setFocus();
    log.clear();
    QTest::keyClick(txtPatientName, Qt::Key_Tab);
    EXPECT_EQ(Focused(), txtPatientName);
    txtAmount->setFocus();
    txtAmount->setFocus();
    EXPECT_EQ(Focused(), txtPatientName);
    EXPECT_EQ(log, (QStringList{"Validate", "Validate", "Validate"}));
}

// A box whose handlers send the focus on to the cash box, as the receipt-entry boxes do when they are left: by Tab
// the focus goes on as they say; a click into another box keeps the keyboard there.
class FocusClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        for (QLineEdit *box : {txtChargeSlip, txtCheckAmount, txtCashAmount})
            layout->addWidget(box);
        OnGotFocus(txtCashAmount, [this] { log << "GotFocus txtCashAmount"; });
        OnGotFocus(txtCheckAmount, [this] { log << "GotFocus txtCheckAmount"; });
        window.show();
        QApplication::setActiveWindow(&window);
        txtChargeSlip->setFocus();
        log.clear();
    }

    QWidget window;
    QLineEdit *txtChargeSlip = new QLineEdit;
    QLineEdit *txtCheckAmount = new QLineEdit;
    QLineEdit *txtCashAmount = new QLineEdit;
    QStringList log;
};

TEST_F(FocusClick, AHandlerOfTheBoxLeftDoesNotOverrideTheBoxTheCashierClicked)
{
    struct
    {
        const char *handler;
        bool click;
        bool onCash; // else where the cashier clicked
        QStringList log;
    } cases[] = {
        {"LostFocus", false, true, {"GotFocus txtCashAmount", "moved"}},
        {"LostFocus", true, false, {"held", "GotFocus txtCheckAmount"}},
        // A Validate handler's move raises no events of its own; after a click the clicked box gets its GotFocus.
        {"Validate", false, true, {"moved"}},
        {"Validate", true, false, {"held", "GotFocus txtCheckAmount"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.handler) + (c.click ? " click" : " tab"));
        const auto moveOn = [this] { log << QString::fromLatin1(MoveFocus(txtCashAmount) ? "moved" : "held"); };
        OnValidate(txtChargeSlip, {});
        OnLostFocus(txtChargeSlip, {});
        if (QLatin1String(c.handler) == QLatin1String("Validate"))
            OnValidate(txtChargeSlip, [moveOn](bool &) { moveOn(); });
        else
            OnLostFocus(txtChargeSlip, moveOn);
        txtChargeSlip->setFocus();
        log.clear();
        if (c.click)
            QTest::mouseClick(txtCheckAmount, Qt::LeftButton);
        else
            QTest::keyClick(txtChargeSlip, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.onCash ? txtCashAmount : txtCheckAmount);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(FocusClick, ARefusalAfterAClickStillSendsTheFocusWhereItAsks)
{
    OnValidate(txtChargeSlip, [this](bool &cancel) {
        cancel = true;
        MoveFocus(txtCashAmount); // a list to choose again from
    });
    QTest::mouseClick(txtCheckAmount, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), txtCashAmount);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();

    // Code that moves the focus outside the handlers of a box being left is never held back, nor is the clicked
    // box's own GotFocus sending the focus on.
    EXPECT_TRUE(MoveFocus(txtCheckAmount));
    EXPECT_EQ(QApplication::focusWidget(), txtCheckAmount);
    OnValidate(txtChargeSlip, {});
    OnGotFocus(txtCheckAmount, [this] { MoveFocus(txtCashAmount); });
    txtChargeSlip->setFocus();
    QTest::mouseClick(txtCheckAmount, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), txtCashAmount);
}

// Boxes that hold a proposal when the cashier enters them: the cash amount's GotFocus writes it and selects it, the
// item amount holds the bill proposed before it is entered and is marked to select its text on entry. What the cashier
// types then replaces the proposal, however the focus came; a second click places the caret.
class FocusSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        txtTransCode->setObjectName("txtTransCode");
        txtGrossAmount->setObjectName("txtGrossAmount");
        txtCashAmount->setObjectName("txtCashAmount");
        txtParticulars->setObjectName("txtParticulars");
        for (QLineEdit *box : {txtTransCode, txtGrossAmount, txtCashAmount, txtParticulars})
            layout->addWidget(box);
        OnGotFocus(txtCashAmount, [this] {
            txtCashAmount->setText("620.00");
            txtCashAmount->setSelection(0, int(txtCashAmount->text().size()));
        });
        SelectOnEntry(txtGrossAmount);
        window.show();
        QApplication::setActiveWindow(&window);
        txtTransCode->setFocus();
    }

    // A click at the box's left edge, where the caret goes before the first character.
    static void ClickAtStart(QLineEdit *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    }

public:
    QWidget window;
    QLineEdit *txtTransCode = new QLineEdit;
    QLineEdit *txtGrossAmount = new QLineEdit;
    QLineEdit *txtCashAmount = new QLineEdit;
    QLineEdit *txtParticulars = new QLineEdit;
};

TEST_F(FocusSelection, AClickKeepsTheSelectionTheBoxMadeOnEntryAndASecondClickPlacesTheCaret)
{
    const struct
    {
        QLineEdit *FocusSelection::*box;
        const char *held;     // the box's text as the cashier clicks it (the cash amount proposes its own)
        const char *selected; // what the click leaves selected
        const char *typed;    // the text after typing 1000
    } cases[] = {
        {&FocusSelection::txtCashAmount, "", "620.00", "1000"},
        {&FocusSelection::txtGrossAmount, "2,650.00", "2,650.00", "1000"},
        // A box that selects nothing on entry takes the caret where it is clicked, as every box does.
        {&FocusSelection::txtParticulars, "X-RAY", "", "1000X-RAY"},
    };
    for (const auto &c : cases) {
        QLineEdit *box = this->*c.box;
        SCOPED_TRACE(box->objectName().toStdString() + c.held);
        txtTransCode->setFocus();
        box->setText(QString::fromLatin1(c.held));
        ClickAtStart(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), QString::fromLatin1(c.selected));
        QTest::keyClicks(box, "1000");
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));

        // The box has the keyboard: a click puts the caret where it is pressed.
        ClickAtStart(box);
        EXPECT_FALSE(box->hasSelectedText());
        QTest::keyClicks(box, "5");
        EXPECT_EQ(box->text(), QString(QStringLiteral("5") + QString::fromLatin1(c.typed)));
    }
}

TEST_F(FocusSelection, AMarkedBoxSelectsItsTextHoweverTheFocusCame)
{
    const struct
    {
        const char *road;
        std::function<void(FocusSelection &)> enter;
    } roads[] = {
        {"Tab", [](FocusSelection &t) { QTest::keyClick(t.txtTransCode, Qt::Key_Tab); }},
        {"a click", [](FocusSelection &t) { QTest::mouseClick(t.txtGrossAmount, Qt::LeftButton); }},
        {"code", [](FocusSelection &t) { t.txtGrossAmount->setFocus(); }},
        // The transaction code HB sends the cashier on to the amount as it is left, wherever the cashier was going.
        {"the Validate of the box left",
         [](FocusSelection &t) {
             OnValidate(t.txtTransCode, [&t](bool &) { MoveFocus(t.txtGrossAmount); });
             t.txtParticulars->setFocus();
         }},
        {"the LostFocus of the box left",
         [](FocusSelection &t) {
             OnLostFocus(t.txtTransCode, [&t] { MoveFocus(t.txtGrossAmount); });
             t.txtParticulars->setFocus();
         }},
    };
    for (const auto &r : roads) {
        SCOPED_TRACE(r.road);
        OnValidate(txtTransCode, {});
        OnLostFocus(txtTransCode, {});
        txtTransCode->setFocus();
        txtGrossAmount->setText("2,650.00");
        r.enter(*this);
        ASSERT_EQ(QApplication::focusWidget(), txtGrossAmount);
        QTest::keyClicks(txtGrossAmount, "1000");
        EXPECT_EQ(txtGrossAmount->text(), "1000");
    }
}

// The cashier who works with the mouse does not know where Tab, Enter or the program left the keyboard: the first
// click in a marked box after the focus came into it keeps its text selected, however the focus came; a later click
// places the caret. A box the cashier typed in has nothing selected left to keep: the click places the caret.
TEST_F(FocusSelection, TheFirstClickAfterTheFocusCameKeepsTheSelectionOfAMarkedBox)
{
    const struct
    {
        const char *road;
        std::function<void(FocusSelection &)> enter;
    } roads[] = {
        {"Tab", [](FocusSelection &t) { QTest::keyClick(t.txtTransCode, Qt::Key_Tab); }},
        {"code", [](FocusSelection &t) { t.txtGrossAmount->setFocus(); }},
        {"the Validate of the box left",
         [](FocusSelection &t) {
             OnValidate(t.txtTransCode, [&t](bool &) { MoveFocus(t.txtGrossAmount); });
             t.txtParticulars->setFocus();
         }},
    };
    for (const auto &r : roads) {
        SCOPED_TRACE(r.road);
        OnValidate(txtTransCode, {});
        txtTransCode->setFocus();
        txtGrossAmount->setText("2,650.00");
        r.enter(*this);
        ASSERT_EQ(QApplication::focusWidget(), txtGrossAmount);
        ClickAtStart(txtGrossAmount);
        EXPECT_EQ(txtGrossAmount->selectedText(), "2,650.00");
        QTest::keyClicks(txtGrossAmount, "1000");
        EXPECT_EQ(txtGrossAmount->text(), "1000");
        ClickAtStart(txtGrossAmount);
        EXPECT_FALSE(txtGrossAmount->hasSelectedText());
        QTest::keyClicks(txtGrossAmount, "5");
        EXPECT_EQ(txtGrossAmount->text(), "51000");
    }

    SCOPED_TRACE("typed before the click");
    txtTransCode->setFocus();
    QTest::keyClick(txtTransCode, Qt::Key_Tab);
    QTest::keyClicks(txtGrossAmount, "12");
    ClickAtStart(txtGrossAmount);
    QTest::keyClicks(txtGrossAmount, "3");
    EXPECT_EQ(txtGrossAmount->text(), "312");
}

// An amount the program writes into a marked box that has the focus (after the focus came there) is selected, and
// the next click keeps it so: what the cashier types replaces it. Typing, and a box not marked, select nothing.
TEST_F(FocusSelection, AnAmountTheProgramWritesIntoTheMarkedBoxWithTheFocusIsSelected)
{
    OnGotFocus(txtGrossAmount, [this] { txtGrossAmount->setText("620.00"); });
    OnLostFocus(txtParticulars, [this] {
        MoveFocus(txtGrossAmount);
        txtGrossAmount->setText("500");
    });
    txtParticulars->setFocus();
    QTest::keyClick(txtParticulars, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), txtGrossAmount);
    EXPECT_EQ(txtGrossAmount->selectedText(), "500");
    QTest::keyClicks(txtGrossAmount, "6");
    EXPECT_EQ(txtGrossAmount->text(), "6");

    // After a click that placed the caret, too.
    ClickAtStart(txtGrossAmount);
    txtGrossAmount->setText("450");
    EXPECT_EQ(txtGrossAmount->selectedText(), "450");
    ClickAtStart(txtGrossAmount);
    QTest::keyClicks(txtGrossAmount, "7");
    EXPECT_EQ(txtGrossAmount->text(), "7");

    OnLostFocus(txtParticulars, {});
    txtParticulars->setFocus();
    txtParticulars->setText("X-RAY");
    EXPECT_FALSE(txtParticulars->hasSelectedText());
}

// What the cashier typed and the box's check refused is kept as typed when the focus goes back to it, not selected.
TEST_F(FocusSelection, ARefusedTextIsNotSelectedWhenTheFocusGoesBack)
{
    OnValidate(txtGrossAmount, [this](bool &cancel) { cancel = txtGrossAmount->text() == "12"; });
    txtGrossAmount->setFocus();
    txtGrossAmount->clear();
    QTest::keyClicks(txtGrossAmount, "12");
    QTest::keyClick(txtGrossAmount, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), txtGrossAmount);
    QTest::keyClicks(txtGrossAmount, "3");
    EXPECT_EQ(txtGrossAmount->text(), "123");
}

// A control made of several widgets, as the editable grid is: moving inside it is not leaving it.
TEST(FocusCompoundControl, ValidatesOnlyWhenTheFocusLeavesTheWholeControl)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new QWidget;
    auto *inner = new QVBoxLayout(grid);
    auto *editor = new QLineEdit;
    auto *cells = new QLineEdit;
    inner->addWidget(editor);
    inner->addWidget(cells);
    auto *browse = new QPushButton("...");
    inner->addWidget(browse);
    auto *accept = new QPushButton("Accept");
    layout->addWidget(grid);
    layout->addWidget(accept);
    int validations = 0;
    OnValidate(grid, [&validations](bool &) { ++validations; });
    SetCausesValidation(browse, false);

    window.show();
    QApplication::setActiveWindow(&window);
    editor->setFocus();
    cells->setFocus();
    browse->setFocus();
    EXPECT_EQ(validations, 0);
    EXPECT_FALSE(CausesValidation(browse));
    EXPECT_TRUE(CausesValidation(cells));

    accept->setFocus();
    EXPECT_EQ(validations, 1);
}

} // namespace
