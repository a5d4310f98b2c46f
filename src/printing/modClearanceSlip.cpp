/*
 * Runs the cashier's clearance-slip command and records the clearance in the billing database. The
 * command takes the clearance time, writes an audit line and asks the start-up's patient lookup
 * for an in-patient. It then asks for confirmation, saves the clearance through
 * SaveCashierClearance on a separate connection, and opens and shows the slip report with six
 * values. The whole command runs inside ui::Attempt, so anything thrown ends it with a message.
 * Registration binds two command names to the same flow, and one of them runs only after a fresh
 * log-in.
 */
#include "printing/modClearanceSlip.h"

#include "hospital/clsCurrentUser.h"
#include "hospital/clsSivarro.h"
#include "lookups/clsCashier.h"
#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "main/modReLogIn.h"
#include "main/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "printing/modReportRunner.h"

#include <QVariantList>

#include <stdexcept>

namespace {

void AuditLine(const QString &remarks)
{
    // The log line is keyed by the workstation's collector ID, not by the logged-in user.
    clsCashier::Instance().Update_LogFile(WorkstationState::Instance().CollectorID, remarks);
}

} // namespace

void SaveCashierClearance(const QString &admissionNumber, const QString &employeeCode)
{
    const WorkstationState &ws = WorkstationState::Instance();
    // Only the connection string is taken from the shared connection. The stored procedure runs on
    // a fresh connection, so its transaction never involves the shared one.
    if (!ws.DBConnection)
        throw std::logic_error("The shared connection is not open.");
    db::ConnectionPtr connection = db::Connection::Open(ws.DBConnection->ConnectionString());
    try {
        // The catch block closes the connection and rethrows the same error. The connection is
        // therefore closed on both paths, and the caller still sees the failure.
        db::Transaction transaction(connection);
        connection->Execute(QStringLiteral("BILLING..spCash_SaveCashierDischargeList ") +
                            db::SqlQuote(admissionNumber) + QLatin1Char(',') + db::SqlQuote(QStringLiteral("0")) +
                            QLatin1Char(',') + db::SqlQuote(employeeCode));
        transaction.Commit();
    } catch (...) {
        connection->Close();
        throw;
    }
    connection->Close();
}

void mnuClearanceSlip_Click()
{
    WorkstationState &ws = WorkstationState::Instance();
    ui::Attempt(
        [&] {
            // 1, 2. The time first: the slip shows the moment the command started.
            const QString clearanceTime = GetClearanceTime();
            // The click is logged before the state checks below, so it is recorded even when the
            // command stops right after.
            AuditLine(QStringLiteral("User Click Clearance Slip;"));

            // 3, 4.
            if (!ws.PatientLookup || !ws.CurrentUser)
                throw std::logic_error("The clearance slip needs the start-up's patient listing and user.");
            clsSivarro &listing = *ws.PatientLookup;
            // The listing code is passed as it stands. A false result ends the command with the
            // information message, and no slip and no save follow.
            if (!listing.PatientListing(104, QString())) {
                ui::MsgBox(QStringLiteral("There are no in-patients found."), ui::vbInformation,
                           QStringLiteral("Information"));
                return;
            }
            // The patient data is read once, straight after the listing, so the slip and the save
            // use the same patient.
            const clsSivarro::PatientData &patient = listing.Inpatient();
            const QString admissionNumber = patient.IDNumber;
            const QString patientName = patient.LastName + QStringLiteral(", ") + patient.FirstName;
            const QString roomID = patient.RoomID;

            // 5, 6. The signer is the user logged in now, who may differ from the collector of the audit line.
            if (ui::MsgBox(QStringLiteral("Printing clearance slip will set the clearance date for this patient."),
                           ui::vbYesNo | ui::vbQuestion, QStringLiteral("Clerance verification")) == ui::vbYes) {
                // If the save throws, control leaves the lambda at once, so neither the second
                // audit line nor the slip follows.
                SaveCashierClearance(admissionNumber, CurrentUserEmployeeCode());
                AuditLine(QStringLiteral("User Print Clearance Slip. # ") + admissionNumber + QLatin1Char(';'));
            }

            // 7, 8.
            const QVariantList values = {
                admissionNumber, patientName, roomID, ws.CurrentUser->EmployeeName(), ws.SiteSettings.HospitalAddress,
                clearanceTime};
            OpenReport(QStringLiteral("BILLING"), ws.ReportFolder + QStringLiteral("\\CashierClearanceSlip.rpt"),
                       values);
            ShowReport(false, QStringLiteral("Cashier's Clearance Slip"), false, true);
        },
        QStringLiteral("Clearance Slip"));
}

void RegisterClearanceSlipCommands(MainHooks &hooks)
{
    hooks.RegisterCommand(QStringLiteral("mnuClearanceSlip"), [](frmMainCashier &) { mnuClearanceSlip_Click(); });
    // ReLogIn is given the main window, and the command runs only when it returns true.
    hooks.RegisterCommand(QStringLiteral("KEYCLEARANCESLIP"), [](frmMainCashier &main) {
        if (ReLogIn(&main))
            mnuClearanceSlip_Click();
    });
}
