#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>

// One line of a petty cash disbursement as the details grid holds it: texts as shown.
struct PettyCashLine
{
    QString RevenueID;
    QString ItemID;
    QString Debit;
    QString Credit;
    QString Total;
};

// A petty cash disbursement as the entry window saves it: the payee boxes as they stand, the payee type
// (I, O, E, D, T), the name box (written only for other payees, T), the cashier and the log-in's shift and
// collection date, and the lines that count (those with a revenue code).
struct PettyCashVoucher
{
    QString IDNum;
    QString HospNum;
    QString PettyCashNo;
    QString PayeeType;
    QString PayeeName;
    QString EmployeeCode;
    QString Shift;
    QDate CollectionDate;
    QList<PettyCashLine> Lines;
};

// The database work of the petty cash entry window: the check of a petty cash number, a revenue code's
// debit-or-credit code, and the save of every line (the voucher line, then the charge) under one transaction.
namespace clsPettyCash {

// "Billing..spCash_Get_Existing_PettyCashNumbers '<number>'".
QString ExistingNumbersQuery(const QString &pettyCashNo);
// True when the number was saved before.
bool NumberInUse(db::Connection &connection, const QString &pettyCashNo);

// "I" for an in-patient, "O" for every other payee.
QString ChargeType(const QString &payeeType);
// The voucher line: "Billing..spCash_SaveRefundVoucher " and its 14 quoted values.
QString BuildSaveRefundVoucherCommand(const PettyCashVoucher &voucher, const PettyCashLine &line);
// The charge: "Billing..sp_DELK_SaveCharges " and its 12 values.
QString BuildSaveChargesCommand(const PettyCashVoucher &voucher, const PettyCashLine &line, const QString &drCr);

// The revenue code's debit-or-credit code (Billing.dbo.fn_GetDrCr); empty when no row or a null comes back.
QString GetDrCr(db::Connection &connection, const QString &revenueID);

enum class SaveOutcome { Saved, NumberInUse };

// Writes every line on the shared connection in one transaction, the number checked again first inside it:
// NumberInUse writes nothing. A database error rolls every line back and reaches the caller as db::DbError.
// The debit-or-credit codes are read on the current user's connection.
SaveOutcome Save(db::Connection &shared, db::Connection &user, const PettyCashVoucher &voucher);

} // namespace clsPettyCash
