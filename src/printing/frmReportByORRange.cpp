/*
 * Shows one modeless window that asks for a first and a last official receipt number, then prints
 * a daily cash report for that range. Each receipt number is the fixed prefix "OR" followed by
 * digits. The key handlers keep the two-letter prefix in each box and let only digits, Backspace
 * and Enter through. Enter moves from the first box to the second and then to Generate. Generate
 * validates the range, opens the report with the range, the current user's name and the hospital's
 * name and address, and shows it while the window stays open. The registered menu command reaches
 * the window through ShowWindow, which reuses the live window through a guarded pointer.
 */
#include "printing/frmReportByORRange.h"

#include "hospital/clsCurrentUser.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportRunner.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

namespace {

// Holds the one window of the run. QPointer turns null by itself when the window is deleted, so
// after a close the next ShowWindow builds a fresh window.
QPointer<frmReportByORRange> &TheRangeWindow()
{
    static QPointer<frmReportByORRange> window;
    return window;
}

// The number part of an OR box (from its third character) as a 32-bit whole number; false when it is no
// number or lies beyond that range.
bool ORNumberPart(const QString &text, qint32 *number)
{
    // The first two characters are taken as the prefix and not looked at. For "OR00125" the digits
    // are "00125" and the number is 125.
    const QString digits = text.mid(2);
    if (!text::IsNumeric(digits))
        return false;
    // A value that converts but exceeds the 32-bit range, such as "OR3000000000", throws
    // overflow_error from the conversion. Here it becomes false, so the caller reports it as a bad
    // format instead of receiving the exception.
    try {
        *number = text::CLng(text::ToNumber(digits));
    } catch (const std::overflow_error &) {
        return false;
    }
    return true;
}

} // namespace

