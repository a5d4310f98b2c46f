/*
 * A dialog that cancels or adjusts a card transaction. The number typed in the search box is
 * normalised and looked up when focus leaves the box. Only a transaction that is on file and not
 * reversed fills the header fields and details list and enables Cancel and Adjust. Either button
 * asks for confirmation, then posts through cardcancel::PostCardCancellation with its index (0
 * cancel, 1 adjust). A refusal disables both buttons; success shows the posted message and accepts
 * the dialog.
 */
#include "maintenance/frmCardCancel.h"

#include "main/WorkstationState.h"
#include "maintenance/frmReceiptInquiry.h"
#include "maintenance/modCardCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

frmCardCancel::frmCardCancel(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCardCancel"));
    setWindowTitle(QStringLiteral("Card Transaction Maintenance"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Controls.
    txtSearch = ui::Named(new QLineEdit, QStringLiteral("txtSearch"));
    cmdSearch = ui::Named(new QToolButton, QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setFocusPolicy(Qt::NoFocus);
    txtCutOffDate = ui::Named(new QLineEdit, QStringLiteral("txtCutOffDate"));
    txtCardType = ui::Named(new QLineEdit, QStringLiteral("txtCardType"));
    txtReceivedFrom = ui::Named(new QLineEdit, QStringLiteral("txtReceivedFrom"));
    // The three header fields only show what the lookup found.
    for (QLineEdit *box : {txtCutOffDate, txtCardType, txtReceivedFrom})
        box->setReadOnly(true);
    fraReceiptDetails =
        ui::Named(new QGroupBox(QStringLiteral("Receipt Details")), QStringLiteral("fraReceiptDetails"));
    lvwDetails = NewInquiryDetailsList();
    lvwDetails->setMinimumSize(560, 200);
    cmdCancel0 = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel(0)"));
    cmdCancel1 = ui::Named(new QPushButton(QStringLiteral("&Adjust")), QStringLiteral("cmdCancel(1)"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));
    // No button becomes the default on focus, so Enter is left to the search box's Enter-as-Tab
    // handling.
    for (QPushButton *button : {cmdCancel0, cmdCancel1, cmdClose})
        button->setAutoDefault(false);

    // Layout.
    // clang-format off
    auto *fields = new QGridLayout;
    ui::PlaceLabelled(fields, 0, 0, ui::Caption(QStringLiteral("Trans. #"), QStringLiteral("Label1")), txtSearch);
    fields->addWidget(cmdSearch, 0, 2);
    ui::PlaceLabelled(fields, 0, 3, ui::Caption(QStringLiteral("Trans. Date"), QStringLiteral("lblLabel(3)")), txtCutOffDate);
    ui::PlaceLabelled(fields, 1, 0, ui::Caption(QStringLiteral("Card Type"), QStringLiteral("Label2")), txtCardType);
    ui::PlaceLabelled(fields, 2, 0, ui::Caption(QStringLiteral("Received From"), QStringLiteral("lblLabel(2)")), txtReceivedFrom, 4);
    (new QVBoxLayout(fraReceiptDetails))->addWidget(lvwDetails);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ui::ShadowedTitle(QStringLiteral("Card Transaction Cancellation / Adjustment"), this));
    layout->addLayout(fields);
    layout->addWidget(fraReceiptDetails, 1);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdCancel0, cmdCancel1, cmdClose}));
    // clang-format on

    // Events.
    ui::OnKeyPress(txtSearch, [](int &keyAscii) { keyAscii = ui::UpperCaseKeyAscii(keyAscii); });
    ui::EnterAsTab(txtSearch);
    ui::OnValidate(txtSearch, [this](bool &cancel) { txtSearch_Validate(cancel); });
    // Leaving the search box runs its validation, but moving to Close or the search button does
    // not. This lets Close work with an unknown number, and lets the search button send its own
    // Tab from the box.
    ui::SetCausesValidation(cmdClose, false);
    ui::SetCausesValidation(cmdSearch, false);
    connect(cmdSearch, &QToolButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdCancel0, &QPushButton::clicked, this, [this] { cmdCancel_Click(0); });
    connect(cmdCancel1, &QPushButton::clicked, this, [this] { cmdCancel_Click(1); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // Cancel and Adjust stay disabled until a number passes validation.
    cmdCancel0->setEnabled(false);
    cmdCancel1->setEnabled(false);
    ui::CenterOnScreen(this);
}

void frmCardCancel::txtSearch_Validate(bool &cancel)
{
    // The box is rewritten with the normalised number before the lookup, so a later post reads the
    // same text that was looked up.
    const QString number = cardcancel::CardNumberOf(txtSearch->text());
    txtSearch->setText(number);
    // Both buttons are disabled first, so a refused or failed lookup never leaves them enabled for
    // an earlier number.
    cmdCancel0->setEnabled(false);
    cmdCancel1->setEnabled(false);
    const bool loaded = ui::Attempt([&] {
        ui::Hourglass hourglass;
        const std::optional<cardcancel::CardHeader> header = cardcancel::LoadCardHeader(SharedConnection(), number);
        QString refusal;
        int icon = ui::vbInformation;
        // A missing transaction shows the information icon and a reversed one the exclamation
        // icon. Either refusal keeps focus in the box, with its text selected.
        if (!header) {
            refusal = QLatin1String(cardcancel::NotOnFile);
        } else if (cardcancel::IsReversed(header->Status)) {
            refusal = QLatin1String(cardcancel::AlreadyCancelled);
            icon = ui::vbExclamation;
        }
        if (!refusal.isEmpty()) {
            ui::MsgBox(refusal, icon);
            txtSearch->selectAll();
            cancel = true;
            return;
        }
        cmdCancel0->setEnabled(true);
        cmdCancel1->setEnabled(true);
        // An empty transaction date leaves the date already shown in place.
        if (!header->TransDate.isEmpty())
            txtCutOffDate->setText(header->TransDate);
        txtReceivedFrom->setText(header->PaymentFrom);
        txtCardType->setText(header->Card);
        ShowInquiryDetails(*fraReceiptDetails, *lvwDetails, number);
    });
    // ui::Attempt shows the database error. The buttons are disabled again because the error may
    // come after they were enabled, for example from ShowInquiryDetails.
    if (!loaded) {
        cmdCancel0->setEnabled(false);
        cmdCancel1->setEnabled(false);
        cancel = true;
    }
}

void frmCardCancel::cmdSearch_Click()
{
    // As Enter in the number box: Tab on from there, which checks the number.
    txtSearch->setFocus();
    ui::SendTab();
}

void frmCardCancel::cmdCancel_Click(int Index)
{
    // vbDefaultButton2 makes No the default, so Enter declines the confirmation.
    if (ui::MsgBox(QStringLiteral("This will ") + (Index == 0 ? QStringLiteral("CANCEL") : QStringLiteral("ADJUST")) +
                       QStringLiteral(" the receipt. Do you want to proceed?"),
                   ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2) != ui::vbYes)
        return;
    PostCardCancellation(Index);
}

void frmCardCancel::PostCardCancellation(int Index)
{
    QPushButton *button = Index == 0 ? cmdCancel0 : cmdCancel1;
    // Only the pressed button is disabled during the post. A database error re-enables just that
    // button and keeps the dialog open.
    button->setEnabled(false);
    QString refusal;
    // Rolled back: nothing of the posting is written.
    if (!ui::Attempt([&] {
            ui::Hourglass hourglass;
            refusal = cardcancel::PostCardCancellation(txtSearch->text(), Index);
        })) {
        button->setEnabled(true);
        return;
    }
    // A non-empty text is the posting's refusal: both buttons are disabled and focus returns to
    // the box, so a number must pass validation again.
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation);
        cmdCancel0->setEnabled(false);
        cmdCancel1->setEnabled(false);
        txtSearch->setFocus();
        return;
    }
    ui::MsgBox(cardcancel::PostedMessage(Index), ui::vbInformation);
    // Success closes the dialog as accepted; Close closes it as rejected.
    accept();
}

void frmCardCancel::cmdClose_Click()
{
    reject();
}
