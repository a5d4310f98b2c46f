/*
 * Builds two refund period dialogs that share their layout helpers. One is a refund summary by
 * case type; the other is a doctors' refund summary for all doctors or one doctor, and a house or
 * private case. Both show a picture on the left and, on the right, a refund date range, their
 * option frames, a line, the buttons and a hidden shift frame. Each hands back its dates as
 * "MM/dd/yyyy" text and a case code after View. Cancel and the close box empty the start date,
 * which openers read as cancelled. The doctor dialog also filters the doctor ID as it is typed and
 * checks it when the box is left.
 */
#include "printing/frmReportDateRefund.h"

#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"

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
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The picture is a 48 by 48 standard style icon, aligned to the top.
QLabel *Picture(QWidget *window)
{
    auto *Image1 = ui::Named(new QLabel, QStringLiteral("Image1"));
    Image1->setPixmap(window->style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    return Image1;
}

// Draws a horizontal rule between the options and the buttons.
QFrame *NewLine()
{
    auto *Line1 = ui::Named(new QFrame, QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    return Line1;
}

// The shift frame that both dialogs carry below their lower edge: empty, read by nothing.
QGroupBox *UnseenShiftFrame()
{
    auto *Frame2 = ui::Named(new QGroupBox(QStringLiteral("Shift")), QStringLiteral("Frame2"));
    auto *shifts = new QGridLayout(Frame2);
    // These options and the list are kept in no member, so nothing can read them.
    shifts->addWidget(NewOption(QStringLiteral("optShift(0)"), QStringLiteral("All Shifts")), 0, 0);
    shifts->addWidget(NewOption(QStringLiteral("optShift(1)"), QStringLiteral("Specific Shift")), 1, 0);
    shifts->addWidget(NewDropDown(QStringLiteral("cmbShift")), 1, 1);
    Frame2->hide();
    return Frame2;
}

// Takes the array by reference, so it accepts exactly two pickers: index 0 goes before "to" and
// index 1 after it.
QHBoxLayout *DateRow(QDateEdit *(&pickers)[2])
{
    auto *dates = new QHBoxLayout;
    dates->addWidget(ui::Named(new QLabel(QStringLiteral("Refund Date:")), QStringLiteral("Label1")));
    dates->addWidget(pickers[0]);
    dates->addWidget(ui::Named(new QLabel(QStringLiteral("to")), QStringLiteral("Label2")));
    dates->addWidget(pickers[1]);
    dates->addStretch(1);
    return dates;
}

} // namespace

// Filters the doctor ID keys. An apostrophe is dropped, and a lower-case ASCII letter becomes
// upper case by subtracting 32, so 'b' (98) becomes 'B' (66). All other keys pass unchanged.
void DoctorBoxKeyPress(int &keyAscii)
{
    if (keyAscii == '\'')
        keyAscii = 0;
    else if (keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 'a' - 'A';
}

frmReportDateRefundSummary::frmReportDateRefundSummary(QWidget *parent)
    : frmPeriodDialog(QStringLiteral("frmReportDateRefundSummary"), Border::FixedDialog, parent)
{
    // Controls.
    ui::SetCaption(this, QString());
    for (int i = 0; i < 2; ++i)
        dtpReportDate[i] = NewDatePicker(QStringLiteral("dtpReportDate(%1)").arg(i));
    auto *Frame1 = ui::Named(new QGroupBox(QStringLiteral("Case Options")), QStringLiteral("Frame1"));
    // Index 0 is all cases, 1 is private and 2 is house; View turns 1 and 2 into "P" and "H".
    const char *captions[] = {"All Case", "Private Case", "House Case"};
    for (int i = 0; i < 3; ++i)
        optReportOption[i] = NewOption(QStringLiteral("optReportOption(%1)").arg(i), QString::fromLatin1(captions[i]));
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View Report"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    // Layout. The shift frame lies below the window's lower edge: it is never seen.
    // clang-format off
    auto *cases = new QHBoxLayout(Frame1);
    for (QRadioButton *option : optReportOption)
        cases->addWidget(option);
    auto *right = new QVBoxLayout;
    right->addLayout(DateRow(dtpReportDate));
    right->addWidget(Frame1);
    right->addWidget(NewLine());
    right->addLayout(ui::ButtonRow({cmdView, cmdCancel}));
    right->addWidget(UnseenShiftFrame());
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Picture(this));
    layout->addLayout(right, 1);
    // clang-format on

    // Events.
    EscapePresses(cmdCancel);
    for (QDateEdit *picker : dtpReportDate)
        ui::EnterAsTab(picker);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    // Cancel first clears the start date through CloseBox, then unloads as rejected.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        CloseBox();
        Unload(Rejected);
    });
}

