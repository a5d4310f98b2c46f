#pragma once

#include "printing/frmPeriodDialog.h"

#include <QString>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The two refund-date dialogs of the doctors' refund vouchers. Neither opens a report: the opener reads the
// properties and does nothing when the start date is empty. The properties keep their values between
// showings; only View, Cancel and the close box (which counts as Cancel) change them.

// The refund summary: a range of refund dates (opening on today's date) and all cases or one case type.
class frmReportDateRefundSummary : public frmPeriodDialog
{
    Q_OBJECT

public:
    explicit frmReportDateRefundSummary(QWidget *parent = nullptr);
    static frmReportDateRefundSummary &Default();

    QString StartDate() const { return m_startDate; } // "MM/dd/yyyy"; Cancel empties it
    QString EndDate() const { return m_endDate; }     // "MM/dd/yyyy"
    QString CaseType() const { return m_caseType; }   // "" all cases, "P" private, "H" house

protected:
    void Form_Load() override;
    void CloseBox() override;

private:
    void cmdView_Click();

    QString m_startDate;
    QString m_endDate;
    QString m_caseType;

    QDateEdit *dtpReportDate[2] = {nullptr, nullptr};
    QRadioButton *optReportOption[3] = {nullptr, nullptr, nullptr};
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// "Print Doctors Refund Summary": a range of refund dates (opening on the log-in's collection date), all doctors
// or one doctor, and the case type.
class frmReportDateRangeRefund : public frmPeriodDialog
{
    Q_OBJECT

public:
    explicit frmReportDateRangeRefund(QWidget *parent = nullptr);
    ~frmReportDateRangeRefund() override;
    static frmReportDateRangeRefund &Default();

    QString SelectedStartDate() const { return m_startDate; } // "MM/dd/yyyy"; Cancel empties it
    QString SelectedEndDate() const { return m_endDate; }     // "MM/dd/yyyy"
    QString SelectedDoctor() const { return m_doctor; }       // empty for all doctors
    QString SelectedCaseType() const { return m_caseType; }   // "H" house, "P" private

protected:
    void Form_Load() override;
    void CloseBox() override;

private:
    void optOptionDoctors_Click();
    void txtDoctorID_Validate(bool &cancel);
    void cmdView_Click();

    QString m_startDate;
    QString m_endDate;
    QString m_doctor;
    QString m_caseType;

    QDateEdit *dtpReportDate[2] = {nullptr, nullptr};
    QRadioButton *optOptionDoctors[2] = {nullptr, nullptr};
    QLineEdit *txtDoctorID = nullptr;
    QLineEdit *txtDoctorName = nullptr;
    QRadioButton *optOptionCaseType[3] = {nullptr, nullptr, nullptr}; // 1 house, 2 private
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// The key filter of the doctor boxes: an apostrophe is dropped, a lower-case letter becomes upper case.
void DoctorBoxKeyPress(int &keyAscii);
