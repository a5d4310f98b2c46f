#pragma once

#include <QString>

// The choice among a patient's company accounts: Validate opens the list-view search dialog "Companies" at
// once on the company accounts of the admission (ID) number (billing..spCash_SearchMultipleCompany) and takes
// the chosen account from BUILD_FILE..tbCoCompany; an account without a company row is the patient's own,
// "PERSONAL". Cancel gives False and leaves the properties as they were. No window of the workstation uses it.
class clsMultipleCompany
{
public:
    QString Company;
    QString AccountNum;

    // True when an account was chosen; the ID number is not changed.
    bool Validate(const QString &IDNum);
};
