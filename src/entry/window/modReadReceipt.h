#pragma once

#include "entry/window/ReceiptToSave.h"

class frmReceiptEntry;

// Reads the window's boxes, grids and entry state into a receipt: the one place where the receipt the save works
// on comes from the window.
ReceiptToSave ReadReceiptToSave(const frmReceiptEntry &window);
