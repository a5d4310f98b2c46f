/*
 * Builds and runs the receipt-cancellation dialog. At load it reads the cashier's adjust and
 * supervisor rights once. When the number box is left, the number is normalised and CheckNumber
 * refuses receipts that are not on file, cancelled or returned. It asks for supervisor rights when
 * the cut-off date differs from the collection date, then fills the header fields and the lines
 * grid. A button click runs CheckClick's chain of refusals and confirmations, then the posting,
 * the result message and the audit lines, and accepts the dialog. ShowORCancellation writes its
 * opening audit line before it shows the dialog modally.
 */
#include "maintenance/frmORDisplay.h"

#include "hospital/clsCurrentUser.h"
#include "lookups/clsCashier.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "main/modDepositsLeft.h"
#include "main/modReceiptLineBalance.h"
#include "maintenance/modEntryBoxColour.h"
#include "maintenance/modReceiptCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/WindowKit.h"
#include "settings/frmTransaction_UserValidation.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace C = ORDetailCol;

// Shown whenever the supervisor's access-code dialog ends without a validated user.
const QString kNotAllowed = QStringLiteral("You are not allowed to use this option. Please contact MIS Department!");

// Shows the supervisor's access-code dialog; true when it accepted a supervisor in this showing.
bool SupervisorValidated()
{
    // ValidatedUserID is cleared first, so a supervisor accepted in an earlier showing does not
    // count. Only a non-blank ID set during this showing returns true.
    WorkstationState &state = WorkstationState::Instance();
    state.ValidatedUserID.clear();
    frmTransaction_UserValidation dialog;
    ui::ShowModal(&dialog);
    return !text::Trim(state.ValidatedUserID).isEmpty();
}

void AppendAuditLine(const QString &remark)
{
    // Writes the remark under the workstation's collector ID. Its callers run it inside Attempt,
    // so a failed write is caught there.
    clsCashier::Instance().Update_LogFile(WorkstationState::Instance().CollectorID, remark);
}

QLabel *Label(const QString &caption, int index, QWidget *parent)
{
    // The caption is named with its index, so index 3 gives "lblLabel(3)".
    return ui::Caption(caption, QStringLiteral("lblLabel(%1)").arg(index), parent);
}

} // namespace

