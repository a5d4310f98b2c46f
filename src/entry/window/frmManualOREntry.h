#pragma once

#include "entry/window/frmReceiptEntry.h"

// The manual-OR window ("Manual OR Data Entry"): manual ORs typed from a pre-printed booklet, numbered from the manual
// counter and suffix; plain command buttons, no key legend. Made loaded: its constructor runs the installers, Load and
// Activate.
class frmManualOREntry : public frmReceiptEntry
{
    Q_OBJECT

public:
    explicit frmManualOREntry(QWidget *parent = nullptr);

    // Sends the receipt in the window to the hospital's receipt-print procedure with the two texts (the save
    // slice's ExecuteReceiptPrint); a database error reaches the caller. Nothing in the window calls it.
    void ExecuteReceiptPrint(const QString &firstText, const QString &secondText);
};
