#pragma once

#include <QString>

// The doctor look-up in BUILD_FILE..tbCoDoctor: Validate takes the typed text as a DoctorID, else as the
// beginning of a last name and lets the cashier choose in the search dialog "DOCTORS" (names first, ordered by
// department), else says "Item does not exists.". Search looks a DoctorCode up silently. A failed or
// cancelled look-up leaves the properties as they were. No window of the workstation uses it yet.
class clsDoctor
{
public:
    bool Found = false;  // set only by Search
    QString Description; // DoctorName: last name, ", ", first name, " ", middle name
    QString Code;        // DoctorID
    QString DoctorCode;

    // True when a doctor was found or chosen.
    bool Validate(const QString &criteria);
    // Looks the doctor code up without a dialog or a message; a doctor without a code is never found.
    void Search(const QString &doctorCode);

private:
    // The texts of the look-up: 0 the dialog's list, 1 the exact look-up by DoctorID, 2 the count of last
    // names beginning with the text, 3 the look-up by DoctorCode; any other mode the empty text.
    static QString BuildLookupQuery(int mode, const QString &text);
};
