/*
 * Asks for one report date, resetting the picker to the server's calendar date on each load, and
 * hands the date back as an "MM/dd/yyyy" string. Cancel and the close box leave the string empty.
 */
#include "printing/frmSelectDate.h"

#include "platform/text/Format.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

frmSelectDate::frmSelectDate(QWidget *parent)
    : frmSelectPeriodBase(QStringLiteral("frmSelectDate"), QStringLiteral("Select Date"), parent)
{
    dtpReportDate = NewDatePicker(QStringLiteral("dtpReportDate"));
    Label1 = AddCaptioned(QStringLiteral("Label1"), QStringLiteral("Report Date:"), dtpReportDate);
    // In this dialog, Enter presses View rather than moving to the next control.
    EnterPresses(cmdView);
}

frmSelectDate &frmSelectDate::Default()
{
    static auto *instance = new frmSelectDate;
    return *instance;
}

void frmSelectDate::Form_Load()
{
    Label1->setText(QStringLiteral("Report Date:"));
    cmdView->setText(QStringLiteral("&View Report"));
    dtpReportDate->setDate(ServerCalendarDate());
}

void frmSelectDate::cmdView_Click()
{
    m_selectedDate = text::Format(dtpReportDate->date(), QStringLiteral("MM/dd/yyyy"));
    // The date is stored before Unload, so the opener can read it once the dialog has closed.
    Unload(Accepted);
}

void frmSelectDate::cmdCancel_Click()
{
    m_selectedDate.clear();
    Unload(Rejected);
}

void frmSelectDate::CloseBox()
{
    // Unlike Cancel, the close box only clears the date and calls no Unload here.
    m_selectedDate.clear();
}
