/*
 * Builds the modal log-in dialog and passes the typed user ID and password to the check it was
 * given. Acceptance closes the dialog through accept, a refusal shows the check's message and
 * keeps it open, and Cancel closes it through reject.
 */
#include "hospital/frmLogIn.h"

#include "platform/ui/FormRow.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLogIn::frmLogIn(LogInCheck check, QWidget *parent)
    : QDialog(parent)
    , m_check(std::move(check))
{
    setObjectName(QStringLiteral("frmLogIn"));
    setWindowTitle(QStringLiteral("Log In"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Controls and layout.
    // clang-format off
    auto *fields = new QFormLayout;
    txtUserID = ui::AddRow(fields, QStringLiteral("&User ID"), new QLineEdit, QStringLiteral("txtUserID"));
    // User IDs longer than 20 characters cannot be typed.
    txtUserID->setMaxLength(20);
    txtPassword = ui::AddRow(fields, QStringLiteral("&Password"), new QLineEdit, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = ui::Named(new QPushButton(QStringLiteral("OK")), QStringLiteral("cmdOK"));
    // OK is the default button, so Enter in either box presses it.
    cmdOK->setDefault(true);
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("cmdCancel"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ui::ButtonRow({cmdOK, cmdCancel}));
    // clang-format on

    // Events.
    connect(cmdOK, &QPushButton::clicked, this, &frmLogIn::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogIn::cmdCancel_Click);

    txtUserID->setFocus();
    // Centred on the screen as the splash is: at start-up the main window that owns the dialog is not shown yet.
    ui::CenterOnScreen(this);
}

void frmLogIn::cmdOK_Click()
{
    QString message;
    if (m_check && m_check(txtUserID->text(), txtPassword->text(), &message)) {
        accept();
        return;
    }
    ui::MsgBox(message, ui::vbExclamation, windowTitle());
    // Focus and selection return to the password box, so the next typing replaces the password
    // while the user ID stays.
    txtPassword->setFocus();
    txtPassword->selectAll();
}

void frmLogIn::cmdCancel_Click()
{
    reject();
}
