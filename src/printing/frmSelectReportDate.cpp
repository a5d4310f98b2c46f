/*
 * Builds the report-date dialog's one date picker under its caption, with Enter moving focus like
 * Tab, and resets the picker to the server's calendar date on each load. Subclasses read the
 * picker in their own View handlers.
 */
#include "printing/frmSelectReportDate.h"

#include "platform/ui/KeyEvents.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"

#include <QDateEdit>

frmSelectReportDate::frmSelectReportDate(const QString &name, const QString &caption, const QString &displayFormat,
                                         QWidget *parent)
    : frmSelectPeriodBase(name, caption, parent)
{
    dtpReportDate = NewDatePicker(QStringLiteral("dtpReportDate"), displayFormat);
    AddCaptioned(QStringLiteral("Label1"), QStringLiteral("Report Month:"), dtpReportDate);
    ui::EnterAsTab(dtpReportDate);
}

void frmSelectReportDate::Form_Load()
{
    // This runs on every load, so a dialog that is opened again starts on the server's date and
    // not on the cashier's last pick.
    dtpReportDate->setDate(ServerCalendarDate());
}