// Uses a dialog frame with only a title and a close button. Together with the SetFixedSize layout
// constraint, the window keeps the size of its contents.
frmReportByORRange::frmReportByORRange(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmReportByORRange"));
    setWindowTitle(QStringLiteral("Official Receipt Report by Range"));

    // Controls.
    Label2 = ui::Named(new QLabel(QStringLiteral("OR Range")), QStringLiteral("Label2"));
    txtRange1 = ui::Named(new QLineEdit, QStringLiteral("txtRange1"));
    Label1 = ui::Named(new QLabel(QStringLiteral("to")), QStringLiteral("Label1"));
    txtRange2 = ui::Named(new QLineEdit, QStringLiteral("txtRange2"));
    cmdGenerate = NewButton(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate"));
    cmdExit = NewButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"));

    // Layout.
    auto *range = new QHBoxLayout;
    range->addWidget(Label2);
    range->addWidget(txtRange1);
    range->addWidget(Label1);
    range->addWidget(txtRange2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Events.
    for (QLineEdit *box : {txtRange1, txtRange2}) {
        // Each lambda captures its own box, so one pair of handlers serves both boxes. The codes
        // are passed by reference, and a handler sets them to 0 to drop the key.
        ui::OnKeyDown(box, [this, box](int &keyCode, int) { txtRange_KeyDown(box, keyCode); });
        ui::OnKeyPress(box, [this, box](int &keyAscii) { txtRange_KeyPress(box, keyAscii); });
    }
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    // Load.
    txtRange1->setText(QStringLiteral("OR"));
    txtRange2->setText(QStringLiteral("OR"));
}

frmReportByORRange *frmReportByORRange::ShowWindow(QWidget *owner)
{
    QPointer<frmReportByORRange> &window = TheRangeWindow();
    if (!window) {
        // The owner, when given, becomes the parent. Deleting the window on close also clears the
        // guarded pointer.
        window = new frmReportByORRange(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->adjustSize();
        // Centres the window on its owner. For example, an owner frame centre of (500, 400) and a
        // window rect centre of (150, 60) put the window's top-left at (350, 340).
        if (owner)
            window->move(owner->frameGeometry().center() - window->rect().center());
    }
    // Runs whether the window is new or already open, so a second menu request only brings it
    // forward.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

int frmReportByORRange::DigitsOnly(int keyAscii)
{
    // Any other key, letters included, becomes 0, the code for a dropped key. For 'A' (65) the
    // result is 0; for '7' (55) it is 55.
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == ui::vbKeyBack || keyAscii == ui::vbKeyReturn)
        return keyAscii;
    return 0;
}

void frmReportByORRange::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // On losing activation, remembers whether the window that took it is a QMessageBox.
    if (!isActiveWindow()) {
        // A message box of the program takes the activation for a moment; coming back from it is no activation.
        m_leftForMessage = qobject_cast<QMessageBox *>(QApplication::activeWindow()) != nullptr;
        return;
    }
    // exchange reads and clears the flag in one step, so only the first activation after a message
    // box is skipped. Without this, coming back from a refusal would call Form_Activate and pull
    // the focus into the first box, away from the box Refuse chose.
    if (!std::exchange(m_leftForMessage, false))
        Form_Activate();
}

void frmReportByORRange::Form_Activate()
{
    // Puts the cursor after the last character, so typing continues after the prefix and any
    // digits already there.
    txtRange1->setFocus();
    txtRange1->setCursorPosition(int(txtRange1->text().size()));
}

// For example, in "OR12" with the cursor at 1, Delete would remove the 'R', so it is dropped. With
// the cursor at 2, Delete removes the '1'.
void frmReportByORRange::txtRange_KeyDown(QLineEdit *box, int &keyCode)
{
    // The prefix "OR" cannot be erased: Delete before it, or with nothing after it, is dropped.
    if (keyCode == ui::vbKeyDelete && (box->text().size() < 3 || box->cursorPosition() < 2))
        keyCode = 0;
}

void frmReportByORRange::txtRange_KeyPress(QLineEdit *box, int &keyAscii)
{
    // Filtering comes first, so a letter never reaches the Backspace or Enter checks. In "OR5"
    // with the cursor at 2, Backspace would erase the 'R' and is dropped; with the cursor at 3 it
    // erases the '5'.
    keyAscii = DigitsOnly(keyAscii);
    // Backspace right after the prefix, or with nothing after it, is dropped.
    if (keyAscii == ui::vbKeyBack && (box->text().size() == 2 || box->cursorPosition() <= 2))
        keyAscii = 0;
    // Enter is consumed rather than typed, and moves on: from the first box to the second, with
    // the cursor at its end, and from the second box to Generate.
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (box == txtRange1) {
            txtRange2->setFocus();
            txtRange2->setCursorPosition(int(txtRange2->text().size()));
        } else {
            cmdGenerate->setFocus();
        }
    }
}

// Returns false so that each check in ValidateORRange can end with a single return of this call.
bool frmReportByORRange::Refuse(const QString &message, QLineEdit *box)
{
    ui::MsgBox(message, ui::vbOKOnly + ui::vbInformation, QStringLiteral("Message"));
    box->setFocus();
    return false;
}

bool frmReportByORRange::ValidateORRange()
{
    const QString first = txtRange1->text();
    const QString last = txtRange2->text();
    // The checks run in a fixed order and the first failure stops the rest: empty boxes, then
    // format, then order.
    if (first == QLatin1String("OR") || first.isEmpty())
        return Refuse(QStringLiteral("Starting OR should not be empty."), txtRange1);
    if (last == QLatin1String("OR") || last.isEmpty())
        return Refuse(QStringLiteral("Ending OR should not be empty."), txtRange2);
    qint32 firstNumber = 0;
    qint32 lastNumber = 0;
    if (!ORNumberPart(first, &firstNumber))
        return Refuse(QStringLiteral("Please check the OR format."), txtRange1);
    if (!ORNumberPart(last, &lastNumber))
        return Refuse(QStringLiteral("Please check the OR format."), txtRange2);
    // The numbers are compared, not the text. "OR9" to "OR10" passes because 9 is less than 10,
    // while "OR10" to "OR5" is refused with the focus in the first box.
    if (firstNumber > lastNumber)
        return Refuse(QStringLiteral("Starting range should not be greater than the ending range."), txtRange1);
    return true;
}

void frmReportByORRange::cmdGenerate_Click()
{
    if (!ValidateORRange())
        return;
    const WorkstationState &ws = WorkstationState::Instance();
    // The report gets, in this order: the two trimmed OR texts with their prefix, the signed-in
    // employee's name (empty when there is no current user), and the hospital name and address
    // from the site settings.
    const QVariantList values{text::Trim(txtRange1->text()), text::Trim(txtRange2->text()),
                              ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString(), ws.SiteSettings.HospitalName,
                              ws.SiteSettings.HospitalAddress};
    // A report that cannot be opened or shown is told (its pointer restored) and the window stays for another try.
    ui::Attempt([&] {
        {
            // The hourglass lives only in this inner scope, so the normal cursor is back before
            // the viewer is shown.
            ui::Hourglass hourglass;
            OpenReport(QStringLiteral("Billing"), ws.ReportFolder + QStringLiteral("\\CashierReport_byORRange.rpt"),
                       values);
        }
        ShowReport(false, QStringLiteral("Daily Cash Report by OR Range"), false, false);
    });
}

void frmReportByORRange::cmdExit_Click()
{
    // Closing deletes the window, because ShowWindow set delete-on-close.
    close();
}

void RegisterReportByORRangeWindow(MainHooks &hooks)
{
    // The menu command opens or raises the window, with the main cashier window as its owner.
    hooks.RegisterCommand(QStringLiteral("MnuDailyReportSummabyByORRange"),
                          [](frmMainCashier &main) { frmReportByORRange::ShowWindow(&main); });
}
