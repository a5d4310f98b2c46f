#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Financial User Settings": the rights of one user in one module (cashier, billing or receivables), chosen by
// FormType before the window is shown. A search (Enter in the user ID box, or "...") finds the user by ID or
// the first letters of the last name and loads the user's row; the tab's OK saves the boxes through
// usersettings::SaveUserSettings and, for the logged-in user, re-applies the main window's rights at once.
//
// The save goes to the employee of the last successful search; editing the user ID box after it disables the
// rights until a search succeeds again, so rights are never saved under an ID nobody looked up.
class frmUserSettings : public QDialog
{
    Q_OBJECT

public:
    explicit frmUserSettings(QWidget *parent = nullptr);

    // Set before the window is shown: "CASHIER", "BILLING" or "DELK", compared in upper case.
    QString FormType() const { return m_formType; }
    void SetFormType(const QString &formType);

    // Fills the boxes of the form type's tab from the user's row; leaves them as they are without a row.
    void LoadUserSettings(const QString &userID);
    // Enables or disables the form type's rights boxes, "Check All" box and OK button, and clears the rights
    // boxes.
    void EnableModuleRights(bool enable);

protected:
    bool event(QEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    void txtFileValue_KeyPress(int Index, int &keyAscii);
    void txtFileValue_Change(int Index);
    void txtUserID_Edited();
    void cmdHeld_Click();
    void chkCashier_Click(int Index);
    void optOptions_Click(int Index);
    void SearchUser();
    void Save();
    bool SaveUserSettings();

    QString m_formType;
    // The user of the last successful search; empty while none is chosen.
    QString m_userID;

    QLineEdit *txtFileValue[2] = {nullptr, nullptr};
    QPushButton *cmdHeld = nullptr;
    QTabWidget *tabSettings = nullptr;
    QCheckBox *chkCashier[47] = {};
    QPushButton *optOptions[6] = {};
};
