#pragma once

class frmReceiptEntry;

// The save command of a receipt-entry window (cmdSave, F2 in the two OR windows): the checks of the receipt on
// the screen, each refusal one message box that either ends the command or closes it (a close runs the
// closing steps), then the hand-over to the save transaction and, after a good save, the change, the clearing
// and the next number.
namespace entry {

void cmdSave_Click(frmReceiptEntry &window);

} // namespace entry
