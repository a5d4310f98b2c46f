#pragma once

#include "entry/window/frmReceiptEntry.h"

// The sequence-mode receipt-entry window ("OR Data Entry"): official receipts numbered from the hospital-wide OR
// sequence at save time; its number box stays empty. Made loaded: its constructor runs the installers, Load and
// Activate.
class frmDataEntryNew : public frmReceiptEntry
{
    Q_OBJECT

public:
    explicit frmDataEntryNew(QWidget *parent = nullptr);
};
