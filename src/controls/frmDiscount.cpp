/*
 * Keeps one lazily created discount dialog behind a guarded pointer. It is shown either modally
 * for a patient or modeless from the main window's command hook. Every showing runs Form_Load,
 * which clears the amount, reads any recorded pharmacy discount for the stored ID number, and
 * copies the stored ID and name into read-only boxes; PlaceOver then centres the dialog on the
 * owner's window. ShowForPatient checks the visit through clsCashCardDiscount::CheckPatient before
 * filling the properties and opening the dialog. cmdSave_Click validates the input and saves it
 * through SaveCashCardDiscount. Database calls run inside ui::Attempt under the title MESSAGE.
 */
#include "controls/frmDiscount.h"

#include "controls/clsCashCardDiscount.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/Twips.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMessageTitle = QStringLiteral("MESSAGE");

// QPointer becomes null when the dialog is deleted, so Instance builds a new one after
// ResetInstance instead of returning a dangling reference.
QPointer<frmDiscount> &TheDialog()
{
    static QPointer<frmDiscount> dialog;
    return dialog;
}

void Inform(const QString &message)
{
    ui::MsgBox(message, ui::vbInformation | ui::vbOKOnly, kMessageTitle);
}

} // namespace

frmDiscount &frmDiscount::Instance()
{
    QPointer<frmDiscount> &dialog = TheDialog();
    if (!dialog)
        dialog = new frmDiscount;
    return *dialog;
}

void frmDiscount::ResetInstance()
{
    // Deleting a null pointer does nothing, so this is harmless when no dialog exists. Afterwards
    // the QPointer reads as null.
    delete TheDialog().data();
}

