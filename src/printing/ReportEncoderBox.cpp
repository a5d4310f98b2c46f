/*
 * Wires and checks the encoder's code box of a report dialog. The constructor creates both boxes
 * and connects the change, Enter and validate events to the private handlers; Load then fills them
 * from the current user and the log-in without a check. The Options chosen at construction decide
 * whether typing empties the name and whether an empty code is checked.
 */
#include "printing/ReportEncoderBox.h"

#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "printing/modReportPeriods.h"

#include <QLineEdit>

// Delegates with default Options: typing empties the name, and an empty code passes unchecked.
ReportEncoderBox::ReportEncoderBox()
    : ReportEncoderBox(Options())
{}

ReportEncoderBox::ReportEncoderBox(Options options)
    : m_options(options)
{
    txtCollectorID = ui::Named(new QLineEdit, QStringLiteral("txtCollectorID"));
    txtCollectorName = ui::Named(new QLineEdit, QStringLiteral("txtCollectorName"));
    txtCollectorName->setReadOnly(true);
    txtCollectorName->setFocusPolicy(Qt::NoFocus);

    ui::OnChange(txtCollectorID, [this] { txtCollectorID_Change(); });
    ui::EnterAsTab(txtCollectorID);
    ui::OnValidate(txtCollectorID, [this](bool &cancel) { txtCollectorID_Validate(cancel); });
}

void ReportEncoderBox::Load()
{
    txtCollectorID->setText(CurrentUserEmployeeCode());
    // The name is set after the code, so emptying the name on a change of the code cannot wipe it
    // out.
    txtCollectorName->setText(WorkstationState::Instance().ReceiptSeries.CollectorName);
}

QString ReportEncoderBox::Collector() const
{
    return text::Trim(txtCollectorID->text());
}

void ReportEncoderBox::txtCollectorID_Change()
{
    if (m_options.ClearNameOnChange)
        txtCollectorName->clear();
}

void ReportEncoderBox::txtCollectorID_Validate(bool &cancel)
{
    const QString code = txtCollectorID->text();
    // With CheckEmpty false, an empty box passes and keeps whatever name is shown.
    if (code.isEmpty() && !m_options.CheckEmpty)
        return;
    // A check that cannot be made keeps the focus in the box, as a code not on file does.
    bool onFile = false;
    QString name;
    // The name is fetched only for a code on file, inside the same guarded call, so a failure of
    // either step cancels the same way.
    const auto check = [&] {
        onFile = CollectorOnFile(code);
        if (onFile)
            name = GetEmployeeName(code);
    };
    if (!ui::Attempt(check, txtCollectorID->window()->windowTitle().trimmed())) {
        cancel = true;
        return;
    }
    // A code not on file clears the name before the message, so no old name remains beside the
    // refused code.
    if (!onFile) {
        txtCollectorName->clear();
        ui::MsgBox(QStringLiteral("Collector not found on file."), ui::vbOKOnly);
        cancel = true;
        return;
    }
    txtCollectorName->setText(name);
}