frmReportDateRefundSummary &frmReportDateRefundSummary::Default()
{
    static auto *instance = new frmReportDateRefundSummary;
    return *instance;
}

void frmReportDateRefundSummary::Form_Load()
{
    // Both dates start on the local clock's current date, with all cases selected.
    for (QDateEdit *picker : dtpReportDate)
        picker->setDate(QDate::currentDate());
    optReportOption[0]->setChecked(true);
}

void frmReportDateRefundSummary::cmdView_Click()
{
    m_startDate = text::Format(dtpReportDate[0]->date(), QStringLiteral("MM/dd/yyyy"));
    m_endDate = text::Format(dtpReportDate[1]->date(), QStringLiteral("MM/dd/yyyy"));
    // All Case, or no checked option, gives an empty code.
    m_caseType = optReportOption[1]->isChecked()   ? QStringLiteral("P")
                 : optReportOption[2]->isChecked() ? QStringLiteral("H")
                                                   : QString();
    Unload(Accepted);
}

void frmReportDateRefundSummary::CloseBox()
{
    m_startDate.clear();
}

frmReportDateRangeRefund::frmReportDateRangeRefund(QWidget *parent)
    : frmPeriodDialog(QStringLiteral("frmReportDateRangeRefund"), Border::FixedDialog, parent)
{
    // Controls.
    setWindowTitle(QStringLiteral("Print Doctors Refund Summary"));
    for (int i = 0; i < 2; ++i)
        dtpReportDate[i] = NewDatePicker(QStringLiteral("dtpReportDate(%1)").arg(i));
    auto *Frame1 = ui::Named(new QGroupBox(QStringLiteral("Report Options")), QStringLiteral("Frame1"));
    optOptionDoctors[0] = NewOption(QStringLiteral("optOptionDoctors(0)"), QStringLiteral("All Doctors"));
    optOptionDoctors[1] = NewOption(QStringLiteral("optOptionDoctors(1)"), QStringLiteral("Per Doctor"));
    // The name box is read-only; only the ID is typed.
    txtDoctorID = ui::Named(new QLineEdit, QStringLiteral("txtDoctorID"));
    txtDoctorName = ui::Named(new QLineEdit, QStringLiteral("txtDoctorName"));
    txtDoctorName->setReadOnly(true);
    auto *Frame3 = ui::Named(new QGroupBox(QStringLiteral("Case Type")), QStringLiteral("Frame3"));
    optOptionCaseType[1] = NewOption(QStringLiteral("optOptionCaseType(1)"), QStringLiteral("House Case"));
    optOptionCaseType[2] = NewOption(QStringLiteral("optOptionCaseType(2)"), QStringLiteral("Private Case"));
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View Report"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    // Layout. The shift frame lies below the window's lower edge: it is never seen.
    // clang-format off
    auto *doctors = new QGridLayout(Frame1);
    doctors->addWidget(optOptionDoctors[0], 0, 0, 1, 3);
    doctors->addWidget(optOptionDoctors[1], 1, 0);
    doctors->addWidget(txtDoctorID, 1, 1);
    doctors->addWidget(txtDoctorName, 1, 2);
    txtDoctorName->setMinimumWidth(220);
    auto *cases = new QVBoxLayout(Frame3);
    cases->addWidget(optOptionCaseType[1]);
    cases->addWidget(optOptionCaseType[2]);
    auto *frames = new QHBoxLayout;
    frames->addWidget(Frame1, 1);
    frames->addWidget(Frame3);
    auto *right = new QVBoxLayout;
    right->addLayout(DateRow(dtpReportDate));
    right->addLayout(frames);
    right->addWidget(NewLine());
    right->addLayout(ui::ButtonRow({cmdView, cmdCancel}));
    right->addWidget(UnseenShiftFrame());
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Picture(this));
    layout->addLayout(right, 1);
    // clang-format on

    // Events.
    EscapePresses(cmdCancel);
    // Cancel does not trigger the ID box's validation, so a doctor ID that fails the check does
    // not stand in the way of Cancel.
    ui::SetCausesValidation(cmdCancel, false);
    for (QRadioButton *option : optOptionDoctors)
        ui::OnClick(option, [this] { optOptionDoctors_Click(); });
    for (QDateEdit *picker : dtpReportDate)
        ui::EnterAsTab(picker);
    ui::EnterAsTab(txtDoctorID);
    // Keys typed into the ID go through DoctorBoxKeyPress before they land.
    ui::OnKeyPress(txtDoctorID, [](int &keyAscii) { DoctorBoxKeyPress(keyAscii); });
    // Leaving the ID box runs CheckDoctorBox on the ID and name boxes; a false result sets cancel
    // for the validation hook.
    ui::OnValidate(txtDoctorID, [this](bool &cancel) { txtDoctorID_Validate(cancel); });
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        CloseBox();
        Unload(Rejected);
    });
}

