#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class clsOfficialReceipt;
namespace ui {
class Grid;
}

// "Receipt Adjustment": refunds single items of one of the cashier's unreported receipts
// (modReceiptAdjustment.h). Leaving the number box checks the receipt and shows its header; accepting another
// receipt empties the item rows. In column 1 of the grid a floating entry box opens; F1 or Enter there picks one
// of the accepted receipt's own items (the typed text is never written). "&Save Changes" posts the refund of the
// listed items for the accepted receipt and closes the window; a refused or failed posting keeps it open.
class frmReceiptAdjustment : public QDialog
{
    Q_OBJECT

public:
    explicit frmReceiptAdjustment(QWidget *parent = nullptr);
    ~frmReceiptAdjustment() override;

private:
    void Form_Load();
    void txtRefNum_Validate(bool &cancel);
    void ShowCellEditor();
    void txtEntry_KeyDown(int &keyCode, int shift);
    void txtEntry_KeyPress(int &keyAscii);
    void txtEntry_Validate(bool &cancel);
    void ShowRefundTotal();
    void cmdRemove_Click();
    void cmdSave_Click();
    void cmdIgnore_Click();

    std::unique_ptr<clsOfficialReceipt> m_receipt;
    QString m_acceptedPayMode; // of the accepted receipt: the posting's
    QString m_acceptedNumber;  // the receipt the items belong to; empty until one is accepted

    QLineEdit *txtRefNum = nullptr;
    QLineEdit *txtPaymentFrom = nullptr;
    QLineEdit *txtCutOffDate = nullptr;
    QLineEdit *txtTransDate = nullptr;
    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtCashierName = nullptr;
    QLineEdit *txtPrincipalOR = nullptr;
    QLineEdit *txtAmount = nullptr;
    ui::Grid *flexDetails = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLineEdit *txtRefund = nullptr;
    QLabel *lblReminder = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdIgnore = nullptr;
};
