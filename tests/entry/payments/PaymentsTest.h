#pragma once

#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/ReceiptToSave.h"
#include "fixtures/ReceiptPostingFixture.h"

#include <QString>
#include <QStringList>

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

// A receipt being saved in one kind of receipt-entry window, posted as the save posts it (ReceiptPostingTest):
// the current user E0042 logged in after a start-up by E0001 (LoginEmployeeCode), collection date 01/05/2026.
class PaymentsTest : public ReceiptPostingTest
{
protected:
    void SetUp() override;

    // A fresh receipt of that kind with the header, its save begun. A receipt begun before is rolled back.
    ReceiptToSave &Open(EntryWindowKind kind = EntryWindowKind::Standard, const Header &header = Header());

    // The payment rows written so far (read inside the save's transaction), "col|col|..." per row in order.
    QStringList Payments(const QString &columns);
    // The user's print-buffer rows as they stand: "account|slip|description|qty|amount" per line.
    QStringList BufferRows();

    static constexpr const char *StartUpUser = "E0001";
    static constexpr const char *CurrentUser = "E0042";
};
