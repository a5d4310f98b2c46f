/*
 * Builds the TR posting dialog and runs it in two steps over shared member state. Leaving the TR
 * box normalizes the number, loads the receipt header and applies three refusal checks in turn. It
 * then fills the payor, report date and detail grid, keeps the patient ID and kind, proposes the
 * next free OR number and enables the post button. The post button confirms, then
 * PostTemporaryReceipt posts through trposting with a printer object, prints the OR once the
 * posting is committed, sets m_posted and accepts. The button starts disabled, a successful check
 * enables it, and it is disabled while a posting runs.
 */
#include "maintenance/frmTRPosting.h"

#include "main/WorkstationState.h"
#include "maintenance/modEntryBoxColour.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modTRPosting.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "printing/clsReceiptPrinting.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

frmTRPosting::frmTRPosting(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTRPosting"));
    setWindowTitle(QStringLiteral("TR Posting"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Controls.
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("TR Infrormation")), QStringLiteral("Frame1"));
    txtPRNumber = ui::Named(new QLineEdit, QStringLiteral("txtPRNumber"));
    txtReceivedFrom = ui::Named(new QLineEdit, QStringLiteral("txtReceivedFrom"));
    txtCutOffDate = ui::Named(new QLineEdit, QStringLiteral("txtCutOffDate"));
    txtORNumber = ui::Named(new QLineEdit, QStringLiteral("txtORNumber"));
    // Payor and report date are display-only and filled by the TR check; the OR box stays editable
    // so another number can be typed.
    txtReceivedFrom->setReadOnly(true);
    txtCutOffDate->setReadOnly(true);
    Frame2 = ui::Named(new QGroupBox(QStringLiteral("Details")), QStringLiteral("Frame2"));
    grdDetails = ui::Named(new ui::Grid, QStringLiteral("grdDetails"));
    // The grid is display-only: Form_Load sets it up and the TR check fills its rows.
    grdDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDetails->setMinimumSize(640, 220);
    cmdCancel0 = ui::Named(new QPushButton(QStringLiteral("&Post TR")), QStringLiteral("cmdCancel(0)"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));
    cmdCancel0->setAutoDefault(false);
    cmdClose->setAutoDefault(false);

    // Layout.
    // clang-format off
    auto *fields = new QGridLayout(Frame1);
    ui::PlaceLabelled(fields, 0, 0, ui::Caption(QStringLiteral("TR Number"), QStringLiteral("lblLabel(1)")), txtPRNumber);
    ui::PlaceLabelled(fields, 0, 2, ui::Caption(QStringLiteral("Report date"), QStringLiteral("lblLabel(3)")), txtCutOffDate);
    ui::PlaceLabelled(fields, 1, 0, ui::Caption(QStringLiteral("Received From"), QStringLiteral("lblLabel(2)")), txtReceivedFrom, 3);
    ui::PlaceLabelled(fields, 2, 0, ui::Caption(QStringLiteral("OR Number"), QStringLiteral("lblLabel(0)")), txtORNumber);
    auto *details = new QVBoxLayout(Frame2);
    details->addWidget(grdDetails);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2, 1);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdCancel0, cmdClose}));
    // clang-format on

    // Events.
    ui::OnKeyPress(txtPRNumber, [](int &keyAscii) { keyAscii = ui::UpperCaseKeyAscii(keyAscii); });
    ui::EnterAsTab(txtPRNumber);
    // The TR box changes its background as it gains and loses focus.
    FollowFocusColour(txtPRNumber);
    ui::OnValidate(txtPRNumber, [this](bool &cancel) { txtPRNumber_Validate(cancel); });
    // Close does not trigger the TR box's validation, so an unknown TR does not stop the user
    // leaving.
    ui::SetCausesValidation(cmdClose, false);
    // Tab runs TR number, OR number, Post TR, Close.
    QWidget::setTabOrder(txtPRNumber, txtORNumber);
    QWidget::setTabOrder(txtORNumber, cmdCancel0);
    QWidget::setTabOrder(cmdCancel0, cmdClose);
    connect(cmdCancel0, &QPushButton::clicked, this, [this] { cmdCancel_Click(0); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // Form_Load runs inside the constructor, before the window is shown.
    Form_Load();
    ui::CenterOnScreen(this);
}

void frmTRPosting::Form_Load()
{
    PrepareReceiptLinesGrid(*grdDetails->Model());
    // No posting is possible until a TR has passed its check.
    cmdCancel0->setEnabled(false);
}

// Spontaneous shows, such as a restore from minimised, come from the system and do not move the
// focus again.
void frmTRPosting::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the window's own activation, which would select the whole text.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmTRPosting::Form_Activate()
{
    // The focus goes to the TR box with the cursor after any text and the focus colour set.
    FocusAtEnd(txtPRNumber);
}

void frmTRPosting::txtPRNumber_Validate(bool &cancel)
{
    // The number the posting takes is the one checked here, so the box shows it as checked.
    const QString number = trposting::TRNumberOf(txtPRNumber->text());
    txtPRNumber->setText(number);
    // The hourglass lasts until the method returns, so it covers every lookup below.
    ui::Hourglass hourglass;
    const bool loaded = ui::Attempt([&] {
        db::Connection &connection = SharedConnection();
        const std::optional<ReceiptHeader> header = LoadReceiptHeader(connection, number);
        if (!header) {
            ui::MsgBox(QStringLiteral("Receipt ") + number + QStringLiteral(" is not on file."), ui::vbInformation);
            cancel = true;
            return;
        }
        // The refusals are tried in order, status, then returned, then charges; the first
        // non-empty message is shown and the later checks are not run.
        QString refusal = trposting::StatusRefusal(number, header->Status);
        if (refusal.isEmpty())
            refusal = trposting::ReturnedRefusal(connection, number);
        if (refusal.isEmpty())
            refusal = trposting::ChargesRefusal(connection, number, false);
        if (!refusal.isEmpty()) {
            ui::MsgBox(refusal, ui::vbExclamation, windowTitle());
            cancel = true;
            return;
        }
        txtCutOffDate->setText(header->CutOffDateText);
        txtReceivedFrom->setText(header->PaymentFrom);
        // The ID and its patient kind are kept and passed to LoadReceiptLines for the grid.
        m_idNum = header->IDNum;
        m_patientKind = PatientKindOf(m_idNum);
        LoadReceiptLines(connection, number, m_patientKind, *grdDetails->Model());
        cmdCancel0->setEnabled(true);
        // The proposed OR is only a suggestion: the box stays editable, and the posting reports
        // NumberUsed if the number was taken.
        txtORNumber->setText(trposting::NextFreeORNumber());
    });
    // A thrown error keeps the focus in the TR box, as a refusal does.
    if (!loaded)
        cancel = true;
}

void frmTRPosting::cmdCancel_Click(int Index)
{
    // Only index 0, the Post TR button, is handled; any other index does nothing.
    if (Index != 0)
        return;
    // vbDefaultButton2 makes No the default, so a stray Enter does not cancel the receipt.
    if (ui::MsgBox(QStringLiteral("This will ") + QStringLiteral("CANCEL") +
                       QStringLiteral(" the receipt. Do you want to proceed?"),
                   ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2) != ui::vbYes)
        return;
    PostTemporaryReceipt();
}

void frmTRPosting::cmdClose_Click()
{
    reject();
}

void frmTRPosting::PostTemporaryReceipt()
{
    const QString trNumber = txtPRNumber->text().trimmed();
    const QString orNumber = txtORNumber->text();
    // The button is disabled first so that a second click cannot start another posting while this
    // one runs.
    cmdCancel0->setEnabled(false);

    // The same printer object serves both the posting and the later print of the OR.
    clsReceiptPrinting printer;
    trposting::Outcome outcome;
    // Rolled back: nothing of the posting is written, and the cashier may try again.
    if (!ui::Attempt([&] {
            ui::Hourglass hourglass;
            outcome = trposting::PostTemporaryReceipt(printer, trNumber, orNumber, *grdDetails->Model());
        })) {
        cmdCancel0->setEnabled(true);
        return;
    }
    // A refusal is not an error: nothing is posted, and the message names both the TR and the OR.
    if (outcome.Result != trposting::Outcome::Posted) {
        ui::MsgBox(trposting::RefusalMessage(outcome, trNumber, orNumber), ui::vbExclamation, windowTitle());
        // Another number may be typed for a used one; a TR refused by its status needs another TR.
        if (outcome.Result == trposting::Outcome::NumberUsed) {
            cmdCancel0->setEnabled(true);
            txtORNumber->setFocus();
        } else {
            txtPRNumber->setFocus();
        }
        return;
    }
    // Set before printing, so the opener sees the posting even if the print fails.
    m_posted = true;

    // The posting is committed: a failed print is told, and the OR stays posted.
    ui::Attempt([&] { trposting::PrintPostedOR(printer, orNumber, outcome); });
    // Accepting closes the window, and the opener then reads Posted().
    accept();
}