frmDiscount::frmDiscount(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDiscount"));
    setWindowTitle(QStringLiteral("Cash and Card Discount"));

    // Controls and layout: everything in one frame.
    auto *frame = new QGroupBox(this);
    auto *fields = new QFormLayout;
    txtIDNum = ui::AddRow(fields, QStringLiteral("Patient No.:"), new QLineEdit, QStringLiteral("txtIDNum"));
    txtPxName = ui::AddRow(fields, QStringLiteral("Patient Name:"), new QLineEdit, QStringLiteral("txtPxName"));
    txtAmount = ui::AddRow(fields, QStringLiteral("Pharmacy Discount:"), new QLineEdit, QStringLiteral("txtAmount"));
    txtIDNum->setReadOnly(true);
    txtPxName->setReadOnly(true);
    txtPxName->setMinimumWidth(ui::Twips(4500));
    QFont big = txtAmount->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    txtAmount->setFont(big);
    txtAmount->setAlignment(Qt::AlignCenter);

    cmdSave = ui::Named(new QPushButton(QStringLiteral("&SAVE")), QStringLiteral("cmdSave"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&CANCEL")), QStringLiteral("cmdCancel"));
    // Neither button is auto-default, so Enter in a box never presses SAVE or CANCEL.
    cmdSave->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);

    auto *inFrame = new QVBoxLayout(frame);
    inFrame->addLayout(fields);
    inFrame->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Events.
    ui::MoneyBox(txtAmount, QStringLiteral("Invalid entry for Pharmacy Discount."));
    ui::EnterAsTab(txtAmount);
    // Cancelling checks no box: a refused amount still typed does not keep the cashier in the window.
    ui::SetCausesValidation(cmdCancel, false);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmDiscount::ShowModal(QWidget *owner)
{
    // A showing from the tool bar still open gives way to this one.
    if (isVisible())
        hide();
    // Form_Load reads m_idNum and m_pxName, so callers must set IDNum and PxName before showing.
    Form_Load();
    PlaceOver(owner);
    txtAmount->setFocus();
    ui::ShowModal(this);
}

void frmDiscount::ShowModeless(QWidget *owner)
{
    Form_Load();
    PlaceOver(owner);
    // There is only one dialog, so a showing that is already open is reloaded and brought to the
    // front rather than duplicated.
    show();
    raise();
    activateWindow();
    txtAmount->setFocus();
}

void frmDiscount::PlaceOver(QWidget *owner)
{
    // adjustSize comes first so that width() and height() are current. With an owner whose frame
    // is centred at (800,450), a 400×300 dialog moves to (600,300). With no owner, the dialog
    // keeps its present position.
    adjustSize();
    if (!owner)
        return;
    const QRect area = owner->window()->frameGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

bool frmDiscount::ShowForPatient(const QString &idNum, const QString &patientName, const QString &accountNum,
                                 QWidget *owner)
{
    const QString id = text::Trim(idNum);
    std::optional<QString> visit;
    // Three ways out before showing: CheckPatient failing inside Attempt, no value (not an
    // in-patient or out-patient visit, with a message), and an empty string (returns false without
    // a message).
    if (!ui::Attempt([&] { visit = clsCashCardDiscount::CheckPatient(CurrentUserConnection(), id); }, kMessageTitle))
        return false;
    if (!visit) {
        Inform(QStringLiteral("Pharmacy Discount Entry is for In-Patient/Out-Patient only."));
        return false;
    }
    if (visit->isEmpty())
        return false;

    // The properties are set on the shared instance before ShowModal so that Form_Load picks them
    // up. Hospnum is left as it was.
    frmDiscount &dialog = Instance();
    dialog.SetIDNum(id);
    dialog.SetPxName(text::Trim(patientName));
    dialog.SetAccountNum(text::Trim(accountNum));
    dialog.ShowModal(owner);
    return true;
}

void frmDiscount::Form_Load()
{
    txtAmount->clear();
    // The dialog opens with an empty amount rather than the program ending on the failed read.
    ui::Attempt(
        [&] {
            const std::optional<double> amount =
                clsCashCardDiscount::GetPharmaDiscount(CurrentUserConnection(), text::Trim(m_idNum));
            // A recorded 0 counts as none, so the box stays empty rather than showing 0.
            if (amount && *amount != 0)
                txtAmount->setText(text::CStr(*amount));
        },
        kMessageTitle);
    txtIDNum->setText(m_idNum);
    txtPxName->setText(m_pxName);
}

void frmDiscount::cmdSave_Click()
{
    // Reads the ID from its box, which Form_Load filled from IDNum, and trims it again.
    const QString idNum = text::Trim(txtIDNum->text());
    if (idNum.isEmpty()) {
        Inform(QStringLiteral("Please Indicate patient's Number."));
        return;
    }
    // The amount must be a number as the workstation writes one ("1,500" is 1500), one an amount box takes, and
    // above 0.
    bool numeric = false;
    const double amount = text::ToNumber(txtAmount->text(), &numeric);
    // Written as !(amount > 0), so 0, negative values and NaN are all refused.
    if (!numeric || !text::IsMoneyAmount(txtAmount->text()) || !(amount > 0)) {
        Inform(QStringLiteral("Please check entered amount!"));
        return;
    }

    if (!ui::Attempt(
            [&] {
                // Passes the box's text, not the parsed amount, along with the current user's
                // employee code.
                clsCashCardDiscount::SaveCashCardDiscount(CurrentUserConnection(), idNum, txtAmount->text(),
                                                          CurrentUserEmployeeCode());
            },
            kMessageTitle))
        return;
    Inform(QStringLiteral("Discount successfully saved."));
    // close() hides the dialog without deleting it, so the instance and its properties remain for
    // the next showing.
    close();
}

void frmDiscount::cmdCancel_Click()
{
    close();
}

void RegisterDiscountWindow(MainHooks &hooks)
{
    // The command shows the same instance modeless, with whatever properties the last
    // ShowForPatient left.
    hooks.RegisterCommand(QStringLiteral("DISCOUNT"),
                          [](frmMainCashier &main) { frmDiscount::Instance().ShowModeless(&main); });
}
