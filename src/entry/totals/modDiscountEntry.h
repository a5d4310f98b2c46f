#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

class frmReceiptEntry;

// The discount of the current line set by hand (the percent box txtPercent and the typed discount box
// txtTotalDiscount), by classification (the manual-OR and temporary-receipt windows' choice of a type) and by
// AutoDiscount. A refused entry shows its message and keeps the focus in its box.
namespace totals {

// How the total-discount box refuses a text that is no discount (a number no money box takes among them).
inline const char *const InvalidDiscountMessage = "Invalid entry for discount. Please check your entry.";

// txtPercent's Change: the text into DiscPercent and the type's code into DiscCode of CurrentLine (a registered
// cash payer's only while CurrentLine is 1).
void txtPercent_Change(frmReceiptEntry &window);
// txtPercent's Validate: "Invalid entry." for a text that is not a number, a number beyond what money holds, one
// whose discount money cannot hold (or, in the manual-OR and temporary-receipt windows, one beyond a 16-bit whole
// number); "Discount must not be greater than 100
// percent." above 100 (the line's percent emptied, its discount "0.00"); otherwise the line's discount computed
// again. The totals follow unless the entry was refused.
void txtPercent_Validate(frmReceiptEntry &window, bool &cancel);
void txtTotalDiscount_Validate(frmReceiptEntry &window, bool &cancel);

// Stores the typed discount in the current line (blanks give "0.00") and recomputes the totals. True when it
// was stored or ignored (a registered cash payer, a line without a reference); False after "Invalid entry for
// discount. Please check your entry." (not a number, or one beyond what money holds).
bool ApplyTotalDiscountEntry(frmReceiptEntry &window);

// The line's discount by the classification of the type text (billing..tbMSSClassification): a manual line its
// percent of its amount; a slip line the sum of its items' discounts, each item written (professional fees 0,
// supplies and procedures at their rates). Writes nothing into grdSlips.
text::Currency ApplyClassificationDiscount(frmReceiptEntry &window, const QString &typeText, qint16 row);

// A registered cash payer's entry (the item row CurrentLine of grdPentry): the percent of its gross as its discount,
// formatted "0.00" in the item row and shown in txtTotalDiscount. The items' discounts are the receipt's discount: the
// total deducts them and the save writes and prints them (the totals make the receipt's one line their sum). False
// when the entry has no item row yet.
bool ApplyRegisteredEntryDiscount(frmReceiptEntry &window, double percent);

// Applies the percent to the current line as the percent box does, and recomputes the totals (also after a
// message).
void AutoDiscount(frmReceiptEntry &window, const QString &strPercent);

} // namespace totals
