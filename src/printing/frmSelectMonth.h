#pragma once

#include "printing/frmSelectReportDate.h"

// A month: SelectedDate is its first day ("MM/01/yyyy"), StartDate and EndDate its first and last day
// ("mm/dd/yyyy"). Cancel empties SelectedDate only.
class frmSelectMonth : public frmSelectReportDate
{
    Q_OBJECT

public:
    explicit frmSelectMonth(QWidget *parent = nullptr);
    static frmSelectMonth &Default();

protected:
    void CloseBox() override;
    void cmdView_Click() override;
    void cmdCancel_Click() override;
};
