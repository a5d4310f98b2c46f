#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// "Password": a cashier supervisor types an employee ID and password (uservalidation::GetPassword). Shown
// modally; the opener reads OKCharge (and VerifyID) after it closes. Any number of attempts while it is open;
// Esc closes it with OKCharge False.
class frmPassword : public QDialog
{
    Q_OBJECT

public:
    explicit frmPassword(QWidget *parent = nullptr);

    bool OKCharge = false;
    QString VerifyID;
    // Only kept: nothing sets or reads it.
    bool GetForm = false;

    // True when the password database holds a supervisor of that ID with that password.
    static bool GetPassword(const QString &strEmployeeID, const QString &strPassword);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Activate();
    void cmdEnter_Click();

    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdEnter = nullptr;
};
