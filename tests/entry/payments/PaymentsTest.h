#pragma once

#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "fixtures/PostingFixture.h"
#include "fixtures/WorkstationTest.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class clsReceiptPrinting;

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// The receipt header as the cashier typed it.
struct Header
{
    QString PaymentCode = QStringLiteral("CASH TRANS / WALK IN"); // chosen by its text, or by its first two
                                                                  // letters in a window without that text
    QString Payor = QStringLiteral("SANTOS, MARIA");
    QString IDNum = QStringLiteral("1001");
    QString CheckNum = QStringLiteral("CHK-7");
    QString AccountNum = QStringLiteral("ACCT-9");
    QString TransCode;
    QString TotalAmount;
};

// A receipt being saved in one receipt-entry window: the window made on a fresh stand-in hospital, the current
// user E0042 logged in after a start-up by E0001 (LoginEmployeeCode), collection date 01/05/2026, the save's
// receipt printer made and its transaction open on the window's connection. No folder's slice is registered.
// A line is posted the way the save posts it: on the receipt read from the window at that moment.
class PaymentsTest : public WorkstationTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the window of that kind, fills the header, begins the save. A window made before is closed and its
    // save rolled back.
    frmReceiptEntry &Open(EntryWindowKind kind = EntryWindowKind::Standard, const Header &header = Header());
    clsReceiptEntry &Entry() { return m_window->Engine(); }
    frmReceiptEntry &Window() { return *m_window; }

    // Reads the window's receipt, with what the save's dialogs would have answered (IsDebitCardDeposit), and runs
    // the posting routine on it for that row and receipt number, on the window's connection inside the save's
    // transaction and with the save's printer. The receipt is kept for what the routine noted in it (Posted()),
    // also when the routine fails.
    void Post(const PostingRoutine &routine, qint16 row, const QString &receiptNumber);
    // The receipt posted last.
    const ReceiptToSave &Posted() const { return m_posted; }
    // The save's receipt printer of the receipt being saved.
    clsReceiptPrinting &Printer() { return *m_printer; }

    // The debit-card dialog recorded a deposit into the card (false on each Open).
    bool IsDebitCardDeposit = false;

    // Writes cells of grdSlips row `row` (the grid grows to hold it).
    void SetLine(int row, const Cells &cells);
    // grdPentry holds exactly these item rows after its header.
    void SetItems(const std::vector<Cells> &items);

    // The command texts sent while `post` runs, in order.
    QStringList Commands(const std::function<void()> &post);

    // The payment rows written so far (read inside the save's transaction), "col|col|..." per row in order.
    QStringList Payments(const QString &columns);
    // The receipt printer's buffer as written by SaveBuffer: "account|slip|description|qty|amount" per line.
    QStringList PrintedLines();
    // The user's print-buffer rows as they stand, the same way.
    QStringList BufferRows();

    static constexpr const char *StartUpUser = "E0001";
    static constexpr const char *CurrentUser = "E0042";

private:
    std::unique_ptr<frmReceiptEntry> m_window;
    std::unique_ptr<clsReceiptPrinting> m_printer;
    std::unique_ptr<db::Transaction> m_transaction;
    ReceiptToSave m_posted;
    int m_traces = 0;
};
