/*
 * Asks for a start and an end date, resetting both pickers to CollectionDateOrToday on each load.
 * View returns both as "MM/dd/yyyy" strings in StartDate and EndDate without comparing them.
 * Cancel and the close box clear both strings.
 */
#include "printing/frmSelectDateRange.h"

#include "platform/text/Format.h"
#include "platform/ui/KeyEvents.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"

#include <QDateEdit>

frmSelectDateRange::frmSelectDateRange(QWidget *parent)
    : frmSelectPeriodBase(QStringLiteral("frmSelectDateRange"), QStringLiteral("Select Date Range"), parent)
{
    dtpStartDate = NewDatePicker(QStringLiteral("dtpStartDate"));
    dtpEndDate = NewDatePicker(QStringLiteral("dtpEndDate"));
    AddCaptioned(QStringLiteral("Label1"), QStringLiteral("Start Date:"), dtpStartDate);
    AddCaptioned(QStringLiteral("Label2"), QStringLiteral("End Date:"), dtpEndDate);
    // In both pickers, Enter moves focus onward instead of pressing a button.
    ui::EnterAsTab(dtpStartDate);
    ui::EnterAsTab(dtpEndDate);
}

frmSelectDateRange &frmSelectDateRange::Default()
{
    static auto *instance = new frmSelectDateRange;
    return *instance;
}

void frmSelectDateRange::Form_Load()
{
    dtpStartDate->setDate(CollectionDateOrToday());
    dtpEndDate->setDate(CollectionDateOrToday());
}

void frmSelectDateRange::cmdView_Click()
{
    // Both strings are filled before Unload, so the opener reads a matching pair after the dialog
    // closes.
    m_startDate = text::Format(dtpStartDate->date(), QStringLiteral("MM/dd/yyyy"));
    m_endDate = text::Format(dtpEndDate->date(), QStringLiteral("MM/dd/yyyy"));
    Unload(Accepted);
}

void frmSelectDateRange::cmdCancel_Click()
{
    m_startDate.clear();
    m_endDate.clear();
    Unload(Rejected);
}

void frmSelectDateRange::CloseBox()
{
    // The close box clears both dates like Cancel, but calls no Unload here.
    m_startDate.clear();
    m_endDate.clear();
}
