#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class Grid;
}

// The patient picker: a modal list of the rows of a caller's query, searched by last name or admission number.
// The caller writes ListCaption, PatientQuery (with "#1" current registrations only "1"/"0", "#2" the search
// type "0" last name / "1" admission number, "#3" the search text), CurrentCaption (empty hides the check box,
// which stays checked) and PatientRecord (the first search text), calls Show, and reads Valid and, when it is
// true, ResultCode (the first column of the chosen row). Every Show resets both; they outlive the window.
// The list runs on DBConnection at opening, on Enter in the search box and on a click of the check box; the
// search text goes in trimmed, with its apostrophes doubled (the query holds the quotes around "#3"). A
// database error of the list reaches the caller of Show as db::DbError.
class frmPatientList : public QDialog
{
    Q_OBJECT

public:
    explicit frmPatientList(QWidget *parent = nullptr);
    ~frmPatientList() override;

    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }
    void SetPatientRecord(const QString &PatientRecord) { m_patientRecord = PatientRecord; }
    QString PatientRecord() const { return QString(); }
    // PatientQuery with every "#1" replaced by strCurrent, then every "#2" by strType, then every "#3" by
    // strCriteria, as given.
    QString spPatientList(const QString &strCurrent, const QString &strType, const QString &strCriteria) const;
    void SetListCaption(const QString &ListCaption) { m_listCaption = ListCaption; }
    void SetPatientQuery(const QString &PatientQuery) { m_patientQuery = PatientQuery; }
    void SetCurrentCaption(const QString &CurrentCaption) { m_currentCaption = CurrentCaption; }
    void SetEnableAddPatient(bool EnableAddPatient) { m_enableAddPatient = EnableAddPatient; }
    bool EnableAddPatient() const { return false; }

    // Loads the window, shows it modally and returns when it has closed.
    void Show();

    // Esc and the close box run Close.
    void reject() override;

private:
    void Form_Load();
    void Form_Activate();
    void RefreshList();
    void SearchAgain();
    void FormatPatientGrid();
    void txtSearch_KeyDown(int &keyCode, int shift);
    void txtSearch_KeyPress(int &keyAscii);
    void grdTable_KeyDown(int &keyCode, int shift);
    void grdTable_DblClick();
    void chkCurrent_Click();
    void cmdSelect_Click();
    void cmdClose_Click();

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QString m_patientQuery;
    QString m_listCaption;
    QString m_currentCaption;
    QString m_patientRecord;
    bool m_enableAddPatient = false;
    QString m_resultCode;
    bool m_valid = false;

    QLabel *lblLabel[2] = {nullptr, nullptr};
    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QGroupBox *Frame1 = nullptr;
    ui::Grid *grdTable = nullptr;
    QCheckBox *chkCurrent = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;
};
