#pragma once

#include "printing/clsOfficialReceipt.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Receipt Maintenance": moves an issued OR to another collection date with a logged reason. Leaving the number
// shows the receipt; a new principal OR of the same cashier brings its report and remittance dates; "&Save"
// refuses an empty reason and a cancelled receipt (and, for client HUZ, a refused access code), then writes the new
// date and the log row together (modReceiptUpdate.h) and clears the window for the next receipt. A failed save
// shows the database's message, writes nothing and keeps the window as it was.
class frmReceiptUpdate : public QDialog
{
    Q_OBJECT

public:
    explicit frmReceiptUpdate(QWidget *parent = nullptr);

protected:
    void reject() override;

public:
    // The event procedures, as the window's controls raise them.
    void txtRefNum_Validate(bool &cancel);
    void txtNewBatch_Validate(bool &cancel);
    void txtNewPrincipalOR_Validate(bool &cancel);
    void cmdSave_Click();
    void cmdClose_Click();
    void ClearReceiptForm();

private:
    clsOfficialReceipt m_receipt;
    QString m_userID; // the cashier who issued the receipt shown

    QLabel *lblTitle = nullptr;
    QLineEdit *txtRefNum = nullptr;
    QLineEdit *txtPaymentFrom = nullptr;
    QLineEdit *txtCashierName = nullptr;
    QLineEdit *txtAmount = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtBatch = nullptr;
    QLineEdit *txtPrincipalOR = nullptr;
    QLineEdit *txtCutOffDate = nullptr;
    QLineEdit *txtRemitDate = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLineEdit *txtNewBatch = nullptr;
    QLineEdit *txtNewPrincipalOR = nullptr;
    QLineEdit *txtNewCollectionDate = nullptr;
    QLineEdit *txtNewRemitDate = nullptr;
    QLineEdit *txtRemarks = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;
};
