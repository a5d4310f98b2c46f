#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// "Access Code Entry": a user with the cashier supervisor right signs in with a user ID and access code. Shown
// modally; the opener reads the workstation's ValidatedUserID after it closes (empty: nobody validated). One
// attempt per opening; Esc closes it with ValidatedUserID empty. Apostrophes never reach either box, typed or
// pasted.
class frmTransaction_UserValidation : public QDialog
{
    Q_OBJECT

public:
    explicit frmTransaction_UserValidation(QWidget *parent = nullptr);

    // True when the access code belongs to the user and the user has the cashier supervisor right; sets the
    // workstation's ValidatedUserName (emptied when false).
    bool ValidateAccessCode();
    static bool HasSupervisorRights(const QString &userID);

    void reject() override;

private:
    void Form_Load();
    void Form_KeyPress(int &keyAscii);
    void txtAccessCode_Enter();

    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtAccessCode = nullptr;
};
