// Every box of every receipt-entry window clicked once, greyed or not, in each state of the payor a cashier meets:
// each window shown as the main window shows it, a child window of a multiple-document area, on the demo hospital
// with every folder of receipt entry in place. The program lives through every click and the keyboard ends in one box
// of the window. A click on a greyed box leaves the keyboard where it was, says nothing and changes nothing on the
// screen; no click saves anything.

#include "entry/save/ReceiptKinds.h"
#include "fixtures/CheckedReceiptEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "common/QStringPrinter.h"

namespace {

using Kind = EntryWindowKind;
using receiptkinds::Type;

const Kind kOR[] = {Kind::Standard, Kind::SequenceMode};
const Kind kAll[] = {Kind::Standard, Kind::SequenceMode, Kind::Manual, Kind::Temporary};

// A walk-in with a manual charge slip: the keyboard in Trans. Code.
void WalkIn(frmReceiptEntry &window)
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CA"));
    Type(window.txtPatientName, QStringLiteral("CRUZ, JUAN"));
    ui::MessageScript messages;
    messages.Answer(ui::vbYes); // a manual charge slip
    Type(window.txtChargeSlip, QStringLiteral("CS9001"));
}

// A registered cash payer: the hospital number H0004 typed and its patient chosen; the charge slip greyed with
// "CASH", the keyboard in the empty Trans. Code.
void RegisteredCashPayer(frmReceiptEntry &window)
{
    receiptkinds::RegisteredPayer(window, {});
    ASSERT_FALSE(window.txtChargeSlip->isEnabled());
}

// Company C003 pays for admission 2001.
void Company(frmReceiptEntry &window)
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CO"));
    Type(window.txtIDNum, QStringLiteral("C003"));
    Type(window.txtChargeSlip, QStringLiteral("2001"));
}

// The charge slip CS0000601 loaded and the TR PR0000901 added: the keyboard in the cash amount.
void TR(frmReceiptEntry &window)
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CA"));
    {
        ui::MessageScript messages;
        messages.Answer(ui::vbYes); // the slip's patient as the payor
        Type(window.txtChargeSlip, QStringLiteral("CS0000601"));
    }
    window.txtSearch->setFocus();
    window.txtSearch->setText(QStringLiteral("PR0000901"));
    QTest::mouseClick(window.cmdSearch, Qt::LeftButton);
    ASSERT_EQ(window.txtCashAmount->text(), "500") << qPrintable(window.txtTRAmount->text());
}

// A walk-in's line half typed: its code and item typed, the item's rate proposed, the line not yet in the grid.
void HalfTypedLine(frmReceiptEntry &window)
{
    WalkIn(window);
    Type(window.txtTransCode, QStringLiteral("LB"));
    Type(window.txtItemCode, QStringLiteral("CBC"));
    ASSERT_EQ(window.txtGrossAmount->text(), "250");
}

struct PayorState
{
    const char *name;
    void (*reach)(frmReceiptEntry &window);
    std::vector<Kind> kinds; // the windows that offer it
};

const PayorState kStates[] = {
    {"a walk-in", &WalkIn, {std::begin(kAll), std::end(kAll)}},
    {"a registered cash payer", &RegisteredCashPayer, {std::begin(kOR), std::end(kOR)}},
    {"a company", &Company, {Kind::Standard, Kind::SequenceMode, Kind::Manual}},
    {"a TR", &TR, {Kind::Standard, Kind::SequenceMode, Kind::Manual}},
    {"a line half typed", &HalfTypedLine, {std::begin(kAll), std::end(kAll)}},
};

// The boxes of the window the cashier can click: what shows a value or takes one, not the buttons that run commands.
bool IsBox(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QCheckBox *>(widget) ||
           qobject_cast<const QRadioButton *>(widget);
}

// A box inside another box (a list's own editor) is clicked as its box.
QList<QWidget *> VisibleBoxes(QWidget &window)
{
    QList<QWidget *> boxes;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (IsBox(widget) && widget->isVisible() && !IsBox(widget->parentWidget()))
            boxes << widget;
    }
    return boxes;
}

