/*
 * Builds the loyalty-card dialog that a caller fills through Amount and reads back through
 * Accepted, CardNo and Amount once the modal call returns. The constructor lays out and wires the
 * controls and runs Form_Load once. Each show raised by the program runs Form_Load again, so every
 * showing starts unticked, with empty card boxes and the caller's current Amount. Leaving the card
 * box hands the number and the holder box to loyalty::CheckPatientCard. Accept and reject both set
 * Accepted and Amount before the dialog closes.
 */
#include "cards/frmLoyaltyCard.h"

#include "cards/LoyaltyWindowKit.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

frmLoyaltyCard::frmLoyaltyCard(QWidget *parent)
    : QDialog(parent)
{
    loyalty::FixedDialog(this, QStringLiteral("frmLoyaltyCard"), QStringLiteral("Loyalty Card"));

    // Controls.
    chkWithCard = ui::Named(new QCheckBox(QStringLiteral("With Loyalty Card")), QStringLiteral("chkWithCard"));
    txtCardNo = new QLineEdit;
    txtCardHolder = new QLineEdit;
    // The holder and amount boxes only display values; the cashier types nothing into them.
    txtCardHolder->setReadOnly(true);
    txtAmount = new QLineEdit;
    txtAmount->setReadOnly(true);
    txtAmount->setAlignment(Qt::AlignRight);
    cmdAccept = ui::Named(new QPushButton(QStringLiteral("&Accept")), QStringLiteral("cmdAccept"));
    cmdReject = ui::Named(new QPushButton(QStringLiteral("&Reject")), QStringLiteral("cmdReject"));

    // Layout.
    auto *fields = new QFormLayout;
    fields->addRow(chkWithCard);
    ui::AddRow(fields, QStringLiteral("Card No.:"), txtCardNo, QStringLiteral("txtCardNo"));
    ui::AddRow(fields, QStringLiteral("Card Holder:"), txtCardHolder, QStringLiteral("txtCardHolder"));
    ui::AddRow(fields, QStringLiteral("Amount:"), txtAmount, QStringLiteral("txtAmount"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdAccept, cmdReject}));
    for (QWidget *widget : {static_cast<QWidget *>(chkWithCard), static_cast<QWidget *>(txtCardNo),
                            static_cast<QWidget *>(txtCardHolder), static_cast<QWidget *>(txtAmount)})
        loyalty::CardFont(widget);
    for (QLabel *label : findChildren<QLabel *>())
        loyalty::CardFont(label);
    loyalty::ButtonFont(cmdAccept);
    loyalty::ButtonFont(cmdReject);
    txtCardNo->setMinimumWidth(ui::Twips(3600));

    // Events.
    connect(chkWithCard, &QCheckBox::toggled, this, [this] { chkWithCard_Click(); });
    // Enter moves on like Tab from the tick box and the card box.
    ui::EnterAsTab(chkWithCard);
    ui::EnterAsTab(txtCardNo);
    // The card is checked when focus leaves its box; setting cancel keeps the focus there.
    ui::OnValidate(txtCardNo, [this](bool &cancel) { txtCardNo_Validate(cancel); });
    // Reject skips that check, so a cashier can leave even when the typed number would be refused.
    ui::SetCausesValidation(cmdReject, false);
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdReject, &QPushButton::clicked, this, [this] { cmdReject_Click(); });

    // Form_Load runs before sizing so that sizeHint measures the boxes with their start-up
    // contents.
    Form_Load();
    setFixedSize(sizeHint());
    ui::CenterOnScreen(this);
}

void frmLoyaltyCard::showEvent(QShowEvent *event)
{
    // Only shows raised by the program reset the fields. A show from the window system, such as
    // restoring a minimised window, keeps what the cashier has typed.
    if (!event->spontaneous())
        Form_Load();
    QDialog::showEvent(event);
}

void frmLoyaltyCard::Form_Load()
{
    // Clearing Accepted first means a showing can report a card only if Accept sets it again.
    Accepted = false;
    chkWithCard->setChecked(false);
    txtCardNo->clear();
    txtCardNo->setEnabled(true);
    txtCardHolder->clear();
    txtCardHolder->setEnabled(false);
    txtAmount->setEnabled(false);
    // The caller's Amount is shown formatted; cmdAccept_Click later reads this text back.
    txtAmount->setText(text::FormatNumber(Amount));
    chkWithCard->setFocus();
}

void frmLoyaltyCard::chkWithCard_Click()
{
    // The card box can be typed in only while "With Loyalty Card" is ticked.
    txtCardNo->setEnabled(chkWithCard->isChecked());
}

void frmLoyaltyCard::txtCardNo_Validate(bool &cancel)
{
    loyalty::Guarded(cancel, [&] { loyalty::CheckPatientCard(txtCardNo, txtCardHolder, cancel); });
}

void frmLoyaltyCard::cmdAccept_Click()
{
    // Unticked, the dialog still closes with QDialog::Accepted but reports Accepted false, no card
    // and a zero Amount. Callers must read the Accepted field, not the exec result.
    if (!chkWithCard->isChecked()) {
        Accepted = false;
        CardNo.clear();
        Amount = text::Currency();
        done(QDialog::Accepted);
        return;
    }
    // Ticked with an empty card box keeps the dialog open.
    if (txtCardNo->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter the card number."), ui::vbExclamation);
        return;
    }
    Accepted = true;
    CardNo = txtCardNo->text();
    // Amount is parsed back from the box text, so it carries whatever rounding FormatNumber
    // applied when the box was filled.
    Amount = text::Currency(text::ToDouble(txtAmount->text()));
    done(QDialog::Accepted);
}

void frmLoyaltyCard::cmdReject_Click()
{
    reject();
}

// Esc, the close box and cmdReject all arrive here. Amount is zeroed while CardNo keeps whatever
// value it already had.
void frmLoyaltyCard::reject()
{
    Accepted = false;
    Amount = text::Currency();
    QDialog::reject();
}
