#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class frmMainCashier;
struct DepositReport;
namespace ui {
class Grid;
}

// "Advance Deposit Entry": a new request for an advance deposit (the patient picked by type, the amount and the
// payment type), saved pending with its deposit form; the pending or paid requests of a patient searched into the
// grid; a listed request loaded by a click, then given the OR number that paid it or revoked while unpaid; and
// the report of the requests of a date range. Saving, the OR update and the revoke close the window. The reads
// and commands are modAdvanceDeposit's.
class frmAdvanceDeposit : public QDialog
{
    Q_OBJECT

public:
    explicit frmAdvanceDeposit(QWidget *parent = nullptr);

    // The event procedures, public for the tests.
    void cmdSearch_Click();
    void cmdSave_Click();
    void cmdSearchPatientList_Click();
    void grdDetails_Click();
    void cmdUpdateOR_Click();
    void cmdRevoke_Click();
    void cmdReport_Click();
    void cmdClose_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Build();
    void Form_Load();
    void Form_Activate();
    bool SelectInpatient();
    bool SelectOutpatient();
    void ShowDepositReport(const DepositReport &report);

    QComboBox *cboPatientType = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLineEdit *txtSearchPatientList = nullptr;
    QCheckBox *chkStatus = nullptr;
    QPushButton *cmdSearchPatientList = nullptr;
    ui::Grid *grdDetails = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtPaymentType = nullptr;
    QLineEdit *txtAmount = nullptr;
    QLineEdit *txtORNumber = nullptr;
    QDateEdit *dtpReportDate = nullptr;
    QLineEdit *txtRequestNum = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdUpdateOR = nullptr;
    QPushButton *cmdRevoke = nullptr;
    QGroupBox *Frame3 = nullptr;
    QDateEdit *txtStartDate = nullptr;
    QDateEdit *txtEndDate = nullptr;
    QPushButton *cmdReport = nullptr;
    QPushButton *cmdClose = nullptr;

    bool m_loadedPaid = false; // the status the loaded request was listed with (chkStatus at its click)
};

// The main window's command: the window shown modally.
void ShowAdvanceDeposit(frmMainCashier &main);
