#pragma once

#include "platform/db/Connection.h"

#include <QString>

// An admission's debit, credit and balance figures, from the ledger rows that the billing database returns with
// the doctor-related entries (billing..sp_transactions_with_doctor_related_entries). The caller sets the
// connection, calls ComputeDebitCreditAndBalance and reads the figures; a computation that finds no row leaves
// every figure as it was. Database errors reach the caller.
class clsBalance
{
public:
    void SQLConnection(db::ConnectionPtr DBCon) { m_connection = std::move(DBCon); }

    double CreditWithoutPaymentAndDeposit = 0;
    double DebitWithoutPaymentAndDeposit = 0;
    double Deposit = 0;
    double Payment = 0;

    // True when the procedure returned at least one row and the thirteen figures were written.
    bool ComputeDebitCreditAndBalance(const QString &AdmissionNumber, bool Inpatient);

    double BalanceWithoutMedicalFees = 0;
    double MedicalFeeTotal = 0;
    double MedicalFeeCredit = 0;
    double MedicalFeeDebit = 0;
    double BalanceWithMedicalFees = 0;
    double DebitWithoutMedicalFees = 0;
    double DebitWithMedicalFees = 0;
    double CreditWithoutMedicalFees = 0;
    double CreditWithMedicalFees = 0;
    // Kept for the caller; the computation does not use it.
    QString IDNum;

private:
    static QString TrimUpperCase(const QString &text);

    db::ConnectionPtr m_connection;
};
