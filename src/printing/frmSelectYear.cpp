/*
 * Turns the picked date into a whole calendar year. View stores the four-digit year and that
 * year's first and last days, then unloads as accepted. Cancel empties all three before unloading
 * as rejected.
 */
#include "printing/frmSelectYear.h"

#include "platform/text/Format.h"
#include "printing/modReportPeriods.h"

#include <QDateEdit>

frmSelectYear::frmSelectYear(QWidget *parent)
    : frmSelectReportDate(QStringLiteral("frmSelectYear"), QStringLiteral("Select Month"), QStringLiteral("yyyy"),
                          parent)
{}

frmSelectYear &frmSelectYear::Default()
{
    // The dialog is created on first use and never deleted, so every caller shares one dialog and
    // its last results.
    static auto *instance = new frmSelectYear;
    return *instance;
}

void frmSelectYear::cmdView_Click()
{
    const QString year = text::Format(dtpReportDate->date(), QStringLiteral("yyyy"));
    m_selectedDate = year;
    // For a picked year of 2030, the start is "01/01/2030" and the end is "12/31/2030".
    m_startDate = QStringLiteral("01/01/") + year;
    m_endDate = QStringLiteral("12/31/") + year;
    Unload(Accepted);
}

void frmSelectYear::cmdCancel_Click()
{
    // The results are cleared before the unload, so a caller reading them after Cancel finds them
    // empty.
    CloseBox();
    Unload(Rejected);
}

void frmSelectYear::CloseBox()
{
    m_selectedDate.clear();
    m_startDate.clear();
    m_endDate.clear();
}
