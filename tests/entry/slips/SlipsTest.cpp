/*
 * Supplies the fixture and the scripted slices for the slips tests. Each scripted override appends
 * its own name and arguments to its `calls` list and returns a field that the test sets
 * beforehand. A test can therefore steer the entry code and also check what the code asked for,
 * and in what order. SetUp logs a cashier in, rebuilds the entry hooks, registers the payor, lines
 * and slips slices, hands the scripted objects to the hooks, and only then starts the SQL trace.
 * Open, AddSlip and AddAssessment build the window and rows a test starts from, and ItemCell and
 * LineCell read the two grids back.
 */
#include "SlipsTest.h"

#include "entry/linelookups/LineLookupsEntry.h"
#include "entry/lines/LinesEntry.h"
#include "entry/payor/PayorEntry.h"
#include "entry/save/SaveHooks.h"
#include "entry/totals/TotalsEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "platform/ui/FocusEvents.h"

#include <QLineEdit>

// Logs the reference as it is passed in and answers `assessmentLoads`, which is false unless the
// test sets it.
bool ScriptedSlips::LoadCashAssessment(frmReceiptEntry &, QString &reference)
{
    calls << QStringLiteral("LoadCashAssessment ") + reference;
    return assessmentLoads;
}

// Logs the question and answers `manualConfirmed`, so a test chooses whether the manual slip is
// confirmed.
bool ScriptedSlips::ConfirmManualChargeSlip(frmReceiptEntry &)
{
    calls << QStringLiteral("ConfirmManualChargeSlip");
    return manualConfirmed;
}

// Only logs: a call for row 3 appends "ComputeTotals 3" and computes nothing.
void ScriptedSlipTotals::ComputeTotals(frmReceiptEntry &, qint16 row)
{
    calls << QStringLiteral("ComputeTotals %1").arg(row);
}

void ScriptedSlipTotals::SelectClassByCode(frmReceiptEntry &, const QString &text)
{
    calls << QStringLiteral("SelectClassByCode ") + text;
}

// Logs the code and row, e.g. "ComputeLineDiscount SC 2", and returns whatever `discount` holds,
// whatever the row contains.
text::Currency ScriptedSlipTotals::ComputeLineDiscount(frmReceiptEntry &, const QString &discCode, qint16 row)
{
    calls << QStringLiteral("ComputeLineDiscount %1 %2").arg(discCode).arg(row);
    return discount;
}

void ScriptedSlipTotals::PaintMDRPItems(frmReceiptEntry &)
{
    calls << QStringLiteral("PaintMDRPItems");
}

QString ScriptedSlipTotals::GetDiscountTypeName(frmReceiptEntry &, const QString &revenueCode)
{
    calls << QStringLiteral("GetDiscountTypeName ") + revenueCode;
    return discountTypeName;
}

// Ignores the window kind and receipt type and always returns the same number, so tests can expect
// one fixed OR number.
QString ScriptedSlipNumbers::GetNextFreeORNumber(EntryWindowKind, entry::ReceiptType)
{
    return QStringLiteral("OR0000777");
}

// Logs the charge slip box's text at the moment of the call, then answers `accept`, which defaults
// to true.
bool ScriptedSlipLookups::LookupChargeSlip(frmReceiptEntry &window)
{
    calls << QStringLiteral("LookupChargeSlip ") + window.txtChargeSlip->text();
    return accept;
}

QString ScriptedSlipLookups::GetAssessmentRevenue(frmReceiptEntry &, const QString &reference)
{
    calls << QStringLiteral("GetAssessmentRevenue ") + reference;
    return revenue;
}

// Resets the hooks before registering, so no slice set by an earlier test survives into this one.
void SlipsTest::SetUp()
{
    WorkstationTest::SetUp();
    LogIn(QStringLiteral("CASHIER1"), QStringLiteral("cashier1"));
    EntryHooks::Reset();
    EntryHooks &hooks = EntryHooks::Instance();
    RegisterPayorEntry(hooks);
    RegisterLinesEntry(hooks);
    RegisterSlipsEntry(hooks, SaveHooks::Instance());
    hooks.SetSlips(slips);
    hooks.SetTotals(totals);
    hooks.SetSave(std::make_shared<ScriptedSlipNumbers>());
    hooks.SetLineLookups(lookups);
    // The trace starts last so that the login and registration commands stay out of it; if it
    // cannot start, ASSERT_TRUE ends the test here.
    ASSERT_TRUE(m_trace.Start());
}

