#include "LineLookupsTest.h"

#include "entry/linelookups/LineLookupsEntry.h"
#include "entry/save/SaveHooks.h"
#include "entry/totals/TotalsEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "platform/ui/FocusEvents.h"

#include <QComboBox>

void LineLookupsTest::SetUp()
{
    WorkstationTest::SetUp();
    LogIn(QStringLiteral("CASHIER1"), QStringLiteral("cashier1"));
    EntryHooks::Reset();
    SaveHooks::Reset();
    RegisterTotalsEntry(EntryHooks::Instance());
    RegisterLineLookupsEntry(EntryHooks::Instance(), SaveHooks::Instance());
    ASSERT_TRUE(m_trace.Start());
}

void LineLookupsTest::TearDown()
{
    SqlTrace::Stop();
    EntryHooks::Reset();
    SaveHooks::Reset();
    WorkstationTest::TearDown();
}

SiteSettingsRecord &LineLookupsTest::Site()
{
    return WorkstationState::Instance().SiteSettings;
}

std::unique_ptr<frmReceiptEntry> LineLookupsTest::Open(EntryWindowKind kind, const QString &paymentCode)
{
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
    ChoosePaymentCodeOnFirstLine(*window, paymentCode);
    // The receipt number's own check is not these tests' business.
    ui::OnValidate(window->txtRefNum, {});
    ClearTrace();
    return window;
}

void LineLookupsTest::SetLine(frmReceiptEntry &window, int row, std::initializer_list<std::pair<int, QString>> cells)
{
    ui::GridModel &grid = window.Engine().grdSlips;
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (const auto &[col, text] : cells)
        grid.SetTextMatrix(row, col, text);
}

QString LineLookupsTest::LineCell(frmReceiptEntry &window, int row, int col) const
{
    return window.Engine().grdSlips.TextMatrix(row, col);
}

void LineLookupsTest::AddCard(const QString &id, const QString &card, int status)
{
    Insert(QStringLiteral("BUILD_FILE..tbCoCard"),
           {{QStringLiteral("CardID"), id}, {QStringLiteral("Card"), card}, {QStringLiteral("Status"), status}});
}

void LineLookupsTest::AddBank(const QString &code, const QString &bank, int reportOrder)
{
    Insert(
        QStringLiteral("BUILD_FILE..tbCoBanks"),
        {{QStringLiteral("Code"), code}, {QStringLiteral("Bank"), bank}, {QStringLiteral("ReportOrder"), reportOrder}});
}

QStringList Entries(const QWidget *list)
{
    QStringList entries;
    if (const auto *combo = qobject_cast<const QComboBox *>(list)) {
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
    }
    return entries;
}
