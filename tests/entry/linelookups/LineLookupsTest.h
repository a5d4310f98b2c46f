#pragma once

#include "entry/window/EntryHooks.h"
#include "entry/window/frmReceiptEntry.h"
#include "fixtures/SqlTrace.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

// A stand-in hospital with CASHIER1 logged in, the line look-ups and totals slices registered (the others null),
// and every command text traced. Open makes a receipt-entry window of a kind, shown, with the payment code chosen
// and line 1 current; SetLine fills a row of grdSlips by column.
class LineLookupsTest : public WorkstationTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    SiteSettingsRecord &Site();
    std::unique_ptr<frmReceiptEntry> Open(EntryWindowKind kind, const QString &paymentCode = QStringLiteral("CA"));

    void SetLine(frmReceiptEntry &window, int row, std::initializer_list<std::pair<int, QString>> cells);
    QString LineCell(frmReceiptEntry &window, int row, int col) const;

    void AddCard(const QString &id, const QString &card, int status);
    void AddBank(const QString &code, const QString &bank, int reportOrder);

    void ClearTrace() const { m_trace.Clear(); }
    QStringList Trace() const { return m_trace.Lines(); }

private:
    SqlTrace m_trace;
};

// The entries of a list, in order.
QStringList Entries(const QWidget *list);
