#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

// The current-user component's log-in dialog: user ID, password, OK and Cancel. OK asks the component to log
// the user in; a refusal shows its message, puts the focus back in the password box and keeps the dialog
// open. Cancel closes it without a log-in.
class frmLogIn : public QDialog
{
    Q_OBJECT

public:
    // Logs the user in; false with the message to show when refused.
    using LogInCheck = std::function<bool(const QString &userID, const QString &password, QString *message)>;

    explicit frmLogIn(LogInCheck check, QWidget *parent = nullptr);

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    LogInCheck m_check;
    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
