/*
 * Builds the card inquiry window, whose only work happens when focus leaves the card box. The
 * number is looked up as a patient card on the shared connection, the holder is shown, and the
 * redeemable points are computed from the card's balance with nothing yet used. There is no
 * Form_Load or show handler. A second showing of the same object therefore still shows the last
 * card looked up.
 */
#include "cards/frmLoyaltyCardInquiry.h"

#include "cards/LoyaltyWindowKit.h"
#include "cards/clsLoyaltyPoints.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"

#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLoyaltyCardInquiry::frmLoyaltyCardInquiry(QWidget *parent)
    : QDialog(parent)
{
    loyalty::FixedDialog(this, QStringLiteral("frmLoyaltyCardInquiry"), QStringLiteral("Loyalty Card"));

    // Controls.
    txtCardNo = new QLineEdit;
    txtCardHolder = new QLineEdit;
    txtCardHolder->setReadOnly(true);
    txtPoints = new QLineEdit;
    txtPoints->setReadOnly(true);
    txtPoints->setAlignment(Qt::AlignRight);
    cmdReject = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdReject"));
    // Close is not the default button, so Enter in a box moves the focus instead of closing the
    // window.
    cmdReject->setAutoDefault(false);

    // Layout.
    auto *fields = new QFormLayout;
    ui::AddRow(fields, QStringLiteral("Card No.:"), txtCardNo, QStringLiteral("txtCardNo"));
    ui::AddRow(fields, QStringLiteral("Card Holder:"), txtCardHolder, QStringLiteral("txtCardHolder"));
    ui::AddRow(fields, QStringLiteral("Redeemable Points:"), txtPoints, QStringLiteral("txtPoints"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdReject}));
    // The three boxes take the loyalty card font while the labels and Close use plain Tahoma 8.25.
    for (QLineEdit *box : {txtCardNo, txtCardHolder, txtPoints})
        loyalty::CardFont(box);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    for (QLabel *label : findChildren<QLabel *>())
        label->setFont(tahoma);
    cmdReject->setFont(tahoma);
    txtCardNo->setMinimumWidth(ui::Twips(3600));

    // Events.
    for (QLineEdit *box : {txtCardNo, txtCardHolder, txtPoints})
        ui::EnterAsTab(box);
    // The lookup runs when focus leaves the card box.
    ui::OnValidate(txtCardNo, [this](bool &cancel) { txtCardNo_Validate(cancel); });
    // Close skips validation, so an unknown number never traps the cashier.
    ui::SetCausesValidation(cmdReject, false);
    connect(cmdReject, &QPushButton::clicked, this, [this] { cmdReject_Click(); });

    setFixedSize(sizeHint());
    ui::CenterOnScreen(this);
}

void frmLoyaltyCardInquiry::txtCardNo_Validate(bool &cancel)
{
    LoadPatientCardPoints(cancel);
}

void frmLoyaltyCardInquiry::LoadPatientCardPoints(bool &cancel)
{
    const QString number = txtCardNo->text();
    // An empty box does no lookup and does not set cancel, so focus may leave. The holder and
    // points boxes keep their text.
    if (number.isEmpty())
        return;
    clsLoyaltyPoints::Card card;
    loyalty::Guarded(cancel, [&] {
        card = clsLoyaltyPoints::LookUpCard(loyalty::Shared(), clsLoyaltyPoints::Kind::Patient, number);
    });
    // A failed lookup keeps the focus in the card box.
    if (cancel)
        return;
    // A refused number shows no points either: the box never shows another card's figure.
    if (!loyalty::ShowCard(card, number, txtCardHolder, cancel) || !loyalty::HasPoints(card, txtCardHolder, cancel)) {
        txtPoints->clear();
        return;
    }
    // Zero used points means the figure comes from the whole balance; QString::number writes it
    // unformatted.
    txtPoints->setText(QString::number(clsLoyaltyPoints::RedeemablePoints(card.Balance, text::Currency())));
}

void frmLoyaltyCardInquiry::cmdReject_Click()
{
    reject();
}
