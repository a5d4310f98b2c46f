/*
 * Builds and runs the "Doctors Utilization of Ancillary Services" window. The constructor lays out
 * the date pair, the patient-type and report-type options, the revenue box and the Show/Exit
 * panel. ShowWindow keeps one live instance behind a guarded pointer, and makes, loads and centres
 * it only when none exists. Show goes through cmdReport_Click to ShowReportNow, which checks the
 * revenue box, picks the template and patient-type code through ReportFor, checks that the file
 * exists and passes six values to the report runner. Enter in the revenue box looks up the centre
 * and writes "ID - name" into it.
 */
#include "printing/frmDoctorsReport.h"

#include "hospital/clsSivarro.h"
#include "main/MainHooks.h"
#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"
#include "printing/modReportRunner.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A function-local static, made on first use; QPointer turns null when the window, deleted on
// close, goes away, so ShowWindow reads a closed window as none.
QPointer<frmDoctorsReport> &TheWindow()
{
    static QPointer<frmDoctorsReport> window;
    return window;
}

// Serves both as the per-section title in the window and as the viewer's caption in ShowReportNow.
const QString Caption = QStringLiteral("Doctors Utilization of Ancillary Services");

} // namespace

frmDoctorsReport::frmDoctorsReport(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmDoctorsReport"));
    setWindowTitle(QStringLiteral("Report Date"));

    // Controls.
    lblReportName = ui::Named(new QLabel(QStringLiteral("REPORT NAME")), QStringLiteral("lblReportName"));
    // Bold and 1.2 times the default size: a 10-point font becomes 12 points.
    QFont title = lblReportName->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    lblReportName->setFont(title);
    auto *fraReportDate = ui::Named(new QGroupBox(QStringLiteral("Report Date")), QStringLiteral("fraReportDate"));
    dtpRepDate = NewDatePicker(QStringLiteral("dtpRepDate"));
    dtpEndDate = NewDatePicker(QStringLiteral("dtpEndDate"));
    auto *fraUser = ui::Named(new QGroupBox(QStringLiteral("Patient Type")), QStringLiteral("fraUser"));
    optPatientType[0] = NewOption(QStringLiteral("optPatientType(0)"), QStringLiteral("In-Patient"));
    optPatientType[1] = NewOption(QStringLiteral("optPatientType(1)"), QStringLiteral("Out-Patient"));
    auto *frmReportType = ui::Named(new QGroupBox(QStringLiteral("Report Type")), QStringLiteral("frmReportType"));
    // The captions' order is the reportType code that ShowReportNow passes to ReportFor: 0 per
    // section, 1 all sections, 2 grouped by department.
    const char *types[] = {"Per Section", "All Section", "All Section (Grouped by Dept.)"};
    for (int i = 0; i < 3; ++i)
        optReportType[i] = NewOption(QStringLiteral("optReportType(%1)").arg(i), QString::fromLatin1(types[i]));
    txtRevenue = ui::Named(new QLineEdit, QStringLiteral("txtRevenue"));
    auto *Picture1 = ui::Named(new QWidget, QStringLiteral("Picture1"));
    // Index 0 is Show and index 1 is Exit, the index that cmdReport_Click tests.
    const QStyle::StandardPixmap icons[] = {QStyle::SP_FileDialogContentsView, QStyle::SP_DialogCloseButton};
    const char *captions[] = {"Show", "Exit"};
    QLabel *lblReport[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        cmdReport[i] = NewButton(QStringLiteral("cmdReport(%1)").arg(i), QString());
        cmdReport[i]->setIcon(style()->standardIcon(icons[i]));
        cmdReport[i]->setIconSize(QSize(32, 32));
        lblReport[i] = ui::Named(new QLabel(QString::fromLatin1(captions[i])), QStringLiteral("lblReport(%1)").arg(i));
        lblReport[i]->setAlignment(Qt::AlignCenter);
    }

    // Layout.
    // clang-format off
    auto *buttons = new QVBoxLayout(Picture1);
    for (int i = 0; i < 2; ++i) {
        buttons->addWidget(cmdReport[i]);
        buttons->addWidget(lblReport[i]);
    }
    buttons->addStretch(1);
    auto *dates = new QHBoxLayout(fraReportDate);
    dates->addWidget(dtpRepDate);
    dates->addWidget(dtpEndDate);
    auto *patients = new QHBoxLayout(fraUser);
    patients->addWidget(optPatientType[0]);
    patients->addWidget(optPatientType[1]);
    auto *reports = new QVBoxLayout(frmReportType);
    for (QRadioButton *option : optReportType)
        reports->addWidget(option);
    auto *right = new QVBoxLayout;
    right->addWidget(lblReportName);
    right->addWidget(fraReportDate);
    right->addWidget(fraUser);
    right->addWidget(frmReportType);
    right->addWidget(txtRevenue);
    // The panel of buttons stands at the left but is laid out last: the boxes come first in the tab order, so that
    // the window opens in its first date.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(right, 1);
    layout->insertWidget(0, Picture1);
    // Holds the window at its layout's size hint, so the dialog cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // clang-format on
    // The options chosen as the window opens, chosen before their clicks are wired: "Per Section" chosen by the
    // design does not take the focus to the revenue box, as the cashier's click does.
    optPatientType[0]->setChecked(true);
    optReportType[0]->setChecked(true);

    // Events.
    for (QRadioButton *option : optReportType)
        ui::OnClick(option, [this] { optReportType_Click(); });
    // A yellow background marks the revenue box while it has the focus; losing the focus clears
    // it.
    ui::OnGotFocus(txtRevenue,
                   [this] { txtRevenue->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);")); });
    ui::OnLostFocus(txtRevenue, [this] { txtRevenue->setStyleSheet(QString()); });
    // The handler zeroes keyAscii when it takes Enter.
    ui::OnKeyPress(txtRevenue, [this](int &keyAscii) { txtRevenue_KeyPress(keyAscii); });
    ui::OnKeyDown(dtpRepDate, [this](int &keyCode, int) { dtpRepDate_KeyDown(keyCode); });
    for (int i = 0; i < 2; ++i)
        connect(cmdReport[i], &QPushButton::clicked, this, [this, i] { cmdReport_Click(i); });
}

frmDoctorsReport *frmDoctorsReport::ShowWindow(const QString &reportType, QWidget *owner)
{
    QPointer<frmDoctorsReport> &window = TheWindow();
    if (!window) {
        // Made only when no window is alive. A reused window gets only its new report type, and
        // Form_Load does not run again, so its dates and title stay as they were.
        window = new frmDoctorsReport(owner);
        // Closing deletes the window, and the QPointer then resets, so the next call builds a
        // fresh one.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetReportType(reportType);
        window->Form_Load();
        window->adjustSize();
        // Centred after adjustSize, so rect() has its final size; with no screen it keeps its
        // default position.
        if (const QScreen *screen = window->screen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    } else {
        window->SetReportType(reportType);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void frmDoctorsReport::Form_Load()
{
    // Both ends of the range start on the same day.
    dtpRepDate->setDate(CollectionDateOrToday());
    dtpEndDate->setDate(CollectionDateOrToday());
    // m_reportType is already upper case from SetReportType; any other type leaves the design
    // caption "REPORT NAME".
    if (m_reportType == QLatin1String("PERSECTION"))
        lblReportName->setText(Caption);
}

// Per section, out-patients gives DoctorsUtilizationReport.rpt with code "3". The two all-section
// reports share codes "2" and "4" and differ only in template, and default also takes any code
// above 2.
frmDoctorsReport::Choice frmDoctorsReport::ReportFor(int reportType, bool inPatient)
{
    switch (reportType) {
    case 0:
        return {QStringLiteral("\\DoctorsUtilizationReport.rpt"),
                inPatient ? QStringLiteral("1") : QStringLiteral("3")};
    case 1:
        return {QStringLiteral("\\DoctorsUtilizationReportOverAll.rpt"),
                inPatient ? QStringLiteral("2") : QStringLiteral("4")};
    default:
        return {QStringLiteral("\\DoctorsUtilizationReportGroupDept.rpt"),
                inPatient ? QStringLiteral("2") : QStringLiteral("4")};
    }
}

void frmDoctorsReport::optReportType_Click()
{
    // Only "Per Section" uses a revenue centre. Other types disable the box but keep its text.
    const bool perSection = optReportType[0]->isChecked();
    txtRevenue->setEnabled(perSection);
    if (perSection)
        txtRevenue->setFocus();
}

void frmDoctorsReport::txtRevenue_KeyPress(int &keyAscii)
{
    // Only Enter starts a lookup; every other key passes on unchanged.
    if (keyAscii != ui::vbKeyReturn)
        return;
    keyAscii = 0;
    // A copy of the shared pointer keeps the lookup alive through the search below.
    const std::shared_ptr<clsSivarro> lookup = WorkstationState::Instance().PatientLookup;
    // With no lookup, or when the search does not pass, the box keeps what was typed.
    if (!lookup || !ui::CheckPasses([&] { return lookup->SearchListing(101, txtRevenue->text()); }))
        return;
    txtRevenue->setText(lookup->Revenue().RevenueID + QStringLiteral(" - ") + lookup->Revenue().Revenue);
}

void frmDoctorsReport::dtpRepDate_KeyDown(int &keyCode)
{
    // Down goes to the chosen patient type and Up goes to Show. Zeroing keyCode stops the date
    // picker from acting on the key as well.
    if (keyCode == ui::vbKeyDown) {
        keyCode = 0;
        (optPatientType[0]->isChecked() ? optPatientType[0] : optPatientType[1])->setFocus();
    } else if (keyCode == ui::vbKeyUp) {
        keyCode = 0;
        cmdReport[0]->setFocus();
    }
}

void frmDoctorsReport::keyPressEvent(QKeyEvent *event)
{
    // Only while the window itself has the focus: the window does not preview its controls' keys.
    const QWidget *focus = QApplication::focusWidget();
    if (event->key() == Qt::Key_Escape && (focus == nullptr || focus == this)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDoctorsReport::cmdReport_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    // The wait cursor covers the whole run. ShowReportNow drops it around each message box and
    // sets it again, so this single restore always matches.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowReportNow();
    QApplication::restoreOverrideCursor();
}

void frmDoctorsReport::ShowReportNow()
{
    // A blank revenue box blocks only the per-section report; the other types run without it.
    if (txtRevenue->text().isEmpty() && optReportType[0]->isChecked()) {
        QApplication::restoreOverrideCursor();
        ui::MsgBox(QStringLiteral("Please select revenue center code."), ui::vbInformation, QStringLiteral("Message"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        txtRevenue->setFocus();
        return;
    }
    // Takes the last checked option, 0 if none. With exclusive radio buttons only one can be
    // checked.
    int type = 0;
    for (int i = 0; i < 3; ++i)
        if (optReportType[i]->isChecked())
            type = i;
    const Choice choice = ReportFor(type, optPatientType[0]->isChecked());
    const WorkstationState &ws = WorkstationState::Instance();
    // The template carries its own leading backslash, so it is appended to the folder as is.
    const QString path = ws.ReportFolder + choice.Template;
    if (!FileExists(path)) {
        QApplication::restoreOverrideCursor();
        ui::MsgBox(QStringLiteral("File does not exists ") + path + QStringLiteral("."), ui::vbCritical);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    // Six values in order: start date, end date, the first two characters of the revenue box (for
    // example "01" from "01 - name"), the patient-type code, then the hospital's name and address.
    const QVariantList values{
        text::Format(dtpRepDate->date(), QStringLiteral("mm/dd/yyyy")),
        text::Format(dtpEndDate->date(), QStringLiteral("mm/dd/yyyy")),
        txtRevenue->text().left(2),
        choice.PatientType,
        ws.SiteSettings.HospitalName,
        ws.SiteSettings.HospitalAddress,
    };
    // An exception from OpenReport stops before ShowReport, so no viewer opens for a report that
    // failed to open.
    ui::Attempt([&] {
        OpenReport(QStringLiteral("Billing"), path, values);
        ShowReport(false, Caption, false, false);
    });
}

void RegisterDoctorsReportWindow(MainHooks &hooks)
{
    // Each menu choice goes through ShowWindow, so choosing it again brings the open window
    // forward instead of making a second one.
    hooks.RegisterCommand(QStringLiteral("mnuDoctorsUtilizationReport"), [](frmMainCashier &main) {
        frmDoctorsReport::ShowWindow(QStringLiteral("PERSECTION"), &main);
    });
}
