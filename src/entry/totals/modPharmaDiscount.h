#pragma once

#include <QString>

// The automatic pharmacy discount of a patient, a public method of the standard and sequence-mode OR windows
// (the manual-OR and temporary-receipt windows have none). Nothing in the program calls it.
namespace totals {

// Takes a new control number ("D" and the raised counter of Billing..tbDelkLastNumber), asks
// Billing..sp_GetPharmaDiscount for the discount due to `strIDNum` under `strDiscountType` and, when it is above 0,
// records the discount's details (sp_BILLING_SaveDiscountDetails_New) and its charge (sp_DELK_SaveCharges_Discount)
// under that number. Everything runs on the current user's connection. The counter is raised and kept on its own,
// also when no discount is due; the details and the charge are written together in one transaction, or neither.
// A database error, a counter table without a row included, is raised to the caller (db::DbError).
void InsertPharmaDiscount(const QString &strIDNum, const QString &strDiscountType);

} // namespace totals
