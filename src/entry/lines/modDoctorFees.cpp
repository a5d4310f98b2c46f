/*
 * Runs two single-row look-ups in the doctors' master by Doctorid on the shared connection. Each
 * closes its recordset before returning and treats a missing row as the empty case: false, or a
 * rate of 0.
 */
#include "entry/lines/modDoctorFees.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"

namespace lines {

bool DoctorHasCommonCode(const QString &doctorCode)
{
    db::Recordset doctor = SharedConnection().OpenRecordset(
        QStringLiteral("select isnull(CommonCode,'')CommonCode from Build_file..TbcoDoctor where Doctorid = ") +
        db::SqlQuote(doctorCode));
    // EOF is tested first, so a code without a row never reads the column.
    const bool has = !doctor.EOF_() && !doctor.Text(QStringLiteral("CommonCode")).isEmpty();
    doctor.Close();
    return has;
}

double GetDoctorWithholdingTax(const QString &doctorCode)
{
    db::Recordset doctor = SharedConnection().OpenRecordset(
        QStringLiteral("Select WithHoldingTax from build_file..tbcodoctor where Doctorid = ") +
        db::SqlQuote(doctorCode));
    double rate = 0;
    // A null rate is not converted and stays 0, the same as a missing doctor.
    if (!doctor.EOF_() && !doctor.IsNull(QStringLiteral("WithHoldingTax")))
        rate = text::ToDouble(doctor.Text(QStringLiteral("WithHoldingTax")));
    doctor.Close();
    return rate;
}

} // namespace lines
