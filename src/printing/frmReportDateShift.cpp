/*
 * Runs the period dialog of the daily collection reports in two variants that share one class.
 * Build lays out the controls once per instance, and the variant flag it stores decides whether
 * the check boxes and the monthly and weekly frame exist at all. Each Form_Load puts the controls
 * back to their design state, dates the pickers and refills the encoder box and the shift list; an
 * opener may then show or change the public controls before the window appears. View copies the
 * controls into the properties the opener reads, while Cancel and the close box empty only
 * SelectedDate.
 */
#include "printing/frmReportDateShift.h"

#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Default captions of the five weekly rows, written into the caption boxes on each load. The rows
// stay editable, so View hands back whatever text the user left in them.
const char *const WeekCaptions[] = {"1st Week", "2nd Week", "3rd Week", "4th Week", "5th Week"};

} // namespace

frmReportDateShift::frmReportDateShift(QWidget *parent)
    : frmPeriodDialog(QStringLiteral("frmReportDateShift"), Border::FixedDialog, parent)
{
    Build(false);
}

// The variant constructor registers under its own form name and builds without the check boxes,
// the month pickers and the week boxes, which then stay null.
frmReportDateShift::frmReportDateShift(GertaVariant, QWidget *parent)
    : frmPeriodDialog(QStringLiteral("frmReportDateShift_GERTA"), Border::FixedDialog, parent)
{
    Build(true);
}

