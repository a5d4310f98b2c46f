/*
 * Searches out-patients for the clearance slip on the shared workstation connection, keeps one
 * static report runner for the slip and assembles the five values the slip prints.
 */
#include "controls/modOPDClearance.h"

#include "hospital/clsCurrentUser.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

QList<QStringList> LoadOPDClearancePatients(const QString &searchText)
{
    db::Recordset rows = WorkstationState::Instance().DBConnection->OpenRecordset(
        QStringLiteral("Billing..spCash_OPDClearancePatient ") + db::SqlQuote(searchText));
    QList<QStringList> patients;
    for (; !rows.EOF_(); rows.MoveNext()) {
        QStringList patient;
        // Every column is copied by index, so each patient's list follows the procedure's column
        // order and count.
        for (int i = 0; i < rows.FieldCount(); ++i)
            patient << rows.Text(i);
        patients << patient;
    }
    return patients;
}

ClearanceSlipRunner &OPDClearanceSlipRunner()
{
    static ClearanceSlipRunner runner;
    return runner;
}

QVariantList OPDClearanceSlipValues(const QString &column2, const QString &column3)
{
    const WorkstationState &ws = WorkstationState::Instance();
    // Without a current user, the cashier's name is sent as an empty text.
    return {column2, column3, QStringLiteral("OPD"), ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString(),
            ws.SiteSettings.HospitalAddress};
}
