#pragma once

#include "printing/frmSelectPeriodBase.h"

class QDateEdit;

// A year: SelectedDate is the year ("yyyy"), StartDate "01/01/" and EndDate "12/31/" with the year. All three
// are empty after Cancel. The window keeps the month dialog's caption and label.
class frmSelectYear : public frmSelectPeriodBase
{
    Q_OBJECT

public:
    explicit frmSelectYear(QWidget *parent = nullptr);
    static frmSelectYear &Default();

    QString SelectedDate() const { return m_selectedDate; }
    QString StartDate() const { return m_startDate; }
    QString EndDate() const { return m_endDate; }

    QDateEdit *dtpReportDate = nullptr;

protected:
    void Form_Load() override;
    void CloseBox() override;
    void cmdView_Click() override;
    void cmdCancel_Click() override;

private:
    QString m_selectedDate;
    QString m_startDate;
    QString m_endDate;
};
