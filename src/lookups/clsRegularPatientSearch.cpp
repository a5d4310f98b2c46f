/*
 * Looks a regular patient up through BILLING..spGlobal_RegularPatients. When the admission number
 * does not give exactly one row, frmPatientList lets the cashier pick one. The picked code is then
 * run through the procedure again before the patient's columns are copied. FillPatientList is a
 * separate helper that fills a picker grid from any list text on LookupConnection.
 */
#include "lookups/clsRegularPatientSearch.h"

#include "lookups/frmPatientList.h"
#include "lookups/modLookup.h"
#include "lookups/modSearchList.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <memory>

namespace {

QString RegularPatientsCommand(const QString &current, const QString &admNum)
{
    // The middle argument is always '1'. ValidatePatient leaves the first argument empty on the
    // first read and passes "0" when it re-reads the picked patient.
    return QStringLiteral("BILLING..spGlobal_RegularPatients ") + db::SqlQuote(current) + QStringLiteral(",'1', ") +
           db::SqlQuote(admNum);
}

} // namespace

int FillPatientList(ui::GridModel &grid, const QString &listText)
{
    db::Recordset rows = LookupConnection().OpenRecordset(listText);
    const int count = rows.RecordCount();
    // The grid is bound only when rows exist, so an empty list leaves the grid as it was and
    // returns 0.
    if (count > 0)
        BindRecordset(grid, rows);
    rows.Close();
    return count;
}

bool clsRegularPatientSearch::ValidatePatient(const QString &AdmNum, bool ViewList)
{
    db::Connection &connection = LookupConnection();
    db::Recordset rows = connection.OpenRecordset(RegularPatientsCommand(QString(), AdmNum));
    // Zero rows and several rows both lead to the picker; only a single row is taken directly.
    if (rows.RecordCount() != 1) {
        if (!ViewList) {
            rows.Close();
            return false;
        }
        // The picker is owned by the unique_ptr, so it is destroyed when the function returns, on
        // every path.
        auto picker = std::make_unique<frmPatientList>();
        picker->SetListCaption(QStringLiteral("Regular Patients"));
        picker->SetCurrentCaption(QString());
        picker->SetPatientRecord(AdmNum);
        // The picker receives the procedure with #1, #2 and #3 in place of its arguments, not the
        // admission number itself.
        picker->SetPatientQuery(QStringLiteral("BILLING..spGlobal_RegularPatients '#1','#2','#3'"));
        picker->SetEnableAddPatient(false);
        picker->Show();
        if (!picker->Valid()) {
            rows.Close();
            return false;
        }
        rows.Close();
        // The same recordset variable is reused for the re-read, keyed by the picked ResultCode.
        rows = connection.OpenRecordset(RegularPatientsCommand(QStringLiteral("0"), picker->ResultCode()));
        // The chosen visit may be gone by now: nobody is found and the properties stay as they were.
        if (rows.RecordCount() == 0) {
            rows.Close();
            return false;
        }
    }
    // On the single-row path no re-read happened, so this reads the first read's only row.
    rows.MoveFirst();
    HospitalNumber = rows.Text(QStringLiteral("Hospnum"));
    LastName = rows.Text(QStringLiteral("LastName"));
    FirstName = rows.Text(QStringLiteral("FirstName"));
    MiddleName = rows.Text(QStringLiteral("MiddleName"));
    CivilStatus = rows.Text(QStringLiteral("CivilStatus"));
    if (CivilStatus.isEmpty())
        CivilStatus = QStringLiteral("1");
    Sex = rows.Text(QStringLiteral("Sex"));
    BirthDate = rows.Text(QStringLiteral("BirthDate"));
    Age = rows.Text(QStringLiteral("Age"));
    HouseStreet = rows.Text(QStringLiteral("HouseStreet"));
    Barangay = rows.Text(QStringLiteral("Barangay"));
    Town = rows.Text(QStringLiteral("Town"));
    Province = rows.Text(QStringLiteral("Province"));
    rows.Close();
    return true;
}
