/*
 * Shows one password box; Enter compares its exact, untrimmed text with the site settings'
 * ReceivablePassword. A mismatch clears the box and keeps the dialog open for another try. A match
 * accepts the dialog and then opens frmUserSettings with the CASHIER form type.
 */
#include "settings/frmUserPassword.h"

#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "settings/frmUserSettings.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

frmUserPassword::frmUserPassword(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserPassword"));
    setWindowTitle(QStringLiteral("User Settings Password"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // clang-format off
    txtPassword = ui::Named(new QLineEdit, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtPassword);
    // clang-format on

    ui::OnKeyPress(txtPassword, [this](int &keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            txtPassword_Enter();
        }
    });
}

void frmUserPassword::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus is set after the base show, so the password box holds it when the window first
    // appears.
    txtPassword->setFocus();
}

void frmUserPassword::txtPassword_Enter()
{
    if (txtPassword->text() != WorkstationState::Instance().SiteSettings.ReceivablePassword) {
        ui::MsgBox(QStringLiteral("Invalid Password!"), ui::vbCritical, QStringLiteral("Warning!"));
        txtPassword->clear();
        txtPassword->setFocus();
        return;
    }
    // The parent is read before accept() and held in a QPointer, so the settings window is owned
    // by this dialog's owner, or by nothing if that owner is gone, and never by this dialog.
    QPointer<QWidget> owner = parentWidget();
    accept();
    frmUserSettings settings(owner);
    settings.SetFormType(QStringLiteral("CASHIER"));
    ui::ShowModal(&settings);
}
