#pragma once

#include "memos/modRefund.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Over Deposit Refund": the refund of a patient's excess deposit on a hand-numbered OR, with up to fifteen
// doctors' fees paid out of it. The boxes refuse bad input and keep the focus; the save buttons refuse an empty
// gross refund, then write the refund in one transaction (modRefund.h). A failed save shows the database's
// message and keeps the window and its entry.
class frmRefund : public QDialog
{
    Q_OBJECT

public:
    explicit frmRefund(QWidget *parent = nullptr);

    // The event procedures, as the window's controls raise them.
    void Form_Load();
    void cboPaymentCode_KeyPress(int &keyAscii);
    void cboPaymentCode_Click();
    void cboPaymentCode_Validate(bool &cancel);
    void txtIDNum_Validate(bool &cancel);
    void txtRefNum_Validate(bool &cancel);
    void txtGrossAmount_Validate(bool &cancel);
    void txtItemCode_Validate(int index, bool &cancel);
    void txtPFAmount_Validate(int index, bool &cancel);
    void txtWTax_Validate(int index, bool &cancel);
    void cmdSaveExit_Click();
    void cmdSaveNext_Click();
    void ClearRefundForm();
    // Checks the gross refund and saves; true when the refund was written.
    bool SaveRefund();
    OverDepositRefund Entry() const;

private:
    QLineEdit *txtRefNum = nullptr;
    QComboBox *cboPaymentCode = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtTotalHospbill = nullptr;
    QLineEdit *txtCollector = nullptr;
    QLineEdit *txtShift = nullptr;
    QLineEdit *txtCollectionDate = nullptr;
    QLabel *lblBatch = nullptr;
    QRadioButton *optBatch1 = nullptr;
    QRadioButton *optBatch2 = nullptr;
    QLineEdit *txtGrossAmount = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QLineEdit *, kRefundFeeLines> txtItemCode{};
    std::array<QPushButton *, kRefundFeeLines> cmdItemCode{};
    std::array<QLineEdit *, kRefundFeeLines> txtItemName{};
    std::array<QLineEdit *, kRefundFeeLines> txtPFAmount{};
    std::array<QLineEdit *, kRefundFeeLines> txtWTax{};
    QLineEdit *txtPFPayment = nullptr;
    QPushButton *cmdSaveExit = nullptr;
    QPushButton *cmdSaveNext = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdExit = nullptr;
};
