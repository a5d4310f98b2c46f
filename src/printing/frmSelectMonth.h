#pragma once

#include "printing/frmSelectPeriodBase.h"

class QDateEdit;

// A month: SelectedDate is its first day ("MM/01/yyyy"), StartDate and EndDate its first and last day
// ("mm/dd/yyyy"). Cancel empties SelectedDate only.
class frmSelectMonth : public frmSelectPeriodBase
{
    Q_OBJECT

public:
    explicit frmSelectMonth(QWidget *parent = nullptr);
    static frmSelectMonth &Default();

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
