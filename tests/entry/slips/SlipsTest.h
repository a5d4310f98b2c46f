#pragma once

#include "entry/slips/SlipsEntry.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/frmReceiptEntry.h"
#include "fixtures/SqlTrace.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/ui/MessageScript.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

// A table's text as a QString.
inline QString Q(const char *text)
{
    return QString::fromUtf8(text);
}

// The slips slice with the loaders and the question of the assessments' folder scripted: each call is logged.
struct ScriptedSlips : clsSlipsSlice
{
    QStringList calls;
    bool assessmentLoads = false;
    bool manualConfirmed = false;
    bool LoadCashAssessment(frmReceiptEntry &window, QString &reference) override;
    bool ConfirmManualChargeSlip(frmReceiptEntry &window) override;
};

// The totals, scripted: each call is logged with its arguments; the line discount is `discount`.
struct ScriptedSlipTotals : TotalsSlice
{
    QStringList calls;
    text::Currency discount;
    void ComputeTotals(frmReceiptEntry &window, qint16 row) override;
    void SelectClassByCode(frmReceiptEntry &window, const QString &text) override;
    text::Currency ComputeLineDiscount(frmReceiptEntry &window, const QString &discCode, qint16 row) override;
    void PaintMDRPItems(frmReceiptEntry &window) override;
    // Logs "GetDiscountTypeName <code>" and gives `discountTypeName` for every code.
    QString discountTypeName;
    QString GetDiscountTypeName(frmReceiptEntry &window, const QString &revenueCode) override;
};

// The save's numbers and the line look-ups' revenue and look-up, scripted.
struct ScriptedSlipNumbers : SaveSlice
{
    QString GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType type) override;
};

struct ScriptedSlipLookups : LineLookupsSlice
{
    QStringList calls;
    bool accept = true;
    QString revenue;
    bool LookupChargeSlip(frmReceiptEntry &window) override;
    QString GetAssessmentRevenue(frmReceiptEntry &window, const QString &reference) override;
};

// A stand-in hospital with CASHIER1 logged in, the slips slice (its assessment loader and manual-slip question
// scripted) and the payor and lines slices registered; the totals, the save's numbers and the line look-ups are
// scripted unless RealTotals is called before Open. Every command text is traced from the end of SetUp.
class SlipsTest : public WorkstationTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    SiteSettingsRecord &Site() { return WorkstationState::Instance().SiteSettings; }
    // The totals' own slice in the windows opened from now on.
    void RealTotals();
    // The line look-ups' own slice in the windows opened from now on.
    void RealLineLookups();
    std::unique_ptr<frmReceiptEntry> Open(EntryWindowKind kind, const QString &paymentCode = QStringLiteral("CA"));

    // A charge slip header with its items (each: revenue, item, quantity or null, amount or null, location).
    struct Item
    {
        QVariant revenue, item, quantity, amount, location;
        QString loyalty = QStringLiteral("N");
        QString loyaltyDr = QStringLiteral("N");
    };
    void AddSlip(const QString &slip, std::initializer_list<Item> items, int revoked = 0, int expired = 0,
                 const QString &paidOR = QString());
    // A cash-assessment row.
    void AddAssessment(const QString &refNum, double amount, const QString &status = QString(),
                       const QString &orNumber = QString(), double discount = 0, const QVariant &type = QString());

    QString ItemCell(frmReceiptEntry &window, int row, int col) const;
    QString LineCell(frmReceiptEntry &window, int row, int col) const;

    void ClearTrace() const { m_trace.Clear(); }
    QStringList Trace() const { return m_trace.Lines(); }

    std::shared_ptr<ScriptedSlips> slips = std::make_shared<ScriptedSlips>();
    std::shared_ptr<ScriptedSlipTotals> totals = std::make_shared<ScriptedSlipTotals>();
    std::shared_ptr<ScriptedSlipLookups> lookups = std::make_shared<ScriptedSlipLookups>();

private:
    SqlTrace m_trace;
};

// The message boxes of a script as "text|icon".
QStringList Shown(const ui::MessageScript &script);
