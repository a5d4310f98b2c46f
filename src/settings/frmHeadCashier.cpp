/*
 * Presets the dialog with the current head cashier. After a passed check, it writes the new one to
 * the cashier options row and then to the workstation, and logs the change. All of Proceed's steps
 * run inside one Attempt: an error in the database update stops before the workstation value
 * changes, and any error keeps the dialog open.
 */
#include "settings/frmHeadCashier.h"

#include "main/HospitalLookups.h"
#include "main/WorkstationState.h"
#include "main/modAuditLine.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "settings/clsSupervisor.h"

#include <QLineEdit>

frmHeadCashier::frmHeadCashier(QWidget *parent)
    : frmEmployeeCheck(QStringLiteral("frmHeadCashier"), QStringLiteral("Update Head Cashier"),
                       QStringLiteral("Update Head Cashier"), QStringLiteral("Cashier ID:"), QStringLiteral("Cashier:"),
                       QStringLiteral("Cashier not found on file."), parent)
{
    // Without a close box: Proceed or Cancel.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Form_Load();
}

void frmHeadCashier::Form_Load()
{
    const QString headCashier = WorkstationState::Instance().CashOptions.HeadCashierID;
    // With no head cashier on record, both boxes stay empty.
    if (headCashier.isEmpty())
        return;
    txtCollectorID->setText(headCashier);
    txtCollectorName->setText(GetEmployeeName(headCashier));
}

void frmHeadCashier::Proceed()
{
    WorkstationState &ws = WorkstationState::Instance();
    const QString headCashier = txtCollectorID->text();
    if (!ui::Attempt([&] {
            supervisor::UpdateHeadCashier(headCashier);
            // Changed only after the update has returned, so the workstation never holds a head
            // cashier that the row lacks.
            ws.CashOptions.HeadCashierID = headCashier;
            ui::MsgBox(QStringLiteral("Head cashier has been updated."), ui::vbInformation);
            WriteCashierAuditLine(ws.CollectorID,
                                  QStringLiteral("Updated Cashier Head to User:") + headCashier + QLatin1Char(';'));
        }))
        return;
    accept();
}
