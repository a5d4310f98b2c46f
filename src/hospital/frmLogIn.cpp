#include "hospital/frmLogIn.h"

#include "platform/ui/MsgBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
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

    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserID->setMaxLength(20);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *fields = new QFormLayout;
    auto *lblUserID = new QLabel(QStringLiteral("&User ID"), this);
    lblUserID->setBuddy(txtUserID);
    auto *lblPassword = new QLabel(QStringLiteral("&Password"), this);
    lblPassword->setBuddy(txtPassword);
    fields->addRow(lblUserID, txtUserID);
    fields->addRow(lblPassword, txtPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogIn::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogIn::cmdCancel_Click);

    txtUserID->setFocus();
}

void frmLogIn::cmdOK_Click()
{
    QString message;
    if (m_check && m_check(txtUserID->text(), txtPassword->text(), &message)) {
        accept();
        return;
    }
    ui::MsgBox(message, ui::vbExclamation, windowTitle());
    txtPassword->setFocus();
    txtPassword->selectAll();
}

void frmLogIn::cmdCancel_Click()
{
    reject();
}
