#pragma once

#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "entry/window/frmReceiptEntry.h"
#include "fixtures/WorkstationTest.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QStringList>

#include <memory>

// The forward calls of the payor boxes, scripted: each call is logged; the answers are the test's.
struct ScriptedLineLookups : LineLookupsSlice
{
    QStringList calls;
    bool acceptAccount = true; // what LoadPatientOtherInfo leaves in PatientAccountAccepted
    bool billed = false;
    bool assessmentToday = false;
    bool lookupChargeSlip = true;

    void LoadPatientOtherInfo(frmReceiptEntry &window, const QString &idNumber) override;
    bool LoadAdmissionDates(frmReceiptEntry &window, const QString &idNumber) override;
    bool HasAssessmentToday(frmReceiptEntry &window, const QString &idNumber) override;
    bool LookupChargeSlip(frmReceiptEntry &window) override;
};

struct ScriptedSave : SaveSlice
{
    QString nextNumber = QStringLiteral("OR000777");
    QString GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType type) override;
};

struct ScriptedSlips : SlipsSlice
{
    QStringList calls;
    bool answer = true;
    bool emptiesReference = true; // the text is no slip: the loader empties PayorNameReference
    bool LoadSlipOrAssessment(frmReceiptEntry &window, QString &number, const QString &mode) override;
    void SelectVatReceiptForSlip(frmReceiptEntry &window, const QString &chargeSlip) override;
};

struct ScriptedTotals : TotalsSlice
{
    int discountLoads = 0;
    void LoadDiscountTypes(frmReceiptEntry &window) override;
};

// A stand-in hospital with two in-patients, an out-patient and three companies, the hospital components on
// it, the payor slice registered and the other slices scripted. Open makes a window of a kind, shown and
// active, with the payment code of the given entry chosen.
class PayorTest : public WorkstationTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<frmReceiptEntry> Open(EntryWindowKind kind);
    // Chooses the payment code (its Click runs) and puts the focus into the box.
    void Choose(frmReceiptEntry &window, const QString &paymentCode);
    // Moves the focus from the box to the next control, as Tab does: its Validate runs.
    void Leave(QWidget *box);

    std::shared_ptr<ScriptedLineLookups> lineLookups = std::make_shared<ScriptedLineLookups>();
    std::shared_ptr<ScriptedSave> save = std::make_shared<ScriptedSave>();
    std::shared_ptr<ScriptedSlips> slips = std::make_shared<ScriptedSlips>();
    std::shared_ptr<ScriptedTotals> totals = std::make_shared<ScriptedTotals>();
};
