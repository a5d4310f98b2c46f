#pragma once

#include "printing/ReportEncoderBox.h"
#include "printing/frmPeriodDialog.h"
#include "printing/modReportPeriods.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The period dialog of most list reports: the first and last date of a period, all encoders or one encoder.
// The shift frame exists but is never seen and hands nothing back. An empty StartDate means Cancel.
class frmReportDateRangeShift : public frmPeriodDialog
{
    Q_OBJECT

public:
    explicit frmReportDateRangeShift(QWidget *parent = nullptr);
    static frmReportDateRangeShift &Default();

    QString StartDate() const { return m_startDate; } // "MM/dd/yyyy"; empty after Cancel
    QString EndDate() const { return m_endDate; }     // "MM/dd/yyyy"
    QString SelectedCollector() const { return m_selectedCollector; }
    QString Shift() const { return {}; }
    QString ShiftName() const { return {}; }

    QDateEdit *dtpReportDate[2] = {nullptr, nullptr};
    QRadioButton *optReportOption[2] = {nullptr, nullptr};
    QRadioButton *optShift[2] = {nullptr, nullptr};
    QComboBox *cmbShift = nullptr;

protected:
    void Form_Load() override;
    void CloseBox() override;

private:
    void optReportOption_Click();
    void optShift_Click();
    void cmdView_Click();
    void cmdCancel_Click();

    QString m_startDate;
    QString m_endDate;
    QString m_selectedCollector;

    QList<ShiftEntry> m_shifts;
    ReportEncoderBox m_encoder;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};
