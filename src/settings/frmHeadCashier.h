#pragma once

#include "settings/frmEmployeeCheck.h"

// "Update Head Cashier": shows the hospital's head cashier and sets a checked employee in its place, on the
// workstation (HeadCashierID) and on the cashier options' row, with a line in the audit line.
class frmHeadCashier : public frmEmployeeCheck
{
    Q_OBJECT

public:
    explicit frmHeadCashier(QWidget *parent = nullptr);

protected:
    void Proceed() override;

private:
    void Form_Load();
};