// A dialog with a title bar only and a fixed size.
frmORDisplay::frmORDisplay(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmORDisplay"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without auto-fill the white palette would not be painted behind the controls.
    setAutoFillBackground(true);

    // Controls and layout.
    // clang-format off
    Frame1 = ui::Named(new QGroupBox(this), QStringLiteral("Frame1"));
    txtORNumber = ui::Named(new QLineEdit, QStringLiteral("txtORNumber"));
    txtCutOffDate = ui::Named(new QLineEdit, QStringLiteral("txtCutOffDate"));
    txtReceivedFrom = ui::Named(new QLineEdit, QStringLiteral("txtReceivedFrom"));
    // Both fields are filled only by CheckNumber from the receipt header.
    txtCutOffDate->setReadOnly(true);
    txtReceivedFrom->setReadOnly(true);
    auto *header = new QGridLayout(Frame1);
    ui::PlaceLabelled(header, 0, 0, Label(QStringLiteral("OR Number"), 1, Frame1), txtORNumber);
    ui::PlaceLabelled(header, 0, 2, Label(QStringLiteral("Report date"), 3, Frame1), txtCutOffDate);
    ui::PlaceLabelled(header, 1, 0, Label(QStringLiteral("Received From"), 2, Frame1), txtReceivedFrom, 3);

    Frame2 = ui::Named(new QGroupBox(QStringLiteral("Details"), this), QStringLiteral("Frame2"));
    grdDetails = ui::Named(new ui::Grid(Frame2), QStringLiteral("grdDetails"));
    grdDetails->setMinimumSize(640, 220);
    auto *details = new QVBoxLayout(Frame2);
    details->addWidget(grdDetails);

    txtReasonForORCancellation = ui::Named(new QLineEdit, QStringLiteral("txtReasonForORCancellation"));
    auto *reason = new QGridLayout;
    ui::PlaceLabelled(reason, 0, 0, Label(QStringLiteral("Reason for Cancellation"), 0, this),
                      txtReasonForORCancellation);

    cmdCancel[0] = ui::Named(new QPushButton(QStringLiteral("&Cancel OR")), QStringLiteral("cmdCancel(0)"));
    cmdCancel[1] = ui::Named(new QPushButton(QStringLiteral("&Adjust")), QStringLiteral("cmdCancel(1)"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));
    // With auto-default off, a focused push button does not become the dialog's default and is not
    // pressed by Enter.
    for (QPushButton *button : {cmdCancel[0], cmdCancel[1], cmdClose})
        button->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(reason);
    layout->addLayout(ui::ButtonRow({cmdCancel[0], cmdCancel[1], cmdClose}));
    // clang-format on

    // Events.
    ui::UseUpperCase(txtORNumber);
    ui::EnterAsTab(txtORNumber);
    ui::OnValidate(txtORNumber, [this](bool &cancel) { txtORNumber_Validate(cancel); });
    FollowFocusColour(txtORNumber);
    // Pressing Close skips the number check, so the dialog can be dismissed with an invalid number
    // in the box.
    ui::SetCausesValidation(cmdClose, false);
    connect(cmdCancel[0], &QPushButton::clicked, this, [this] { cmdCancel_Click(0); });
    connect(cmdCancel[1], &QPushButton::clicked, this, [this] { cmdCancel_Click(1); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    Form_Load();

    // Centered after Form_Load, once the Adjust button's visibility is decided.
    ui::CenterOnScreen(this);
}

void frmORDisplay::PrepareForCancellation()
{
    setWindowTitle(QStringLiteral("OR Cancellation"));
    cmdCancel[0]->setVisible(true);
    Frame1->setTitle(QStringLiteral("Header"));
    txtORNumber->setReadOnly(false);
    // The box starts with "OR", and Form_Activate puts the cursor after it for the rest of the
    // number.
    txtORNumber->setText(QStringLiteral("OR"));
}

void frmORDisplay::Form_Load()
{
    // If the first read fails, Attempt catches it and the supervisor read is skipped, so both
    // rights stay false.
    ui::Attempt([&] {
        LoadAdjustReceiptRight();
        LoadSupervisorRight();
    });
    // The grid is prepared even when the rights could not be read.
    PrepareReceiptLinesGrid(*grdDetails->Model());
    // With the setting at 1, Adjust starts disabled, but CheckNumber enables it again once a
    // number is accepted.
    if (WorkstationState::Instance().SiteSettings.ActivateCashierSeqORNumber == 1)
        cmdCancel[1]->setEnabled(false);
}

void frmORDisplay::LoadAdjustReceiptRight()
{
    db::ConnectionPtr connection = CurrentUserConnection();
    // A null connection gives no right. The Adjust button is shown only with the right.
    m_adjustRight = connection && LoadCashierRights(*connection, CurrentUserEmployeeCode()).AdjustReceipt;
    cmdCancel[1]->setVisible(m_adjustRight);
}

void frmORDisplay::LoadSupervisorRight()
{
    db::ConnectionPtr connection = CurrentUserConnection();
    // This right decides whether ConfirmPostedReceipt may offer the supervisor route.
    m_supervisorRight = connection && LoadCashierRights(*connection, CurrentUserEmployeeCode()).SupervisorRights;
}

void frmORDisplay::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every showing of the dialog, not only the first.
    Form_Activate();
}

void frmORDisplay::Form_Activate()
{
    txtORNumber->deselect();
    // Removes the selection and leaves the cursor at the end, e.g. after the prefilled "OR".
    txtORNumber->setCursorPosition(txtORNumber->text().length());
    // The box has the focus from the start, before any focus change could colour it.
    ApplyFocusColour(txtORNumber, 1);
}

void frmORDisplay::txtORNumber_Validate(bool &cancel)
{
    // The trimmed text is normalised and written back, so CheckNumber and the posting both read
    // the same number.
    const QString number = ReceiptNumberOf(text::Trim(txtORNumber->text()));
    txtORNumber->setText(number);
    if (!ui::Attempt([&] {
            ui::Hourglass hourglass;
            // An exception during the check is caught and also cancels, so a number whose check
            // failed cannot be left.
            cancel = !CheckNumber();
        }))
        cancel = true;
}

bool frmORDisplay::CheckNumber()
{
    const QString number = txtORNumber->text();
    // Every read in this check goes through the shared connection.
    db::Connection &connection = SharedConnection();
    const std::optional<ReceiptHeader> header = LoadReceiptHeader(connection, number);
    if (!header) {
        ui::MsgBox(QStringLiteral("Receipt ") + number + QStringLiteral(" is not on file."), ui::vbInformation);
        return false;
    }
    // Status "C" or "P" counts as already cancelled.
    if (header->Status == QLatin1String("C") || header->Status == QLatin1String("P")) {
        ui::MsgBox(number + QStringLiteral(" is already cancelled."), ui::vbExclamation, windowTitle());
        return false;
    }
    if (IsCreditMemoOrRefunded(connection, number)) {
        ui::MsgBox(AlreadyReturnedMessage(number), ui::vbExclamation, windowTitle());
        return false;
    }
    // A deposit that the over-deposit refunds paid out is refused as its number is entered, as the posting refuses
    // it, before the cashier gives the reason and the supervisor's code.
    CheckDepositsGivenBack(connection, number, std::nullopt, windowTitle());
    const QString collectionDate =
        text::Format(WorkstationState::Instance().ReceiptSeries.CollectionDate, QStringLiteral("mm/dd/yyyy"));
    if (text::Format(header->CutOffDate, QStringLiteral("mm/dd/yyyy")) != collectionDate && !ConfirmPostedReceipt())
        return false;

    txtCutOffDate->setText(header->CutOffDateText);
    txtReceivedFrom->setText(header->PaymentFrom);
    // The patient kind is worked out from the header's ID number and is used to load the lines.
    m_patientKind = PatientKindOf(header->IDNum);
    LoadReceiptLines(connection, number, m_patientKind, *grdDetails->Model());
    // Both buttons are enabled here, including Adjust when the site setting disabled it at load.
    cmdCancel[0]->setEnabled(true);
    cmdCancel[1]->setEnabled(true);
    return true;
}

bool frmORDisplay::ConfirmPostedReceipt()
{
    // Without the supervisor right, a receipt with a different cut-off date is refused outright.
    if (!m_supervisorRight) {
        ui::MsgBox(QStringLiteral("Cannot cancel receipt because it was already posted."), ui::vbInformation);
        return false;
    }
    // No is the default button, so pressing Enter declines.
    if (ui::MsgBox(QStringLiteral("Receipt already posted. Do you want to proceed with supervisor rights?"),
                   ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2) != ui::vbYes)
        return false;
    if (SupervisorValidated())
        return true;
    ui::MsgBox(kNotAllowed, ui::vbCritical, QStringLiteral("Important!"));
    return false;
}

bool frmORDisplay::CheckClick(int Index)
{
    WorkstationState &state = WorkstationState::Instance();
    const QString number = txtORNumber->text();
    // With this setting the supervisor dialog appears here and again at the end, so the supervisor
    // validates twice.
    if (state.SiteSettings.isAllowCashierSuperVisorRights && !SupervisorValidated())
        return false;
    if (text::Trim(txtReasonForORCancellation->text()).isEmpty()) {
        ui::MsgBox(QStringLiteral("Please provide Reason for OR cancellation."), ui::vbInformation);
        return false;
    }
    db::ConnectionPtr user = CurrentUserConnection();
    // Falls back to the shared connection when the user has none.
    db::Connection &userConnection = user ? *user : SharedConnection();
    if (!NoCreditAdviseExists(userConnection, number)) {
        ui::MsgBox(QStringLiteral("Sorry you are not allowed to cancel the receipt. ORNumber had already been "
                                  "Credit Memo."),
                   ui::vbCritical, QStringLiteral("Message Alert!"));
        return false;
    }
    // The allocation check always uses the shared connection, whatever the user connection is.
    if (!LumpSumIsBalanced(SharedConnection(), number)) {
        ui::MsgBox(QStringLiteral("Sorry you are not allowed to adjust/cancel allocated OR Number. Please refer to "
                                  "Credit and Collection Dept. for further instructions!"),
                   ui::vbInformation, QStringLiteral("Message Alert"));
        return false;
    }
    // Row 0 is the grid's header row, so the scan starts at 1; any one line whose exam already has
    // a result refuses the whole click.
    for (int row = 1; row < grdDetails->Rows(); ++row) {
        if (ExamHasResult(userConnection, grdDetails->TextMatrix(row, C::IDNum), number,
                          grdDetails->TextMatrix(row, C::RevenueID), grdDetails->TextMatrix(row, C::ItemID))) {
            ui::MsgBox(QStringLiteral("Exam Request is already verified!"), ui::vbCritical);
            return false;
        }
    }
    // The rights of the user logged in now: a stand-by log-in replaces the user of the start-up.
    if (number.startsWith(QLatin1String("OR")) &&
        !(state.CurrentUser && state.CurrentUser->UserRights().contains(QLatin1Char('S')))) {
        ui::MsgBox(QStringLiteral("Sorry you are not authorized to adjust/cancel Official Receipts!"),
                   ui::vbInformation);
        return false;
    }
    // The answer defaults to No. Only Yes goes on to the supervisor's code.
    if (ui::MsgBox(QStringLiteral("This will ") + (Index == 0 ? QStringLiteral("CANCEL") : QStringLiteral("ADJUST")) +
                       QStringLiteral(" the receipt. Do you want to proceed?"),
                   ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2) != ui::vbYes)
        return false;
    if (!SupervisorValidated()) {
        ui::MsgBox(kNotAllowed, ui::vbCritical, QStringLiteral("Important!"));
        return false;
    }
    return true;
}

void frmORDisplay::cmdCancel_Click(int Index)
{
    // The adjust right read at load holds for the posting too, whatever made the button reachable.
    if (Index == 1 && !m_adjustRight)
        return;
    // CheckClick's refusals return false, and the posting starts only when it passes.
    if (!ui::CheckPasses([&] { return CheckClick(Index); }))
        return;

    // Trimmed again, so the posting and the audit lines use the number without surrounding spaces.
    const QString number = text::Trim(txtORNumber->text());
    ReceiptCancellation posting;
    posting.Number = number;
    posting.Reason = txtReasonForORCancellation->text();
    // The posting takes its lines straight from the grid's model, as CheckNumber loaded them.
    posting.Lines = grdDetails->Model();
    posting.Adjust = Index == 1;
    posting.Caption = windowTitle();
    // Only the clicked button is disabled during the posting; it is re-enabled if the posting
    // fails, so the cashier can retry.
    cmdCancel[Index]->setEnabled(false);
    CancellationGivenBack given;
    // A receipt no longer open (ReceiptNoLongerOpen) is refused with the check's own message.
    if (!ui::Attempt([&] {
            ui::Hourglass hourglass;
            given = PostReceiptCancellation(posting);
        })) {
        cmdCancel[Index]->setEnabled(true);
        return;
    }

    // A receipt paid by anything but cash says what goes back by each tender.
    ui::MsgBox(
        SayCancelled(Index == 0 ? QStringLiteral("OR has been CANCELLED.") : QStringLiteral("OR has been ADJUSTED."),
                     given),
        ui::vbInformation);
    // Written: an audit line that cannot be written is reported, and the window closes all the same.
    ui::Attempt([&] {
        // Both audit lines run inside one Attempt, so if the first cannot be written the second is
        // skipped.
        AppendAuditLine((Index == 0 ? QStringLiteral("CANCELLED ") : QStringLiteral("ADJUSTED ")) +
                        QStringLiteral("RECEIPT NUMBER ") + number);
        // Numbers that do not start with "OR" get a second audit line.
        if (!number.startsWith(QLatin1String("OR")))
            AppendAuditLine(QStringLiteral("Cancelled/ Adjusted OR#") + number + QLatin1Char(';'));
    });
    // Accepting ends the modal showing, and ShowORCancellation then returns.
    accept();
}

void frmORDisplay::cmdClose_Click()
{
    // Closes without any posting; the receipt is left as it was.
    reject();
}

bool ShowORCancellation(frmMainCashier &main)
{
    // The opening line is written first; if it fails, the dialog is never built.
    if (!ui::Attempt([] { AppendAuditLine(QStringLiteral("Open OR# Cancellation;")); }))
        return false;
    // The dialog lives on the stack, parented to the main window, for the length of the modal
    // showing.
    frmORDisplay window(&main);
    window.SetCancelMode(true);
    window.SetCaller(main.objectName());
    window.PrepareForCancellation();
    ui::ShowModal(&window);
    // True once the dialog has been shown, whether or not anything was posted.
    return true;
}
