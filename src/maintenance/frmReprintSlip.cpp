/*
 * Builds a small dialog that takes an assessment number and hands it to the slip report runner.
 * cmdView_Click derives the report from ReportType and the typed text, opens it under an
 * hourglass, closes the dialog as accepted and only then shows the report. Attempt catches a
 * failure while opening or showing; a failure before done() leaves the window open.
 */
#include "maintenance/frmReprintSlip.h"

#include "maintenance/modReceiptDetails.h"
#include "maintenance/modSlipReprint.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/WindowKit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

frmReprintSlip::frmReprintSlip(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReprintSlip"));
    setWindowTitle(QStringLiteral("Assessment Slip Reprinting"));
    // Without a control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    // Controls.
    Label3_0 = ui::Caption(QStringLiteral("Assessment #: "), QStringLiteral("Label3(0)"));
    txtRefNum = ui::Named(new QLineEdit, QStringLiteral("txtRefNum"));
    // Entry is capped at 10 characters, and no other check is made on the text.
    txtRefNum->setMaxLength(10);
    Label3_2 =
        ui::Caption(QStringLiteral("Enter Assessment Number  or <ESC>/Cancel to exit"), QStringLiteral("Label3(2)"));
    cmdView = ui::Named(new QPushButton(QStringLiteral("&View")), QStringLiteral("cmdView"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("C&lose")), QStringLiteral("cmdClose"));

    // Layout.
    auto *fields = new QGridLayout;
    ui::PlaceLabelled(fields, 0, 0, Label3_0, txtRefNum);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Label3_2);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdView, cmdClose}));

    // Events.
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // Centred on its owner: a dialog with a parent opens over it.
    adjustSize();
}

void frmReprintSlip::cmdView_Click()
{
    // ReportType is read at the click, so a value the opener sets after construction is the one
    // used.
    const slipreprint::SlipReport report = slipreprint::SlipReportFor(ReportType, txtRefNum->text());
    ui::Attempt([&] {
        {
            // The inner block ends the hourglass before the dialog closes and the report is shown.
            ui::Hourglass hourglass;
            slipreprint::OpenSlipReport(report);
        }
        // The window is gone before the report shows.
        done(QDialog::Accepted);
        slipreprint::ShowSlipReport(report);
    });
}

void frmReprintSlip::cmdClose_Click()
{
    reject();
}
