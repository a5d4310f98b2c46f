#pragma once

#include "printing/ReportEncoderBox.h"
#include "printing/frmSelectPeriodBase.h"

class QDateEdit;

// A month and a collector. SelectedDate is the month's first day ("MM/01/yyyy"), SelectedCollector the
// collector's code trimmed. The collector box is checked when it is left, also when empty, and typing in it
// leaves the name as it is until then. Cancel empties SelectedDate.
class frmSelectMonthCollector : public frmSelectPeriodBase
{
    Q_OBJECT

public:
    explicit frmSelectMonthCollector(QWidget *parent = nullptr);
    static frmSelectMonthCollector &Default();

    QString SelectedDate() const { return m_selectedDate; }
    QString SelectedCollector() const { return m_selectedCollector; }

    QDateEdit *dtpReportDate = nullptr;

protected:
    void Form_Load() override;
    void CloseBox() override;
    void cmdView_Click() override;
    void cmdCancel_Click() override;

private:
    QString m_selectedDate;
    QString m_selectedCollector;
    ReportEncoderBox m_encoder;
};
