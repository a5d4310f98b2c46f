#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Loyalty points credited to a patient whose confinement or registration is under a company account. The
// cashier picks the in-patient or out-patient from the patient listing (a class of "R", "PN" or none is
// refused), the amount box shows the points the bill earns, the card is named and Save writes the earning row
// through spCash_Insert_CardTransaction on the shared connection. A database error of Save is shown with its
// description and the window stays open. Modal; nothing goes in or comes back.
class frmLoyaltyCardCompany : public QDialog
{
    Q_OBJECT

public:
    explicit frmLoyaltyCardCompany(QWidget *parent = nullptr);

private:
    void Form_Load();
    void txtIDNum_Validate(bool &cancel);
    void chkWithCard_Click();
    void txtCardNo_Validate(bool &cancel);
    void cmdAccept_Click();
    void cmdReject_Click();
    bool SearchCompanyInpatient();
    bool SearchCompanyOutpatient();
    bool SearchCompanyPatient(bool inpatient);
    void LoadAccountInfo(const QString &idNumber);

    QString m_hospnum;
    QString m_bclass;

    QComboBox *cboPaymentCode = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtAccountNum = nullptr;
    QLineEdit *txtAccountName = nullptr;
    QCheckBox *chkWithCard = nullptr;
    QLineEdit *txtCardNo = nullptr;
    QLineEdit *txtCardHolder = nullptr;
    QLineEdit *txtAmount = nullptr;
    QPushButton *cmdAccept = nullptr;
    QPushButton *cmdReject = nullptr;
};
