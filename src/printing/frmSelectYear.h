#pragma once

#include "printing/frmSelectReportDate.h"

// A year: SelectedDate is the year ("yyyy"), StartDate "01/01/" and EndDate "12/31/" with the year. All three
// are empty after Cancel. The window keeps the month dialog's caption and label.
class frmSelectYear : public frmSelectReportDate
{
    Q_OBJECT

public:
    explicit frmSelectYear(QWidget *parent = nullptr);
    static frmSelectYear &Default();

protected:
    void CloseBox() override;
    void cmdView_Click() override;
    void cmdCancel_Click() override;
};
