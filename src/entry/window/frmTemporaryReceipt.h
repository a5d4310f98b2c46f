#pragma once

#include "entry/window/frmReceiptEntry.h"

// The temporary-receipt window ("Temporary Receipt Entry"): temporary receipts numbered with the prefix PR; no
// applied-TR panel and no withholding tax. Made loaded: its constructor runs the installers, Load and Activate.
class frmTemporaryReceipt : public frmReceiptEntry
{
    Q_OBJECT

public:
    explicit frmTemporaryReceipt(QWidget *parent = nullptr);

    // Sends the receipt in the window to the hospital's receipt-print procedure with the two texts (the save
    // slice's ExecuteReceiptPrint); a database error reaches the caller. Nothing in the window calls it.
    void ExecuteReceiptPrint(const QString &firstText, const QString &secondText);
};
