/*
 * Checks a charge slip's company payment against the patient's own account from
 * spCash_GetOtherInfo, asking the cashier only when the two differ.
 */
#include "main/PayorChecks.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MsgBox.h"

bool ConfirmCompanyAccount(const QString &patientReference, const QString &companyAccount)
{
    // One call on the shared connection, whose first row holds AccountNum and Company.
    db::Recordset rs = SharedConnection().OpenRecordset(QStringLiteral("Billing..spCash_GetOtherInfo ") +
                                                        db::SqlQuote(patientReference));
    bool confirmed = false;
    // With no row the result is false and there is no prompt. The prompt's default button is No,
    // so Enter gives false.
    if (rs.RecordCount() > 0 && !rs.EOF_()) {
        if (rs.Text(QStringLiteral("AccountNum")) == companyAccount) {
            confirmed = true;
        } else {
            const QString prompt =
                QStringLiteral("Patient account is different from company payment. Do you wish to continue?\r\n (") +
                rs.Text(QStringLiteral("Company")) + QLatin1Char(')');
            confirmed = ui::MsgBox(prompt, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                                   QStringLiteral("Message")) == ui::vbYes;
        }
    }
    return confirmed;
}
