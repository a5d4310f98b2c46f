#pragma once

#include "printing/frmSelectPeriodBase.h"

class QComboBox;
class QDateEdit;

// A quarter of a year: "1st" to "4th" and the year. StartDate and EndDate are the quarter's first and last
// days ("MM/dd/yyyy"); SelectedQuarter its digit. The dialog opens on the quarter of the server's date. All
// three are empty after Cancel.
class frmSelectQuarter : public frmSelectPeriodBase
{
    Q_OBJECT

public:
    explicit frmSelectQuarter(QWidget *parent = nullptr);
    static frmSelectQuarter &Default();

    QString SelectedQuarter() const { return m_selectedQuarter; }
    QString StartDate() const { return m_startDate; }
    QString EndDate() const { return m_endDate; }

    QComboBox *cboQuarter = nullptr;
    QDateEdit *dtpReportDate = nullptr;

protected:
    void Form_Load() override;
    void CloseBox() override;
    void cmdView_Click() override;
    void cmdCancel_Click() override;

private:
    QString m_selectedQuarter;
    QString m_startDate;
    QString m_endDate;
};
