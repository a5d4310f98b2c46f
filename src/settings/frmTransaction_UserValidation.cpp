/*
 * Runs a one-shot supervisor sign-in whose only results are the workstation's ValidatedUserID and
 * ValidatedUserName. Construction clears both. Enter in the ID box moves to the password box;
 * Enter there runs ValidateAccessCode inside ui::Attempt and then closes the dialog whatever the
 * outcome, setting the ID only on success. Every way of closing other than success leaves
 * ValidatedUserID empty.
 */
#include "settings/frmTransaction_UserValidation.h"

#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "settings/clsUserValidation.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

frmTransaction_UserValidation::frmTransaction_UserValidation(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    setWindowTitle(QStringLiteral("Access Code Entry"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // clang-format off
    auto *fields = new QFormLayout;
    txtUserID = ui::AddRow(fields, QStringLiteral("User Code / ID"), new QLineEdit, QStringLiteral("txtUserID"));
    txtAccessCode = ui::AddRow(fields, QStringLiteral("User Password"), new QLineEdit, QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ui::TitleLabel(QStringLiteral("Access Code Entry"), QStringLiteral("lblTitle"), this));
    layout->addWidget(new QLabel(QStringLiteral("Please sign in to validate user...")));
    layout->addLayout(fields);
    // clang-format on

    // A pasted apostrophe is refused as a typed one is.
    const QRegularExpression noApostrophe(QStringLiteral("[^']*"));
    // The pattern has to match the whole text, so any text holding an apostrophe is refused,
    // whether it is typed or pasted.
    txtUserID->setValidator(new QRegularExpressionValidator(noApostrophe, txtUserID));
    txtAccessCode->setValidator(new QRegularExpressionValidator(noApostrophe, txtAccessCode));

    // The dialog sees every key first.
    ui::OnKeyPress(this, [this](int &keyAscii) { Form_KeyPress(keyAscii); });
    // Esc is swallowed (keyCode set to 0) and goes through the reject override, so ValidatedUserID
    // is cleared.
    ui::OnKeyDown(this, [this](int &keyCode, int) {
        if (keyCode == ui::vbKeyEscape) {
            keyCode = 0;
            reject();
        }
    });

    Form_Load();
}

void frmTransaction_UserValidation::Form_Load()
{
    WorkstationState &ws = WorkstationState::Instance();
    // Clears any earlier validation at construction, so an opener never reads a result left by a
    // previous opening.
    ws.ValidatedUserID.clear();
    ws.ValidatedUserName.clear();
}

void frmTransaction_UserValidation::Form_KeyPress(int &keyAscii)
{
    if (keyAscii == '\'') {
        keyAscii = 0;
        return;
    }
    if (keyAscii != ui::vbKeyReturn)
        return;
    keyAscii = 0;
    // Enter is consumed either way; in the ID box it only moves focus, and only in the password
    // box does it run the check.
    if (txtUserID->hasFocus())
        txtAccessCode->setFocus();
    else if (txtAccessCode->hasFocus())
        txtAccessCode_Enter();
}

void frmTransaction_UserValidation::reject()
{
    WorkstationState::Instance().ValidatedUserID.clear();
    QDialog::reject();
}

bool frmTransaction_UserValidation::HasSupervisorRights(const QString &userID)
{
    return uservalidation::HasSupervisorRights(userID);
}

bool frmTransaction_UserValidation::ValidateAccessCode()
{
    WorkstationState &ws = WorkstationState::Instance();
    const QString userID = txtUserID->text().trimmed();
    const std::optional<QString> name = uservalidation::CheckUserAccess(userID, txtAccessCode->text().trimmed());
    // Both checks run on every attempt, and the name is kept only when both pass; for example, a
    // right password without the supervisor right returns false and empties the name.
    const bool supervisor = HasSupervisorRights(userID);
    if (supervisor && name) {
        ws.ValidatedUserName = *name;
        return true;
    }
    ws.ValidatedUserName.clear();
    return false;
}

void frmTransaction_UserValidation::txtAccessCode_Enter()
{
    WorkstationState &ws = WorkstationState::Instance();
    bool valid = false;
    // If the check throws, both results are emptied and the dialog closes Rejected; done() does
    // not pass through the reject override, so the clearing has to happen here.
    if (!ui::Attempt([&] { valid = ValidateAccessCode(); }, QStringLiteral("Important!"))) {
        ws.ValidatedUserID.clear();
        ws.ValidatedUserName.clear();
        done(QDialog::Rejected);
        return;
    }
    if (valid) {
        // The ID is stored from the trimmed box text, the same value the check used.
        ws.ValidatedUserID = txtUserID->text().trimmed();
        done(QDialog::Accepted);
        return;
    }
    ui::MsgBox(QStringLiteral("You are not allowed to used this option. Please contact MIS Department!"),
               ui::vbCritical, QStringLiteral("Important!"));
    ws.ValidatedUserID.clear();
    done(QDialog::Rejected);
}
