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
};
