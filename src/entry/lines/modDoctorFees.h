#pragma once

#include <QString>

// What the doctors'-fee entry asks of the doctors' master (BUILD_FILE..tbCoDoctor) while it completes a
// professional-fee line of a site that splits doctors' fees. Each runs one query afresh on the shared
// connection and keeps nothing; a database error reaches the caller.
namespace lines {

// True when the doctor's CommonCode is neither null nor empty; False for a code without a row.
bool DoctorHasCommonCode(const QString &doctorCode);
// The doctor's withholding-tax rate in percent; 0 when it is null or the code has no row.
double GetDoctorWithholdingTax(const QString &doctorCode);

} // namespace lines
