#pragma once

#include "entry/window/EntryHooks.h"
#include "entry/window/frmReceiptEntry.h"
#include "fixtures/SqlTrace.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/ui/MessageScript.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

// A stand-in hospital with CASHIER1 logged in, the totals slice registered (the other folders' slices null) and
// every command text traced from the end of SetUp. Open makes a receipt-entry window of a kind with the payment
// code chosen; the grids are then filled as fixtures: lines by column, items of a slip line.
class TotalsTest : public WorkstationTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    SiteSettingsRecord &Site();
    std::unique_ptr<frmReceiptEntry> Open(EntryWindowKind kind, const QString &paymentCode = QStringLiteral("CA"));

    // Row `row` of grdSlips (added when the grid is shorter) takes the cells given by column.
    void SetLine(frmReceiptEntry &window, int row, std::initializer_list<std::pair<int, QString>> cells);
    QString LineCell(frmReceiptEntry &window, int row, int col) const;
    // An item row of grdPentry (the first empty one, else a new one) with the cells given by column; its row.
    int AddItem(frmReceiptEntry &window, std::initializer_list<std::pair<int, QString>> cells);
    QString ItemCell(frmReceiptEntry &window, int row, int col) const;

    // Shows the type text in cboClass without its Click (as a type chosen earlier).
    void ShowTypeQuietly(frmReceiptEntry &window, const QString &type);

    void ClearTrace() const { m_trace.Clear(); }
    QStringList Trace() const { return m_trace.Lines(); }

private:
    SqlTrace m_trace;
};

// The message boxes of a script as "text|icon|title".
QStringList Shown(const ui::MessageScript &script);
