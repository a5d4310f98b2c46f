#pragma once

#include "printing/ReportEncoderBox.h"
#include "printing/frmPeriodDialog.h"
#include "printing/modDoctorsReports.h"
#include "printing/modReportPeriods.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class MainHooks;

// The doctors' fee report windows by period (frmDoctorsCopy, frmPerDoctorPerOR, frmSortedPerOR): a date range,
// all encoders or one, for client FOTB one doctor, and the tax criterion; View runs the window's report in a
// viewer of the main window and closes the window, Cancel closes it. The menu shows a window modally; the
// properties are kept for the window's own sake and read by nobody else.
class frmDoctorsFeeReport : public frmPeriodDialog
{
    Q_OBJECT

public:
    // Read-only: Cancel empties StartDate and View sets SelectedDoctor; the others are never set.
    QString StartDate() const { return m_startDate; }
    QString EndDate() const { return m_endDate; }
    QString SelectedCollector() const { return m_selectedCollector; }
    QString Shift() const { return m_shift; }
    QString ShiftName() const { return m_shiftName; }

protected:
    struct Design
    {
        QString Name;
        bool DoctorOption = true;     // "Per Doctor" with the doctor boxes (shown for client FOTB only)
        bool CriteriaEnabled = false; // the user may choose "Without Tax"
        bool PlainButtons = false;    // "&View Report" and a Cancel that answers Esc and skips validation
    };
    explicit frmDoctorsFeeReport(const Design &design, QWidget *parent = nullptr);
    ~frmDoctorsFeeReport() override;

    void Form_Load() override;
    void CloseBox() override {}

    // The window's report, from the values derived at View.
    virtual DoctorsReportRun Report(const DoctorsReportChoice &choice) const = 0;

    bool PerDoctor() const;

    QString m_selectedDoctor;

private:
    void optReportOption_Click();
    void optShift_Click();
    void txtDoctorID_Validate(bool &cancel);
    void cmdView_Click();
    void cmdCancel_Click();

    Design m_designOf;
    QString m_startDate;
    QString m_endDate;
    QString m_selectedCollector;
    QString m_shift;
    QString m_shiftName;
    QList<ShiftEntry> m_shifts;

    ReportEncoderBox m_encoder;
    QDateEdit *dtpReportDate[2] = {nullptr, nullptr};
    QGroupBox *Frame1 = nullptr;
    QRadioButton *optReportOption[3] = {nullptr, nullptr, nullptr};
    QLineEdit *txtDoctorID = nullptr;
    QLineEdit *txtDoctorName = nullptr;
    QGroupBox *fraCriteria = nullptr;
    QRadioButton *optOptions[2] = {nullptr, nullptr};
    QGroupBox *Frame2 = nullptr;
    QRadioButton *optShift[2] = {nullptr, nullptr};
    QComboBox *cmbShift = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// "Doctor's Copy": with the hospital setting share2 on, the doctor's copy (group tree shown); otherwise the
// payments per doctor, always with tax.
class frmDoctorsCopy : public frmDoctorsFeeReport
{
    Q_OBJECT
public:
    explicit frmDoctorsCopy(QWidget *parent = nullptr);
    QString SelectedDoctor() const { return m_selectedDoctor; }

protected:
    DoctorsReportRun Report(const DoctorsReportChoice &choice) const override;
};

// "Per Doctor / Per Range": the payments per doctor, with or without tax as the user chooses.
class frmPerDoctorPerOR : public frmDoctorsFeeReport
{
    Q_OBJECT
public:
    explicit frmPerDoctorPerOR(QWidget *parent = nullptr);
    QString SelectedDoctor() const { return m_selectedDoctor; }

protected:
    DoctorsReportRun Report(const DoctorsReportChoice &choice) const override;
};

// "Sorted Per Official Receipt": the per-OR report, FormType "A", or per OR by doctor, any other FormType.
class frmSortedPerOR : public frmDoctorsFeeReport
{
    Q_OBJECT
public:
    explicit frmSortedPerOR(QWidget *parent = nullptr);
    void SetFormType(const QString &formType) { m_formType = formType; }

protected:
    DoctorsReportRun Report(const DoctorsReportChoice &choice) const override;

private:
    QString m_formType;
};

// The payments per doctor's report of a choice (the "Per Doctor" template when a doctor option is chosen).
DoctorsReportRun PerDoctorsReport(const DoctorsReportChoice &choice, bool perDoctor);

// Puts "Doctor's Copy" (mnuByDoc), "Per Doctor / Per Range" (mnuPerDoc) and the two "Sorted Per Official
// Receipt" items (mnuPO, FormType "A"; mnuPOByDoctor, "B") behind the main window's hooks: each shows its
// window modally.
void RegisterDoctorsFeeReportWindows(MainHooks &hooks);
