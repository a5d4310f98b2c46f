/*
 * Asks the cashier for the debit card that a receipt's amount goes onto or comes from.
 * AskDebitCard fills the one shared dialog with the request and the save's connection, then shows
 * it modally. Every change to the card number looks up the holder and balance again. Accept checks
 * the entry, checks the balance for payments, and writes the movement row with a signed amount. It
 * then records Accept, DebitDeposit and the signed Amount for the caller to read once the dialog
 * has closed.
 */
#include "cards/frmDebitCardInfo.h"

#include "cards/DebitCardLayout.h"
#include "cards/modDebitCard.h"
#include "entry/save/SaveHooks.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/WindowKit.h"

#include <QCheckBox>
#include <QFont>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDebitCardInfo::frmDebitCardInfo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDebitCardInfo"));
    setWindowTitle(QStringLiteral("Debit Card Info"));
    debitcard::StyleWindow(this);

    // Controls and layout.
    auto *fields = new QFormLayout;
    txtCardNum = debitcard::AddBox(fields, QStringLiteral("Card No.          :"), QStringLiteral("txtCardNum"));
    txtCardHolder = debitcard::AddBox(fields, QStringLiteral("Card Holder    :"), QStringLiteral("txtCardHolder"));
    txtCardBalance = debitcard::AddBox(fields, QStringLiteral("Card Balance :"), QStringLiteral("txtCardBalance"));
    txtAmount = debitcard::AddBox(fields, QStringLiteral("Amount             :"), QStringLiteral("txtAmount"));
    // The holder, balance and amount boxes show results only. The holder box is also skipped by
    // focus.
    txtCardHolder->setReadOnly(true);
    txtCardHolder->setFocusPolicy(Qt::NoFocus);
    txtCardBalance->setReadOnly(true);
    txtAmount->setReadOnly(true);
    chkDeposit = ui::Named(new QCheckBox(QStringLiteral("Without Debit Card")), QStringLiteral("chkDeposit"));
    chkDeposit->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    cmdAccept = ui::Named(new QPushButton(QStringLiteral("&Accept")), QStringLiteral("cmdAccept"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    for (QPushButton *button : {cmdAccept, cmdCancel}) {
        button->setAutoDefault(false);
        button->setMinimumSize(110, 34);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(chkDeposit);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdAccept, cmdCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab goes from the card number to the checkbox and then to the buttons, passing over the
    // read-only boxes.
    setTabOrder(txtCardNum, chkDeposit);
    setTabOrder(chkDeposit, cmdAccept);
    setTabOrder(cmdAccept, cmdCancel);

    // Events.
    connect(txtCardNum, &QLineEdit::textChanged, this, [this] { txtCardNum_Change(); });
    // Pressing Enter looks the number up once more, in addition to the look-up made on each
    // change.
    ui::OnKeyPress(txtCardNum, [this](int &KeyAscii) { txtCardNum_KeyPress(KeyAscii); });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Pressing Cancel does not trigger the platform's validation on the box being left.
    ui::SetCausesValidation(cmdCancel, false);

    // The constructor sets up the design state once. Show sets it up again on each showing.
    Form_Load();
    ui::CenterOnScreen(this);
}

frmDebitCardInfo &frmDebitCardInfo::Default()
{
    // The dialog is created on first use, has no parent and is never deleted, so its fields carry
    // over between receipts.
    static auto *instance = new frmDebitCardInfo;
    return *instance;
}

void frmDebitCardInfo::Show()
{
    // Amount, RefNum and RevenueID are not touched here, so the caller must set them before
    // calling Show.
    Form_Load();
    ui::CenterOnScreen(this);
    ui::ShowModal(this);
}

void frmDebitCardInfo::Form_Load()
{
    // The design state: empty boxes, the box "Without Debit Card" shown and not ticked.
    {
        // Blocking signals stops the clearing from looking up an empty number.
        const QSignalBlocker blocker(txtCardNum);
        txtCardNum->clear();
    }
    txtCardHolder->clear();
    txtCardBalance->clear();
    txtAmount->clear();
    txtCardNum->setEnabled(true);
    txtCardBalance->setEnabled(false);
    txtAmount->setEnabled(false);
    chkDeposit->setChecked(false);
    chkDeposit->setVisible(true);
    // Clearing this means a card found on an earlier showing cannot be written into this receipt's
    // row.
    m_cardNumber.clear();
    Accept = false;
    txtCardNum->setFocus();
}

db::Connection &frmDebitCardInfo::Connection() const
{
    // The save's connection is used only between the SetConnection calls in AskDebitCard. At any
    // other time the shared connection is used.
    return m_connection ? *m_connection : SharedConnection();
}

void frmDebitCardInfo::txtCardNum_Change()
{
    ShowCardInfo();
}

void frmDebitCardInfo::txtCardNum_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 13)
        ShowCardInfo();
}

