#pragma once

#include "printing/frmSelectPeriodBase.h"

class QDateEdit;

// What the month and the year dialogs share: one report date (dtpReportDate, under the caption "Report
// Month:"), opened on the server's date, and the period it selects: SelectedDate, StartDate and EndDate.
class frmSelectReportDate : public frmSelectPeriodBase
{
    Q_OBJECT

public:
    QString SelectedDate() const { return m_selectedDate; }
    QString StartDate() const { return m_startDate; }
    QString EndDate() const { return m_endDate; }

    QDateEdit *dtpReportDate = nullptr;

protected:
    // The date picker shows the date in displayFormat.
    frmSelectReportDate(const QString &name, const QString &caption, const QString &displayFormat, QWidget *parent);

    void Form_Load() override;

    QString m_selectedDate;
    QString m_startDate;
    QString m_endDate;
};
