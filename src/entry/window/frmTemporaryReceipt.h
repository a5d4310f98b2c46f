#pragma once

#include "entry/window/frmReceiptEntry.h"

// The temporary-receipt window ("Temporary Receipt Entry"): temporary receipts numbered with the prefix PR; no
// applied-TR panel and no withholding tax. Made loaded: its constructor runs the installers, Load and Activate.
class frmTemporaryReceipt : public frmReceiptEntry
{
    Q_OBJECT

public:
    explicit frmTemporaryReceipt(QWidget *parent = nullptr);
};
