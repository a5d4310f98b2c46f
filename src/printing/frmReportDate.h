#pragma once

#include "printing/ReportEncoderBox.h"
#include "printing/frmPeriodDialog.h"
#include "printing/modReportPeriods.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimeEdit;

// The report date dialog of the daily reports: the report date (and, where the opener shows them, an end date
// and an end time), and all encoders, one encoder or one shift. It opens no report: the opener reads the
// properties; an empty SelectedDate means Cancel. For client PANRIK the end date and time show from the start.
class frmReportDate : public frmPeriodDialog
{
    Q_OBJECT

public:
    explicit frmReportDate(QWidget *parent = nullptr);
    // The one instance of the run that the menus use.
    static frmReportDate &Default();

    // After View (Cancel empties SelectedDate only).
    QString EndDate() const { return m_endDate; }           // "mm/dd/yyyy"
    QString EndTime() const { return m_endTime; }           // "23:59:59.99", "12:00:00" or "HH:mm"
    QString SelectedDate() const { return m_selectedDate; } // "MM/dd/yyyy"
    QString SelectedCollector() const { return m_selectedCollector; }
    QString Shift() const { return m_shift; }
    QString ShiftName() const { return m_shiftName; }

    // The controls an opener may change after Load.
    QLabel *Label2 = nullptr;
    QDateEdit *dtpReportDate = nullptr;
    QDateEdit *dtpEndDate = nullptr;
    QTimeEdit *dtpEndTime = nullptr;
    QRadioButton *optReportOption[3] = {nullptr, nullptr, nullptr};
    QComboBox *cmbShift = nullptr;

protected:
    void Form_Load() override;
    void CloseBox() override;

private:
    void optReportOption_Click();
    void cmdView_Click();
    void cmdCancel_Click();

    QString m_endDate;
    QString m_endTime;
    QString m_selectedDate;
    QString m_selectedCollector;
    QString m_shift;
    QString m_shiftName;

    QList<ShiftEntry> m_shifts;
    ReportEncoderBox m_encoder;
    QLabel *Label1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdCancel = nullptr;
};
