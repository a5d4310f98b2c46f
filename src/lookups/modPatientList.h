#pragma once

#include <QList>
#include <QString>

namespace db {
class Recordset;
}

// The patients of the patient list by hospital number, read from a row set into plain values so that the list
// window fills its grid without touching the database.

// One patient as the list shows it: every column as its text (null as the empty text), the admission date
// formatted "mm/dd/yyyy" (month, day, four-digit year).
struct PatientListRow
{
    QString Hospnum;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString IDNum;
    QString AdmDate;
};

// Reads a patient row set (columns Hospnum, LastName, FirstName, MiddleName, IDNum and AdmDate) from its current
// row to its end, then closes it. A closed row set gives no patients; a missing column reaches the caller as
// db::DbError.
QList<PatientListRow> ReadPatientRows(db::Recordset &rows);