void frmDebitCardInfo::ShowCardInfo()
{
    // The number is trimmed, so spaces around it do not change what is looked up.
    const QString number = text::Trim(txtCardNum->text());
    // Both look-ups run inside one Attempt. If the holder look-up fails, the balance box is left
    // unchanged.
    ui::Attempt([&] {
        txtCardHolder->setText(GetCardHolder(number));
        txtCardBalance->setText(GetCardBalance(number));
    });
}

QString frmDebitCardInfo::GetCardHolder(const QString &cardNumber)
{
    const std::optional<QString> holder = GetDebitCardHolder(Connection(), cardNumber);
    // An unknown number leaves the holder box empty. Accept then refuses with the "cannot locate"
    // message.
    if (!holder)
        return {};
    // A found holder fixes the number to be written and shows the amount. It also hides "Without
    // Debit Card" until the next showing.
    m_cardNumber = cardNumber;
    txtAmount->setText(text::FormatNumber(Amount));
    chkDeposit->setVisible(false);
    ui::SendTab();
    return *holder;
}

QString frmDebitCardInfo::GetCardBalance(const QString &cardNumber)
{
    // The balance is shown in the common number format.
    return text::FormatNumber(GetDebitCardBalance(Connection(), cardNumber));
}

void frmDebitCardInfo::cmdAccept_Click()
{
    const QString number = text::Trim(txtCardNum->text());
    const bool withoutCard = chkDeposit->isChecked();
    // Both checks are skipped when "Without Debit Card" is ticked.
    if (!withoutCard && number.isEmpty()) {
        ui::MsgBox(QStringLiteral("You have blank Card Number. Please check your entry before proceeding!"),
                   ui::vbCritical, QStringLiteral("Warning!"));
        return;
    }
    if (!withoutCard && txtCardHolder->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("The system cannot locate the specific Card Number. Please check your entry before "
                                  "proceeding!"),
                   ui::vbCritical, QStringLiteral("Warning!"));
        return;
    }
    bool recorded = false;
    ui::Attempt([&] {
        // Only payments are checked against the balance. Deposits are accepted at any amount.
        if (RevenueID == QLatin1String("PY")) {
            // The balance of the number in the box, read again under the lock that the caller's transaction holds
            // until the row is committed, against the amount at full precision; the amount counts only once a
            // holder has been found (the amount box is filled then), as the boxes on screen show it.
            const double amount = txtAmount->text().isEmpty() ? 0 : Amount;
            const QString refusal = DebitCardPaymentRefusal(Connection(), number, amount);
            // A refusal shows its text and returns before anything is recorded, so the dialog
            // stays open.
            if (!refusal.isEmpty()) {
                ui::MsgBox(refusal, ui::vbCritical, QStringLiteral("Important!"));
                return;
            }
        }
        // Payments are stored with a negative sign. For example, an Amount of 500 with RevenueID
        // "PY" is written as -500, while "DE" keeps 500.
        const double amount = RevenueID == QLatin1String("PY") ? Amount * -1 : Amount;
        // Without a card no row is written, but the receipt is still accepted.
        if (!withoutCard)
            InsertDebitDeposit(Connection(), RevenueID, m_cardNumber, RefNum, amount, CurrentUserEmployeeCode());
        // Amount is replaced by the signed value that was written, so the caller sees -500 for the
        // example above.
        Amount = amount;
        Accept = true;
        DebitDeposit = !withoutCard;
        recorded = true;
    });
    // The dialog closes only if the block above ran to its end. An error or a refusal keeps it
    // open.
    if (recorded)
        accept();
}

void frmDebitCardInfo::cmdCancel_Click()
{
    reject();
}

DebitCardAnswer AskDebitCard(db::Connection &connection, const DebitCardRequest &request)
{
    frmDebitCardInfo &dialog = frmDebitCardInfo::Default();
    dialog.Amount = request.Amount;
    dialog.RefNum = request.RefNum;
    dialog.RevenueID = request.RevenueID;
    // The connection is set only for the duration of Show and cleared afterwards. The reference
    // given in therefore only has to outlive the modal run.
    dialog.SetConnection(&connection);
    dialog.Show();
    dialog.SetConnection(nullptr);
    // DebitDeposit is not reset by Form_Load, so it is reported only together with Accept. A
    // cancel after an earlier card deposit therefore cannot report a row.
    return DebitCardAnswer{dialog.Accept, dialog.Accept && dialog.DebitDeposit};
}

void RegisterDebitCardDialog(SaveHooks &hooks)
{
    // The parent widget is ignored, because the shared dialog has no parent.
    hooks.DebitCard = [](QWidget *, db::Connection &connection, const DebitCardRequest &request) {
        return AskDebitCard(connection, request);
    };
}
