/*
 * Finds a person or a revenue code through the shared listing lookup and copies the chosen row
 * into one of four member records. Each listing builder names the table, the columns with the keys
 * the row map uses, and the search columns. PatientOf turns any person row into PatientData,
 * splitting each date column into a date text and a time text. PatientListing and SearchListing
 * both go through FindListingRecord on InitConnection and write their target only after a row
 * comes back.
 */
#include "hospital/clsSivarro.h"

#include "hospital/modListing.h"

#include <QDateTime>

namespace {

// Gives a valid QDateTime only for a date-time or a date column; a plain date is taken at the
// start of its day. A null value or any other type comes back invalid, and the two callers below
// test for that.
QDateTime DateTimeOf(const QVariantMap &record, const QString &name)
{
    const QVariant value = record.value(name);
    if (value.isNull())
        return QDateTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    return QDateTime();
}

QString DateText(const QVariantMap &record, const QString &name)
{
    const QDateTime when = DateTimeOf(record, name);
    // A value that is neither a date nor a date-time falls back to the field's text, so a date
    // held as text passes through as it is instead of becoming empty.
    return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy")) : RecordText(record, name);
}

QString TimeText(const QVariantMap &record, const QString &name)
{
    const QDateTime when = DateTimeOf(record, name);
    // Times come out in 12-hour form with AM or PM: 14:05 gives 02:05 PM. A date-only column gives
    // 12:00 AM because DateTimeOf starts it at midnight.
    return when.isValid() ? when.toString(QStringLiteral("hh:mm AP")) : QString();
}

// In-patients (tbPatient) and out-patients (tbOutpatient): the registration with the patient's names.
ListingDefinition PatientListingOf(const QString &caption, const QString &registrations, bool inpatients)
{
    ListingDefinition listing;
    listing.Caption = caption;
    listing.Fields = {{QStringLiteral("p.IDNum"), QStringLiteral("IDNumber"), QStringLiteral("ID Number")},
                      {QStringLiteral("p.HospNum"), QStringLiteral("HospitalNumber"), QStringLiteral("Hospital No.")},
                      {QStringLiteral("m.LastName"), QStringLiteral("LastName"), QStringLiteral("Last Name")},
                      {QStringLiteral("m.FirstName"), QStringLiteral("FirstName"), QStringLiteral("First Name")},
                      {QStringLiteral("m.MiddleName"), QStringLiteral("MiddleName"), QStringLiteral("Middle Name")},
                      {QStringLiteral("p.AdmDate"), QStringLiteral("AdmDate"), QString()},
                      {QStringLiteral("p.DcrDate"), QStringLiteral("DcrDate"), QString()}};
    // In-patients get Room inserted at index 5, after the middle name and ahead of AdmDate, and
    // BillingDate appended at the end. Out-patient rows carry neither key, yet PatientOf still
    // reads both.
    if (inpatients) {
        listing.Fields.insert(5, {QStringLiteral("p.RoomID"), QStringLiteral("RoomID"), QStringLiteral("Room")});
        listing.Fields.append({QStringLiteral("p.BillingDate"), QStringLiteral("BillingDate"), QString()});
    }
    // The LEFT JOIN keeps a registration that has no tbMaster row; its name columns then come back
    // null. The ordering ends with p.IDNum so registrations under the same name keep a fixed
    // order.
    listing.From = registrations + QStringLiteral(" p LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum");
    listing.CodeExpression = QStringLiteral("p.IDNum");
    listing.SearchExpressions = {QStringLiteral("p.IDNum"), QStringLiteral("p.HospNum"), QStringLiteral("m.LastName"),
                                 QStringLiteral("m.FirstName")};
    listing.OrderBy = QStringLiteral("m.LastName, m.FirstName, p.IDNum");
    return listing;
}

ListingDefinition EmployeeListing()
{
    ListingDefinition listing;
    listing.Caption = QStringLiteral("Employees");
    // The employee ID is keyed IDNumber so PatientOf can fill an employee into the same
    // PatientData as a patient. The other patient keys are absent from this row.
    listing.Fields = {{QStringLiteral("EmployeeID"), QStringLiteral("IDNumber"), QStringLiteral("Employee ID")},
                      {QStringLiteral("LastName"), QStringLiteral("LastName"), QStringLiteral("Last Name")},
                      {QStringLiteral("FirstName"), QStringLiteral("FirstName"), QStringLiteral("First Name")},
                      {QStringLiteral("MiddleName"), QStringLiteral("MiddleName"), QStringLiteral("Middle Name")}};
    listing.From = QStringLiteral("PASSWORD..tbPasswordMaster");
    listing.CodeExpression = QStringLiteral("EmployeeID");
    listing.SearchExpressions = {QStringLiteral("EmployeeID"), QStringLiteral("LastName"), QStringLiteral("FirstName")};
    listing.OrderBy = QStringLiteral("LastName, FirstName");
    return listing;
}

ListingDefinition RevenueListing()
{
    ListingDefinition listing;
    listing.Caption = QStringLiteral("Revenue Codes");
    // DRCR is keyed AccountCode and ItemName is keyed Revenue, the names SearchListing reads back
    // into RevenueData.
    listing.Fields = {{QStringLiteral("RevenueID"), QStringLiteral("RevenueID"), QStringLiteral("Code")},
                      {QStringLiteral("ItemName"), QStringLiteral("Revenue"), QStringLiteral("Revenue")},
                      {QStringLiteral("DRCR"), QStringLiteral("AccountCode"), QString()},
                      {QStringLiteral("GroupCode"), QStringLiteral("GroupCode"), QString()}};
    listing.From = QStringLiteral("BUILD_FILE..tbCoRevenueCode");
    listing.CodeExpression = QStringLiteral("RevenueID");
    listing.SearchExpressions = {QStringLiteral("RevenueID"), QStringLiteral("ItemName")};
    listing.OrderBy = QStringLiteral("RevenueID");
    return listing;
}

clsSivarro::PatientData PatientOf(const QVariantMap &record)
{
    clsSivarro::PatientData patient;
    patient.IDNumber = RecordText(record, QStringLiteral("IDNumber"));
    patient.HospitalNumber = RecordText(record, QStringLiteral("HospitalNumber"));
    patient.LastName = RecordText(record, QStringLiteral("LastName"));
    patient.FirstName = RecordText(record, QStringLiteral("FirstName"));
    patient.MiddleName = RecordText(record, QStringLiteral("MiddleName"));
    patient.RoomID = RecordText(record, QStringLiteral("RoomID"));
    patient.AdmDate = DateText(record, QStringLiteral("AdmDate"));
    // One admission column feeds both AdmDate and AdmTime, and one discharge column feeds both
    // DcrDate and DcrTime.
    patient.AdmTime = TimeText(record, QStringLiteral("AdmDate"));
    patient.DcrDate = DateText(record, QStringLiteral("DcrDate"));
    patient.DcrTime = TimeText(record, QStringLiteral("DcrDate"));
    patient.BillingDate = DateText(record, QStringLiteral("BillingDate"));
    return patient;
}

} // namespace

