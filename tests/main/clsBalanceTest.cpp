// The patient balance: which sums each ledger row reaches, its command text, and what no rows leave.

#include "main/clsBalance.h"
#include "fixtures/HospitalTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace {

// QVariant fields let a row insert NULL for the kind, the code or the amount.
struct LedgerRow
{
    QVariant kind;
    QVariant code;
    QVariant amount;
};

// The thirteen figures in the order: CreditWithMedicalFees, CreditWithoutMedicalFees, DebitWithMedicalFees,
// DebitWithoutMedicalFees, MedicalFeeDebit, MedicalFeeCredit, BalanceWithMedicalFees, BalanceWithoutMedicalFees,
// MedicalFeeTotal, Deposit, Payment, DebitWithoutPaymentAndDeposit, CreditWithoutPaymentAndDeposit.
using Figures = std::array<double, 13>;

// The order follows the Figures list, so each expected array lines up value for value.
Figures FiguresOf(const clsBalance &b)
{
    return {b.CreditWithMedicalFees,
            b.CreditWithoutMedicalFees,
            b.DebitWithMedicalFees,
            b.DebitWithoutMedicalFees,
            b.MedicalFeeDebit,
            b.MedicalFeeCredit,
            b.BalanceWithMedicalFees,
            b.BalanceWithoutMedicalFees,
            b.MedicalFeeTotal,
            b.Deposit,
            b.Payment,
            b.DebitWithoutPaymentAndDeposit,
            b.CreditWithoutPaymentAndDeposit};
}

struct BalanceCase
{
    const char *name;
    std::vector<LedgerRow> rows;
    Figures expected;
};

class PatientBalance : public HospitalTest
{
protected:
    // Every row goes to admission 1001. Patient type "1" is what an in-patient query finds.
    void AddRows(const std::vector<LedgerRow> &rows, const QString &patientType = QStringLiteral("1"))
    {
        for (const LedgerRow &row : rows)
            Insert(QStringLiteral("BILLING..tbNorvaneAdmissionLedger"),
                   {{QStringLiteral("IDNum"), QStringLiteral("1001")},
                    {QStringLiteral("PatientType"), patientType},
                    {QStringLiteral("DRCR"), row.kind},
                    {QStringLiteral("RevenueID"), row.code},
                    {QStringLiteral("Amount"), row.amount}});
    }
};

// C marks a credit and D a debit. A P row counts as a medical-fee debit with code MD and as a
// medical-fee credit with code DC.
const QString C = QStringLiteral("C"), D = QStringLiteral("D"), P = QStringLiteral("P");

// Each balance is debits minus credits. For example, D RM 500 plus P MD 300 gives debits of 800
// with fees and 500 without, so the balances are 800 and 500. PY counts as a payment and PP as a
// deposit, and both are kept out of the sums that exclude payments and deposits.
TEST_F(PatientBalance, EachRowReachesTheSumsOfItsKindAndCode)
{
    const BalanceCase cases[] = {
        {"a payment alone",
         {{C, QStringLiteral("PY"), 1000}},
         {1000, 1000, 0, 0, 0, 0, -1000, -1000, 0, 0, 1000, 0, 0}},
        {"a deposit", {{C, QStringLiteral("PP"), 250}}, {250, 250, 0, 0, 0, 0, -250, -250, 0, 250, 0, 0, 0}},
        {"another credit", {{C, QStringLiteral("DS"), 40}}, {40, 40, 0, 0, 0, 0, -40, -40, 0, 0, 0, 0, 40}},
        {"a debit and a doctor's charge",
         {{D, QStringLiteral("RM"), 500}, {P, QStringLiteral("MD"), 300}},
         {0, 0, 800, 500, 300, 0, 800, 500, 300, 0, 0, 800, 0}},
        {"a doctor-related credit",
         {{P, QStringLiteral("DC"), 120}},
         {120, 0, 0, 0, 0, 120, -120, 0, -120, 0, 0, 0, 120}},
        // Trimmed and upper-cased before they are matched.
        {"lower case with blanks",
         {{QStringLiteral(" c "), QStringLiteral(" py"), 10}, {QStringLiteral("p"), QStringLiteral("md "), 5}},
         {10, 10, 5, 0, 5, 0, -5, -10, 5, 0, 10, 5, 0}},
        // Another kind reaches no sum, a null kind neither; a null amount counts 0.
        {"other kinds and odd amounts",
         {{QStringLiteral("X"), QStringLiteral("PY"), 99},
          {QVariant(), QStringLiteral("PY"), 99},
          {C, QStringLiteral("PY"), QVariant()},
          {D, QVariant(), QVariant()}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const BalanceCase &c : cases) {
        // The ledger is emptied between cases, so the rows of earlier cases are not added in.
        Exec(QStringLiteral("DELETE FROM BILLING..tbNorvaneAdmissionLedger"));
        AddRows(c.rows);
        clsBalance balance;
        // The connection must be given before the compute call, which queries through it.
        balance.SQLConnection(Db());
        EXPECT_TRUE(balance.ComputeDebitCreditAndBalance(QStringLiteral("1001"), true)) << c.name;
        EXPECT_EQ(FiguresOf(balance), c.expected) << c.name;
    }
}

// Here there are no rows, so the call returns false and every figure keeps its earlier value, not
// zero.
TEST_F(PatientBalance, NoRowsGivesFalseAndChangesNothing)
{
    AddRows({{C, QStringLiteral("PY"), 1000}}, QStringLiteral("1"));
    clsBalance balance;
    balance.SQLConnection(Db());
    ASSERT_TRUE(balance.ComputeDebitCreditAndBalance(QStringLiteral("1001"), true));
    const Figures before = FiguresOf(balance);
    // The admission's rows are an in-patient's: asked for as an out-patient, there are none.
    EXPECT_FALSE(balance.ComputeDebitCreditAndBalance(QStringLiteral("1001"), false));
    EXPECT_EQ(FiguresOf(balance), before);
}

TEST_F(PatientBalance, TheCommandQuotesTheAdmissionNumberAndNamesThePatientType)
{
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("trace.sql"));
    // The trace is switched on only around these two calls, so the file holds exactly their
    // commands, one per line. The results show that true is written as '1', false as '2', and an
    // apostrophe in the admission number is doubled.
    qputenv("NORVANE_SQL_TRACE", trace.toLocal8Bit());
    clsBalance balance;
    balance.SQLConnection(Db());
    balance.ComputeDebitCreditAndBalance(QStringLiteral("10'01"), false);
    balance.ComputeDebitCreditAndBalance(QStringLiteral("1001"), true);
    qunsetenv("NORVANE_SQL_TRACE");
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({QStringLiteral("billing..sp_transactions_with_doctor_related_entries '10''01','2'"),
                           QStringLiteral("billing..sp_transactions_with_doctor_related_entries '1001','1'")}));
}

} // namespace
