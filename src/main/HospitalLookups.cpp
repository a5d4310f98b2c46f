/*
 * Reads employee names, revenue locations and patient facts from the shared and current-user
 * connections, each query taking its code through the quoting routine.
 */
#include "main/HospitalLookups.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"

namespace {

// First letter of each word upper case, the rest lower case; words are separated by white space.
QString ProperCase(const QString &text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar &ch : result) {
        if (wordStart)
            ch = ch.toUpper();
        // The character after a blank starts a word, so "JUAN DE LA" becomes "Juan De La".
        wordStart = ch.isSpace() || ch.isNull();
    }
    return result;
}

db::Recordset EmployeeRow(const QString &employeeCode)
{
    return SharedConnection().OpenRecordset(
        QStringLiteral("select top 1 * from PASSWORD..tbPasswordMain where EmployeeID = ") +
        db::SqlQuote(employeeCode));
}

} // namespace

QString GetEmployeeName(const QString &employeeCode)
{
    db::Recordset rs = EmployeeRow(employeeCode);
    if (rs.EOF_())
        return {};
    // First name SANTOS, middle name reyes and last name CRUZ give "Santos R. Cruz"; with no
    // middle name the result is "Santos Cruz".
    QString name = ProperCase(rs.Text(QStringLiteral("FirstName"))) + QLatin1Char(' ');
    const QString middle = rs.Text(QStringLiteral("MiddleName"));
    if (!middle.isEmpty())
        name += middle.left(1).toUpper() + QStringLiteral(". ");
    return name + ProperCase(rs.Text(QStringLiteral("LastName")));
}

QString GetEmployeeInitials(const QString &employeeCode)
{
    db::Recordset rs = EmployeeRow(employeeCode);
    if (rs.EOF_())
        return {};
    // Takes one letter of each name; an empty part adds nothing, so a missing middle name gives
    // two letters.
    return rs.Text(QStringLiteral("FirstName")).left(1) + rs.Text(QStringLiteral("MiddleName")).left(1) +
           rs.Text(QStringLiteral("LastName")).left(1);
}

QString GetRevenueLocationID(const QString &revenueCode)
{
    db::Recordset rs = SharedConnection().OpenRecordset(
        QStringLiteral("select isnull(LocationID, '') LocationID from BUILD_FILE..tbCoRevenueCode where RevenueID = ") +
        db::SqlQuote(revenueCode));
    // isnull in the query turns a null location into the empty text; a revenue code with no row
    // also gives the empty text.
    return rs.EOF_() ? QString() : rs.Text(QStringLiteral("LocationID"));
}

bool IsOutpatientIDNum(const QString &idNumber)
{
    if (idNumber.isEmpty())
        return false;
    // An ID ending in B counts when its first character is a digit, such as "12345B"; otherwise it
    // must be T followed by a number, such as "T0042".
    if (idNumber.endsWith(QLatin1Char('B')) && text::IsNumeric(idNumber.left(1)))
        return true;
    return idNumber.startsWith(QLatin1Char('T')) && text::IsNumeric(idNumber.mid(1));
}

bool HasDischargeNotice(const QString &idNumber)
{
    db::Recordset rs =
        db::RequireConnection(CurrentUserConnection())
            .OpenRecordset(QStringLiteral("select * from station..tbnursedischargenotice where IDNum = ") +
                           db::SqlQuote(idNumber) + QStringLiteral(" and len(NoticeDate) > 0 "));
    return !rs.EOF_();
}

bool HasLoyaltyCard(const QString &hospitalNumber)
{
    Q_UNUSED(hospitalNumber);
    return true;
}
