#pragma once

#include <QString>

namespace db {
class Connection;
}

// Single figures that the billing database computes, answered as text: a patient's hospital bill (four
// variants) and the mode of payment of an issued receipt. Each method runs one procedure on the shared
// connection and reads one column of its first row: no row gives an empty text; a null bill gives "0" and a
// null mode of payment an empty text; any other value its plain text (no amount formatting). The caller turns
// a bill text into an amount itself. A database error reaches the caller.
//
// The arguments enter the command through db::SqlQuote, so an apostrophe in them is looked up as typed.
class clsMain
{
public:
    // The one object the windows share, created on first use. It keeps no state.
    static clsMain &Shared();

    // "Total Hospital Bill" of spCash_ComputeHospitalBill (client TLW: spCash_ComputeHospitalBill_TLW).
    QString GetPatientHospitalBill(const QString &strIDNum, const QString &strAccountNum) const;
    // The same, run on the connection given (a posting's, inside its transaction) rather than the shared one.
    QString GetPatientHospitalBill(db::Connection &connection, const QString &strIDNum,
                                   const QString &strAccountNum) const;
    // CashType of spCash_GetPayMode for a receipt's reference number.
    QString GetPayMentMode(const QString &strRefNum) const;
    // HospitalBillSummarized of sp_DELK_ComputeHospitalBillComplete.
    QString GetPatientHospitalBillOnly(const QString &strIDNum) const;
    // "Total Hospital Bill" of spCash_ComputeHospitalBillOnly with the ID number alone.
    QString GetPatientHospBillOnly(const QString &strIDNum) const;
    // "Total Hospital Bill" of spCash_ComputeHospitalBillOnly with the ID number and the account number.
    QString GetPatientHospBillOnlyMultiple(const QString &strIDNum, const QString &strAccountNum) const;
};