frmReportDateRangeRefund::~frmReportDateRangeRefund() = default;

frmReportDateRangeRefund &frmReportDateRangeRefund::Default()
{
    // One instance serves the whole run, reset by Form_Load.
    static auto *instance = new frmReportDateRangeRefund;
    return *instance;
}

void frmReportDateRangeRefund::Form_Load()
{
    // Both dates start from CollectionDateOrToday.
    for (QDateEdit *picker : dtpReportDate)
        picker->setDate(CollectionDateOrToday());
    // The doctor boxes are emptied and disabled along with choosing All Doctors, and House Case is
    // preset, so no earlier doctor carries over.
    txtDoctorID->clear();
    txtDoctorName->clear();
    optOptionDoctors[0]->setChecked(true);
    txtDoctorID->setEnabled(false);
    txtDoctorName->setEnabled(false);
    optOptionCaseType[1]->setChecked(true);
}

void frmReportDateRangeRefund::optOptionDoctors_Click()
{
    // Both doctor boxes follow Per Doctor; the focus goes to the ID only when it becomes usable.
    const bool perDoctor = optOptionDoctors[1]->isChecked();
    txtDoctorID->setEnabled(perDoctor);
    txtDoctorName->setEnabled(perDoctor);
    if (perDoctor)
        txtDoctorID->setFocus();
}

void frmReportDateRangeRefund::txtDoctorID_Validate(bool &cancel)
{
    if (!CheckDoctorBox(txtDoctorID, txtDoctorName))
        cancel = true;
}

void frmReportDateRangeRefund::cmdView_Click()
{
    m_startDate = text::Format(dtpReportDate[0]->date(), QStringLiteral("MM/dd/yyyy"));
    m_endDate = text::Format(dtpReportDate[1]->date(), QStringLiteral("MM/dd/yyyy"));
    // The ID is handed back trimmed, and only for Per Doctor; otherwise it is empty. The name is
    // not handed back.
    m_doctor = optOptionDoctors[1]->isChecked() ? text::Trim(txtDoctorID->text()) : QString();
    // Anything but House Case gives "P".
    m_caseType = optOptionCaseType[1]->isChecked() ? QStringLiteral("H") : QStringLiteral("P");
    Unload(Accepted);
}

void frmReportDateRangeRefund::CloseBox()
{
    // Clears only the start date, the sign of a cancel for openers. Cancel's handler calls this
    // too.
    m_startDate.clear();
}
