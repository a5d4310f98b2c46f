#pragma once

#include <QDialog>

class QLineEdit;

// "User Settings Password": the hospital's settings password (compared as typed with the settings row's
// plain column, never shown or logged) opens the user settings window, modally, for the cashier module.
// Nothing in the system opens this dialog.
class frmUserPassword : public QDialog
{
    Q_OBJECT

public:
    explicit frmUserPassword(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void txtPassword_Enter();

    QLineEdit *txtPassword = nullptr;
};
