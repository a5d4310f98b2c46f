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

// Scripted neighbours of the look-ups, recording what they are asked.
class ScriptedSlips : public SlipsSlice
{
public:
    QStringList calls;
    bool loads = true; // what LoadSlipOrAssessment answers
    bool LoadSlipOrAssessment(frmReceiptEntry &window, QString &number, const QString &mode) override;
};

class ScriptedPayor : public PayorSlice
{
public:
    QStringList calls;
    QString pickedID;              // the patient SelectPatientForSlip picks; empty: none chosen
    bool severalCompanies = false; // what CountPatientCompanies answers
    bool SelectPatientForSlip(frmReceiptEntry &window, const QString &kind) override;
    bool CountPatientCompanies(frmReceiptEntry &window) override;
};

class ScriptedLines : public LinesSlice
{
public:
    int locks = 0;
    void LockLineEntryForPayment(frmReceiptEntry &window) override;
};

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

    // Puts the scripted slips, payor and lines slices into the window.
    void Script(frmReceiptEntry &window);
    std::shared_ptr<ScriptedSlips> slips = std::make_shared<ScriptedSlips>();
    std::shared_ptr<ScriptedPayor> payor = std::make_shared<ScriptedPayor>();
    std::shared_ptr<ScriptedLines> lines = std::make_shared<ScriptedLines>();

    // Hospital rows.
    void AddPatient(const QString &idNum, const QString &hospNum, const QString &account, double creditLimit = 0);
    void AddCompany(const QString &account, const QString &name, const QString &cls);
    void AddDoctor(const QString &id, const QString &last, const QString &first, const QVariant &commonCode,
                   const QVariant &withholdingTax);
    void AddFee(const QString &refNum, const QString &idNum, const QString &doctor, double amount);
    void AddReceipt(const QString &refNum, double amount, const QString &status);

    void ClearTrace() const { m_trace.Clear(); }
    QStringList Trace() const { return m_trace.Lines(); }

private:
    SqlTrace m_trace;
};

// The entries of a list, in order.
QStringList Entries(const QWidget *list);
