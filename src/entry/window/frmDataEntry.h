#pragma once

#include "entry/window/frmReceiptEntry.h"

// The standard receipt-entry window ("OR Data Entry"): the window of every day, opened at the end of the start-up.
// Made loaded: its constructor runs the installers, Load and Activate.
class frmDataEntry : public frmReceiptEntry
{
    Q_OBJECT

public:
    explicit frmDataEntry(QWidget *parent = nullptr);
};