void frmReportDateShift::Build(bool gerta)
{
    // Form_Load and cmdView_Click read this flag to know which controls exist; in the variant the
    // non-GERTA controls are never created, and every use of them in this file sits behind a check
    // of it.
    m_gerta = gerta;
    // Controls.
    ui::SetCaption(this, QString());
    auto *Label1 = ui::Named(new QLabel(QStringLiteral("Report Date:")), QStringLiteral("Label1"));
    dtpReportDate = NewDatePicker(QStringLiteral("dtpReportDate"));
    Label2 = ui::Named(new QLabel(QStringLiteral("to")), QStringLiteral("Label2"));
    dtpEndDate = NewDatePicker(QStringLiteral("dtpEndDate"));
    auto *Frame1 = ui::Named(new QGroupBox(QStringLiteral("Report Options")), QStringLiteral("Frame1"));
    optReportOption[0] = NewOption(QStringLiteral("optReportOption(0)"), QStringLiteral("All Encoders"));
    optReportOption[1] = NewOption(QStringLiteral("optReportOption(1)"), QStringLiteral("Per Encoder"));
    auto *Frame2 = ui::Named(new QGroupBox(QStringLiteral("Shift")), QStringLiteral("Frame2"));
    optShift[0] = NewOption(QStringLiteral("optShift(0)"), QStringLiteral("All Shifts"));
    optShift[1] = NewOption(QStringLiteral("optShift(1)"), QStringLiteral("Specific Shift"));
    cmbShift = NewDropDown(QStringLiteral("cmbShift"));
    cmdView = NewButton(QStringLiteral("cmdView"), gerta ? QStringLiteral("&View Report") : QStringLiteral("&View"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    auto *dates = new QHBoxLayout;
    dates->addWidget(Label1);
    dates->addWidget(dtpReportDate);
    dates->addWidget(Label2);
    dates->addWidget(dtpEndDate);
    dates->addStretch(1);
    LayOutEncoderFrame(Frame1, optReportOption[0], optReportOption[1], m_encoder);
    LayOutShiftFrame(Frame2, optShift[0], optShift[1], cmbShift);
    // Top to bottom the window reads: Detailed, the dates, the encoder and shift frames, the card
    // and over-deposit boxes, the buttons and, last, the monthly and weekly frame.
    auto *layout = new QVBoxLayout(this);

    if (!gerta) {
        chkDetail = ui::Named(new QCheckBox(QStringLiteral("Detailed")), QStringLiteral("chkDetail"));
        chkCard =
            ui::Named(new QCheckBox(QStringLiteral("Include Card Percentage and WTax")), QStringLiteral("chkCard"));
        chkWithOD = ui::Named(new QCheckBox(QStringLiteral("Include Over Deposit")), QStringLiteral("chkWithOD"));
        frmMega = ui::Named(new QGroupBox, QStringLiteral("frmMega"));
        dtpMonthStart = NewDatePicker(QStringLiteral("dtpMonthStart"));
        dtpMonthEnd = NewDatePicker(QStringLiteral("dtpMonthEnd"));
        auto *mega = new QGridLayout(frmMega);
        mega->addWidget(new QLabel(QStringLiteral("Monthly Report Date:")), 0, 0, 1, 2);
        auto *months = new QHBoxLayout;
        months->addWidget(dtpMonthStart);
        months->addWidget(new QLabel(QStringLiteral("to")));
        months->addWidget(dtpMonthEnd);
        mega->addLayout(months, 1, 0, 1, 2);
        mega->addWidget(new QLabel(QStringLiteral("Weekly Report Date:")), 2, 0, 1, 2);
        // Each row pairs an editable caption box with a right-aligned amount box in grid rows 3 to
        // 7, under the two label rows and the month pickers.
        for (int row = 0; row < 5; ++row) {
            txtWeek1[row] = ui::Named(new QLineEdit, QStringLiteral("txtWeek1(%1)").arg(row + 4));
            txtWeek[row] = ui::Named(new QLineEdit, QStringLiteral("txtWeek(%1)").arg(row));
            txtWeek[row]->setAlignment(Qt::AlignRight);
            mega->addWidget(txtWeek1[row], row + 3, 0);
            mega->addWidget(txtWeek[row], row + 3, 1);
        }
        layout->addWidget(chkDetail);
    }
    layout->addLayout(dates);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    if (!gerta) {
        layout->addWidget(chkCard);
        layout->addWidget(chkWithOD);
    }
    layout->addLayout(ui::ButtonRow({cmdView, cmdCancel}));
    if (!gerta) {
        layout->addWidget(frmMega);
        // "Detailed" stands at the top left, but the dialog opens in the report date: the box comes after the dates.
        QWidget::setTabOrder(dtpEndDate, chkDetail);
    }

    // Events.
    for (QRadioButton *option : optReportOption)
        ui::OnClick(option, [this] { optReportOption_Click(); });
    for (QRadioButton *option : optShift)
        ui::OnClick(option, [this] { optShift_Click(); });
    ui::EnterAsTab(dtpReportDate);
    ui::EnterAsTab(dtpEndDate);
    // Each amount box selects its whole text on focus so a typed figure replaces the 0, filters
    // keys through txtWeek_KeyPress, and is checked as money with this message.
    for (int row = 0; !gerta && row < 5; ++row) {
        QLineEdit *box = txtWeek[row];
        ui::OnGotFocus(box, [box] { box->selectAll(); });
        ui::OnKeyPress(box, [this](int &keyAscii) { txtWeek_KeyPress(keyAscii); });
        ui::MoneyBox(box, QStringLiteral("Invalid entry for the weekly amount."));
    }
    if (gerta) {
        ui::SetCausesValidation(cmdCancel, false);
        EscapePresses(cmdCancel);
    }
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// One instance, created on first use and never deleted, so the properties an opener reads outlive
// the window's unloading and carry over between showings.
frmReportDateShift &frmReportDateShift::Default()
{
    static auto *instance = new frmReportDateShift;
    return *instance;
}

void frmReportDateShift::Form_Load()
{
    const WorkstationState &ws = WorkstationState::Instance();
    const QString client = ws.SiteSettings.ClientCode;
    // Design state.
    Label2->hide();
    dtpEndDate->hide();
    optReportOption[1]->setChecked(true);
    optShift[0]->setChecked(true);
    // Cleared on each load so a TYRVEL height set by an earlier load never sticks; the end of
    // Form_Load raises it again when the client still calls for it.
    setMinimumHeight(0);
    if (!m_gerta) {
        chkDetail->setText(QStringLiteral("Detailed"));
        chkDetail->setChecked(false);
        chkDetail->show();
        // Card starts ticked and is unticked below for every client but KPV; it and the
        // over-deposit box stay hidden unless an opener shows them after Load.
        chkCard->setChecked(true);
        chkCard->hide();
        chkWithOD->setChecked(false);
        chkWithOD->hide();
        frmMega->hide();
        for (int row = 0; row < 5; ++row) {
            txtWeek1[row]->setText(QString::fromLatin1(WeekCaptions[row]));
            txtWeek[row]->setText(QStringLiteral("0"));
        }
        // Only KPV keeps the card option ticked.
        if (client != QLatin1String("KPV"))
            chkCard->setChecked(false);
    }

    // All four pickers open on the same date, so a one-day report needs no change to the dates.
    const QDate collection = CollectionDateOrToday();
    dtpReportDate->setDate(collection);
    dtpEndDate->setDate(collection);
    if (!m_gerta) {
        dtpMonthStart->setDate(collection);
        dtpMonthEnd->setDate(collection);
    }
    m_encoder.Load();
    m_shifts = LoadShifts(*CurrentUserConnection(), client, ShiftListOptions{true, true});
    FillShiftList(cmbShift, m_shifts);
    // With no shifts the list has no selection (index -1); otherwise the first shift is
    // preselected.
    cmbShift->setCurrentIndex(m_shifts.isEmpty() ? -1 : 0);
    // Called by hand so the enabled state matches the options just set: with Per Encoder checked
    // the collector box is enabled, and with All Shifts the list is disabled.
    optReportOption_Click();
    optShift_Click();
    // Only TYRVEL on the full variant gets the monthly and weekly frame, with the window's minimum
    // height raised to 7620 twips.
    if (!m_gerta && client == QLatin1String("TYRVEL")) {
        frmMega->show();
        setMinimumHeight(ui::Twips(7620));
    }
}

void frmReportDateShift::optReportOption_Click()
{
    m_encoder.txtCollectorID->setEnabled(optReportOption[1]->isChecked());
}

void frmReportDateShift::optShift_Click()
{
    cmbShift->setEnabled(optShift[1]->isChecked());
}

void frmReportDateShift::txtWeek_KeyPress(int &keyAscii)
{
    // Keys below space, such as Backspace (8), pass untouched; a printable key survives only as a
    // digit or a point. For example 'a' (97) becomes 0 while '5' stays, and "1.2.3" can still be
    // typed and is left to the money check.
    const bool printable = keyAscii >= ui::vbKeySpace;
    const bool allowed = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.';
    if (printable && !allowed)
        keyAscii = 0;
}

void frmReportDateShift::cmdView_Click()
{
    // A weekly amount its box refuses is never passed on, even when its box was never left.
    if (!ui::MoneyBoxesPass(this))
        return;
    m_selectedDate = text::Format(dtpReportDate->date(), QStringLiteral("MM/dd/yyyy"));
    m_endDate = text::Format(dtpEndDate->date(), QStringLiteral("MM/dd/yyyy"));
    // Per Encoder takes the encoder box's collector; All Encoders leaves the collector empty.
    m_selectedCollector = optReportOption[1]->isChecked() ? m_encoder.Collector() : QString();
    // All Shifts stores the Code and Name of a default-constructed ShiftEntry.
    const ShiftEntry shift = optShift[1]->isChecked() ? ChosenShift(cmbShift, m_shifts) : ShiftEntry();
    m_shift = shift.Code;
    m_shiftName = shift.Name;
    // The variant leaves Card, Detailed, withOD, the months and the weekly values as they were,
    // since their controls do not exist.
    if (!m_gerta) {
        m_card = chkCard->isChecked();
        m_detailed = chkDetail->isChecked();
        m_withOD = chkWithOD->isChecked();
        m_startMonth = text::Format(dtpMonthStart->date(), QStringLiteral("MM/dd/yyyy"));
        m_endMonth = text::Format(dtpMonthEnd->date(), QStringLiteral("MM/dd/yyyy"));
        // An amount that is no number counts as its leading number (0 when there is none).
        for (int row = 0; row < 5; ++row) {
            m_weekAmounts[row] = text::Val(txtWeek[row]->text());
            m_weekCaptions[row] = txtWeek1[row]->text();
        }
    }
    Unload(Accepted);
}

void frmReportDateShift::cmdCancel_Click()
{
    // Only SelectedDate is cleared; every other property keeps the value of the last View.
    m_selectedDate.clear();
    Unload(Rejected);
}

// The close box clears the same single property as Cancel, without calling Unload itself.
void frmReportDateShift::CloseBox()
{
    m_selectedDate.clear();
}

frmReportDateShift_GERTA::frmReportDateShift_GERTA(QWidget *parent)
    : frmReportDateShift(GertaVariant{}, parent)
{}

// A separate instance from frmReportDateShift::Default, so the two variants keep their properties
// apart.
frmReportDateShift_GERTA &frmReportDateShift_GERTA::Default()
{
    static auto *instance = new frmReportDateShift_GERTA;
    return *instance;
}
