/*
 * Asks for a DV number and shows one of two bank reports under it. The report chosen depends on a
 * voucher type shared by every instance of the dialog: callers set it with SetReportVoucherType
 * before opening the dialog, and it keeps its value between openings. View Report opens the report
 * with the hospital's name and address, the user's name and the typed batch, closes the dialog,
 * then hands the report to ShowBankReport.
 */
#include "vouchers/frmDVNumber.h"

#include "hospital/clsCurrentUser.h"
#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportRunner.h"
#include "vouchers/modBankReports.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

qint16 &VoucherType()
{
    // A function-local static: one value for every instance of the dialog, 0 until a caller sets
    // it.
    static qint16 type = 0;
    return type;
}

} // namespace

qint16 frmDVNumber::ReportVoucherType()
{
    return VoucherType();
}

void frmDVNumber::SetReportVoucherType(qint16 type)
{
    VoucherType() = type;
}

frmDVNumber::frmDVNumber(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Controls.
    setObjectName(QStringLiteral("frmDVNumber"));
    ui::StayInFrontOfOwner(this);
    setWindowTitle(QStringLiteral("Enter Batch Number"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtBatch = ui::Named(new QLineEdit, QStringLiteral("txtBatch"));
    // The batch box takes at most ten characters, and its text goes to the report as typed.
    txtBatch->setMaxLength(10);
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View Report"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    // Layout.
    auto *fields = new QFormLayout;
    ui::AddRow(fields, QStringLiteral("DV &NUMBER:"), txtBatch, QStringLiteral("txtBatch"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ui::Separator());
    layout->addLayout(ui::ButtonRow({cmdView, cmdCancel}));

    // Events.
    ui::EnterAsTab(txtBatch);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Escape does the same as Cancel.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { cmdCancel_Click(); });

    Form_Load();
}

void frmDVNumber::Form_Load()
{
    txtBatch->clear();
}

void frmDVNumber::cmdView_Click()
{
    const WorkstationState &ws = WorkstationState::Instance();
    // Type 1 picks the uploaded doctors' report; every other value, 0 included, picks the posted
    // refund vouchers.
    const QString path = BankTemplatePath(ReportVoucherType() == 1 ? QStringLiteral("PerDoctorsReportUploaded_UB.rpt")
                                                                   : QStringLiteral("rptPostedRefundVoucher.rpt"));
    std::shared_ptr<reports::Report> report;
    if (!ui::Attempt([&] {
            // The report's four values: hospital name, hospital address, the user's employee name
            // (empty with no user signed in), then the batch as typed.
            OpenReport(QStringLiteral("Billing"), path,
                       {ws.SiteSettings.HospitalName, ws.SiteSettings.HospitalAddress,
                        ws.CurrentUser ? ws.CurrentUser->EmployeeName() : QString(), txtBatch->text()});
            // The report is taken from the workstation state inside the same attempt; when opening
            // fails, the dialog stays open with its text.
            report = ws.CurrentReport;
        }))
        return;
    // The dialog goes before the report shows; what follows uses no member of it.
    close();
    // The local shared pointer keeps the report alive past the dialog's close.
    ShowBankReport(report, path, QStringLiteral("List of Payments - Per Doctor (UPLOADED)"));
}

void frmDVNumber::cmdCancel_Click()
{
    close();
}
