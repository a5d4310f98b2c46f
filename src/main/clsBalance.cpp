/*
 * Sums an admission's ledger rows into debit, credit and balance figures with and without medical
 * fees. Each row is classed by its DRCR kind and RevenueID code. The sums build up in locals and
 * are written to the public figures only when at least one row came back.
 */
#include "main/clsBalance.h"

#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"

QString clsBalance::TrimUpperCase(const QString &text)
{
    return text::Trim(text).toUpper();
}

bool clsBalance::ComputeDebitCreditAndBalance(const QString &AdmissionNumber, bool Inpatient)
{
    // The procedure's patient type is "1" for an inpatient and "2" otherwise.
    const QString patientType = Inpatient ? QStringLiteral("1") : QStringLiteral("2");
    db::Recordset rows =
        db::RequireConnection(m_connection)
            .OpenRecordset(QStringLiteral("billing..sp_transactions_with_doctor_related_entries ") +
                           db::SqlQuote(AdmissionNumber) + QStringLiteral(",'") + patientType + QStringLiteral("'"));

    double creditWith = 0, creditWithout = 0, debitWith = 0, debitWithout = 0, feeDebit = 0, feeCredit = 0;
    double deposit = 0, payment = 0, debitOther = 0, creditOther = 0;
    int visited = 0;
    for (rows.MoveFirst(); !rows.EOF_(); rows.MoveNext()) {
        // Every row counts here, whatever its kind, so rows of an unlisted kind still make the
        // call succeed and write zeros.
        ++visited;
        const QString kind = TrimUpperCase(rows.Text(QStringLiteral("DRCR")));
        const QString code = TrimUpperCase(rows.Text(QStringLiteral("RevenueID")));
        // A null or non-numeric amount counts 0 in every sum.
        const double amount = text::TrimToDouble(rows.Text(QStringLiteral("Amount")));
        // Kinds and codes are compared after trimming and upper-casing, so " c " and "py" match.
        if (kind == QStringLiteral("C")) {
            if (code == QStringLiteral("PY"))
                payment += amount;
            else if (code == QStringLiteral("PP"))
                deposit += amount;
            else
                creditOther += amount;
            // Payments (PY), deposits (PP) and other credits all enter both credit totals; only
            // the other credits enter CreditWithoutPaymentAndDeposit.
            creditWith += amount;
            creditWithout += amount;
        } else if (kind == QStringLiteral("D")) {
            debitWith += amount;
            debitWithout += amount;
            debitOther += amount;
        } else if (kind == QStringLiteral("P")) {
            // A P row with code MD is a doctor's debit; any other P row is a fee credit. Both
            // count only in the with-fees totals.
            if (code == QStringLiteral("MD")) {
                debitWith += amount;
                feeDebit += amount;
                debitOther += amount;
            } else {
                creditWith += amount;
                feeCredit += amount;
                creditOther += amount;
            }
        }
    }
    rows.Close();
    // Returning before the writes leaves every figure as the previous computation left it.
    if (visited == 0)
        return false;

    CreditWithMedicalFees = creditWith;
    CreditWithoutMedicalFees = creditWithout;
    DebitWithMedicalFees = debitWith;
    DebitWithoutMedicalFees = debitWithout;
    MedicalFeeDebit = feeDebit;
    MedicalFeeCredit = feeCredit;
    // Example: D 1000, C/PY 300 and P/MD 200 give DebitWith 1200 and CreditWith 300, so
    // BalanceWith is 900. BalanceWithout is 1000 - 300 = 700 and MedicalFeeTotal is 200.
    BalanceWithMedicalFees = debitWith - creditWith;
    BalanceWithoutMedicalFees = debitWithout - creditWithout;
    MedicalFeeTotal = feeDebit - feeCredit;
    Deposit = deposit;
    Payment = payment;
    DebitWithoutPaymentAndDeposit = debitOther;
    CreditWithoutPaymentAndDeposit = creditOther;
    return true;
}
