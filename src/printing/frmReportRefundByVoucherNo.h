#pragma once

#include "printing/frmPeriodDialog.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the doctors' refund window offers this dialog: its EndNumber, the last voucher number of the range it
// prepared. The refund window fills the function in; until then it reads empty.
void SetDoctorsRefundEndNumber(std::function<QString()> endNumber);
QString DoctorsRefundEndNumber();

// "Print Doctors Refund Form": a range of voucher numbers, the case type, and whether to print directly and how
// many copies. It opens no report: the refund window reads the properties and does nothing when a number is
// empty. The properties keep their values between showings; only Print Report, Cancel and the close box (which
// counts as Cancel) change them.
class frmReportRefundByVoucherNo : public frmPeriodDialog
{
    Q_OBJECT

public:
    explicit frmReportRefundByVoucherNo(QWidget *parent = nullptr);
    // The one instance of the run that the refund window uses.
    static frmReportRefundByVoucherNo &Default();

    QString StartNumber() const { return m_startNumber; }
    QString EndNumber() const { return m_endNumber; }
    QString CaseType() const { return m_caseType; } // "P" private, "H" house
    bool PrintDirect() const { return m_printDirect; }
    qint16 NoOfCopies() const { return m_noOfCopies; }

protected:
    void Form_Load() override;
    void CloseBox() override;

private:
    void chkDirectPrint_Click();
    void cmdView_Click();
    void cmdCancel_Click();

    QString m_startNumber;
    QString m_endNumber;
    QString m_caseType;
    bool m_printDirect = false;
    qint16 m_noOfCopies = 0;

    QLineEdit *txtStartNumber = nullptr;
    QLineEdit *txtEndNumber = nullptr;
    QRadioButton *OptionCase[2] = {nullptr, nullptr};
    QCheckBox *chkDirectPrint = nullptr;
    QLabel *LblNoOfCopies = nullptr;
    QLineEdit *txtNoOfCopies = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};
