#pragma once

#include <QString>
#include <QtGlobal>

class frmReceiptEntry;
enum class EntryWindowKind;

// The tender total, the entry fields' back colour and the card and bank lists of a receipt-entry window, written
// once for the four windows.
namespace linelookups {

// txtTotalPayment := (card + cash) + cheque, each ToDouble of its box (an empty box is 0), in the regional number
// format ("5,000.00", "0.00"). The applied-TR amount is not part of it.
void ComputeNetAmount(frmReceiptEntry &window);

// The back colour of an entry field as its decimal text: cyan ("16776960", &H00FFFF00) for state 1 (the field
// has the focus), the system colour of window backgrounds (&H80000005, "-2147483643") for any other state.
QString GetFocusColor(qint16 &state);
inline constexpr qint32 FocusBackColor = 0x00FFFF00;
inline constexpr qint32 WindowBackgroundColor = qint32(0x80000005u);

// Refills cboCard: an empty first entry, then the Card name of each row of the card build file in CardID order,
// the empty entry selected. The OR windows list the active cards (Status 1), the manual-OR and temporary-receipt
// windows every card. Read on the shared connection; a database error reaches the caller as db::DbError.
void LoadCards(frmReceiptEntry &window);
QString LoadCardsQuery(EntryWindowKind kind);

// Fills cboBank ("Deposit to", the OR windows only; nothing in a window without it): "Code-Bank" of each bank by
// ReportOrder and then by name, the first selected; an empty bank table leaves the list empty.
void LoadBanks(frmReceiptEntry &window);
QString LoadBanksQuery();

} // namespace linelookups
