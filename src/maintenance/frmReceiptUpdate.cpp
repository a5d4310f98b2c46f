/*
 * Builds the receipt maintenance dialog and drives it through focus-leave validations and two
 * buttons. Leaving the receipt number loads the receipt into m_receipt, fills the original boxes,
 * seeds the new boxes with the same values and remembers the issuing cashier in m_userID, which
 * the principal OR check later compares against. Save checks the reason and the revoked state,
 * asks for a validating user under one client code, writes the date change, logs it and clears the
 * form. Close, Escape and the title-bar close all end in cmdClose_Click, which asks before
 * abandoning a typed number.
 */
#include "maintenance/frmReceiptUpdate.h"

#include "lookups/clsCashier.h"
#include "main/HospitalLookups.h"
#include "main/WorkstationState.h"
#include "maintenance/modReceiptUpdate.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/WindowKit.h"
#include "settings/frmTransaction_UserValidation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLineEdit *Box(const QString &name, bool locked = false)
{
    // Named gives the box its object name; a locked box is a read-only display that the receipt
    // lookup fills.
    auto *box = ui::Named(new QLineEdit, name);
    box->setReadOnly(locked);
    return box;
}

// The info-background colour of the boxes the cashier types in.
void InfoBackground(QLineEdit *box)
{
    QPalette palette = box->palette();
    // Copies the palette's tooltip background into the base role, so only the boxes passed here
    // get the info colour and the rest keep the default base.
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    box->setPalette(palette);
}

void SelectAllOnEntry(QLineEdit *box)
{
    // The selection is put off to the event loop with a zero-delay timer, because selecting inside
    // the focus-in handler can be undone when the mouse click that gave the focus then places the
    // cursor.
    ui::OnGotFocus(box, [box] { QTimer::singleShot(0, box, [box] { box->selectAll(); }); });
}

} // namespace

// The flags give a title bar and a close button only; that close button reaches reject() and so
// the abandon prompt.
frmReceiptUpdate::frmReceiptUpdate(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmReceiptUpdate"));
    setWindowTitle(QStringLiteral("Receipt Maintenance"));

    // Controls.
    lblTitle = ui::TitleLabel(QStringLiteral("Update Receipt Information"), QStringLiteral("lblTitle"), this);
    // Editable here are the number, the new batch, the new principal OR, the new collection date
    // and the reason; every other box is read-only and filled by txtRefNum_Validate.
    txtRefNum = Box(QStringLiteral("txtRefNum"));
    txtPaymentFrom = Box(QStringLiteral("txtPaymentFrom"), true);
    txtCashierName = Box(QStringLiteral("txtCashierName"), true);
    txtAmount = Box(QStringLiteral("txtAmount"), true);
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Original Receipt Info")), QStringLiteral("Frame1"));
    txtBatch = Box(QStringLiteral("txtBatch"), true);
    txtPrincipalOR = Box(QStringLiteral("txtPrincipalOR"), true);
    txtCutOffDate = Box(QStringLiteral("txtCutOffDate"), true);
    txtRemitDate = Box(QStringLiteral("txtRemitDate"), true);
    Frame2 = ui::Named(new QGroupBox(QStringLiteral("New Receipt Info")), QStringLiteral("Frame2"));
    txtNewBatch = Box(QStringLiteral("txtNewBatch"));
    txtNewPrincipalOR = Box(QStringLiteral("txtNewPrincipalOR"));
    txtNewCollectionDate = Box(QStringLiteral("txtNewCollectionDate"));
    // ClickFocus keeps the collection date out of keyboard focus, but it can still be clicked and
    // edited, and a principal OR of the same cashier also fills it.
    txtNewCollectionDate->setFocusPolicy(Qt::ClickFocus);
    txtNewRemitDate = Box(QStringLiteral("txtNewRemitDate"), true);
    txtRemarks = Box(QStringLiteral("txtRemarks"));
    cmdSave = ui::Named(new QPushButton(QStringLiteral("&Save")), QStringLiteral("cmdSave"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));
    for (QLineEdit *box : {txtRefNum, txtNewBatch, txtNewPrincipalOR})
        InfoBackground(box);
    // Not auto-default, so Enter in a box is not taken as a click on Save; EnterAsTab below moves
    // the focus instead.
    for (QPushButton *button : {cmdSave, cmdClose})
        button->setAutoDefault(false);

    // Layout.
    auto caption = [](const char *text, const char *name) {
        return ui::Caption(QLatin1String(text), QLatin1String(name));
    };
    auto *top = new QGridLayout;
    ui::PlaceLabelled(top, 0, 0, caption("Receipt #", "Label1"), txtRefNum);
    ui::PlaceLabelled(top, 1, 0, caption("Received From:", "Label2"), txtPaymentFrom, 3);
    ui::PlaceLabelled(top, 2, 0, caption("Encoder:", "Label3"), txtCashierName);
    ui::PlaceLabelled(top, 2, 2, caption("Amount:", "Label4"), txtAmount);
    auto *original = new QGridLayout(Frame1);
    ui::PlaceLabelled(original, 0, 0, caption("Batch:", "Label5"), txtBatch);
    ui::PlaceLabelled(original, 1, 0, caption("Principal OR:", "Label6"), txtPrincipalOR);
    ui::PlaceLabelled(original, 2, 0, caption("Collection Date:", "Label7"), txtCutOffDate);
    ui::PlaceLabelled(original, 3, 0, caption("Remit Date:", "Label8"), txtRemitDate);
    auto *changed = new QGridLayout(Frame2);
    ui::PlaceLabelled(changed, 0, 0, caption("Batch:", "Label9"), txtNewBatch);
    ui::PlaceLabelled(changed, 1, 0, caption("Principal OR:", "Label10"), txtNewPrincipalOR);
    ui::PlaceLabelled(changed, 2, 0, caption("Collection Date:", "Label11"), txtNewCollectionDate);
    ui::PlaceLabelled(changed, 3, 0, caption("Remit Date:", "Label12"), txtNewRemitDate);
    auto *frames = new QHBoxLayout;
    frames->addWidget(Frame1);
    frames->addWidget(Frame2);
    auto *reason = new QGridLayout;
    ui::PlaceLabelled(reason, 0, 0, caption("Reason:", "Label13"), txtRemarks);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addLayout(top);
    layout->addLayout(frames);
    layout->addLayout(reason);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdSave, cmdClose}));

    // Events.
    for (QLineEdit *box : {txtRefNum, txtNewBatch, txtNewPrincipalOR})
        ui::EnterAsTab(box);
    ui::UseUpperCase(txtRefNum);
    SelectAllOnEntry(txtNewBatch);
    SelectAllOnEntry(txtNewPrincipalOR);
    ui::OnValidate(txtRefNum, [this](bool &cancel) { txtRefNum_Validate(cancel); });
    ui::OnValidate(txtNewBatch, [this](bool &cancel) { txtNewBatch_Validate(cancel); });
    ui::OnValidate(txtNewPrincipalOR, [this](bool &cancel) { txtNewPrincipalOR_Validate(cancel); });
    // Clicking Close does not validate the box being left, so an unknown number cannot hold the
    // user in the window.
    ui::SetCausesValidation(cmdClose, false);
    // Tab runs number, new batch, new principal OR, reason, Save, Close.
    setTabOrder(txtRefNum, txtNewBatch);
    setTabOrder(txtNewBatch, txtNewPrincipalOR);
    setTabOrder(txtNewPrincipalOR, txtRemarks);
    setTabOrder(txtRemarks, cmdSave);
    setTabOrder(cmdSave, cmdClose);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    ui::CenterOnScreen(this);
}

