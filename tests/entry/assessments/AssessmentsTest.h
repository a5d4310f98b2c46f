#pragma once

#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "fixtures/PostingFixture.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/db/Transaction.h"
#include "printing/clsReceiptPrinting.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// A receipt line being posted in one receipt-entry window: the window on a fresh stand-in hospital, the current
// user E0042 logged in after a start-up by E0001 (LoginEmployeeCode), collection date 01/05/2026, the server date
// of the start-up 01/05/2026 08:30 AM, the save's receipt printer made and its transaction open on the window's
// connection. The hospital's settings are the defaults (every switch off, client DEMO). A line is posted as the save
// posts it: on the receipt read from the window, the window's connection and the printer.
class AssessmentsTest : public WorkstationTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the window of that kind with a cash payment by the payor, and begins the save.
    frmReceiptEntry &Open(EntryWindowKind kind = EntryWindowKind::Standard,
                          const QString &payor = QStringLiteral("DELA PAZ, PEDRO"));
    clsReceiptEntry &Entry() { return m_window->Engine(); }
    frmReceiptEntry &Window() { return *m_window; }

    // Writes cells of grdSlips row `row` (the grid grows to hold it).
    void SetLine(int row, const Cells &cells);
    // grdPentry holds exactly these item rows after its header.
    void SetItems(const std::vector<Cells> &items);

    // Reads the window's receipt and posts its line `row` under the receipt number by `routine`, as the save does.
    void Post(const PostingRoutine &routine, qint16 row, const QString &receiptNumber);
    // The receipt posted last, with what its posting noted.
    const ReceiptToSave &Posted() const { return m_posted; }

    // The command texts sent while `post` runs, in order.
    QStringList Commands(const std::function<void()> &post);
    // Rows of a query read on the window's connection (inside the save's transaction), "col|col|..." each.
    QStringList Rows(const QString &sql);
    // The receipt printer's lines as the print buffer takes them: "account|slip|description|qty|amount".
    QStringList PrintedLines();
    // Ends the save's transaction by a rollback.
    void RollBack() { m_transaction.reset(); }

    static SiteSettingsRecord &Site();

private:
    std::unique_ptr<frmReceiptEntry> m_window;
    std::unique_ptr<clsReceiptPrinting> m_printer;
    std::unique_ptr<db::Transaction> m_transaction;
    ReceiptToSave m_posted;
    int m_traces = 0;
};