// What the screen shows: every box's value, and the lines of the grids.
QStringList Screen(frmReceiptEntry &window)
{
    QStringList shown;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        QString value;
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            value = box->text();
        else if (auto *list = qobject_cast<QComboBox *>(widget))
            value = list->currentText();
        else if (auto *option = qobject_cast<QAbstractButton *>(widget))
            value = option->isChecked() ? QStringLiteral("checked") : QString();
        else
            continue;
        shown << widget->objectName() + QLatin1Char('=') + value;
    }
    for (const ui::GridModel *grid : {&window.Engine().grdSlips, &window.Engine().grdPentry, &window.Engine().grdTR}) {
        for (int row = 0; row < grid->Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid->Cols(); ++col)
                cells << grid->TextMatrix(row, col);
            shown << cells.join(QLatin1Char('|'));
        }
    }
    return shown;
}

// A box is greyed when it or a frame that holds it is disabled.
bool Greyed(const QWidget *box)
{
    return !box->isEnabled();
}

class EveryBoxClicked : public DemoReceiptEntryTest
{
protected:
    // What the receipt tables hold.
    QStringList Saved()
    {
        QStringList saved;
        for (const char *table : {"BILLING..tbCashORMaster", "BILLING..tbCashChargeSlips", "BILLING..tbCashAssessment"})
            saved << Rows(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
        return saved;
    }
};

TEST_F(EveryBoxClicked, TheProgramLivesTheKeyboardEndsInOneBoxAndAGreyedBoxChangesNothing)
{
    // Messages and windows a click's check shows are answered as the cashier closes them; those of a greyed box are
    // counted as its failure.
    QStringList unscripted;
    ui::SetFailureHook([&unscripted](const QString &failure) { unscripted << failure; });
    int clicked = 0;
    int greyedClicked = 0;
    for (const PayorState &state : kStates) {
        for (Kind kind : state.kinds) {
            SCOPED_TRACE(std::string(EntryWindowKindName(kind)) + ", " + state.name);
            QMdiArea area;
            area.resize(1600, 1000);
            std::unique_ptr<frmReceiptEntry> window = MakeEntryWindow(kind);
            QMdiSubWindow *frame = area.addSubWindow(window.get());
            frame->resize(frame->sizeHint().expandedTo(QSize(1500, 950)));
            area.show();
            frame->show();
            QApplication::setActiveWindow(&area);
            area.setActiveSubWindow(frame);
            {
                ui::ModalScript modals;
                modals.On(QStringLiteral("frmSearch"), [](QDialog &dialog) {
                    dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
                });
                state.reach(*window);
            }
            ASSERT_FALSE(HasFatalFailure());
            unscripted.clear();
            const QStringList saved = Saved();
            QList<QWidget *> boxes = VisibleBoxes(*window);
            // The greyed boxes first, from the state the window was brought to.
            std::stable_partition(boxes.begin(), boxes.end(), [](QWidget *box) { return Greyed(box); });
            const QPointer<frmReceiptEntry> alive(window.get());
            for (QWidget *box : std::as_const(boxes)) {
                if (!box->isVisible())
                    continue; // hidden by an earlier click's handler
                SCOPED_TRACE(qPrintable(box->objectName()));
                const bool greyed = Greyed(box);
                QWidget *keyboard = QApplication::focusWidget();
                const QStringList screen = Screen(*window);
                unscripted.clear();
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
                ++clicked;
                if (auto *list = qobject_cast<QComboBox *>(box))
                    list->hidePopup();
                ASSERT_TRUE(alive);
                QWidget *now = QApplication::focusWidget();
                ASSERT_TRUE(now && window->isAncestorOf(now) && now->focusPolicy() != Qt::NoFocus)
                    << "the keyboard is in " << qPrintable(now ? now->objectName() : QStringLiteral("nothing"));
                if (greyed) {
                    ++greyedClicked;
                    EXPECT_EQ(now, keyboard) << "the keyboard left " << qPrintable(keyboard->objectName()) << " for "
                                             << qPrintable(now->objectName());
                    EXPECT_EQ(Screen(*window), screen);
                    EXPECT_EQ(unscripted, QStringList());
                }
            }
            EXPECT_EQ(Saved(), saved);
            window.reset();
        }
    }
    InstallUiFailureHook();
    EXPECT_GT(greyedClicked, 20);
    qInfo("%d boxes clicked, %d of them greyed", clicked, greyedClicked);
}

} // namespace
