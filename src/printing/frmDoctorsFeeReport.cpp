/*
 * A date-range dialog for doctors'-fee reports, shared by three windows that differ only in their
 * Design and in what their Report override returns. The constructor builds the controls from the
 * Design and connects the events. Form_Load sets the defaults, the shift list and whether the
 * doctor controls can be seen. cmdView_Click gathers the dates, encoder, doctor and tax flag into
 * a DoctorsReportChoice, turns it into a DoctorsReportRun through the virtual Report, and hands
 * that to RunDoctorsReport, which closes the dialog as accepted through its callback.
 * RegisterDoctorsFeeReportWindows links the menu commands to these windows; the two per-OR
 * commands share one window and differ in their form type.
 */
#include "printing/frmDoctorsFeeReport.h"

#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "printing/frmReportDateRefund.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Compared exactly against the site's client code; Form_Load uses it to decide whether the doctor
// choice can be seen.
bool IsFOTB()
{
    return WorkstationState::Instance().SiteSettings.ClientCode == QLatin1String("FOTB");
}

} // namespace

frmDoctorsFeeReport::frmDoctorsFeeReport(const Design &design, QWidget *parent)
    : frmPeriodDialog(design.Name, Border::FixedDialog, parent)
    , m_designOf(design)
{
    // Controls.
    // The title bar is empty: a blank, since an empty title would show the program's name there instead.
    ui::SetCaption(this, QString());
    // The design's name is used as the style sheet selector for the white background.
    if (!design.PlainButtons)
        setStyleSheet(design.Name + QStringLiteral(" { background-color: white; }"));
    auto *Image1 = ui::Named(new QLabel, QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    auto *Label1 = ui::Named(new QLabel(QStringLiteral("Report Date:")), QStringLiteral("Label1"));
    auto *Label2 = ui::Named(new QLabel(QStringLiteral("to")), QStringLiteral("Label2"));
    for (int i = 0; i < 2; ++i)
        dtpReportDate[i] = NewDatePicker(QStringLiteral("dtpReportDate(%1)").arg(i));
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Report Options")), QStringLiteral("Frame1"));
    const char *options[] = {"All Encoders", "Per Encoder", "Per Doctor"};
    // Index 0 is all encoders, 1 is per encoder and 2 is per doctor; the click handlers, PerDoctor
    // and cmdView_Click rely on these indices.
    for (int i = 0; i < 3; ++i)
        optReportOption[i] = NewOption(QStringLiteral("optReportOption(%1)").arg(i), QString::fromLatin1(options[i]));
    txtDoctorID = ui::Named(new QLineEdit, QStringLiteral("txtDoctorID"));
    txtDoctorName = ui::Named(new QLineEdit, QStringLiteral("txtDoctorName"));
    // Read-only because CheckDoctorBox fills the name when the ID is validated.
    txtDoctorName->setReadOnly(true);
    fraCriteria = ui::Named(new QGroupBox(QStringLiteral("Report Criteria")), QStringLiteral("fraCriteria"));
    optOptions[0] = NewOption(QStringLiteral("optOptions(0)"), QStringLiteral("With Tax"));
    optOptions[1] = NewOption(QStringLiteral("optOptions(1)"), QStringLiteral("Without Tax"));
    Frame2 = ui::Named(new QGroupBox(QStringLiteral("Shift")), QStringLiteral("Frame2"));
    optShift[0] = NewOption(QStringLiteral("optShift(0)"), QStringLiteral("All Shifts"));
    optShift[1] = NewOption(QStringLiteral("optShift(1)"), QStringLiteral("Specific Shift"));
    cmbShift = NewDropDown(QStringLiteral("cmbShift"));
    cmdView = NewButton(QStringLiteral("cmdView"),
                        design.PlainButtons ? QStringLiteral("&View Report") : QStringLiteral("&View"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // Form_Load sets this visibility again, also taking the client into account.
    if (!design.DoctorOption) {
        optReportOption[2]->hide();
        txtDoctorID->hide();
        txtDoctorName->hide();
    }
    fraCriteria->setEnabled(design.CriteriaEnabled);

    // Layout. The shift frame lies below the window's lower edge: it is never seen.
    // clang-format off
    auto *dates = new QHBoxLayout;
    dates->addWidget(Label1);
    dates->addWidget(dtpReportDate[0]);
    dates->addWidget(Label2);
    dates->addWidget(dtpReportDate[1]);
    dates->addStretch(1);
    auto *choices = new QGridLayout(Frame1);
    choices->addWidget(optReportOption[0], 0, 0, 1, 3);
    choices->addWidget(optReportOption[1], 1, 0);
    // The encoder boxes share the Per Encoder row; optReportOption_Click enables the ID box only
    // when that option is chosen.
    choices->addWidget(m_encoder.txtCollectorID, 1, 1);
    choices->addWidget(m_encoder.txtCollectorName, 1, 2);
    choices->addWidget(optReportOption[2], 2, 0);
    choices->addWidget(txtDoctorID, 2, 1);
    choices->addWidget(txtDoctorName, 2, 2);
    choices->setColumnStretch(2, 1);
    m_encoder.txtCollectorName->setMinimumWidth(220);
    auto *criteria = new QHBoxLayout(fraCriteria);
    criteria->addWidget(optOptions[0]);
    criteria->addWidget(optOptions[1]);
    criteria->addStretch(1);
    auto *shifts = new QGridLayout(Frame2);
    shifts->addWidget(optShift[0], 0, 0);
    shifts->addWidget(optShift[1], 1, 0);
    shifts->addWidget(cmbShift, 1, 1);
    // Hidden on purpose, yet its shift choice still drives cmbShift's enabled state.
    Frame2->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdCancel);
    auto *right = new QVBoxLayout;
    right->addLayout(dates);
    right->addWidget(Frame1);
    right->addWidget(fraCriteria);
    right->addLayout(buttons);
    right->addWidget(Frame2);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Image1);
    layout->addLayout(right, 1);
    // clang-format on

    // Events.
    for (QRadioButton *option : optReportOption)
        ui::OnClick(option, [this] { optReportOption_Click(); });
    for (QRadioButton *option : optShift)
        ui::OnClick(option, [this] { optShift_Click(); });
    for (QDateEdit *picker : dtpReportDate)
        ui::EnterAsTab(picker);
    ui::EnterAsTab(txtDoctorID);
    // The key handler does not depend on the dialog, so it captures nothing.
    ui::OnKeyPress(txtDoctorID, [](int &keyAscii) { DoctorBoxKeyPress(keyAscii); });
    // Setting cancel keeps focus in the ID box while CheckDoctorBox rejects its text.
    ui::OnValidate(txtDoctorID, [this](bool &cancel) { txtDoctorID_Validate(cancel); });
    // With plain buttons, Escape presses Cancel, and Cancel skips validation, so a bad doctor ID
    // cannot stop the dialog from closing.
    if (design.PlainButtons) {
        EscapePresses(cmdCancel);
        ui::SetCausesValidation(cmdCancel, false);
    }
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmDoctorsFeeReport::~frmDoctorsFeeReport() = default;

void frmDoctorsFeeReport::Form_Load()
{
    const WorkstationState &ws = WorkstationState::Instance();
    // Design state: per encoder, with tax, all shifts; the doctor boxes empty.
    optReportOption[1]->setChecked(true);
    optOptions[0]->setChecked(true);
    optShift[0]->setChecked(true);
    txtDoctorID->clear();
    txtDoctorName->clear();

    for (QDateEdit *picker : dtpReportDate)
        picker->setDate(CollectionDateOrToday());
    m_encoder.Load();
    txtDoctorID->setEnabled(false);
    txtDoctorName->setEnabled(false);
    // The shift list is read on the current user's connection each time the dialog loads.
    m_shifts = LoadShifts(*CurrentUserConnection(), ws.SiteSettings.ClientCode, ShiftListOptions{false, false});
    FillShiftList(cmbShift, m_shifts);
    // CurrentShiftIndex gets the list's size alongside the workstation's current shift.
    cmbShift->setCurrentIndex(CurrentShiftIndex(ws.ReceiptSeries.CurrentShift, int(m_shifts.size())));
    // Called so that cmbShift starts disabled under the All Shifts default.
    optShift_Click();
    // The doctor choice is shown only when the design allows it and the client is FOTB.
    const bool doctor = m_designOf.DoctorOption && IsFOTB();
    optReportOption[2]->setVisible(doctor);
    txtDoctorID->setVisible(doctor);
    txtDoctorName->setVisible(doctor);
}

bool frmDoctorsFeeReport::PerDoctor() const
{
    // Also checks the design flag, so a per-doctor option that stays hidden never counts as
    // chosen.
    return m_designOf.DoctorOption && optReportOption[2]->isChecked();
}

void frmDoctorsFeeReport::optReportOption_Click()
{
    // The encoder ID box is usable only for a per-encoder report.
    m_encoder.txtCollectorID->setEnabled(optReportOption[1]->isChecked());
    if (!m_designOf.DoctorOption)
        return;
    // Without the doctor option, the doctor boxes are left unchanged.
    txtDoctorID->setEnabled(optReportOption[2]->isChecked());
    txtDoctorName->setEnabled(optReportOption[2]->isChecked());
}

void frmDoctorsFeeReport::optShift_Click()
{
    cmbShift->setEnabled(optShift[1]->isChecked());
}

void frmDoctorsFeeReport::txtDoctorID_Validate(bool &cancel)
{
    if (!CheckDoctorBox(txtDoctorID, txtDoctorName))
        cancel = true;
}

void frmDoctorsFeeReport::cmdView_Click()
{
    DoctorsReportChoice choice;
    // Both dates are sent as MM/dd/yyyy text; for example, 5 March of a year prints as 03/05/yyyy.
    choice.StartDate = text::Format(dtpReportDate[0]->date(), QStringLiteral("MM/dd/yyyy"));
    choice.EndDate = text::Format(dtpReportDate[1]->date(), QStringLiteral("MM/dd/yyyy"));
    // All Encoders and Per Doctor both send an empty encoder.
    choice.Encoder = optReportOption[1]->isChecked() ? m_encoder.Collector() : QString();
    choice.Doctor = PerDoctor() ? text::Trim(txtDoctorID->text()) : QString();
    // Without Tax sends "O", and every other choice sends "W".
    choice.TaxFlag = optOptions[1]->isChecked() ? QStringLiteral("O") : QStringLiteral("W");
    m_selectedDoctor = choice.Doctor;
    // Report is virtual, so each window supplies its own template; the dialog closes as accepted
    // only through RunDoctorsReport's callback.
    RunDoctorsReport(Report(choice), [this] { Unload(Accepted); });
}

void frmDoctorsFeeReport::cmdCancel_Click()
{
    // Cleared so that a cancelled dialog leaves no start date behind.
    m_startDate.clear();
    Unload(Rejected);
}

DoctorsReportRun PerDoctorsReport(const DoctorsReportChoice &choice, bool perDoctor)
{
    DoctorsReportRun run;
    // The per-doctor choice picks PerDoctors.rpt; otherwise PerDoctorsReport.rpt is used.
    run.Template = perDoctor ? QStringLiteral("\\PerDoctors.rpt") : QStringLiteral("\\PerDoctorsReport.rpt");
    run.Values = PerDoctorsValues(choice);
    // Both bank-account sub-reports get the same values, built from the same choice.
    for (const char *name : {"WithoutBankAccount", "WithBankAccount"})
        run.Subreports.append(qMakePair(QString::fromLatin1(name), PerDoctorsSubreportValues(choice, perDoctor)));
    run.Caption = QStringLiteral("List of Payments - Per Doctor");
    return run;
}

frmDoctorsCopy::frmDoctorsCopy(QWidget *parent)
    : frmDoctorsFeeReport({QStringLiteral("frmDoctorsCopy"), true, false, false}, parent)
{}

DoctorsReportRun frmDoctorsCopy::Report(const DoctorsReportChoice &choice) const
{
    // A non-zero share2 switches this window to the Doctor's Copy template with the group tree
    // shown; otherwise it prints the per-doctor lists.
    if (WorkstationState::Instance().SiteSettings.share2 != 0) {
        DoctorsReportRun run;
        run.Template = QStringLiteral("\\DoctorsCopyReport.rpt");
        run.Values = DoctorsCopyValues(choice);
        run.ShowGroupTree = true;
        run.Caption = QStringLiteral("Doctor's Copy");
        return run;
    }
    return PerDoctorsReport(choice, PerDoctor());
}

frmPerDoctorPerOR::frmPerDoctorPerOR(QWidget *parent)
    : frmDoctorsFeeReport({QStringLiteral("frmPerDoctorPerOR"), true, true, false}, parent)
{}

DoctorsReportRun frmPerDoctorPerOR::Report(const DoctorsReportChoice &choice) const
{
    return PerDoctorsReport(choice, PerDoctor());
}

frmSortedPerOR::frmSortedPerOR(QWidget *parent)
    : frmDoctorsFeeReport({QStringLiteral("frmSortedPerOR"), false, false, true}, parent)
{}

DoctorsReportRun frmSortedPerOR::Report(const DoctorsReportChoice &choice) const
{
    DoctorsReportRun run;
    // Form type "A" gives the plain per-OR template, and any other value gives the by-doctor one.
    run.Template = m_formType == QLatin1String("A") ? QStringLiteral("\\PerORDoctorsReport.rpt")
                                                    : QStringLiteral("\\PerORDoctorsReport_ByDoctor.rpt");
    run.Values = PerORValues(choice);
    run.Caption = QStringLiteral("Per OR Doctor's Report");
    return run;
}

void RegisterDoctorsFeeReportWindows(MainHooks &hooks)
{
    // Each command builds a new window on the stack; Show returns once it is closed, and the
    // window is destroyed then.
    hooks.RegisterCommand(QStringLiteral("mnuByDoc"), [](frmMainCashier &) {
        frmDoctorsCopy window;
        window.Show();
    });
    hooks.RegisterCommand(QStringLiteral("mnuPerDoc"), [](frmMainCashier &) {
        frmPerDoctorPerOR window;
        window.Show();
    });
    for (const char *item : {"mnuPO", "mnuPOByDoctor"}) {
        // mnuPO gets form type "A" and mnuPOByDoctor gets "B"; each lambda keeps its own copy of
        // the value.
        const QString formType =
            QLatin1String(item) == QLatin1String("mnuPO") ? QStringLiteral("A") : QStringLiteral("B");
        hooks.RegisterCommand(QString::fromLatin1(item), [formType](frmMainCashier &) {
            frmSortedPerOR window;
            window.SetFormType(formType);
            window.Show();
        });
    }
}
