/*
 * Runs the supervisor password dialog. Enter in the ID box moves the focus to the password box,
 * and Enter in the password box works like the Enter button. Both check the trimmed pair through
 * uservalidation::GetPassword. A match sets OKCharge and VerifyID and accepts the dialog. A
 * refusal or a failed check leaves the dialog open with the focus on the password box. Every
 * showing clears OKCharge and VerifyID again, so a reused dialog never carries the last supervisor
 * over.
 */
#include "settings/frmPassword.h"

#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "settings/clsUserValidation.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPassword::frmPassword(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Password"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // clang-format off
    auto *fields = new QFormLayout;
    txtUserID = ui::AddRow(fields, QStringLiteral("ID"), new QLineEdit, QStringLiteral("txtUserID"));
    txtPassword = ui::AddRow(fields, QStringLiteral("Password"), new QLineEdit, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdEnter = ui::Named(new QPushButton(QStringLiteral("&Enter")), QStringLiteral("cmdEnter"));
    // Keeping the button from becoming the dialog's default leaves Return in the boxes to the key
    // handlers below, so Return does not click it directly.
    cmdEnter->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdEnter}));
    // clang-format on

    ui::OnKeyPress(txtUserID, [this](int &keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            // Zeroing the key swallows it, so the Return does not also reach the box.
            keyAscii = 0;
            txtPassword->setFocus();
        }
    });
    ui::OnKeyPress(txtPassword, [this](int &keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            cmdEnter_Click();
        }
    });
    connect(cmdEnter, &QPushButton::clicked, this, &frmPassword::cmdEnter_Click);
}

// Each showing starts afresh; a message box of the dialog closing does not (the password box keeps the focus
// and its text after a refusal).
void frmPassword::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmPassword::Form_Activate()
{
    OKCharge = false;
    VerifyID.clear();
    txtUserID->setFocus();
}

bool frmPassword::GetPassword(const QString &strEmployeeID, const QString &strPassword)
{
    return uservalidation::GetPassword(strEmployeeID, strPassword);
}

void frmPassword::cmdEnter_Click()
{
    bool valid = false;
    // When the check itself fails, nothing is set, no refusal message appears and the focus goes
    // back to the password box.
    if (!ui::Attempt([&] { valid = GetPassword(txtUserID->text().trimmed(), txtPassword->text().trimmed()); })) {
        txtPassword->setFocus();
        return;
    }
    if (valid) {
        OKCharge = true;
        // The ID is trimmed, as it was for the check, so VerifyID names exactly the supervisor
        // that matched.
        VerifyID = txtUserID->text().trimmed();
        accept();
        return;
    }
    ui::MsgBox(QStringLiteral("Password not valid!"), ui::vbInformation);
    txtPassword->setFocus();
}
