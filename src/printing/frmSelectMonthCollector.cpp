/*
 * Asks for a month and a collector. The month picker shows "MMMM yyyy" and resets to the server's
 * calendar date on each load. The collector row comes from a ReportEncoderBox, which each load
 * refreshes. View reads SelectedDate from the month and SelectedCollector from the box. Cancel and
 * the close box clear only SelectedDate, so SelectedCollector keeps its last value.
 */
#include "printing/frmSelectMonthCollector.h"

#include "platform/ui/KeyEvents.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>

frmSelectMonthCollector::frmSelectMonthCollector(QWidget *parent)
    : frmSelectPeriodBase(QStringLiteral("frmSelectMonthCollector"), QStringLiteral("Select Month"), parent)
    , m_encoder(ReportEncoderBox::Options{false, true})
{
    dtpReportDate = NewDatePicker(QStringLiteral("dtpReportDate"), QStringLiteral("MMMM yyyy"));
    AddCaptioned(QStringLiteral("Label1"), QStringLiteral("Report Date:"), dtpReportDate);
    ui::EnterAsTab(dtpReportDate);
    // The ID and name boxes share one row widget, so they sit under a single caption; the name box
    // takes the extra width.
    auto *collector = new QWidget;
    auto *row = new QHBoxLayout(collector);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_encoder.txtCollectorID);
    row->addWidget(m_encoder.txtCollectorName, 1);
    m_encoder.txtCollectorName->setMinimumWidth(180);
    AddCaptioned(QStringLiteral("Label2"), QStringLiteral("Collector:"), collector);
}

frmSelectMonthCollector &frmSelectMonthCollector::Default()
{
    static auto *instance = new frmSelectMonthCollector;
    return *instance;
}

void frmSelectMonthCollector::Form_Load()
{
    dtpReportDate->setDate(ServerCalendarDate());
    // The encoder is reloaded on every showing, after the date has been set.
    m_encoder.Load();
}

void frmSelectMonthCollector::cmdView_Click()
{
    m_selectedDate = MonthSelectedDate(dtpReportDate->date());
    // The collector is read at View time, whatever the box holds at that moment.
    m_selectedCollector = m_encoder.Collector();
    Unload(Accepted);
}

void frmSelectMonthCollector::cmdCancel_Click()
{
    m_selectedDate.clear();
    Unload(Rejected);
}

void frmSelectMonthCollector::CloseBox()
{
    m_selectedDate.clear();
}
