#pragma once

class frmReceiptEntry;
struct ReceiptSaveResult;

// The save command of a receipt-entry window (cmdSave, F2 in the two OR windows): the checks of the receipt on
// the screen, each refusal one message box that either ends the command or closes it (a close runs the
// closing steps), then the hand-over to the save transaction and, after a good save, the change, the clearing
// and the next number.
namespace entry {

void cmdSave_Click(frmReceiptEntry &window);

// Reads the window's receipt and hands it to the save (the window's save slice) on the window's own connection.
// Afterwards the window keeps the save's error (LastSaveError, empty after a good save), the loyalty card the
// points went to (kept over a refusal, cleared by a commit) and the registered-cash-payer mark (the cash
// assessment made by a committed save is not made again), and a number that another workstation saved first
// is replaced by the window's next free number. Gives what the save said (its Code: 0 saved, 1 refused, -1 and -2
// failed).
ReceiptSaveResult SaveEnteredReceipt(frmReceiptEntry &window);

} // namespace entry
