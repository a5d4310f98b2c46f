/*
 * Builds the period dialog used by most list reports: two dates and a choice of all encoders or
 * one encoder. It also builds a shift frame that is filled and kept hidden. Form_Load sets both
 * dates to CollectionDateOrToday, picks all encoders and all shifts, loads the encoder box, and
 * fills the shift list with the receipt series' current shift selected. View formats the two dates
 * and, for Per Encoder, the collector, then unloads as accepted. Cancel and the close box empty
 * the start date, the cancel sign that openers check.
 */
#include "printing/frmReportDateRangeShift.h"

#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmReportDateRangeShift::frmReportDateRangeShift(QWidget *parent)
    : frmPeriodDialog(QStringLiteral("frmReportDateRangeShift"), Border::FixedDialog, parent)
{
    // Controls.
    ui::SetCaption(this, QString());
    // The selector names the window's class, so the white background is not applied to the child
    // widgets.
    setStyleSheet(QStringLiteral("frmReportDateRangeShift { background-color: white; }"));
    // The labels and the line are kept only as layout children; nothing reads them later.
    auto *Label1 = ui::Named(new QLabel(QStringLiteral("Report Date:")), QStringLiteral("Label1"));
    auto *Label2 = ui::Named(new QLabel(QStringLiteral("to")), QStringLiteral("Label2"));
    // Index 0 is the first date of the period and index 1 the last.
    for (int i = 0; i < 2; ++i)
        dtpReportDate[i] = NewDatePicker(QStringLiteral("dtpReportDate(%1)").arg(i));
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Report Options")), QStringLiteral("Frame1"));
    optReportOption[0] = NewOption(QStringLiteral("optReportOption(0)"), QStringLiteral("All Encoders"));
    optReportOption[1] = NewOption(QStringLiteral("optReportOption(1)"), QStringLiteral("Per Encoder"));
    Frame2 = ui::Named(new QGroupBox(QStringLiteral("Shift")), QStringLiteral("Frame2"));
    optShift[0] = NewOption(QStringLiteral("optShift(0)"), QStringLiteral("All Shifts"));
    optShift[1] = NewOption(QStringLiteral("optShift(1)"), QStringLiteral("Specific Shift"));
    cmbShift = NewDropDown(QStringLiteral("cmbShift"));
    auto *Line1 = ui::Named(new QFrame, QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    // Layout. The shift frame lies below the window's lower edge: it is never seen.
    auto *dates = new QHBoxLayout;
    dates->addWidget(Label1);
    dates->addWidget(dtpReportDate[0]);
    dates->addWidget(Label2);
    dates->addWidget(dtpReportDate[1]);
    dates->addStretch(1);
    LayOutEncoderFrame(Frame1, optReportOption[0], optReportOption[1], m_encoder);
    LayOutShiftFrame(Frame2, optShift[0], optShift[1], cmbShift);
    Frame2->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(Frame1);
    layout->addWidget(Line1);
    layout->addLayout(ui::ButtonRow({cmdView, cmdCancel}));
    layout->addWidget(Frame2);

    // Events.
    for (QRadioButton *option : optReportOption)
        ui::OnClick(option, [this] { optReportOption_Click(); });
    for (QRadioButton *option : optShift)
        ui::OnClick(option, [this] { optShift_Click(); });
    // Enter in either picker moves on as Tab would.
    for (QDateEdit *picker : dtpReportDate)
        ui::EnterAsTab(picker);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmReportDateRangeShift &frmReportDateRangeShift::Default()
{
    // One instance serves the whole run, so Form_Load must undo whatever the last opener left.
    static auto *instance = new frmReportDateRangeShift;
    return *instance;
}

void frmReportDateRangeShift::Form_Load()
{
    const WorkstationState &ws = WorkstationState::Instance();
    // Design state: all encoders and all shifts; the encoder box stays enabled until an option is clicked.
    optReportOption[0]->setChecked(true);
    optShift[0]->setChecked(true);
    m_encoder.txtCollectorID->setEnabled(true);

    // Both ends of the period start on the same day.
    for (QDateEdit *picker : dtpReportDate)
        picker->setDate(CollectionDateOrToday());
    m_encoder.Load();
    m_shifts = LoadShifts(*CurrentUserConnection(), ws.SiteSettings.ClientCode, ShiftListOptions{false, false});
    FillShiftList(cmbShift, m_shifts);
    // The selection comes from the receipt series' current shift and the number of shifts loaded.
    cmbShift->setCurrentIndex(CurrentShiftIndex(ws.ReceiptSeries.CurrentShift, int(m_shifts.size())));
    // Enables the list only when Specific Shift is checked, which it is not after the reset above.
    optShift_Click();
}

void frmReportDateRangeShift::optReportOption_Click()
{
    // Once an option is clicked, the ID box follows Per Encoder.
    m_encoder.txtCollectorID->setEnabled(optReportOption[1]->isChecked());
}

void frmReportDateRangeShift::optShift_Click()
{
    cmbShift->setEnabled(optShift[1]->isChecked());
}

void frmReportDateRangeShift::cmdView_Click()
{
    // The shift choice is not read here, so Shift and ShiftName stay empty whatever is picked.
    m_startDate = text::Format(dtpReportDate[0]->date(), QStringLiteral("MM/dd/yyyy"));
    m_endDate = text::Format(dtpReportDate[1]->date(), QStringLiteral("MM/dd/yyyy"));
    // The collector is empty unless Per Encoder is checked, in which case it comes from the
    // encoder box.
    m_selectedCollector = optReportOption[1]->isChecked() ? m_encoder.Collector() : QString();
    Unload(Accepted);
}

void frmReportDateRangeShift::cmdCancel_Click()
{
    // Only the start date is emptied; it is what marks a cancel.
    m_startDate.clear();
    Unload(Rejected);
}

void frmReportDateRangeShift::CloseBox()
{
    // Clearing the start date here makes the close box end the same way as Cancel for openers.
    m_startDate.clear();
}
