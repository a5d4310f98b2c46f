/*
 * Runs the OR-range daily collection dialog: the constructor builds the four OR boxes, the encoder
 * frame and the shift frame once, and the single Default instance is reused between showings.
 * Form_Load empties the boxes, selects Per Encoder and All Shifts, reloads encoders and shifts and
 * syncs which controls are enabled. View copies the boxes and choices into properties and unloads,
 * and Cancel and the close box share CloseBox. ValidateORRanges works on the stored properties,
 * not on the boxes, so it sees only what the last View saved.
 */
#include "printing/frmReportRangeORShift.h"

#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmReportRangeORShift::frmReportRangeORShift(QWidget *parent)
    : frmPeriodDialog(QStringLiteral("frmReportRangeORShift"), Border::NoControlBox, parent)
{
    // Controls.
    ui::SetCaption(this, QString());
    auto *FrameRangeOR = ui::Named(new QGroupBox(QStringLiteral("OR Number Range")), QStringLiteral("FrameRangeOR"));
    txtStartORVat = ui::Named(new QLineEdit, QStringLiteral("txtStartORVat"));
    txtEndORVat = ui::Named(new QLineEdit, QStringLiteral("txtEndORVat"));
    txtStartORNonVat = ui::Named(new QLineEdit, QStringLiteral("txtStartORNonVat"));
    txtEndORNonVat = ui::Named(new QLineEdit, QStringLiteral("txtEndORNonVat"));
    auto *Frame1 = ui::Named(new QGroupBox(QStringLiteral("Report Options")), QStringLiteral("Frame1"));
    optReportOption[0] = NewOption(QStringLiteral("optReportOption(0)"), QStringLiteral("All Encoders"));
    optReportOption[1] = NewOption(QStringLiteral("optReportOption(1)"), QStringLiteral("Per Encoder"));
    auto *Frame2 = ui::Named(new QGroupBox(QStringLiteral("Shift")), QStringLiteral("Frame2"));
    optShift[0] = NewOption(QStringLiteral("optShift(0)"), QStringLiteral("All Shifts"));
    optShift[1] = NewOption(QStringLiteral("optShift(1)"), QStringLiteral("Specific Shift"));
    cmbShift = NewDropDown(QStringLiteral("cmbShift"));
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    // Layout.
    auto *ranges = new QGridLayout(FrameRangeOR);
    // A table drives the grid: each entry gives the label's name and caption, its box and its
    // cell, and the box goes one column right of its label, so VAT fills row 0, non-VAT row 1,
    // starts columns 0 and 1, ends columns 2 and 3.
    const struct
    {
        const char *label;
        const char *caption;
        QLineEdit *box;
        int row;
        int col;
    } boxes[] = {
        {"Label1", "(VAT) Start:", txtStartORVat, 0, 0},
        {"Label2", "End:", txtEndORVat, 0, 2},
        {"Label3", "(Non-VAT) Start:", txtStartORNonVat, 1, 0},
        {"Label4", "End:", txtEndORNonVat, 1, 2},
    };
    for (const auto &b : boxes) {
        ranges->addWidget(ui::Named(new QLabel(QString::fromLatin1(b.caption)), QString::fromLatin1(b.label)), b.row,
                          b.col);
        ranges->addWidget(b.box, b.row, b.col + 1);
    }
    LayOutEncoderFrame(Frame1, optReportOption[0], optReportOption[1], m_encoder);
    LayOutShiftFrame(Frame2, optShift[0], optShift[1], cmbShift);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FrameRangeOR);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(ui::ButtonRow({cmdView, cmdCancel}));

    // Events.
    for (QRadioButton *option : optReportOption)
        ui::OnClick(option, [this] { optReportOption_Click(); });
    for (QRadioButton *option : optShift)
        ui::OnClick(option, [this] { optShift_Click(); });
    for (QLineEdit *box : {txtStartORVat, txtEndORVat, txtStartORNonVat, txtEndORNonVat})
        ui::EnterAsTab(box);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmReportRangeORShift &frmReportRangeORShift::Default()
{
    // One instance, created on first use and never deleted; the opener fills its public OR boxes
    // after Load and reads its properties.
    static auto *instance = new frmReportRangeORShift;
    return *instance;
}

