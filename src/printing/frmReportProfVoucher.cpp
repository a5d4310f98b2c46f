/*
 * Runs the doctors' professional fee voucher report from one dialog. The constructor builds the
 * batch box and three date pickers, Form_Load resets them to an empty batch and today's date, and
 * View reads them into a positional value list, unloads the window and opens the report under the
 * "Billing" name before showing it. The menu command builds a new window on the stack each time,
 * so nothing lives past one showing.
 */
#include "printing/frmReportProfVoucher.h"

#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "platform/text/Format.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportRunner.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmReportProfVoucher::frmReportProfVoucher(QWidget *parent)
    : frmPeriodDialog(QStringLiteral("frmReportProfVoucher"), Border::FixedDialog, parent)
{
    // Controls.
    setWindowTitle(QStringLiteral("Doctors Professional Fees Voucher"));
    CentreOnScreen();
    auto *Image1 = ui::Named(new QLabel, QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    // Builds a Label1(n) label; the indices follow the control names, not the labels' order on the
    // grid.
    auto label = [](int index, const char *caption) {
        return ui::Named(new QLabel(QString::fromLatin1(caption)), QStringLiteral("Label1(%1)").arg(index));
    };
    txtBatchNumber = ui::Named(new QLineEdit, QStringLiteral("txtBatchNumber"));
    dtpDVDate = NewDatePicker(QStringLiteral("dtpDVDate"));
    for (int i = 0; i < 2; ++i)
        dtpReportDate[i] = NewDatePicker(QStringLiteral("dtpReportDate(%1)").arg(i));
    cmdView = NewButton(QStringLiteral("cmdView"), QStringLiteral("&View Report"));
    cmdCancel = NewButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    // Layout.
    auto *grid = new QGridLayout;
    grid->addWidget(label(1, "DV No.(Batch)"), 0, 0);
    grid->addWidget(label(3, ":"), 0, 1);
    grid->addWidget(txtBatchNumber, 0, 2, 1, 3);
    grid->addWidget(label(2, "DV Date "), 1, 0);
    grid->addWidget(label(4, ":"), 1, 1);
    grid->addWidget(dtpDVDate, 1, 2);
    grid->addWidget(label(0, "Report Date:"), 2, 0, 1, 2);
    grid->addWidget(dtpReportDate[0], 2, 2);
    grid->addWidget(ui::Named(new QLabel(QStringLiteral("to")), QStringLiteral("Label2")), 2, 3);
    grid->addWidget(dtpReportDate[1], 2, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdCancel);
    auto *right = new QVBoxLayout;
    right->addLayout(grid);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Image1);
    layout->addLayout(right, 1);

    // Events.
    EscapePresses(cmdCancel);
    ui::EnterAsTab(txtBatchNumber);
    ui::EnterAsTab(dtpDVDate);
    for (QDateEdit *picker : dtpReportDate)
        ui::EnterAsTab(picker);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmReportProfVoucher::Form_Load()
{
    // Every showing starts with a blank batch number and all three dates on today.
    const QDate today = QDate::currentDate();
    txtBatchNumber->clear();
    dtpDVDate->setDate(today);
    dtpReportDate[0]->setDate(today);
    dtpReportDate[1]->setDate(today);
}

void frmReportProfVoucher::cmdView_Click()
{
    // The report receives its values by position: start date, end date, batch number, DV date. The
    // two report dates pass through text::Format twice, first to "MM/dd/yyyy" text and then
    // through the lower-case pattern, while the DV date is formatted once.
    const QVariantList values{
        text::Format(text::Format(dtpReportDate[0]->date(), QStringLiteral("MM/dd/yyyy")),
                     QStringLiteral("mm/dd/yyyy")),
        text::Format(text::Format(dtpReportDate[1]->date(), QStringLiteral("MM/dd/yyyy")),
                     QStringLiteral("mm/dd/yyyy")),
        txtBatchNumber->text(),
        text::Format(dtpDVDate->date(), QStringLiteral("MM/dd/yyyy")),
    };
    const QString path =
        WorkstationState::Instance().ReportFolder + QStringLiteral("\\ReportDoctorsProfessionalFeeVoucher.rpt");
    // The values are read before Unload, and the report is opened and shown only after the dialog
    // has closed.
    Unload(Accepted);
    // Both calls run in one lambda handed to ui::Attempt, so ShowReport is reached only when
    // OpenReport returns.
    ui::Attempt([&] {
        OpenReport(QStringLiteral("Billing"), path, values);
        ShowReport(false, QStringLiteral("Doctors Professional Fee Voucher"), false, false);
    });
}

void frmReportProfVoucher::cmdCancel_Click()
{
    Unload(Rejected);
}

void RegisterReportProfVoucherWindow(MainHooks &hooks)
{
    // Each command builds a fresh window on the stack that is destroyed when the handler returns;
    // unlike the other dialogs there is no shared instance.
    hooks.RegisterCommand(QStringLiteral("mnuDocVoucher"), [](frmMainCashier &) {
        frmReportProfVoucher window;
        window.Show();
    });
}
