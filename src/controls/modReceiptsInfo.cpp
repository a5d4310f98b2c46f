/*
 * Runs single-row lookups on the lookup connection for a receipt's tax details, a patient's
 * address and age, and decides whether a discount needs an ID. Each query is opened, read at its
 * first row when any row exists, and closed before returning.
 */
#include "controls/modReceiptsInfo.h"

#include "lookups/modLookup.h"
#include "main/Module1.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

std::optional<CompanyTaxInfo> CompanyTIN(const QString &accountNum)
{
    db::Recordset rows = LookupConnection().OpenRecordset(
        QStringLiteral(
            "SELECT TIN AS TIN, BUSINESSSTYLE AS BUSINESSSTYLE FROM BUILD_FILE..TBCOCOMPANY WHERE ACCOUNTNUM = ") +
        db::SqlQuote(accountNum));
    std::optional<CompanyTaxInfo> found;
    // The RecordCount check guards MoveFirst; with no rows the optional stays empty.
    if (rows.RecordCount() > 0) {
        rows.MoveFirst();
        found = CompanyTaxInfo{rows.Text(QStringLiteral("TIN")), rows.Text(QStringLiteral("BusinessStyle"))};
    }
    rows.Close();
    return found;
}

QString PatientAddress(const QString &hospnum)
{
    db::Recordset rows = LookupConnection().OpenRecordset(
        QStringLiteral(
            "Select A.HouseStreet + ', ' + B.Town + ', ' + B.Province as Address from Patient_data..tbmaster A"
            " left join Build_file..tbcoAddress B"
            " on A.Zipcode = B.Zipcode"
            " where hospnum = ") +
        db::SqlQuote(hospnum));
    QString address;
    if (rows.RecordCount() > 0) {
        rows.MoveFirst();
        address = rows.Text(QStringLiteral("Address"));
    }
    rows.Close();
    return address;
}

bool IsSeniorAge(const QString &hospnum)
{
    db::Recordset rows = LookupConnection().OpenRecordset(
        QStringLiteral(
            "select Patient_data.dbo.fn_computeAgeInYear(BirthDate, Getdate())Age from Patient_data..tbmaster"
            " where  HospNum = ") +
        db::SqlQuote(hospnum));
    bool senior = false;
    if (rows.RecordCount() > 0) {
        rows.MoveFirst();
        // A null age, such as a patient without a birth date, counts as not senior. The text is
        // converted to a number, so an age of exactly 60 qualifies.
        senior = !rows.IsNull(QStringLiteral("Age")) && ToDouble(rows.Text(QStringLiteral("Age"))) >= 60;
    }
    rows.Close();
    return senior;
}

bool PWDIDRequired(const QString &discountType, const QString &clientCode)
{
    // Example: type "PW" with client "SLIV" gives false and with any other client true; "CF" and
    // "20" ignore the client.
    if (discountType == QLatin1String("CF") || discountType == QLatin1String("20"))
        return true;
    return discountType == QLatin1String("PW") && clientCode != QLatin1String("SLIV");
}
