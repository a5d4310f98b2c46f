#pragma once

#include <QString>

namespace ui {
class GridModel;
}

// A registered patient found by admission number through BILLING..spGlobal_RegularPatients: exactly one row is
// the patient; otherwise, when asked to, the cashier picks one in frmPatientList ("Regular Patients") and the
// chosen admission number is read again. The object keeps the patient of its last successful ValidatePatient:
// a call that finds nobody leaves the properties as they were. A database error reaches the caller.
class clsRegularPatientSearch
{
public:
    // True when a patient was found (or picked and found again).
    bool ValidatePatient(const QString &AdmNum, bool ViewList);

    QString HospitalNumber;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex;
    QString BirthDate;
    QString Age;
    QString HouseStreet;
    QString Barangay;
    QString Town;
    QString Province;
    QString CivilStatus; // "1" when the patient has none on record
};

// Runs the patient picker's list text on DBConnection and puts its rows into the grid (row 0 the column names,
// column 0 fixed, the rows' columns from column 1 on). Returns the number of rows. A database error reaches the
// caller.
int FillPatientList(ui::GridModel &grid, const QString &listText);
