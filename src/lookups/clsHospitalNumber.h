#pragma once

#include <QString>

// The out-patient look-up of the receipt-entry windows' account-number box, through the billing procedure
// spCash_SearchHospitalNumber (hospital number or name). Validate searches the typed text and lets the cashier
// choose in the search dialog "Out-Patients" whenever it finds a patient, a single one too; no patient says
// "Item does not exists.". A failed or cancelled look-up leaves the properties as they were.
class clsHospitalNumber
{
public:
    // True when an out-patient was chosen; the typed text is not changed.
    bool Validate(const QString &strCode);

    QString Code() const { return m_code; }               // HospNo
    QString PatientName() const { return m_patientName; } // Patient Name
    QString HospNo() const { return m_hospNo; }

private:
    QString m_code;
    QString m_patientName;
    QString m_hospNo;
};
