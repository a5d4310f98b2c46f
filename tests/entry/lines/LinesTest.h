#pragma once

#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/frmReceiptEntry.h"
#include "fixtures/WorkstationTest.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QStringList>

#include <memory>

// A table's text as a QString.
inline QString Q(const char *text)
{
    return QString::fromUtf8(text);
}

// The forward calls that the line handlers make, scripted: each call is logged; the answers are the test's.
struct ScriptedLineTotals : TotalsSlice
{
    QStringList calls;
    bool vatRevenue = false;
    void ComputeTotals(frmReceiptEntry &window, qint16 row) override;
    bool IsVatRevenue(frmReceiptEntry &window, const QString &revenueCode) override;
};

struct ScriptedLineSlips : SlipsSlice
{
    QStringList calls;
    bool groupD = false;
    bool IsRevenueGroupD(frmReceiptEntry &window) override;
};

struct ScriptedFees : LineLookupsSlice
{
    QStringList calls;
    bool accept = false;
    bool EnterProfessionalFees(frmReceiptEntry &window, const QString &reference, const QString &idNumber,
                               const QString &payorName, const QString &query) override;
};

struct ScriptedNumbers : SaveSlice
{
    int asked = 0;
    QString GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType type) override;
};

// A stand-in hospital whose revenue master holds a charge (LB, debit), a credit revenue (SD) and a revenue
// with items (MS); the patient listing and code look-up on it; the lines slice registered and the others
// scripted. Open makes an OR window of a kind with the payment code chosen and CurrentLine 1.
class LinesTest : public WorkstationTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<frmReceiptEntry> Open(EntryWindowKind kind, const QString &paymentCode);
    // Runs the transaction-code check on the box's text; true when it refused the focus change.
    bool ValidateCode(frmReceiptEntry &window, const QString &typed);
    bool ValidateAmount(frmReceiptEntry &window, const QString &typed);
    QString Cell(frmReceiptEntry &window, int column) const;

    std::shared_ptr<ScriptedLineTotals> totals = std::make_shared<ScriptedLineTotals>();
    std::shared_ptr<ScriptedLineSlips> slips = std::make_shared<ScriptedLineSlips>();
    std::shared_ptr<ScriptedFees> fees = std::make_shared<ScriptedFees>();
    std::shared_ptr<ScriptedNumbers> numbers = std::make_shared<ScriptedNumbers>();
};
