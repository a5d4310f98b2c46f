#pragma once

#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/ReceiptToSave.h"
#include "fixtures/ReceiptPostingFixture.h"
#include "main/WorkstationState.h"
#include "printing/clsReceiptPrinting.h"

#include <QString>
#include <QStringList>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// A receipt line being posted in one kind of receipt-entry window, as the save posts it (ReceiptPostingTest): the
// current user E0042 logged in after a start-up by E0001 (LoginEmployeeCode), collection date 01/05/2026, the server
// date of the start-up 01/05/2026 08:30 AM. The hospital's settings are the defaults (every switch off, client DEMO).
class AssessmentsTest : public ReceiptPostingTest
{
protected:
    void SetUp() override;

    // A fresh receipt of that kind, a cash payment by the payor, its save begun.
    ReceiptToSave &Open(EntryWindowKind kind = EntryWindowKind::Standard,
                        const QString &payor = QStringLiteral("DELA PAZ, PEDRO"));

    static SiteSettingsRecord &Site();
};
