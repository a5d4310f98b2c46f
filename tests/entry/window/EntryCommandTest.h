#pragma once

#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/frmReceiptEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QStringList>

#include <memory>

// The later folders' slices, scripted: calls are logged, answers are the test's.
struct ScriptedEntrySave : SaveSlice
{
    QStringList calls;
    qint16 result = 1;
    QString error; // the description a failed save leaves
    bool usedByBilling = false;
    QString GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType type) override;
    ReceiptSaveResult SaveReceipt(const ReceiptToSave &receipt, const db::ConnectionPtr &connection,
                                  QWidget *owner) override;
    bool IsORNumberUsedByBilling(const QString &number) override;
};

struct ScriptedEntryTotals : TotalsSlice
{
    QStringList calls;
    void LoadDiscountTypes(frmReceiptEntry &window) override;
    void ComputeTotals(frmReceiptEntry &window, qint16 row) override;
    void SelectClassByCode(frmReceiptEntry &window, const QString &text) override;
};

struct ScriptedEntrySlips : SlipsSlice
{
    QStringList calls;
    void RemoveSlipDetails(frmReceiptEntry &window, const QString &reference) override;
};

// ComputeNetAmount adds the three amounts up, as its folder does; LoadCards lists a blank entry and VISA.
struct ScriptedEntryLineLookups : LineLookupsSlice
{
    QStringList calls;
    void ComputeNetAmount(frmReceiptEntry &window) override;
    void LoadCards(frmReceiptEntry &window) override;
    void DeductFromLine(frmReceiptEntry &window, const QString &reference, text::Currency gross,
                        text::Currency discount) override;
};

// A stand-in hospital, the slices above, and an installer that does what the later folders' Change handlers do
// with the line boxes: each change writes the box's text into row CurrentLine of grdSlips.
class EntryCommandTest : public WorkstationTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A window of the kind, shown and active.
    std::unique_ptr<frmReceiptEntry> Open(EntryWindowKind kind);
    // Moves the focus from the box on as Tab does (its Validate runs).
    void Leave(QWidget *box);

    SiteSettingsRecord &Site() { return WorkstationState::Instance().SiteSettings; }
    ReceiptSeriesRecord &Series() { return WorkstationState::Instance().ReceiptSeries; }

    std::shared_ptr<ScriptedEntrySave> save = std::make_shared<ScriptedEntrySave>();
    std::shared_ptr<ScriptedEntryTotals> totals = std::make_shared<ScriptedEntryTotals>();
    std::shared_ptr<ScriptedEntrySlips> slips = std::make_shared<ScriptedEntrySlips>();
    std::shared_ptr<ScriptedEntryLineLookups> lineLookups = std::make_shared<ScriptedEntryLineLookups>();
};

// A text of a table of cases; null is the empty text.
inline QString Q(const char *text)
{
    return text ? QString::fromLatin1(text) : QString();
}
