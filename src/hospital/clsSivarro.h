#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The hospital system's patient-listing component (Sivarro.clsSivarro): in-patients, out-patients, employees
// and revenue codes.
//
// Set up once: Hospital, Initialize_Classes, InitConnection. PatientListing with a listing code (104
// in-patients, 105 out-patients, 106 employees) and a criteria text answers whether a person was found or
// chosen; the person is then in Inpatient, Outpatient or Employee. SearchListing with 101 does the same for
// revenue codes, into Revenue. A code equal to the criteria, or a single code or name beginning with them, is
// taken at once; otherwise the pick list opens pre-searched with them. After a false answer every record
// keeps what it held.
//
// Where the records come from:
//   104  PATIENT_DATA..tbPatient with the patient's names from PATIENT_DATA..tbMaster (by HospNum)
//   105  PATIENT_DATA..tbOutpatient, names likewise
//   106  PASSWORD..tbPasswordMaster
//   101  BUILD_FILE..tbCoRevenueCode
class clsSivarro
{
public:
    // A person of a listing. Dates are "MM/dd/yyyy" and times "hh:mm AM", empty when not on file (DcrDate is
    // empty while the patient is not discharged). Employees have only IDNumber (the employee ID) and names.
    struct PatientData
    {
        QString IDNumber;
        QString HospitalNumber;
        QString LastName;
        QString FirstName;
        QString MiddleName;
        QString RoomID;
        QString AdmDate;
        QString AdmTime;
        QString DcrDate;
        QString DcrTime;
        QString BillingDate;
    };

    struct RevenueData
    {
        QString RevenueID;
        QString Revenue;     // the revenue code's name
        QString AccountCode; // its debit/credit letter, possibly empty
        QString GroupCode;
    };

    // Set-up.
    QString Hospital;
    db::ConnectionPtr InitConnection;
    // Empties every record.
    void Initialize_Classes();

    // True when a person of the listing (104, 105, 106) was found or chosen; false for another code.
    // A database error reaches the caller as db::DbError.
    bool PatientListing(int listingCode, const QString &criteria);
    bool PatientListing(const QString &criteria, int listingCode) { return PatientListing(listingCode, criteria); }

    // True when a revenue code (kind 101) was found or chosen; false for another kind.
    bool SearchListing(int kind, const QString &criteria);
    bool SearchListing(const QString &criteria, int kind) { return SearchListing(kind, criteria); }

    const PatientData &Inpatient() const { return m_inpatient; }
    const PatientData &Outpatient() const { return m_outpatient; }
    const PatientData &Employee() const { return m_employee; }
    const RevenueData &Revenue() const { return m_revenue; }

private:
    PatientData m_inpatient;
    PatientData m_outpatient;
    PatientData m_employee;
    RevenueData m_revenue;
};
