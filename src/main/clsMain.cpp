/*
 * Answers single figures that billing procedures compute, as text. FirstValue builds
 * "billing..<procedure>" followed by the quoted arguments joined by commas. It opens the command
 * on a connection and reads one column of the first row. Each public method picks the procedure,
 * the column and the text that a null value gives. All but one run on the shared connection.
 */
#include "main/clsMain.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"

#include <QStringList>

namespace {

// Runs "billing..<procedure>'<argument>','<argument>'" (no blank before the first value) on the connection
// (the shared one unless given) and reads the column of the first row: empty without a row, nullText for a null
// value.
QString FirstValue(const QString &procedure, const QStringList &arguments, const QString &column,
                   const QString &nullText, db::Connection &connection = SharedConnection())
{
    QStringList quoted;
    // Each argument goes through db::SqlQuote on its own, so a comma or apostrophe inside a value
    // stays part of that value.
    for (const QString &argument : arguments)
        quoted << db::SqlQuote(argument);
    db::Recordset rs =
        connection.OpenRecordset(QStringLiteral("billing..") + procedure + quoted.join(QLatin1Char(',')));
    // No row gives an empty text, which differs from a null value's nullText.
    if (rs.EOF_())
        return {};
    // The bill methods pass "0" here and the payment-mode method passes an empty text, so a null
    // bill still reads as a number.
    return rs.IsNull(column) ? nullText : rs.Text(column);
}

const QString kTotalHospitalBill = QStringLiteral("Total Hospital Bill");
const QString kZero = QStringLiteral("0");

} // namespace

clsMain &clsMain::Shared()
{
    // The object has no members, so sharing one instance carries no state between windows.
    static clsMain shared;
    return shared;
}

QString clsMain::GetPatientHospitalBill(const QString &strIDNum, const QString &strAccountNum) const
{
    // The default argument and this overload both call SharedConnection() before anything is sent,
    // so a workstation without a shared connection fails with its database error.
    return GetPatientHospitalBill(SharedConnection(), strIDNum, strAccountNum);
}

QString clsMain::GetPatientHospitalBill(db::Connection &connection, const QString &strIDNum,
                                        const QString &strAccountNum) const
{
    // The client code must be exactly "TLW", compared case-sensitively, to choose the _TLW
    // procedure.
    const QString procedure = WorkstationState::Instance().SiteSettings.ClientCode == QLatin1String("TLW")
                                  ? QStringLiteral("spCash_ComputeHospitalBill_TLW")
                                  : QStringLiteral("spCash_ComputeHospitalBill");
    return FirstValue(procedure, {strIDNum, strAccountNum}, kTotalHospitalBill, kZero, connection);
}

QString clsMain::GetPayMentMode(const QString &strRefNum) const
{
    return FirstValue(QStringLiteral("spCash_GetPayMode"), {strRefNum}, QStringLiteral("CashType"), QString());
}

QString clsMain::GetPatientHospitalBillOnly(const QString &strIDNum) const
{
    return FirstValue(QStringLiteral("sp_DELK_ComputeHospitalBillComplete"), {strIDNum},
                      QStringLiteral("HospitalBillSummarized"), kZero);
}

QString clsMain::GetPatientHospBillOnly(const QString &strIDNum) const
{
    return FirstValue(QStringLiteral("spCash_ComputeHospitalBillOnly"), {strIDNum}, kTotalHospitalBill, kZero);
}

QString clsMain::GetPatientHospBillOnlyMultiple(const QString &strIDNum, const QString &strAccountNum) const
{
    // The same procedure as GetPatientHospBillOnly, but with the account number as a second
    // argument.
    return FirstValue(QStringLiteral("spCash_ComputeHospitalBillOnly"), {strIDNum, strAccountNum}, kTotalHospitalBill,
                      kZero);
}
