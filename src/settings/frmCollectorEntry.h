#pragma once

#include "settings/frmEmployeeCheck.h"

// "Collector Entry": replaces the workstation's collector (CollectorID, the key of the audit line and the
// collector of menu reports) by a checked employee, closes and runs the receipt-series dialog again.
class frmCollectorEntry : public frmEmployeeCheck
{
    Q_OBJECT

public:
    explicit frmCollectorEntry(QWidget *parent = nullptr);

protected:
    void Proceed() override;
};
