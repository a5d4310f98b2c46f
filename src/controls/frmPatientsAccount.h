#pragma once

#include <QDialog>

class QPushButton;
class ctlGrid;

// "Patient's Company Account": lets the cashier choose which of a patient's company accounts a receipt is for.
// The caller sets AdmissionNum (the patient's ID number), shows the dialog modally and reads AccountNum:
// the account of the row chosen with SELECT ("INDIVIDUAL" for the patient's own), or empty when the dialog was
// closed any other way. The list (Billing..Cashier_LoadPatientMultipleAccount on the current user's
// connection) is read when the dialog is shown; it is read-only, a row is chosen by clicking it.
class frmPatientsAccount : public QDialog
{
    Q_OBJECT

public:
    explicit frmPatientsAccount(QWidget *parent = nullptr);

    QString AdmissionNum() const { return m_admissionNum; }
    void SetAdmissionNum(const QString &admissionNum) { m_admissionNum = admissionNum; }
    QString AccountNum() const { return m_accountNum; }
    void SetAccountNum(const QString &accountNum) { m_accountNum = accountNum; }

    // Lays the grid out: 3 columns, all locked.
    void InitializeGrid();
    // Lists the patient's accounts; an empty result leaves one empty row, row 1 current.
    void LoadData();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void cmdSelect_Click();

    QString m_admissionNum;
    QString m_accountNum;
    bool m_loaded = false;

    ctlGrid *grdCompanyAccount = nullptr;
    QPushButton *cmdSelect = nullptr;
};
