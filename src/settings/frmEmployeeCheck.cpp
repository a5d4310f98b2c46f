/*
 * Builds the shared employee-check dialog from the captions its subclasses pass. It runs the check
 * both on leaving the ID box and on Proceed. CheckEmployee is the single gate: it looks the code
 * up, fills or clears the name box, enables Proceed only on success and reports any failure.
 * cmdProceed_Click hands over to the subclass's Proceed only after that check returns true.
 */
#include "settings/frmEmployeeCheck.h"

#include "main/HospitalLookups.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "settings/clsSupervisor.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmEmployeeCheck::frmEmployeeCheck(const QString &name, const QString &caption, const QString &heading,
                                   const QString &idCaption, const QString &nameCaption, const QString &notFoundMessage,
                                   QWidget *parent)
    : QDialog(parent)
    , m_notFoundMessage(notFoundMessage)
{
    setObjectName(name);
    setWindowTitle(caption);

    // clang-format off
    auto *fields = new QFormLayout;
    txtCollectorID = ui::AddRow(fields, idCaption, new QLineEdit, QStringLiteral("txtCollectorID"));
    txtCollectorID->setMaxLength(10);
    txtCollectorName = ui::AddRow(fields, nameCaption, new QLineEdit, QStringLiteral("txtCollectorName"));
    txtCollectorName->setReadOnly(true);
    txtCollectorName->setMinimumWidth(240);
    cmdProceed = ui::Named(new QPushButton(QStringLiteral("&Proceed")), QStringLiteral("cmdProceed"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    cmdProceed->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ui::TitleLabel(heading, QStringLiteral("lblTitle"), this));
    layout->addLayout(fields);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdProceed, cmdCancel}));
    // clang-format on

    ui::EnterAsTab(txtCollectorID);
    ui::OnValidate(txtCollectorID, [this](bool &cancel) { txtCollectorID_Validate(cancel); });
    // Cancel skips the check, so the window can close while the typed code is unknown.
    ui::SetCausesValidation(cmdCancel, false);
    connect(cmdProceed, &QPushButton::clicked, this, &frmEmployeeCheck::cmdProceed_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::CenterOnScreen(this);
}

bool frmEmployeeCheck::CheckEmployee()
{
    bool onFile = false;
    // The name is looked up only for a code on file, inside the same Attempt, so an error in
    // either lookup is reported once and disables Proceed.
    if (!ui::Attempt([&] {
            onFile = supervisor::CollectorOnFile(txtCollectorID->text());
            if (onFile)
                txtCollectorName->setText(GetEmployeeName(txtCollectorID->text()));
        })) {
        // After a reported error the name box keeps whatever it held; only Proceed is disabled.
        cmdProceed->setEnabled(false);
        return false;
    }
    if (!onFile) {
        txtCollectorName->clear();
        cmdProceed->setEnabled(false);
        ui::MsgBox(m_notFoundMessage, ui::vbOKOnly);
        return false;
    }
    cmdProceed->setEnabled(true);
    return true;
}

void frmEmployeeCheck::txtCollectorID_Validate(bool &cancel)
{
    // Cancelling keeps the focus in the ID box until the code passes or Cancel is pressed.
    if (!CheckEmployee())
        cancel = true;
}

// Proceed is enabled when the window opens, so the code is checked again here: an unchecked or empty code is
// never saved.
void frmEmployeeCheck::cmdProceed_Click()
{
    if (!CheckEmployee()) {
        txtCollectorID->setFocus();
        return;
    }
    Proceed();
}
