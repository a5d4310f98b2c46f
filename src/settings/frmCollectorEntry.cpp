/*
 * Reuses the employee-check dialog with collector captions. Once a code passes, Proceed stores it
 * as the workstation's collector, closes the dialog and reopens the receipt-series options.
 */
#include "settings/frmCollectorEntry.h"

#include "main/WorkstationState.h"
#include "settings/frmOptions.h"

#include <QLineEdit>

frmCollectorEntry::frmCollectorEntry(QWidget *parent)
    : frmEmployeeCheck(QStringLiteral("frmCollectorEntry"), QStringLiteral("Collector Entry"),
                       QStringLiteral("Log In as different collector"), QStringLiteral("User ID"),
                       QStringLiteral("Encoder"), QStringLiteral("Collector not found on file."), parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void frmCollectorEntry::Proceed()
{
    // The stored ID is the ID box's text as it stood when CheckEmployee last passed.
    WorkstationState::Instance().CollectorID = txtCollectorID->text();
    accept();
    // The receipt-series dialog's answer changes nothing here: the new collector stays either way.
    ShowReceiptSeriesOptions();
}