// Undoes SetUp in reverse: the trace stops and the hooks are cleared before the base fixture tears
// down.
void SlipsTest::TearDown()
{
    SqlTrace::Stop();
    EntryHooks::Reset();
    WorkstationTest::TearDown();
}

// Registers the totals slice itself in the hooks, after SetUp set the scripted totals, so windows
// opened afterwards use the real totals.
void SlipsTest::RealTotals()
{
    RegisterTotalsEntry(EntryHooks::Instance());
}

void SlipsTest::RealLineLookups()
{
    EntryHooks::Instance().SetLineLookups(std::make_shared<clsLineLookupsSlice>());
}

// Opens the window, picks the payment code on the first line and validates the reference box. It
// then clears the trace, so a test sees only the commands it causes itself.
std::unique_ptr<frmReceiptEntry> SlipsTest::Open(EntryWindowKind kind, const QString &paymentCode)
{
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
    ChoosePaymentCodeOnFirstLine(*window, paymentCode);
    // Fires the reference box's validation with no arguments, as leaving the box would.
    ui::OnValidate(window->txtRefNum, {});
    ClearTrace();
    return window;
}

// Inserts one header row and one detail row per item. An empty `paidOR` is stored as NULL, and
// `revoked` and `expired` go in as given.
void SlipsTest::AddSlip(const QString &slip, std::initializer_list<Item> items, int revoked, int expired,
                        const QString &paidOR)
{
    Insert("BILLING..tbBillChargeSlipHeader", {{"ChargeSlip", slip},
                                               {"IDNum", "5001B"},
                                               {"Name", "MENDOZA, JOSE"},
                                               {"Description", "LABORATORY"},
                                               {"AccountCode", "4101"},
                                               {"DepartmentID", "LAB"},
                                               {"Revoked", revoked},
                                               {"Expired", expired},
                                               {"PaidORNumber", paidOR.isEmpty() ? QVariant() : QVariant(paidOR)}});
    // Pre-incremented in the loop, so two items get LineNum 1 and 2.
    int line = 0;
    for (const Item &item : items) {
        Insert("BILLING..tbBillChargeSlipDetail", {{"ChargeSlip", slip},
                                                   {"LineNum", ++line},
                                                   {"RevenueID", item.revenue},
                                                   {"ItemID", item.item},
                                                   {"Description", "SLIP ITEM"},
                                                   {"Quantity", item.quantity},
                                                   {"Amount", item.amount},
                                                   {"DRCR", "C"},
                                                   {"LGRP", "A"},
                                                   {"RWith", "N"},
                                                   {"RequestDocID", "D002"},
                                                   {"LocationID", item.location},
                                                   {"Communication", "1"},
                                                   {"Hospnum", "H0004"},
                                                   {"QFSProc", "Q"},
                                                   {"WithLoyaltyPoints", item.loyalty},
                                                   {"WithLoyaltyPointsDr", item.loyaltyDr}});
    }
}

// An empty status is stored as an empty string, while an empty `orNumber` becomes NULL.
void SlipsTest::AddAssessment(const QString &refNum, double amount, const QString &status, const QString &orNumber,
                              double discount, const QVariant &type)
{
    Insert("BILLING..tbCashAssessment", {{"RefNum", refNum},
                                         {"IDNum", "CASH"},
                                         {"PatientName", "TORRES, LINDA"},
                                         {"RevenueID", "LB"},
                                         {"ItemID", "CBC"},
                                         {"Quantity", 1},
                                         {"Amount", amount},
                                         {"Discount", discount},
                                         {"DiscountType", type},
                                         {"RecordStatus", status},
                                         {"ORNumber", orNumber.isEmpty() ? QVariant() : QVariant(orNumber)}});
}

// Item rows come from `grdPentry`; LineCell reads the receipt lines from `grdSlips`.
QString SlipsTest::ItemCell(frmReceiptEntry &window, int row, int col) const
{
    return window.Engine().grdPentry.TextMatrix(row, col);
}

QString SlipsTest::LineCell(frmReceiptEntry &window, int row, int col) const
{
    return window.Engine().grdSlips.TextMatrix(row, col);
}

// Keeps the order in which the prompts were shown; a script that showed nothing gives an empty
// list.
QStringList Shown(const ui::MessageScript &script)
{
    QStringList shown;
    for (const ui::Prompt &prompt : script.Prompts())
        shown << QStringLiteral("%1|%2").arg(prompt.prompt).arg(prompt.icon);
    return shown;
}
