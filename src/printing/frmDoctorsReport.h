#pragma once

#include <QPointer>
#include <QWidget>

class MainHooks;
class QDateEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Doctors Utilization of Ancillary Services": a modeless window that runs the doctors' utilization report for
// a date range, in-patients or out-patients, and one revenue centre (section), all sections, or all sections
// grouped by department. It stays open for further reports until Exit, Esc or its close box. One window at a
// time: asking for it again brings the open one forward without loading it again.
class frmDoctorsReport : public QWidget
{
    Q_OBJECT

public:
    explicit frmDoctorsReport(QWidget *parent = nullptr);

    // Sets ReportType (kept in upper case), shows the window of the run (made and loaded when there is none) and
    // brings it forward.
    static frmDoctorsReport *ShowWindow(const QString &reportType, QWidget *owner = nullptr);

    void SetReportType(const QString &reportType) { m_reportType = reportType.toUpper(); }

    // The report that Show runs for a choice: its template under the report folder (with its leading
    // backslash) and the patient-type code. reportType: 0 per section, 1 all sections, 2 all sections grouped
    // by department.
    struct Choice
    {
        QString Template;
        QString PatientType;
    };
    static Choice ReportFor(int reportType, bool inPatient);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void optReportType_Click();
    void txtRevenue_KeyPress(int &keyAscii);
    void dtpRepDate_KeyDown(int &keyCode);
    void cmdReport_Click(int index);
    void ShowReportNow();

    QString m_reportType;

    QLabel *lblReportName = nullptr;
    QDateEdit *dtpRepDate = nullptr;
    QDateEdit *dtpEndDate = nullptr;
    QRadioButton *optPatientType[2] = {nullptr, nullptr};
    QRadioButton *optReportType[3] = {nullptr, nullptr, nullptr};
    QLineEdit *txtRevenue = nullptr;
    QPushButton *cmdReport[2] = {nullptr, nullptr};
};

// Puts "Doctors Utilization" (mnuDoctorsUtilizationReport) behind the main window's hooks: ReportType
// "PERSECTION", modeless.
void RegisterDoctorsReportWindow(MainHooks &hooks);
