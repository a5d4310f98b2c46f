/*
 * Reads the payment type of a PaymentID on LookupConnection and copies its description, account
 * code and ID, with no dialog.
 */
#include "lookups/clsReference.h"

#include "lookups/modLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

bool clsReference::Validate(const QString &code)
{
    db::Recordset rows = LookupConnection().OpenRecordset(
        QStringLiteral("SELECT * FROM BUILD_FILE..tbCoPaymentType WHERE PaymentID = ") + db::SqlQuote(code));
    // An empty result closes the recordset and returns before any field is assigned.
    if (rows.RecordCount() == 0) {
        rows.Close();
        return false;
    }
    rows.MoveFirst();
    Description = rows.Text(QStringLiteral("PaymentDesc"));
    AccountCode = rows.Text(QStringLiteral("AccountCode"));
    ReferenceCode = rows.Text(QStringLiteral("PaymentID"));
    rows.Close();
    return true;
}
