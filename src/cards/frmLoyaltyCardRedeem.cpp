/*
 * Builds the redemption dialog, which the caller configures through its public fields before each
 * modal showing. Form_Load runs at construction and on every show raised by the program. It sets
 * the title and tick from LoyaltyCode and CardNo and copies ChargeSlip and Amount into their
 * boxes. Leaving the card box looks up a patient or doctor card and shows the holder and the
 * points left after UsedPoints. It then fills the amount box with
 * clsLoyaltyPoints::ProposedAmount. AmountPasses checks the amount when its box is left and again
 * at Accept. Results come back only through Accepted, CardNo and Amount.
 */
#include "cards/frmLoyaltyCardRedeem.h"

#include "cards/LoyaltyWindowKit.h"
#include "cards/clsLoyaltyPoints.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"

#include <QCheckBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

frmLoyaltyCardRedeem::frmLoyaltyCardRedeem(QWidget *parent)
    : QDialog(parent)
{
    loyalty::FixedDialog(this, QStringLiteral("frmLoyaltyCardRedeem"), QStringLiteral("Loyalty Card"));

    // Controls.
    chkWithCard = ui::Named(new QCheckBox(QStringLiteral("With Loyalty Card")), QStringLiteral("chkWithCard"));
    txtCardNo = new QLineEdit;
    txtCardHolder = new QLineEdit;
    // The holder, redeemable points and charge slip boxes only display values; only the points to
    // apply can be typed.
    txtCardHolder->setReadOnly(true);
    txtPoints = new QLineEdit;
    txtPoints->setReadOnly(true);
    txtChargeSlip = new QLineEdit;
    txtChargeSlip->setReadOnly(true);
    txtAmount = new QLineEdit;
    for (QLineEdit *box : {txtPoints, txtChargeSlip, txtAmount})
        box->setAlignment(Qt::AlignRight);
    cmdAccept = ui::Named(new QPushButton(QStringLiteral("&Accept")), QStringLiteral("cmdAccept"));
    cmdReject = ui::Named(new QPushButton(QStringLiteral("&Reject")), QStringLiteral("cmdReject"));

    // Layout.
    auto *fields = new QFormLayout;
    fields->addRow(chkWithCard);
    ui::AddRow(fields, QStringLiteral("Card No.:"), txtCardNo, QStringLiteral("txtCardNo"));
    ui::AddRow(fields, QStringLiteral("Card Holder:"), txtCardHolder, QStringLiteral("txtCardHolder"));
    ui::AddRow(fields, QStringLiteral("Redeemable Points:"), txtPoints, QStringLiteral("txtPoints"));
    ui::AddRow(fields, QStringLiteral("Charge Slip Amount:"), txtChargeSlip, QStringLiteral("txtChargeSlip"));
    ui::AddRow(fields, QStringLiteral("Points to Apply:"), txtAmount, QStringLiteral("txtAmount"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdAccept, cmdReject}));
    for (QLineEdit *box : {txtCardNo, txtCardHolder, txtPoints, txtChargeSlip, txtAmount})
        loyalty::CardFont(box);
    loyalty::CardFont(chkWithCard);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    for (QLabel *label : findChildren<QLabel *>())
        label->setFont(tahoma);
    loyalty::ButtonFont(cmdAccept);
    loyalty::ButtonFont(cmdReject);
    txtCardNo->setMinimumWidth(ui::Twips(3600));

    // Events.
    connect(chkWithCard, &QCheckBox::toggled, this, [this] { chkWithCard_Click(); });
    // Enter moves on like Tab from the tick, the card box and the amount box.
    for (QWidget *control :
         {static_cast<QWidget *>(chkWithCard), static_cast<QWidget *>(txtCardNo), static_cast<QWidget *>(txtAmount)})
        ui::EnterAsTab(control);
    ui::OnValidate(txtCardNo, [this](bool &cancel) { txtCardNo_Validate(cancel); });
    // Entering the amount box selects its text, so typing replaces the proposal.
    ui::OnGotFocus(txtAmount, [this] { txtAmount_GotFocus(); });
    // The message registered here is the one MoneyBoxMessage returns when AmountPasses refuses a
    // non-money entry.
    ui::MarkMoneyBox(txtAmount, QStringLiteral("Invalid entry for Points to Apply."));
    ui::OnValidate(txtAmount, [this](bool &cancel) { txtAmount_Validate(cancel); });
    // Reject skips validation, so neither a bad card nor a bad amount can hold the cashier.
    ui::SetCausesValidation(cmdReject, false);
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdReject, &QPushButton::clicked, this, [this] { cmdReject_Click(); });

    Form_Load();
    setFixedSize(sizeHint());
    ui::CenterOnScreen(this);
}

void frmLoyaltyCardRedeem::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        Form_Load();
    QDialog::showEvent(event);
}