void frmReportRangeORShift::Form_Load()
{
    const WorkstationState &ws = WorkstationState::Instance();
    // Design state.
    for (QLineEdit *box : {txtStartORVat, txtEndORVat, txtStartORNonVat, txtEndORNonVat})
        box->clear();
    optReportOption[1]->setChecked(true);
    optShift[0]->setChecked(true);

    m_encoder.Load();
    // Unlike the shift-report dialog, this list is loaded with ShiftListOptions{true, false}.
    m_shifts = LoadShifts(*CurrentUserConnection(), ws.SiteSettings.ClientCode, ShiftListOptions{true, false});
    FillShiftList(cmbShift, m_shifts);
    // A client with no shifts leaves the list unselected; otherwise the first shift is
    // preselected.
    cmbShift->setCurrentIndex(m_shifts.isEmpty() ? -1 : 0);
    // Called directly so the enabled state follows the options just set: collector box on, shift
    // list off.
    optReportOption_Click();
    optShift_Click();
}

void frmReportRangeORShift::optReportOption_Click()
{
    m_encoder.txtCollectorID->setEnabled(optReportOption[1]->isChecked());
}

void frmReportRangeORShift::optShift_Click()
{
    cmbShift->setEnabled(optShift[1]->isChecked());
}

void frmReportRangeORShift::cmdView_Click()
{
    m_startORVat = txtStartORVat->text();
    m_endORVat = txtEndORVat->text();
    m_startORNonVat = txtStartORNonVat->text();
    m_endORNonVat = txtEndORNonVat->text();
    // All Encoders stores an empty collector; All Shifts stores the Code and Name of a default
    // ShiftEntry.
    m_selectedCollector = optReportOption[1]->isChecked() ? m_encoder.Collector() : QString();
    const ShiftEntry shift = optShift[1]->isChecked() ? ChosenShift(cmbShift, m_shifts) : ShiftEntry();
    m_shift = shift.Code;
    m_shiftName = shift.Name;
    Unload(Accepted);
}

void frmReportRangeORShift::cmdCancel_Click()
{
    // Cancel reuses the close-box clearing so both paths leave the same emptied properties; Shift
    // and ShiftName keep the last View's values.
    CloseBox();
    Unload(Rejected);
}

void frmReportRangeORShift::CloseBox()
{
    m_startORVat.clear();
    m_endORVat.clear();
    m_startORNonVat.clear();
    m_endORNonVat.clear();
    m_selectedCollector.clear();
}

bool frmReportRangeORShift::ValidateORRanges()
{
    const int style = ui::vbOKOnly + ui::vbCritical;
    const QString title = QStringLiteral("Warning");
    bool valid = true;
    // The checks do not stop at the first failure: each failing check shows its own warning, so
    // one call can show up to three.
    if (m_startORVat.isEmpty() || m_endORVat.isEmpty() || m_startORNonVat.isEmpty() || m_endORNonVat.isEmpty()) {
        ui::MsgBox(QStringLiteral("OR Start and End range should not be blank."), style, title);
        valid = false;
    }
    // Compared as strings: a blank start with an end of "5" passes here because "" sorts before
    // "5", so only the blank warning shows; two blanks compare equal and pass as well.
    if (m_startORVat > m_endORVat) {
        ui::MsgBox(QStringLiteral("OR Start Vat should be lower than OR End Vat "), style, title);
        valid = false;
    }
    if (m_startORNonVat > m_endORNonVat) {
        ui::MsgBox(QStringLiteral("OR Start Non-Vat should be lower than OR End Non-Vat "), style, title);
        valid = false;
    }
    return valid;
}
