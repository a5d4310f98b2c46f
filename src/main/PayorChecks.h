#pragma once

#include <QString>

// The checks of the payor typed in an entry window against the hospital's records.

// Whether a charge-slip reference may be paid under the company account typed in the entry window: false
// when the reference is unknown; true when its patient account is the company account (exactly); otherwise
// the cashier is asked "Patient account is different from company payment. Do you wish to continue?" and
// the answer decides.
bool ConfirmCompanyAccount(const QString &patientReference, const QString &companyAccount);
