/*
 * Both pickers follow the same order: they clear ResultCode and run a query on the look-up
 * connection. If that query finds nothing, they show a message and stop; otherwise they set up and
 * show the shared frmAssess instance. The dialog's Query has '##' where the name sits in the first
 * query, with Criteria holding the name.
 */
#include "lookups/clsAssess.h"

#include "lookups/frmAssess.h"
#include "lookups/modLookup.h"
#include "main/Module1.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MsgBox.h"

QString clsAssess::NoPendingAssessmentsMessage()
{
    return QStringLiteral("No more pending assessments.");
}

QString clsAssess::NoProfessionalFeesMessage()
{
    return QStringLiteral("No professional fees found.");
}

bool clsAssess::ShowForm()
{
    const QString name = PatientName;
    ResultCode.clear();

    db::Recordset count =
        LookupConnection().OpenRecordset(QStringLiteral("billing..spCash_SearchAssess '2',") + db::SqlQuote(name));
    double recCount = 0;
    // RecCount is read only when the count query returned a row. No row, or a count of zero or
    // less, leads to the message.
    if (count.RecordCount() > 0) {
        count.MoveFirst();
        recCount = ToDouble(count.Text(QStringLiteral("RecCount")));
    }
    count.Close();
    if (recCount <= 0) {
        ui::MsgBox(NoPendingAssessmentsMessage(), ui::vbExclamation);
        return false;
    }

    frmAssess &dialog = frmAssess::Instance();
    dialog.SearchCaption = QStringLiteral("Assessment Entries");
    dialog.Criteria = name;
    dialog.Query = QStringLiteral("billing..spCash_SearchAssess '0','##'");
    dialog.Show();
    if (!dialog.Valid())
        return false;
    ResultCode = dialog.ResultCode();
    return true;
}

bool clsAssess::ShowPFForm()
{
    const QString name = PatientName;
    ResultCode.clear();

    db::Recordset fees =
        LookupConnection().OpenRecordset(QStringLiteral("billing..spCash_SearchProfCharges ") + db::SqlQuote(name) +
                                         QStringLiteral(",'','','1', ") + db::SqlQuote(AccountNum));
    // Only whether any row exists matters here; the same name, mode '1' and account number
    // reappear in the dialog's Query.
    const bool any = fees.RecordCount() > 0;
    fees.Close();
    if (!any) {
        ui::MsgBox(NoProfessionalFeesMessage(), ui::vbExclamation);
        return false;
    }

    frmAssess &dialog = frmAssess::Instance();
    dialog.SearchCaption = QStringLiteral("List of Professional Fees");
    dialog.Criteria = name;
    dialog.Query = QStringLiteral("billing..spCash_SearchProfCharges '##','','','1',") + db::SqlQuote(AccountNum);
    dialog.Show();
    if (!dialog.Valid())
        return false;
    ResultCode = dialog.ResultCode();
    // RevenueCode is written only on this path, so after ShowForm it still holds what an earlier
    // call left.
    RevenueCode = dialog.RevenueCode();
    return true;
}
