/*
 * Runs the doctors' refund form dialog by voucher-number range. A process-wide hook supplies the
 * number both range boxes open on, and the single Default instance is put back to its start state
 * on each Form_Load. The Direct to Printer box enables the copies box; View reads the range, case
 * type, print mode and copies into properties and unloads. Cancel and the close box share
 * CloseBox, which empties the range and clears direct printing.
 */
#include "printing/frmReportRefundByVoucherNo.h"

#include "platform/text/Conversions.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/ValueEvents.h"
#include "printing/ReportDialogParts.h"

#include <QCheckBox>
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

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// A function-local static, so the hook exists before any caller sets it and starts out empty.
std::function<QString()> &EndNumberSource()
{
    static std::function<QString()> source;
    return source;
}

// The copies box read as its leading number, made whole; -1 when it is beyond a 16-bit count.
int LeadingCount(const QString &text)
{
    // text::Val may throw std::overflow_error for a huge figure; that case, infinities, NaN and
    // anything outside -32768 to 32767 all give -1. For example "40000" gives -1 and "3" gives 3.
    double value = 0;
    try {
        value = text::Val(text);
    } catch (const std::overflow_error &) {
        return -1;
    }
    if (!std::isfinite(value) || value > std::numeric_limits<qint16>::max() ||
        value < std::numeric_limits<qint16>::min())
        return -1;
    return text::CInt(value);
}

} // namespace

void SetDoctorsRefundEndNumber(std::function<QString()> endNumber)
{
    EndNumberSource() = std::move(endNumber);
}

QString DoctorsRefundEndNumber()
{
    // With no hook set, both range boxes open empty.
    return EndNumberSource() ? EndNumberSource()() : QString();
}

frmReportRefundByVoucherNo::frmReportRefundByVoucherNo(QWidget *parent)
    : frmPeriodDialog(QStringLiteral("frmReportRefundByVoucherNo"), Border::FixedDialog, parent)
{
    // Controls.
    setWindowTitle(QStringLiteral("Print Doctors Refund Form"));
    auto *Image1 = ui::Named(new QLabel, QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    auto *Frame1 = ui::Named(new QGroupBox(QStringLiteral("Voucher No. Range Options")), QStringLiteral("Frame1"));
    auto *Label1 = ui::Named(new QLabel(QStringLiteral("Start:")), QStringLiteral("Label1"));
    auto *Label2 = ui::Named(new QLabel(QStringLiteral("End:")), QStringLiteral("Label2"));
    txtStartNumber = ui::Named(new QLineEdit, QStringLiteral("txtStartNumber"));
    txtEndNumber = ui::Named(new QLineEdit, QStringLiteral("txtEndNumber"));
    auto *Frame3 = ui::Named(new QGroupBox(QStringLiteral("Case Type")), QStringLiteral("Frame3"));
    OptionCase[0] = NewOption(QStringLiteral("OptionCase(0)"), QStringLiteral("Private Case"));
    OptionCase[1] = NewOption(QStringLiteral("OptionCase(1)"), QStringLiteral("House Case"));
    auto *Frame4 = ui::Named(new QGroupBox(QStringLiteral("Print Option")), QStringLiteral("Frame4"));
    chkDirectPrint = ui::Named(new QCheckBox(QStringLiteral("Direct to &Printer")), QStringLiteral("chkDirectPrint"));
    LblNoOfCopies = ui::Named(new QLabel(QStringLiteral("No. of Copies:")), QStringLiteral("LblNoOfCopies"));
    // The copies box and its label start disabled with 4 copies; chkDirectPrint_Click enables or
    // disables the two together with the check box.
    txtNoOfCopies = ui::Named(new QLineEdit(QStringLiteral("4")), QStringLiteral("txtNoOfCopies"));
    LblNoOfCopies->setEnabled(false);
    txtNoOfCopies->setEnabled(false);
    auto *Line1 = ui::Named(new QFrame, QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&Print Report"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    // Layout.
    // clang-format off
    auto *range = new QGridLayout(Frame1);
    range->addWidget(Label1, 0, 0);
    range->addWidget(txtStartNumber, 0, 1);
    range->addWidget(Label2, 1, 0);
    range->addWidget(txtEndNumber, 1, 1);
    auto *cases = new QVBoxLayout(Frame3);
    cases->addWidget(OptionCase[0]);
    cases->addWidget(OptionCase[1]);
    auto *print = new QGridLayout(Frame4);
    print->addWidget(chkDirectPrint, 0, 0, 1, 2);
    print->addWidget(LblNoOfCopies, 1, 0);
    print->addWidget(txtNoOfCopies, 1, 1);
    auto *frames = new QHBoxLayout;
    frames->addWidget(Frame1);
    frames->addWidget(Frame3);
    frames->addWidget(Frame4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdCancel);
    auto *right = new QVBoxLayout;
    right->addLayout(frames);
    right->addWidget(Line1);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Image1);
    layout->addLayout(right, 1);
    // clang-format on

    // Events.
    EscapePresses(cmdCancel);
    ui::EnterAsTab(txtStartNumber);
    ui::EnterAsTab(txtEndNumber);
    ui::OnClick(chkDirectPrint, [this] { chkDirectPrint_Click(); });
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmReportRefundByVoucherNo &frmReportRefundByVoucherNo::Default()
{
    static auto *instance = new frmReportRefundByVoucherNo;
    return *instance;
}

void frmReportRefundByVoucherNo::Form_Load()
{
    // Both range boxes open on the same number, so an untouched dialog covers a single voucher.
    const QString endNumber = DoctorsRefundEndNumber();
    txtStartNumber->setText(endNumber);
    txtEndNumber->setText(endNumber);
    chkDirectPrint->setChecked(false);
    OptionCase[0]->setChecked(true);
    txtNoOfCopies->setText(QStringLiteral("4"));
}

void frmReportRefundByVoucherNo::chkDirectPrint_Click()
{
    txtNoOfCopies->setEnabled(chkDirectPrint->isChecked());
    LblNoOfCopies->setEnabled(chkDirectPrint->isChecked());
}

void frmReportRefundByVoucherNo::cmdView_Click()
{
    // The copies box as its leading number ("2 copies" gives 2); direct printing of no copies does nothing.
    const int copies = LeadingCount(txtNoOfCopies->text());
    if (chkDirectPrint->isChecked() && copies <= 0)
        return;
    m_startNumber = txtStartNumber->text();
    m_endNumber = txtEndNumber->text();
    // Any state but Private checked yields "H".
    m_caseType = OptionCase[0]->isChecked() ? QStringLiteral("P") : QStringLiteral("H");
    m_printDirect = chkDirectPrint->isChecked();
    // A -1 from a box beyond a 16-bit count can only get this far with direct printing off, and is
    // stored as 0; for example "abc" or "40000" with the box unticked gives 0 copies.
    m_noOfCopies = qint16(qMax(copies, 0));
    Unload(Accepted);
}

void frmReportRefundByVoucherNo::cmdCancel_Click()
{
    // CloseBox first, so Cancel and the close box leave the same cleared range and print mode;
    // case type and copies keep the last View's values.
    CloseBox();
    Unload(Rejected);
}

void frmReportRefundByVoucherNo::CloseBox()
{
    m_startNumber.clear();
    m_endNumber.clear();
    m_printDirect = false;
}
