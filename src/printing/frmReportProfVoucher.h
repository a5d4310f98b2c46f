#pragma once

#include "printing/frmPeriodDialog.h"

class MainHooks;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The doctors' professional fee voucher report: a report period, a DV batch number and a DV date, run as
// "ReportDoctorsProfessionalFeeVoucher.rpt" in a report viewer of the main window. Nothing is checked: the
// values go to the report as they stand. The window keeps nothing between showings.
class frmReportProfVoucher : public frmPeriodDialog
{
    Q_OBJECT

public:
    explicit frmReportProfVoucher(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
    void CloseBox() override {}

private:
    void cmdView_Click();
    void cmdCancel_Click();

    QLineEdit *txtBatchNumber = nullptr;
    QDateEdit *dtpDVDate = nullptr;
    QDateEdit *dtpReportDate[2] = {nullptr, nullptr};
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// Puts "Doctors Professional Fee Voucher" (mnuDocVoucher) behind the main window's hooks: it shows the window
// modally.
void RegisterReportProfVoucherWindow(MainHooks &hooks);