void frmReceiptUpdate::txtRefNum_Validate(bool &cancel)
{
    // Attempt returns false when the lookup throws, and the cancel keeps the focus in the number
    // box. The cashier name is fetched inside the same Attempt, so a failure there also stops
    // before any box is filled.
    const QString number = UpdateReceiptNumberOf(txtRefNum->text());
    QString cashierName;
    if (!ui::Attempt([&] {
            m_receipt.RetrieveReceipt(number);
            if (!m_receipt.RefNum.isEmpty())
                cashierName = GetEmployeeName(m_receipt.UserID);
        })) {
        cancel = true;
        return;
    }
    // An empty RefNum after the lookup means no receipt matched; m_userID is cleared so a later
    // principal OR check cannot match the previous receipt's cashier.
    if (m_receipt.RefNum.isEmpty()) {
        m_userID.clear();
        ui::MsgBox(text::Trim(number) + QStringLiteral(" is not found on file."), ui::vbInformation);
        cancel = true;
        return;
    }
    // The number box is rewritten with the number as stored on the receipt.
    txtRefNum->setText(m_receipt.RefNum);
    txtPaymentFrom->setText(m_receipt.PaymentFrom);
    txtCutOffDate->setText(m_receipt.CutOffDate);
    txtPrincipalOR->setText(m_receipt.PrincipalOR);
    txtBatch->setText(m_receipt.Batch);
    txtRemitDate->setText(m_receipt.RemitDate);
    m_userID = m_receipt.UserID;
    txtCashierName->setText(cashierName);
    txtAmount->setText(text::FormatNumber(m_receipt.Amount));
    // The new boxes start equal to the originals, so a principal OR left unchanged passes its
    // check without a lookup, and Save writes the same date unless it is changed.
    txtNewPrincipalOR->setText(m_receipt.PrincipalOR);
    txtNewBatch->setText(m_receipt.Batch);
    txtNewCollectionDate->setText(m_receipt.CutOffDate);
    txtNewRemitDate->setText(m_receipt.RemitDate);
}

void frmReceiptUpdate::txtNewBatch_Validate(bool &cancel)
{
    // The trimmed text is written back, so " 2 " is kept as "2"; anything other than exactly 1 or
    // 2, empty included, keeps the focus here.
    const QString batch = text::Trim(txtNewBatch->text());
    txtNewBatch->setText(batch);
    if (batch != QLatin1String("1") && batch != QLatin1String("2")) {
        ui::MsgBox(QStringLiteral("Valid values for Batch are 1 and 2 only."), ui::vbExclamation);
        cancel = true;
    }
}

