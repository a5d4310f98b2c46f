/*
 * A month picker on frmSelectReportDate with an "MM/yyyy" display. View fills SelectedDate,
 * StartDate and EndDate from the picked date. Cancel and the close box clear only SelectedDate, so
 * StartDate and EndDate keep their last values.
 */
#include "printing/frmSelectMonth.h"

#include "platform/text/Format.h"
#include "printing/modReportPeriods.h"

#include <QDateEdit>

frmSelectMonth::frmSelectMonth(QWidget *parent)
    : frmSelectReportDate(QStringLiteral("frmSelectMonth"), QStringLiteral("Select Month"), QStringLiteral("MM/yyyy"),
                          parent)
{}

frmSelectMonth &frmSelectMonth::Default()
{
    static auto *instance = new frmSelectMonth;
    return *instance;
}

void frmSelectMonth::cmdView_Click()
{
    // All three results are derived from this one picked date.
    const QDate date = dtpReportDate->date();
    m_selectedDate = MonthSelectedDate(date);
    m_startDate = text::Format(FirstOfMonth(date), QStringLiteral("mm/dd/yyyy"));
    m_endDate = text::Format(LastOfMonth(date), QStringLiteral("mm/dd/yyyy"));
    Unload(Accepted);
}

void frmSelectMonth::cmdCancel_Click()
{
    m_selectedDate.clear();
    Unload(Rejected);
}

void frmSelectMonth::CloseBox()
{
    // Only SelectedDate is cleared, matching Cancel.
    m_selectedDate.clear();
}
