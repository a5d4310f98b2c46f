/*
 * Reprints an issued receipt. When focus leaves txtReceipt, its text is normalised and checked.
 * View reprints only the number the last check accepted, then writes an audit line to the
 * cashier's log. m_checked, m_payor and m_kept carry the check's result and the reprint values
 * from the validation to the click, so a reprint depends on a successful check of the same text.
 * The window stays open after each reprint.
 */
#include "maintenance/frmReceiptEntry.h"

#include "lookups/clsCashier.h"
#include "main/WorkstationState.h"
#include "maintenance/modEntryBoxColour.h"
#include "maintenance/modReceiptDetails.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "printing/clsReceiptPrinting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace maintenance {

namespace {

// Makes a 48-pixel label from the style's standard icons, given an object name like the other
// controls.
QLabel *Picture(QStyle::StandardPixmap pixmap, const QString &name, QWidget *parent)
{
    auto *picture = ui::Named(new QLabel(parent), name);
    picture->setPixmap(parent->style()->standardIcon(pixmap).pixmap(48, 48));
    return picture;
}

} // namespace

frmReceiptEntry::frmReceiptEntry(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReceiptEntry"));
    setWindowTitle(QStringLiteral("Select Receipt"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Controls.
    Label1 = ui::Caption(QStringLiteral("Enter Receipt #"), QStringLiteral("Label1"), this);
    txtReceipt = ui::Named(new QLineEdit, QStringLiteral("txtReceipt"));
    txtReceipt->setMinimumWidth(180);
    chkLogo = ui::Named(new QCheckBox(QStringLiteral("With LOGO")), QStringLiteral("chkLogo"));
    cmdView = ui::Named(new QPushButton(QStringLiteral("&View")), QStringLiteral("cmdView"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));
    // Neither button is auto-default, so Enter in the box only acts as Tab and runs the validation
    // instead of pressing a button.
    cmdView->setAutoDefault(false);
    cmdClose->setAutoDefault(false);

    // Layout.
    // clang-format off
    auto *fields = new QGridLayout;
    fields->addWidget(Picture(QStyle::SP_FileDialogDetailedView, QStringLiteral("Picture1"), this), 0, 0, 2, 1);
    ui::PlaceLabelled(fields, 0, 1, Label1, txtReceipt);
    fields->addWidget(chkLogo, 1, 2);
    fields->addWidget(Picture(QStyle::SP_DialogSaveButton, QStringLiteral("Picture2"), this), 0, 3, 2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdView, cmdClose}));
    // clang-format on

    // Events.
    ui::OnKeyPress(txtReceipt, [](int &keyAscii) {
        // Only keys above space are upper-cased, so control keys such as Backspace and Enter pass
        // through unchanged.
        if (keyAscii > ui::vbKeySpace)
            keyAscii = ui::UpperCaseKeyAscii(keyAscii);
    });
    ui::EnterAsTab(txtReceipt);
    FollowFocusColour(txtReceipt);
    ui::OnValidate(txtReceipt, [this](bool &cancel) { txtReceipt_Validate(cancel); });
    // Pressing Close does not validate the box, so a refused number does not trap the cashier in
    // the window.
    ui::SetCausesValidation(cmdClose, false);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    Form_Load();
    ui::CenterOnScreen(this);
}

void frmReceiptEntry::Form_Load()
{
    // The box starts with the prefix already typed, and showEvent puts the caret after it.
    txtReceipt->setText(QStringLiteral("OR"));
    chkLogo->setChecked(true);
    // Starting checked and hidden means reprints carry the logo unless an opener shows the box
    // through Logo() and it is cleared.
    chkLogo->setVisible(false);
}

void frmReceiptEntry::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show started by the program moves the caret; one from the window system, such as
    // restoring a minimised window, does not.
    if (event->spontaneous())
        return;
    // After the window's own activation, which would select the whole text: the caret after "OR".
    QTimer::singleShot(0, this, [this] { FocusAtEnd(txtReceipt); });
}

void frmReceiptEntry::txtReceipt_Validate(bool &cancel)
{
    // The box is replaced with ReceiptNumberOf's result, so the comparison in cmdView_Click is
    // made against the rewritten text.
    const QString number = ReceiptNumberOf(txtReceipt->text());
    txtReceipt->setText(number);
    // Cleared before the check, so a refused or failed check leaves no earlier number that View
    // could still reprint.
    m_checked.clear();
    bool accepted = false;
    ui::Attempt([&] {
        ui::Hourglass hourglass;
        const reprint::ReceiptCheck check = reprint::CheckReceipt(number);
        if (!check.Accepted) {
            ui::MsgBox(check.Refusal, ui::vbOKOnly);
            return;
        }
        m_checked = number;
        m_payor = check.Payor;
        accepted = true;
    });
    if (!accepted)
        cancel = true;
}

void frmReceiptEntry::cmdView_Click()
{
    // Only a number that passed the check is reprinted.
    if (m_checked.isEmpty() || m_checked != txtReceipt->text())
        return;
    const QString number = txtReceipt->text();
    // A failed reprint returns before the audit line, so only a reprint that completed is logged.
    if (!ui::Attempt([&] {
            clsReceiptPrinting printer;
            reprint::Reprint(printer, m_kept, number, m_payor, chkLogo->isChecked());
        }))
        return;
    // The receipt is shown already: an audit line that cannot be written is told, and the window stays.
    ui::Attempt([&] {
        // Logged under the workstation's collector ID. The text is "Reprinted OR#" plus the
        // trimmed number and a semicolon; for example, " 12345 " gives "Reprinted OR#12345;".
        clsCashier::Instance().Update_LogFile(WorkstationState::Instance().CollectorID,
                                              QStringLiteral("Reprinted OR#") + text::Trim(number) +
                                                  QStringLiteral(";"));
    });
}

void frmReceiptEntry::cmdClose_Click()
{
    reject();
}

} // namespace maintenance
