#pragma once

#include "summaries/frmDailySummary.h"

// Client YOK's daily summary, shown modeless: one date, the beginning balance and the deposit go by name to
// "DailyReportSummary.rpt"; an empty balance or deposit is refused before the report.
class frmDailySummary_YOK : public frmDailySummary
{
    Q_OBJECT

public:
    explicit frmDailySummary_YOK(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
    void ShowCashierReport() override;

private:
    bool CheckAmounts() override;
};
