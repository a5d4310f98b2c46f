#pragma once

#include <QString>

// A doctor's default withholding-tax rate (spCash_GetDoctorsDefaultWithheld on the shared connection) as a
// whole number without leading zeros ("###": 12.5 gives "13"). Empty when the procedure gives no row, when the
// rate is 0 or null, and on any database error: the professional-fee dialog then shows no rate.
QString GetDoctorDefaultWithheld(const QString &doctorCode);
