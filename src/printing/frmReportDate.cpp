/*
 * Builds a date dialog for the daily reports. It hands back a report date, an optional end date
 * and time, and a choice of all encoders, one encoder or one shift. Form_Load puts the controls
 * back into their starting state and loads the encoder box and the shift list. View stores the
 * picked values as text and unloads as accepted. Cancel and the close box both empty the selected
 * date, which openers read as a cancel.
 */
#include "printing/frmReportDate.h"

#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

frmReportDate::frmReportDate(QWidget *parent)
    : frmPeriodDialog(QStringLiteral("frmReportDate"), Border::NoControlBox, parent)
{
    // Controls.
    ui::SetCaption(this, QString());
    Label1 = ui::Named(new QLabel(QStringLiteral("Report Date:")), QStringLiteral("Label1"));
    dtpReportDate = NewDatePicker(QStringLiteral("dtpReportDate"));
    Label2 = ui::Named(new QLabel(QStringLiteral("to")), QStringLiteral("Label2"));
    dtpEndDate = NewDatePicker(QStringLiteral("dtpEndDate"));
    dtpEndTime = ui::Named(new QTimeEdit, QStringLiteral("dtpEndTime"));
    dtpEndTime->setDisplayFormat(QStringLiteral("h:mm AP"));
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Report Options")), QStringLiteral("Frame1"));
    // Option 0 is all encoders, option 1 is one encoder with its ID and name boxes, and option 2
    // is one shift from cmbShift. The click handler and View read them by these indices.
    const char *captions[] = {"All Encoders", "Per Encoder", "Per Shift"};
    for (int i = 0; i < 3; ++i)
        optReportOption[i] = NewOption(QStringLiteral("optReportOption(%1)").arg(i), QString::fromLatin1(captions[i]));
    cmbShift = NewDropDown(QStringLiteral("cmbShift"));
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    // Layout.
    auto *dates = new QHBoxLayout;
    dates->addWidget(Label1);
    dates->addWidget(dtpReportDate);
    dates->addWidget(Label2);
    dates->addWidget(dtpEndDate);
    dates->addWidget(dtpEndTime);
    dates->addStretch(1);
    auto *options = new QGridLayout(Frame1);
    options->addWidget(optReportOption[0], 0, 0, 1, 3);
    options->addWidget(optReportOption[1], 1, 0);
    options->addWidget(m_encoder.txtCollectorID, 1, 1);
    options->addWidget(m_encoder.txtCollectorName, 1, 2);
    options->addWidget(optReportOption[2], 2, 0);
    options->addWidget(cmbShift, 2, 1, 1, 2);
    options->setColumnStretch(2, 1);
    m_encoder.txtCollectorName->setMinimumWidth(200);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    // Events.
    for (QRadioButton *option : optReportOption)
        ui::OnClick(option, [this] { optReportOption_Click(); });
    // Enter moves on from each picker as Tab would.
    ui::EnterAsTab(dtpReportDate);
    ui::EnterAsTab(dtpEndDate);
    ui::EnterAsTab(dtpEndTime);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmReportDate &frmReportDate::Default()
{
    // The dialog is made on the first call and kept for the run. Every caller gets the same
    // dialog, with whatever an earlier opener left in it.
    static auto *instance = new frmReportDate;
    return *instance;
}

void frmReportDate::Form_Load()
{
    const WorkstationState &ws = WorkstationState::Instance();
    // Design state.
    Label2->hide();
    dtpEndDate->hide();
    dtpEndTime->hide();
    dtpEndTime->setTime(QTime(0, 0));
    optReportOption[1]->setChecked(true);

    // Both dates start at the date ServerCalendarDate gives.
    const QDate server = ServerCalendarDate();
    dtpReportDate->setDate(server);
    dtpEndDate->setDate(server);
    m_encoder.Load();
    if (ws.SiteSettings.ClientCode == QLatin1String("PANRIK")) {
        dtpEndDate->show();
        dtpEndTime->show();
        Label2->show();
    }
    m_shifts = LoadShifts(*CurrentUserConnection(), ws.SiteSettings.ClientCode, ShiftListOptions{true, false});
    FillShiftList(cmbShift, m_shifts);
    // Index -1 leaves the list blank when no shifts were loaded; otherwise the first shift is
    // chosen.
    cmbShift->setCurrentIndex(m_shifts.isEmpty() ? -1 : 0);
    // Runs the click handler once so the enabled state matches the preset Per Encoder option: the
    // ID box is on and the shift list is off.
    optReportOption_Click();
}

void frmReportDate::optReportOption_Click()
{
    // Each input is enabled only while its own option is checked; the name box is not touched
    // here.
    cmbShift->setEnabled(optReportOption[2]->isChecked());
    m_encoder.txtCollectorID->setEnabled(optReportOption[1]->isChecked());
}

void frmReportDate::cmdView_Click()
{
    m_endDate = text::Format(dtpEndDate->date(), QStringLiteral("mm/dd/yyyy"));
    m_endTime = EndTimeText(dtpEndTime->time());
    m_selectedDate = text::Format(dtpReportDate->date(), QStringLiteral("MM/dd/yyyy"));
    // Collector and shift are filled only under their own option. Otherwise they are empty or come
    // from a default ShiftEntry.
    m_selectedCollector = optReportOption[1]->isChecked() ? m_encoder.Collector() : QString();
    const ShiftEntry shift = optReportOption[2]->isChecked() ? ChosenShift(cmbShift, m_shifts) : ShiftEntry();
    m_shift = shift.Code;
    m_shiftName = shift.Name;
    Unload(Accepted);
}

void frmReportDate::cmdCancel_Click()
{
    // Only the selected date is cleared; the other properties keep the values of the last View.
    m_selectedDate.clear();
    Unload(Rejected);
}

// Closing the window by its close box has the same effect as Cancel for openers, which look at
// SelectedDate.
void frmReportDate::CloseBox()
{
    m_selectedDate.clear();
}
