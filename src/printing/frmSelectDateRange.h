#pragma once

#include "printing/frmSelectPeriodBase.h"

class QDateEdit;

// A date range, both pickers starting at the log-in's collection date. A start after the end is handed back
// as it stands. An empty StartDate means Cancel.
class frmSelectDateRange : public frmSelectPeriodBase
{
    Q_OBJECT

public:
    explicit frmSelectDateRange(QWidget *parent = nullptr);
    static frmSelectDateRange &Default();

    QString StartDate() const { return m_startDate; } // "MM/dd/yyyy"
    QString EndDate() const { return m_endDate; }

    QDateEdit *dtpStartDate = nullptr;
    QDateEdit *dtpEndDate = nullptr;

protected:
    void Form_Load() override;
    void CloseBox() override;
    void cmdView_Click() override;
    void cmdCancel_Click() override;

private:
    QString m_startDate;
    QString m_endDate;
};
