#include "lookups/modPatientList.h"

#include "platform/db/Recordset.h"
#include "platform/text/Format.h"

#include <QDateTime>

namespace {

// A date column comes as a date-time from the server and as a text from a row set built of literals.
QString AdmissionDate(const db::Recordset &rows)
{
    const QVariant value = rows.Value(QStringLiteral("AdmDate"));
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return text::Format(value.toDateTime(), QStringLiteral("mm/dd/yyyy"));
    return text::Format(rows.Text(QStringLiteral("AdmDate")), QStringLiteral("mm/dd/yyyy"));
}

} // namespace

QList<PatientListRow> ReadPatientRows(db::Recordset &rows)
{
    QList<PatientListRow> patients;
    if (!rows.IsOpen())
        return patients;
    for (; !rows.EOF_(); rows.MoveNext()) {
        patients.append({rows.Text(QStringLiteral("Hospnum")), rows.Text(QStringLiteral("LastName")),
                         rows.Text(QStringLiteral("FirstName")), rows.Text(QStringLiteral("MiddleName")),
                         rows.Text(QStringLiteral("IDNum")), AdmissionDate(rows)});
    }
    rows.Close();
    return patients;
}
