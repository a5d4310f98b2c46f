/*
 * Gives a patient the automatic pharmacy discount in a fixed order. The control number is drawn
 * first and kept whatever follows. The stored procedure's answer is then read and closed. Only
 * after that are the two writes made on the same connection, both under that one number so that
 * the details and the charge can be matched.
 */
#include "entry/totals/modPharmaDiscount.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"

namespace totals {

namespace {

// Raises the counter through its row and gives the new control number.
QString TakeControlNumber(db::Connection &connection)
{
    // The counter is read through an updatable recordset, and its ControlNum is the last number
    // handed out.
    db::Recordset counter =
        connection.OpenRecordset(QStringLiteral("Select ControlNum from Billing..tbDelkLastNumber"));
    // A stored 41 becomes 42 and is returned as "D42"; Update writes the raised value back before
    // the number is used.
    const qlonglong next = counter.Value(QStringLiteral("ControlNum")).toLongLong() + 1;
    counter.SetValue(QStringLiteral("ControlNum"), next);
    counter.Update();
    counter.Close();
    return QStringLiteral("D") + QString::number(next);
}

} // namespace

void InsertPharmaDiscount(const QString &strIDNum, const QString &strDiscountType)
{
    db::Connection &connection = db::RequireConnection(CurrentUserConnection());
    const QString controlNumber = TakeControlNumber(connection);

    db::Recordset due =
        connection.OpenRecordset(QStringLiteral("Billing..sp_GetPharmaDiscount ") + db::SqlQuote(strIDNum) +
                                 QStringLiteral(", ") + db::SqlQuote(strDiscountType));
    double discount = 0;
    double phic = 0;
    double gross = 0;
    // Without a row all three amounts stay 0, so the test below returns with nothing written.
    if (!due.EOF_()) {
        discount = due.Value(QStringLiteral("DiscAmount")).toDouble();
        phic = due.Value(QStringLiteral("PHIC")).toDouble();
        gross = due.Value(QStringLiteral("GrossAmount")).toDouble();
    }
    due.Close();
    // A discount of 0 or less writes nothing, though the control number is already spent.
    if (!(discount > 0))
        return;

    // The details never stay without their charge.
    db::Transaction transaction(connection);
    connection.Execute(QStringLiteral("BILLING..sp_BILLING_SaveDiscountDetails_New ") + db::SqlQuote(strIDNum) +
                       QStringLiteral(", ") + db::SqlQuote(strDiscountType) + QStringLiteral(",'PHARMACY',") +
                       db::SqlQuote(text::CStr(discount)) + QStringLiteral(", ") + db::SqlQuote(text::CStr(gross)) +
                       QStringLiteral(", ") + db::SqlQuote(controlNumber) + QLatin1Char(',') +
                       db::SqlQuote(text::CStr(phic)) + QStringLiteral(",'PH','',''"));
    connection.Execute(QStringLiteral("BILLING..sp_DELK_SaveCharges_Discount  'I', ") + db::SqlQuote(strIDNum) +
                       QStringLiteral(" ,  '', ") + db::SqlQuote(controlNumber) + QStringLiteral(", ") +
                       db::SqlQuote(strDiscountType) + QStringLiteral(" ,  '', '1', ") +
                       db::SqlQuote(text::CStr(discount)) + QStringLiteral(",  'AUTO', '',  'C', '', ''"));
    transaction.Commit();
}

} // namespace totals
