/*
 * Builds the shared fixture for the totals tests: SetUp logs in CASHIER1, puts only the totals
 * entry into freshly reset entry hooks and starts the SQL trace last. Open creates a receipt-entry
 * window, chooses its payment code, settles the receipt number and clears the trace, so Trace()
 * holds only what the test itself causes. SetLine and AddItem write cells into the slip and item
 * grids by column, and Shown turns a message script's prompts into "text|icon|title" strings for
 * comparison.
 */
#include "TotalsTest.h"

#include "entry/totals/TotalsEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "main/WorkstationState.h"
#include "platform/ui/FocusEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>

void TotalsTest::SetUp()
{
    WorkstationTest::SetUp();
    LogIn(QStringLiteral("CASHIER1"), QStringLiteral("cashier1"));
    // The hooks are reset before the totals entry is registered, so nothing left by an earlier
    // test stays wired. TearDown resets them again.
    EntryHooks::Reset();
    RegisterTotalsEntry(EntryHooks::Instance());
    ASSERT_TRUE(m_trace.Start());
}

void TotalsTest::TearDown()
{
    SqlTrace::Stop();
    EntryHooks::Reset();
    WorkstationTest::TearDown();
}

SiteSettingsRecord &TotalsTest::Site()
{
    return WorkstationState::Instance().SiteSettings;
}

std::unique_ptr<frmReceiptEntry> TotalsTest::Open(EntryWindowKind kind, const QString &paymentCode)
{
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
    ChoosePaymentCodeOnFirstLine(*window, paymentCode);
    // The receipt number's own check is not these tests' business.
    ui::OnValidate(window->txtRefNum, {});
    window->txtChargeSlip->setFocus();
    // The queries sent while the window opens are dropped here.
    ClearTrace();
    return window;
}

void TotalsTest::SetLine(frmReceiptEntry &window, int row, std::initializer_list<std::pair<int, QString>> cells)
{
    ui::GridModel &grid = window.Engine().grdSlips;
    // The grid only grows: writing row 1 of a one-row grid sets two rows, and a longer grid keeps
    // its size.
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (const auto &[col, text] : cells)
        grid.SetTextMatrix(row, col, text);
}

QString TotalsTest::LineCell(frmReceiptEntry &window, int row, int col) const
{
    return window.Engine().grdSlips.TextMatrix(row, col);
}

int TotalsTest::AddItem(frmReceiptEntry &window, std::initializer_list<std::pair<int, QString>> cells)
{
    ui::GridModel &grid = window.Engine().grdPentry;
    // The last row is reused only when it is past row 0 and every cell is empty. Otherwise a row
    // is appended. For example, a two-row grid with a blank row 1 returns 1, but if any cell of
    // row 1 has text the grid grows to three rows and 2 is returned.
    int row = grid.Rows() - 1;
    bool empty = row >= 1;
    for (int col = 0; empty && col < grid.Cols(); ++col)
        empty = grid.TextMatrix(row, col).isEmpty();
    if (!empty) {
        grid.SetRows(grid.Rows() + 1);
        row = grid.Rows() - 1;
    }
    for (const auto &[col, text] : cells)
        grid.SetTextMatrix(row, col, text);
    return row;
}

QString TotalsTest::ItemCell(frmReceiptEntry &window, int row, int col) const
{
    return window.Engine().grdPentry.TextMatrix(row, col);
}

void TotalsTest::ShowTypeQuietly(frmReceiptEntry &window, const QString &type)
{
    // The blocker silences cboClass until the method returns, so the index change fires none of
    // its handlers.
    const QSignalBlocker quiet(window.cboClass);
    int index = window.cboClass->findText(type);
    // Text not already listed is appended and then selected.
    if (index < 0) {
        window.cboClass->addItem(type);
        index = window.cboClass->count() - 1;
    }
    window.cboClass->setCurrentIndex(index);
}

QStringList Shown(const ui::MessageScript &script)
{
    QStringList shown;
    for (const ui::Prompt &prompt : script.Prompts())
        shown << QStringLiteral("%1|%2|%3").arg(prompt.prompt).arg(prompt.icon).arg(prompt.title);
    return shown;
}