void frmLoyaltyCardRedeem::Form_Load()
{
    Accepted = false;
    // Only "DL" changes the caption; the card lookup itself branches on "VR" in
    // txtCardNo_Validate.
    setWindowTitle(LoyaltyCode == QLatin1String("DL") ? QStringLiteral("Doctors' Loyalty Program")
                                                      : QStringLiteral("Loyalty Card"));
    // A card passed in by the caller sets the tick, but the card box is still cleared, so the
    // number has to be typed again.
    chkWithCard->setChecked(!CardNo.isEmpty());
    txtCardNo->clear();
    txtCardNo->setEnabled(true);
    txtCardHolder->clear();
    txtCardHolder->setEnabled(false);
    txtPoints->clear();
    txtPoints->setEnabled(false);
    // The charge slip box is the figure the limits and the proposal later read back, not the
    // ChargeSlip field.
    txtChargeSlip->setText(text::FormatNumber(ChargeSlip));
    txtChargeSlip->setEnabled(false);
    txtAmount->setText(text::FormatNumber(Amount));
    chkWithCard->setFocus();
}

void frmLoyaltyCardRedeem::chkWithCard_Click()
{
    txtCardNo->setEnabled(chkWithCard->isChecked());
}

void frmLoyaltyCardRedeem::txtCardNo_Validate(bool &cancel)
{
    // An empty or unknown LoyaltyCode also takes the doctor lookup.
    if (LoyaltyCode == QLatin1String("VR"))
        LoadPatientCardPoints(cancel);
    else
        LoadDoctorCardPoints(cancel);
}

void frmLoyaltyCardRedeem::LoadPatientCardPoints(bool &cancel)
{
    LoadCardPoints(true, cancel);
}

void frmLoyaltyCardRedeem::LoadDoctorCardPoints(bool &cancel)
{
    LoadCardPoints(false, cancel);
}

void frmLoyaltyCardRedeem::LoadCardPoints(bool patient, bool &cancel)
{
    const QString number = txtCardNo->text();
    // An empty card box does no lookup and does not set cancel.
    if (number.isEmpty())
        return;
    clsLoyaltyPoints::Card card;
    loyalty::Guarded(cancel, [&] {
        card = clsLoyaltyPoints::LookUpCard(
            loyalty::Shared(), patient ? clsLoyaltyPoints::Kind::Patient : clsLoyaltyPoints::Kind::Doctor, number);
    });
    if (cancel)
        return;
    // A refused card or one without points stops here. Unlike the inquiry window, the points and
    // amount boxes keep their earlier text.
    if (!loyalty::ShowCard(card, number, txtCardHolder, cancel) || !loyalty::HasPoints(card, txtCardHolder, cancel))
        return;
    // Points already used on this receipt are subtracted before the redeemable figure is shown.
    txtPoints->setText(QString::number(clsLoyaltyPoints::RedeemablePoints(card.Balance, UsedPoints)));
    // The slip and points values are parsed from the boxes, so the proposal works on the figures
    // as displayed.
    const double S = text::ToDouble(txtChargeSlip->text());
    const double P = text::ToDouble(txtPoints->text());
    txtAmount->setText(clsLoyaltyPoints::ProposedAmount(S, P, txtPoints->text()));
}

void frmLoyaltyCardRedeem::txtAmount_GotFocus()
{
    txtAmount->selectAll();
    // A click places the caret after the focus arrives: select again once it has.
    QTimer::singleShot(0, txtAmount, [box = txtAmount] {
        if (box->hasFocus())
            box->selectAll();
    });
}

bool frmLoyaltyCardRedeem::AmountPasses()
{
    // Money only: the points applied are stored as an amount.
    if (text::IsRefusedAmount(txtAmount->text())) {
        // Non-money text is refused before any limit is checked.
        ui::MsgBox(ui::MoneyBoxMessage(txtAmount), ui::vbExclamation);
        return false;
    }
    // An empty message means every limit holds; any other message is shown and the amount is
    // refused.
    const QString message = clsLoyaltyPoints::AmountCheckMessage(
        text::ToDouble(txtChargeSlip->text()), text::ToDouble(txtPoints->text()), text::ToDouble(txtAmount->text()));
    if (message.isEmpty())
        return true;
    ui::MsgBox(message, ui::vbExclamation);
    return false;
}

void frmLoyaltyCardRedeem::txtAmount_Validate(bool &cancel)
{
    // A refused amount keeps the focus in the amount box.
    if (!AmountPasses())
        cancel = true;
}

void frmLoyaltyCardRedeem::cmdAccept_Click()
{
    // Unticked, the dialog closes with QDialog::Accepted but reports Accepted false, no card and a
    // zero Amount.
    if (!chkWithCard->isChecked()) {
        Accepted = false;
        CardNo.clear();
        Amount = text::Currency();
        done(QDialog::Accepted);
        return;
    }
    if (txtCardNo->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter the card number."), ui::vbExclamation);
        return;
    }
    // The limits again: a proposal the cashier never left the amount box of has not been checked yet.
    if (!AmountPasses()) {
        // A refused amount sends the focus back to its box instead of closing.
        txtAmount->setFocus();
        return;
    }
    Accepted = true;
    CardNo = txtCardNo->text();
    // Amount is the typed points, parsed from the box text.
    Amount = text::Currency(text::ToDouble(txtAmount->text()));
    done(QDialog::Accepted);
}

void frmLoyaltyCardRedeem::cmdReject_Click()
{
    reject();
}

// Esc, the close box and cmdReject all arrive here. Amount is zeroed while CardNo keeps whatever
// value it had.
void frmLoyaltyCardRedeem::reject()
{
    Accepted = false;
    Amount = text::Currency();
    QDialog::reject();
}
