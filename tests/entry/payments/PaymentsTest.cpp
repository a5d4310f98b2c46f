/*
 * Fixture helpers for the payment-posting tests. SetUp logs in the current user, then puts a
 * different start-up employee and a fixed collection date into the shared WorkstationState. Open
 * begins a receipt of one window kind and copies the header onto it. Payments and BufferRows read
 * posted rows back as "a|b|..." text.
 */
#include "PaymentsTest.h"

#include "main/WorkstationState.h"

void PaymentsTest::SetUp()
{
    ReceiptPostingTest::SetUp();
    LogIn(QString::fromLatin1(CurrentUser));
    WorkstationState &ws = WorkstationState::Instance();
    // The standard window records this start-up user and the other kinds record the current user,
    // as PostingRulesTest checks.
    ws.LoginEmployeeCode = QString::fromLatin1(StartUpUser);
    ws.ReceiptSeries.CollectionDate = QDate(2026, 1, 5);
}

ReceiptToSave &PaymentsTest::Open(EntryWindowKind kind, const Header &header)
{
    ReceiptToSave &r = Begin(kind, QString::fromLatin1(CurrentUser));
    r.PaymentCode = PaymentCodeOf(kind, header.PaymentCode);
    r.PayorName = header.Payor;
    r.IDNum = header.IDNum;
    r.CheckNum = header.CheckNum;
    r.AccountNum = header.AccountNum;
    r.TransCode = header.TransCode;
    r.TotalAmount = header.TotalAmount;
    return r;
}

QStringList PaymentsTest::Payments(const QString &columns)
{
    return Rows(QStringLiteral("SELECT ") + columns +
                QStringLiteral(" FROM BILLING..tbCashPaymentDiscount ORDER BY PaymentID"));
}

QStringList PaymentsTest::BufferRows()
{
    // Reads through the workstation's own connection rather than Rows. It filters on the literal
    // 'E0042', so changing CurrentUser needs this string changed too.
    return RowsOf(WorkstationState::Instance().DBConnection->OpenRecordset(
        QStringLiteral("SELECT AccountCode, ChargeSlip, Description, Quantity, Amount FROM BILLING..tbCashDumpOR "
                       "WHERE userid = 'E0042' ORDER BY LineNum")));
}
