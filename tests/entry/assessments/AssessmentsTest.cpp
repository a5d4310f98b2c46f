/*
 * Prepares the assessment posting tests. After the base fixture's setup, the current user logs in.
 * The workstation singleton then gets a separate start-up user, dates and a client code. Open
 * begins a save in the given window kind and fills the receipt's cash-payment fields.
 */
#include "AssessmentsTest.h"

void AssessmentsTest::SetUp()
{
    ReceiptPostingTest::SetUp();
    LogIn(QStringLiteral("E0042"));
    WorkstationState &ws = WorkstationState::Instance();
    ws.LoginEmployeeCode = QStringLiteral("E0001");
    ws.ReceiptSeries.CollectionDate = QDate(2026, 1, 5);
    ws.ServerDate = QStringLiteral("1/5/2026 8:30:00 AM");
    ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
}

SiteSettingsRecord &AssessmentsTest::Site()
{
    return WorkstationState::Instance().SiteSettings;
}

ReceiptToSave &AssessmentsTest::Open(EntryWindowKind kind, const QString &payor)
{
    ReceiptToSave &r = Begin(kind, QStringLiteral("E0042"));
    r.PaymentCode = PaymentCodeOf(kind, QStringLiteral("CA"));
    r.PayorName = payor;
    r.IDNum = QStringLiteral("CASH");
    r.AccountNum = QStringLiteral("ACCT-9");
    return r;
}
