#pragma once

#include <QList>
#include <QString>

#include <optional>

// The doctors' codes at the bank and their rates, kept in the doctors' master file (Build_File..tbCoDoctor) for
// the doctors' bank-code window (frmBuildDV). Reads run on the shared connection; errors of the database
// (db::DbError) reach the caller unless a routine says otherwise.
namespace clsDoctorCodes {

struct Doctor
{
    QString DoctorID;
    QString DoctorName; // "LAST, FIRSTMIDDLE" in the list, "LAST, FIRST MIDDLE" for one doctor
    QString DoctorCode; // the doctor's code at the bank
    QString WRate;      // the rate as the plain text of its number; 0 when none
};

// Every doctor of the master file, by listed name.
QList<Doctor> LoadDoctorList();

// The doctor of that code; nothing when the master file no longer has one.
std::optional<Doctor> LoadDoctor(const QString &doctorID);

// "sp_Update_DoctorCode '<doctor>','<bank code>','<rate>'", each value quoted as it stands.
QString BuildUpdateDoctorCodeCommand(const QString &doctorID, const QString &doctorCode, const QString &rate);

// Runs the update on the shared connection and then reads the connection's errors: a failure of the update, or the
// first error the connection lists after it, is thrown as db::DbError.
void SaveDoctorCode(const QString &doctorID, const QString &doctorCode, const QString &rate);

} // namespace clsDoctorCodes