void clsSivarro::Initialize_Classes()
{
    m_inpatient = {};
    m_outpatient = {};
    m_employee = {};
    m_revenue = {};
}

bool clsSivarro::PatientListing(int listingCode, const QString &criteria)
{
    ListingDefinition listing;
    // target points at the member record the chosen listing fills. It is written only after a row
    // is found, so a false answer changes nothing.
    PatientData *target = nullptr;
    switch (listingCode) {
    case 104:
        listing = PatientListingOf(QStringLiteral("In-Patients"), QStringLiteral("PATIENT_DATA..tbPatient"), true);
        target = &m_inpatient;
        break;
    case 105:
        listing = PatientListingOf(QStringLiteral("Out-Patients"), QStringLiteral("PATIENT_DATA..tbOutpatient"), false);
        target = &m_outpatient;
        break;
    case 106:
        listing = EmployeeListing();
        target = &m_employee;
        break;
    default: return false;
    }
    // There is no exact-code mode here: every listing code goes through FindListingRecord,
    // whatever the criteria.
    const std::optional<QVariantMap> record = FindListingRecord(InitConnection, listing, criteria);
    if (!record)
        return false;
    *target = PatientOf(*record);
    return true;
}

bool clsSivarro::SearchListing(int kind, const QString &criteria)
{
    // Only kind 101 is served; any other kind returns false before the database is used.
    if (kind != 101)
        return false;
    const std::optional<QVariantMap> record = FindListingRecord(InitConnection, RevenueListing(), criteria);
    if (!record)
        return false;
    m_revenue.RevenueID = RecordText(*record, QStringLiteral("RevenueID"));
    m_revenue.Revenue = RecordText(*record, QStringLiteral("Revenue"));
    m_revenue.AccountCode = RecordText(*record, QStringLiteral("AccountCode"));
    m_revenue.GroupCode = RecordText(*record, QStringLiteral("GroupCode"));
    return true;
}
