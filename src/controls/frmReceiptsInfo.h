#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// "Receipts Info": the additional information of an official receipt, asked while the receipt is saved. The
// caller sets Hospnum, DiscountType, RefNum and (for a company payor) AccountNum, calls Show, and reads Accept;
// when it is true, TIN, Business, PWDID, Address, ContactInfo, Terms and DueDate.
//
// The dialog is one object for the whole run; its window has no close box and is loaded afresh at every Show:
// Accept false, the OR number shown, TIN and business style prefilled from the company account, every other box
// empty. Accept refuses an empty ID box when the discount type needs one ("Please enter OSCA/PWD ID."); it takes
// the texts as typed and the patient's address. Cancel leaves Accept false and the out-properties as they were.
// The in-properties are emptied when the window closes, so that a caller that does not set one (the
// sequence-mode save leaves AccountNum alone) never gets the values of an earlier receipt.
class frmReceiptsInfo : public QDialog
{
    Q_OBJECT

public:
    static frmReceiptsInfo &Instance();

    QString TIN;          // out
    QString AccountNum;   // in: the company account whose TIN and business style are prefilled
    QString PWDID;        // out: OSCA (senior citizen) or PWD ID
    QString Business;     // out
    QString Address;      // out: the patient's address, looked up at Accept
    QString Hospnum;      // in
    QString ContactInfo;  // out
    QString Terms;        // out
    QString DueDate;      // out, free text
    QString RefNum;       // in: the OR number shown at the top
    bool Accept = false;  // out: true only after Accept closed the dialog
    QString DiscountType; // in: "PW", "CF", "20" or any other code

    // Loads the window, shows it modally and returns when it has closed.
    void Show();

    // Esc closes as Cancel does.
    void reject() override;

private:
    frmReceiptsInfo();

    void Form_Load();
    void cmdAccept_Click();
    void cmdCancel_Click();
    void Form_Unload();

    void LoadCompanyTIN(const QString &accountNum);
    QString GetPatientAddress(const QString &hospnum) const;

    QLabel *lblRefNum = nullptr;
    QLineEdit *txtTIN = nullptr;
    QLineEdit *txtBusiness = nullptr;
    QLineEdit *txtPWDID = nullptr;
    QLineEdit *txtContactInfo = nullptr;
    QLineEdit *txtTerms = nullptr;
    QLineEdit *txtDueDate = nullptr;
    QPushButton *cmdAccept = nullptr;
    QPushButton *cmdCancel = nullptr;
};
