#pragma once

#include "printing/ReportEncoderBox.h"
#include "vouchers/clsUnionBank.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class ctlGrid;

// "Update Report Period": the doctors' report for the bank. Tab "DOCTOR'S REPORT" shows the per-doctor list of
// payments of a period (detailed or summary, as strReport says), uploads it into the bank table under a DV
// number and opens the uploaded-batch dialog; tab "REFUND VOUCHERS" gathers refund vouchers into a list saved
// as one batch; tab "UPDATE TAX WITHHELD STATUS" marks a doctor's fee to exclude withholding tax. A modeless
// window that closes after View Report, after a successful upload and on Cancel; opened again, it loads anew.
class frmUnionBank : public QWidget
{
    Q_OBJECT

public:
    explicit frmUnionBank(QWidget *parent = nullptr);

    // "1" detailed report, "2" summary; set by the caller before the window is shown.
    QString strReport() const { return m_strReport; }
    void setStrReport(const QString &value) { m_strReport = value; }

    void Clear_All();
    // True when the upload may go ahead: the batch is empty, or the cashier agreed to replace its rows.
    bool Check_Upload();
    // Runs the upload (and the replacement agreed to); true when it went through, what it wrote in UploadOutcome.
    bool Upload_Data();
    const clsUnionBank::UploadResult &UploadOutcome() const { return m_upload; }

private:
    void Form_Load();
    void optReportOption_Click();
    void cmdView_Click();
    void cmdUpload_Click();
    void cmdViewUpload_Click();
    void cmdCancel_Click();
    QString EncoderValue() const;
    QString TaxLetter() const;
    clsUnionBank::ReportValues UploadValues() const;

    // Refund vouchers.
    void Initialize_Grid();
    void Clear_Refund();
    bool Validate_Voucher();
    bool VoucherAlreadyListed() const;
    bool HasVoucherRows() const;
    void NextVoucherRow();
    void RemoveVoucherRow();
    bool SaveRefundVouchers();
    void ClearVoucherGrid();
    bool LookUpVoucher();
    void txtVoucherNum_Validate(bool &cancel);
    void cmdVoucherID_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdSave_Click();

    // Withholding-tax status.
    bool LookUpReceipt();
    void txtOR_Validate(bool &cancel);
    void cmdOR_Click();
    void cmdClear_Click();
    void chkWTax_Click();

    QString m_strReport;
    bool m_overwrite = false; // the cashier agreed to replace the batch's rows
    clsUnionBank::UploadResult m_upload;
    qint16 VoucherRow = 0;

    QTabWidget *SSTab1 = nullptr;
    QDateEdit *dtpReportDate[2] = {nullptr, nullptr};
    QGroupBox *fraReportOption = nullptr;
    QRadioButton *optReportOption[2] = {nullptr, nullptr};
    ReportEncoderBox m_encoder;
    QGroupBox *fraCriteria = nullptr;
    QRadioButton *optOptions[2] = {nullptr, nullptr};
    QCheckBox *chkVat = nullptr;
    QGroupBox *fraDVNumber = nullptr;
    QLineEdit *txtYear = nullptr;
    QLineEdit *txtMonth = nullptr;
    QLineEdit *txtBatch = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdUpload = nullptr;
    QPushButton *cmdViewUpload = nullptr;
    QPushButton *cmdCancel = nullptr;

    QLineEdit *txtVoucherNum = nullptr;
    QPushButton *cmdVoucherID = nullptr;
    QLineEdit *txtDoctor = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtAccountNum = nullptr;
    QLineEdit *txtRefundAmt = nullptr;
    QLineEdit *txtWTax = nullptr;
    QLineEdit *txtWRate = nullptr;
    QLineEdit *txtVRate = nullptr;
    QLineEdit *txtDoctorID = nullptr;
    QLineEdit *txtDateIssue = nullptr;
    ctlGrid *grdDetails = nullptr;
    QLineEdit *txtRefundYear = nullptr;
    QLineEdit *txtRefundMonth = nullptr;
    QLineEdit *txtRefundBatch = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdSave = nullptr;

    QLineEdit *txtOR = nullptr;
    QPushButton *cmdOR = nullptr;
    QLineEdit *txtORDoctor = nullptr;
    QLineEdit *txtORAmount = nullptr;
    QLineEdit *txtORDoctorID = nullptr;
    QLineEdit *txtORDate = nullptr;
    QLineEdit *txtORIDNum = nullptr;
    QCheckBox *chkWTax = nullptr;
    QPushButton *cmdClear = nullptr;
};
