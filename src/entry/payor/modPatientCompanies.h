#pragma once

#include <QString>

// A patient's company accounts in BILLING..tbDelkMultipleCompany.
namespace payor {

// The text that counts the company accounts of an ID number (the number enters through the quoting routine).
QString PatientCompanyCountQuery(const QString &idNumber);
// The number of company accounts of the ID number, read on the current user's connection; 0 without a row or
// without a current user.
int PatientCompanyCount(const QString &idNumber);

} // namespace payor
