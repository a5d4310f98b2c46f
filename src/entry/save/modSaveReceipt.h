#pragma once

#include "platform/db/Connection.h"

#include <QtGlobal>

class QWidget;
class WorkstationState;
struct ReceiptToSave;
struct ReceiptSaveResult;

// The save of a receipt read from a receipt-entry window at Save, in the window's kind (its SavePolicy): one
// transaction on the window's own connection (`connection`) that takes the receipt's number, asks for the receipt
// information, the debit card, the senior citizen's ID and the loyalty card, posts every line (SaveHooks' routines),
// cuts a company payment into receipts of ten lines, writes each receipt's counter, terminal row and OR master and the
// last receipt's follow-ups and card payment, and commits once. Then each receipt is written to the print buffer and
// printed. The receipts of a cut company payment share the payment out: each records (and prints) its own cash, cheque
// and card, taken in that order up to its total, the last whatever is left, and its own card payment row; the first
// carries the amount tendered beyond its cash and the change.
//
// The receipt is read, never written: what the save has to say is its result. Its Code: 0 saved (a printing
// failure after the commit is reported and still counts as saved); 1 refused (a message was shown or a dialog
// cancelled; nothing remains); -1 an error before the lines were posted; -2 an error while they were posted. On 1,
// -1 and -2 the transaction is rolled back and the workstation's series counters are back as they were; on -1 and
// -2 the error's description is its Error, for the Save command to show. With it come what the window keeps (the
// loyalty card and the registered-cash-payer mark), the answers of the save's dialogs and the postings' notes. The
// save's dialogs show over `owner`; its refusals show after the rollback. The mouse pointer is the default again on
// every way out.
//
// One charge is paid by one receipt, in every window: before a line marks its charge slip or cash assessment paid,
// and before the first line is posted for the temporary receipts ("PR") listed in the "TR #" panel, the save reads
// them again on its connection under the update lock (SaveHooks' re-reads). One that another window or
// workstation paid, applied or posted since it was loaded (or that was revoked, expired or cancelled) rolls the
// whole save back and is refused with the load's own message, naming it: 1, the entries kept. Each applied PR is
// cancelled into the receipt and the charges it had paid are released, so that its money pays this receipt alone.
//
// A number the OR master's key refuses (another workstation saved it first), in every window, rolls the whole
// save back, says "<number> was already used by <name>. The receipt was not saved." and answers NumberTakenFirst,
// so that the window offers its next free number for the cashier to save again: 1, the entries kept.
//
// The manual-OR window saves under the number typed in its number box and its own counter: it asks for the
// senior citizen's ID and the loyalty card before its transaction begins (an error there gives -1), has no
// receipt-information or debit-card dialog, and flags its OR master as manual.
//
// The temporary-receipt window saves under the PR number in its number box and raises the PR counter: it asks
// nothing (so it answers 1 only for a slip, assessment or PR that can no longer be paid or applied, or a number
// taken first), posts every line by its own dispatch, never splits, writes no follow-ups, keeps the typed
// particulars in its OR master, and shows the receipt in the viewer before it prints.
ReceiptSaveResult SaveReceipt(const ReceiptToSave &receipt, WorkstationState &workstation,
                              const db::ConnectionPtr &connection, QWidget *owner);
