#pragma once

#include <QString>

struct SiteSettingsRecord;
enum class EntryWindowKind;

namespace totals {

// Whether a receipt's total deducts a line's withholding tax: the one rule for the line's net, the total the payor
// pays, the tax the save records as withheld and the row the receipt prints for it. The standard window deducts it
// whenever ActivateCashierWTDeductions is 1; the two OR windows at FOTB under the transaction codes "CR" and "28";
// every window but the temporary receipt's under a company payment ("CO"). A registered cash payer's total takes no
// withholding tax, nor does a temporary receipt's, nor a receipt of one amount typed as the payment (a lump sum whose
// lines are not separated, other charges, a partial payment, a deposit). transCode is compared as given.
bool DeductsWithholding(EntryWindowKind kind, const SiteSettingsRecord &site, const QString &paymentCode,
                        const QString &transCode, bool registeredCashPayer);

} // namespace totals
