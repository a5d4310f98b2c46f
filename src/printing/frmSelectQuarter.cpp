/*
 * Asks for a quarter and a year, using a drop-down of the four quarters beside a year-only picker.
 * Both are reset from the server's calendar date on each load. View returns the quarter's digit
 * together with its start and end dates from QuarterStartDate and QuarterEndDate. Cancel runs the
 * close-box clearing before unloading, so all three results are emptied together.
 */
#include "printing/frmSelectQuarter.h"

#include "platform/text/Format.h"
#include "platform/ui/KeyEvents.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QWidget>

frmSelectQuarter::frmSelectQuarter(QWidget *parent)
    : frmSelectPeriodBase(QStringLiteral("frmSelectQuarter"), QStringLiteral("Select Quarter"), parent)
{
    cboQuarter = NewDropDown(QStringLiteral("cboQuarter"));
    cboQuarter->addItems({QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"), QStringLiteral("4th")});
    dtpReportDate = NewDatePicker(QStringLiteral("dtpReportDate"), QStringLiteral("yyyy"));
    // The drop-down and the picker share one row widget, so both sit under the single "Report
    // Quarter:" caption.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboQuarter);
    layout->addWidget(dtpReportDate);
    AddCaptioned(QStringLiteral("Label1"), QStringLiteral("Report Quarter:"), row);
    ui::EnterAsTab(cboQuarter);
    ui::EnterAsTab(dtpReportDate);
}

frmSelectQuarter &frmSelectQuarter::Default()
{
    static auto *instance = new frmSelectQuarter;
    return *instance;
}

void frmSelectQuarter::Form_Load()
{
    const QDate server = ServerCalendarDate();
    dtpReportDate->setDate(server);
    // QuarterOf is taken as 1 to 4, so subtracting one gives the item index; for example, quarter
    // 3 selects "3rd" at index 2.
    cboQuarter->setCurrentIndex(QuarterOf(server) - 1);
}

void frmSelectQuarter::cmdView_Click()
{
    const QString year = text::Format(dtpReportDate->date(), QStringLiteral("yyyy"));
    // Indexes 0 to 3 map to quarters 1 to 4, and the year goes on as its four-digit text.
    const int quarter = cboQuarter->currentIndex() + 1;
    // This takes the first character of the item text, so "2nd" gives "2".
    m_selectedQuarter = cboQuarter->currentText().left(1);
    m_startDate = QuarterStartDate(quarter, year);
    m_endDate = QuarterEndDate(quarter, year);
    Unload(Accepted);
}

void frmSelectQuarter::cmdCancel_Click()
{
    // Reusing CloseBox makes Cancel and the close box clear the same three values.
    CloseBox();
    Unload(Rejected);
}

void frmSelectQuarter::CloseBox()
{
    m_selectedQuarter.clear();
    m_startDate.clear();
    m_endDate.clear();
}
