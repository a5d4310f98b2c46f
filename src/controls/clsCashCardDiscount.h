#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <optional>

// The pharmacy (cash and card) discount of one in-patient or out-patient visit, by its ID number, as the
// billing database keeps it. Every value enters its command through the quoting routine; a database error
// reaches the caller as db::DbError.
class clsCashCardDiscount
{
public:
    // "Billing..spCash_CheckPatient '<ID number>'".
    static QString BuildCheckPatientCommand(const QString &idNum);
    // The IDNum of the row the database gives for an in-patient or out-patient visit; nothing when it gives
    // no row (the ID number is not such a visit).
    static std::optional<QString> CheckPatient(const db::ConnectionPtr &connection, const QString &idNum);

    // "Billing..spCash_GetPharmaDiscount '<ID number>'".
    static QString BuildGetPharmaDiscountCommand(const QString &idNum);
    // The discount recorded for the visit (Amount of the first row, null read as 0); nothing when no row.
    static std::optional<double> GetPharmaDiscount(const db::ConnectionPtr &connection, const QString &idNum);

    // "Billing..spCash_SaveCashCardDiscount '<ID number>', '<amount as typed>', '<employee code>'".
    static QString BuildSaveCashCardDiscountCommand(const QString &idNum, const QString &amount,
                                                    const QString &employeeCode);
    // Records the amount for the visit and the user, replacing what was recorded before.
    static void SaveCashCardDiscount(const db::ConnectionPtr &connection, const QString &idNum, const QString &amount,
                                     const QString &employeeCode);
};
