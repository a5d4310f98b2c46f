/*
 * Connects the receipt-entry windows to the line look-up routines of the linelookups namespace.
 * Each override of clsLineLookupsSlice forwards its arguments unchanged to the routine of the same
 * name and returns that routine's result. Some routines need only a number or a reference, and for
 * those the window argument is dropped. RegisterLineLookupsEntry installs one shared slice in the
 * entry hooks. It also fills two of the save's hooks, so the save reaches the line sums and the
 * applied-PR re-read through SaveHooks rather than through a window.
 */
#include "entry/linelookups/LineLookupsEntry.h"

#include "entry/linelookups/modAppliedTR.h"
#include "entry/linelookups/modEntryFields.h"
#include "entry/linelookups/modFeeLines.h"
#include "entry/linelookups/modLineLookup.h"
#include "entry/linelookups/modLineSums.h"
#include "entry/linelookups/modPatientInfo.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/frmReceiptEntry.h"

bool clsLineLookupsSlice::LookupChargeSlip(frmReceiptEntry &window)
{
    return linelookups::LookupChargeSlip(window);
}

void clsLineLookupsSlice::LoadPatientOtherInfo(frmReceiptEntry &window, const QString &idNumber)
{
    linelookups::LoadPatientOtherInfo(window, idNumber);
}

// The window is unnamed here because the routine works only from the ID number.
bool clsLineLookupsSlice::LoadAdmissionDates(frmReceiptEntry &, const QString &idNumber)
{
    return linelookups::LoadAdmissionDates(idNumber);
}

bool clsLineLookupsSlice::HasAssessmentToday(frmReceiptEntry &, const QString &idNumber)
{
    return linelookups::HasAssessmentToday(idNumber);
}

QString clsLineLookupsSlice::GetAssessmentRevenue(frmReceiptEntry &, const QString &reference)
{
    return linelookups::GetAssessmentRevenue(reference);
}

// The flag is passed by reference straight through; GetFocusColor only reads it.
QString clsLineLookupsSlice::GetFocusColor(frmReceiptEntry &, qint16 &flag)
{
    return linelookups::GetFocusColor(flag);
}

void clsLineLookupsSlice::LoadCards(frmReceiptEntry &window)
{
    linelookups::LoadCards(window);
}

void clsLineLookupsSlice::LoadBanks(frmReceiptEntry &window)
{
    linelookups::LoadBanks(window);
}

void clsLineLookupsSlice::ComputeNetAmount(frmReceiptEntry &window)
{
    linelookups::ComputeNetAmount(window);
}

void clsLineLookupsSlice::DeductFromLine(frmReceiptEntry &window, const QString &reference, text::Currency gross,
                                         text::Currency discount)
{
    linelookups::DeductFromLine(window, reference, gross, discount);
}

void clsLineLookupsSlice::txtSearch_Validate(frmReceiptEntry &window, bool &cancel)
{
    linelookups::txtSearch_Validate(window, cancel);
}

bool clsLineLookupsSlice::EnterProfessionalFees(frmReceiptEntry &window, const QString &reference,
                                                const QString &idNumber, const QString &payorName, const QString &query)
{
    return linelookups::EnterProfessionalFees(window, reference, idNumber, payorName, query);
}

void RegisterLineLookupsEntry(EntryHooks &hooks, SaveHooks &saveHooks)
{
    hooks.SetLineLookups(std::make_shared<clsLineLookupsSlice>());
    // The lambda fixes the call to the SumLineAmounts taking a ReceiptToSave; the look-up code
    // also calls a SumLineAmounts taking the window.
    saveHooks.SumLineAmounts = [](const ReceiptToSave &receipt) { return linelookups::SumLineAmounts(receipt); };
    // Assigned directly: the routine already takes the posting connection, the PR number and the
    // caption that the hook passes.
    saveHooks.RecheckAppliedTR = linelookups::RecheckAppliedTR;
}
