/*
 * Shows a small dialog that takes a principal OR number and prints that OR's summary through a
 * receipt printer each time View is pressed. The constructor builds the controls and wires the
 * buttons to cmdView_Click and cmdClose_Click. It fills the box last, from the workstation's
 * receipt series, so the text starts as the log-in's number. View leaves the dialog open; Close
 * rejects it.
 */
#include "maintenance/frmPrincipalOR.h"

#include "main/WorkstationState.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modSlipReprint.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/WindowKit.h"
#include "printing/clsReceiptPrinting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

frmPrincipalOR::frmPrincipalOR(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrincipalOR"));
    setWindowTitle(QStringLiteral("Principal O.R."));
    // A fixed dialog without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Controls.
    Label1 = ui::Caption(QStringLiteral("Enter Principal O.R."), QStringLiteral("Label1"));
    txtPrincipalOR = ui::Named(new QLineEdit, QStringLiteral("txtPrincipalOR"));
    Label1->setBuddy(txtPrincipalOR);
    cmdView = ui::Named(new QPushButton(QStringLiteral("&View")), QStringLiteral("cmdView"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));
    // Making View the default lets Enter print from anywhere in the dialog. Close never becomes
    // the default when it takes focus, so Enter does not close the window.
    cmdView->setDefault(true);
    cmdClose->setAutoDefault(false);

    // Layout.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(txtPrincipalOR);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdView, cmdClose}));

    // Events. Esc closes through the dialog's own reject.
    ui::UseUpperCase(txtPrincipalOR);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // The box is filled once, when the dialog is built, and nothing here writes later edits back
    // to the workstation state.
    txtPrincipalOR->setText(WorkstationState::Instance().ReceiptSeries.PrincipalORNumber);
    ui::CenterOnScreen(this);
}

void frmPrincipalOR::cmdView_Click()
{
    // A fresh printer object is made for each click, and it gets the box's text as typed. The
    // result of ui::Attempt is not checked, so the dialog stays open whether or not the print
    // succeeds.
    clsReceiptPrinting printer;
    ui::Attempt([&] { slipreprint::PrintPrincipalOR(printer, txtPrincipalOR->text()); });
}

void frmPrincipalOR::cmdClose_Click()
{
    // reject() ends the dialog with a rejected result, the same way Esc does.
    reject();
}
