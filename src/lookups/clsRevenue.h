#pragma once

#include <QString>

// The revenue-code look-up: a revenue code's row of the revenue master, and what a line of that revenue may
// carry, picked through the code look-up component (CodeLookup): an examination of an ancillary department,
// an item of another section, or a doctor. A caller keeps one object; every field starts empty, 0 or false and
// keeps its value until an operation sets it again (a doctor look-up leaves Rate as the last examination set
// it).
class clsRevenue
{
public:
    // Reads the revenue code's row of Build_File..tbCoRevenueCode on the current user's connection: true when
    // it has one, and WithItems, DRCR and LocationID then hold its RWith, DRCR and LocationID; all three empty
    // when it has none. A database error reaches the caller.
    bool LoadRevenueInfo(const QString &RevenueID);

    // Lets the cashier pick a doctor (search kind 1) starting from the criteria: Code the doctor's code, Exam
    // "DR. " + last name + ", " + first name, CanEdit true. False when nothing was chosen; nothing changes then.
    // An error of the component reaches the caller.
    bool ValidateDoctor(const QString &strCriteria);

    // Lets the cashier pick an examination of the revenue code's department (the kind by the upper-cased code:
    // HS, LB, PT, US, XR, CT, NU, PA, AU) or, for any other code, an item of that section (kind 21, the code as
    // given in OtherSectionID). On true: Code, Exam, and Rate by room class ("A" to "E", exactly; any other
    // class leaves Rate as it was) rounded to two decimals; CanEdit true for a rate of 0 and for every
    // other-section item. False when nothing was chosen.
    //
    // Handles its errors: an error "no current record" (3021) of the look-up empties strCriteria and runs the
    // look-up once more with it; any other error, or that one again, shows its description (critical icon,
    // the program's title) and gives false, keeping what was set before it.
    bool ValidateExams(const QString &strRevenueID, QString &strCriteria, const QString &strRoomClassID);

    QString Exam() const { return m_exam; }
    QString Code() const { return m_code; }
    // The rate, as "#####.00" reads back.
    double Rate() const;
    bool CanEdit() const { return m_canEdit; }
    QString WithItems() const { return m_withItems; }
    QString DRCR() const { return m_drcr; }
    QString LocationID() const { return m_locationID; }

private:
    bool SearchExams(const QString &strRevenueID, const QString &strCriteria, const QString &strRoomClassID);

    QString m_withItems;
    QString m_drcr;
    QString m_locationID;
    QString m_code;
    QString m_exam;
    double m_rate = 0;
    bool m_canEdit = false;
    bool m_found = false;
};
