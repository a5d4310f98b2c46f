#pragma once

#include <QString>
#include <optional>

// What the receipt information dialog reads of the hospital, on DBConnection (each query opened, read and closed
// at once; every value enters its text through the quoting routine), and its rule for the discount holder's ID.

// A company's TIN and business style (a null gives the empty text).
struct CompanyTaxInfo
{
    QString TIN;
    QString BusinessStyle;
};

// The company's row of BUILD_FILE..tbCoCompany by account number; nothing when there is none.
std::optional<CompanyTaxInfo> CompanyTIN(const QString &accountNum);

// The patient's address: street, town and province joined with ", ", by hospital number. The empty text when
// there is no patient, or when a part is missing (a zip code without an address row): the server's "+" of a
// null gives null, so a partial address is never given.
QString PatientAddress(const QString &hospnum);

// True when the patient is 60 or older today (Patient_data.dbo.fn_computeAgeInYear); false without a patient or
// a birth date.
bool IsSeniorAge(const QString &hospnum);

// Whether a receipt of the discount type needs the senior citizen's or PWD's ID: "CF" and "20" always, "PW" for
// every client but SLIV; any other type, the empty one included, never.
bool PWDIDRequired(const QString &discountType, const QString &clientCode);