void frmReceiptUpdate::txtNewPrincipalOR_Validate(bool &cancel)
{
    // An OR that matches the original after trimming needs no lookup; the dates already in the new
    // boxes stand.
    if (text::Trim(txtNewPrincipalOR->text()) == text::Trim(txtPrincipalOR->text()))
        return;
    const bool read = ui::Attempt([&] {
        const std::optional<PrincipalORRow> row = LoadPrincipalOR(SharedConnection(), txtNewPrincipalOR->text());
        if (!row) {
            ui::MsgBox(QStringLiteral("The Principal OR entered is not found on file."), ui::vbInformation);
            cancel = true;
            return;
        }
        // Only an OR of the cashier who issued this receipt is accepted; its report and remit
        // dates become the new collection and remit dates.
        if (row->UserID == m_userID) {
            txtNewCollectionDate->setText(row->ReportDate);
            txtNewRemitDate->setText(row->RemitDate);
            return;
        }
        ui::MsgBox(QStringLiteral("The Principal OR entered is already assigned to ") + GetEmployeeName(row->UserID) +
                       QStringLiteral("."),
                   ui::vbInformation);
        cancel = true;
    });
    // A thrown lookup or name fetch also keeps the focus in the box.
    if (!read)
        cancel = true;
}

void frmReceiptUpdate::cmdSave_Click()
{
    WorkstationState &state = WorkstationState::Instance();
    // The reason is required before anything is read from the database.
    if (txtRemarks->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please input reason for update before proceeding!"), ui::vbCritical,
                   QStringLiteral("Important!"));
        return;
    }
    const QString number = text::Trim(txtRefNum->text());
    // updated turns true only after SaveReceiptUpdate returns; a refusal or a thrown error leaves
    // it false, and the window stays as it was.
    bool updated = false;
    ui::Attempt([&] {
        if (IsReceiptRevoked(SharedConnection(), number)) {
            ui::MsgBox(QStringLiteral("You cannot update receipt that is already been revoked!"), ui::vbInformation,
                       QStringLiteral("Information!"));
            return;
        }
        // Only this client code needs a validating user: an empty ValidatedUserID after the modal
        // dialog closes counts as a refusal.
        if (state.SiteSettings.ClientCode == QLatin1String("HUZ")) {
            // Only this showing's answer counts: a supervisor accepted earlier in the run is not carried over.
            state.ValidatedUserID.clear();
            frmTransaction_UserValidation dialog(this);
            ui::ShowModal(&dialog);
            if (text::Trim(state.ValidatedUserID).isEmpty()) {
                ui::MsgBox(QStringLiteral("You are not allowed to use this option. Please contact MIS Department!"),
                           ui::vbCritical, QStringLiteral("Important!"));
                return;
            }
        }
        ReceiptUpdate update;
        update.Number = number;
        update.EmployeeCode = CurrentUserEmployeeCode();
        // The current date is read on the current user's connection, while the write goes through
        // the shared connection.
        update.CurrentDate = GetCurrentDate(db::RequireConnection(CurrentUserConnection()));
        // The original date comes from the read-only box filled at lookup and the new one from the
        // editable box, which a same-cashier principal OR may have refilled.
        update.OriginalDate = txtCutOffDate->text();
        update.NewDate = txtNewCollectionDate->text();
        update.Reason = txtRemarks->text();
        SaveReceiptUpdate(SharedConnection(), update);
        updated = true;
    });
    if (!updated)
        return;
    // The update is written: an audit line that cannot be written is told before the update is confirmed.
    ui::Attempt([&] {
        clsCashier::Instance().Update_LogFile(state.CollectorID, QStringLiteral("Open Receipt Info Update for OR#") +
                                                                     number + QStringLiteral(";"));
    });
    ui::MsgBox(QStringLiteral("Receipt information has already been updated."), ui::vbInformation);
    // Clearing puts the focus back on the number for the next receipt and drops m_userID.
    ClearReceiptForm();
}

void frmReceiptUpdate::ClearReceiptForm()
{
    for (QLineEdit *box :
         {txtRefNum, txtAmount, txtPaymentFrom, txtCashierName, txtBatch, txtPrincipalOR, txtCutOffDate, txtRemitDate,
          txtNewBatch, txtNewPrincipalOR, txtNewCollectionDate, txtNewRemitDate})
        box->clear();
    m_userID.clear();
    txtRefNum->setFocus();
}

void frmReceiptUpdate::cmdClose_Click()
{
    // The prompt appears only when a number has been typed; any answer but Yes keeps the window
    // open.
    if (!text::Trim(txtRefNum->text()).isEmpty() &&
        ui::MsgBox(QStringLiteral("Do you want to abandon the changes entered on this receipt?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    // The base class is called directly, because this class's reject() comes back here and would
    // ask again without end.
    QDialog::reject();
}

void frmReceiptUpdate::reject()
{
    // Escape and the title-bar close arrive here, so they get the same abandon prompt as the Close
    // button.
    cmdClose_Click();
}
