/*
 * Reads doctors from the master file through two fixed queries, turning each row into a Doctor. It
 * also builds and runs the stored procedure that saves a doctor's bank code and rate. The queries
 * wrap every column in isnull, so no field reaches Read as null.
 */
#include "vouchers/clsDoctorCodes.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

namespace clsDoctorCodes {

namespace {

// This name joins the first and middle names without a space, and the list is ordered by that
// joined name.
const QString ListQuery = QStringLiteral(
    "select isnull(DoctorID,'') as DoctorID, isnull(LastName,'') + ', ' + isnull(Firstname,'') + "
    "isnull(MiddleName,'') as DoctorName, isnull(DoctorCode,'') as DoctorCode, isnull(WRate,0) as WRate from "
    "Build_File..tbCoDoctor order by doctorName");

const QString DoctorQuery = QStringLiteral(
    "select isnull(DoctorID,'') as DoctorID, isnull(LastName,'') + ', ' + isnull(Firstname,'') + ' ' + "
    "isnull(MiddleName,'') as DoctorName, isnull(DoctorCode,'') as DoctorCode, isnull(WRate,0) as WRate from "
    "Build_File..tbCoDoctor where DoctorID = ");

Doctor Read(const db::Recordset &row)
{
    // The rate passes through a number and back to text, so every stored form of a number comes
    // out in one text form.
    return {row.Text(QStringLiteral("DoctorID")), row.Text(QStringLiteral("DoctorName")),
            row.Text(QStringLiteral("DoctorCode")), text::CStr(text::ToDouble(row.Text(QStringLiteral("WRate"))))};
}

} // namespace

QList<Doctor> LoadDoctorList()
{
    QList<Doctor> doctors;
    for (db::Recordset rows = SharedConnection().OpenRecordset(ListQuery); !rows.EOF_(); rows.MoveNext())
        doctors << Read(rows);
    return doctors;
}

std::optional<Doctor> LoadDoctor(const QString &doctorID)
{
    // The ID is quoted and appended to the query, and only the first matching row is read.
    db::Recordset rows = SharedConnection().OpenRecordset(DoctorQuery + db::SqlQuote(doctorID));
    if (rows.EOF_())
        return std::nullopt;
    return Read(rows);
}

QString BuildUpdateDoctorCodeCommand(const QString &doctorID, const QString &doctorCode, const QString &rate)
{
    return QStringLiteral("sp_Update_DoctorCode ") + db::SqlQuote(doctorID) + QLatin1Char(',') +
           db::SqlQuote(doctorCode) + QLatin1Char(',') + db::SqlQuote(rate);
}

void SaveDoctorCode(const QString &doctorID, const QString &doctorCode, const QString &rate)
{
    db::Connection &connection = SharedConnection();
    // Errors are cleared first, so one left from an earlier command is not thrown for this update.
    connection.ClearErrors();
    connection.Execute(BuildUpdateDoctorCodeCommand(doctorID, doctorCode, rate));
    if (!connection.Errors().isEmpty())
        throw connection.Errors().first();
}

} // namespace clsDoctorCodes
