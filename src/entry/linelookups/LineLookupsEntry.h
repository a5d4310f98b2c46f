#pragma once

#include "entry/window/EntryHooks.h"

class SaveHooks;

// Line look-ups, doctors' fees and loyalty redemption of the four receipt-entry windows: the slice the windows
// call. Each call runs the one routine of this folder; the window's kind chooses its variant.
class clsLineLookupsSlice : public LineLookupsSlice
{
public:
    bool LookupChargeSlip(frmReceiptEntry &window) override;
    void LoadPatientOtherInfo(frmReceiptEntry &window, const QString &idNumber) override;
    bool LoadAdmissionDates(frmReceiptEntry &window, const QString &idNumber) override;
    bool HasAssessmentToday(frmReceiptEntry &window, const QString &idNumber) override;
    QString GetAssessmentRevenue(frmReceiptEntry &window, const QString &reference) override;
    QString GetFocusColor(frmReceiptEntry &window, qint16 &flag) override;
    void LoadCards(frmReceiptEntry &window) override;
    void LoadBanks(frmReceiptEntry &window) override;
    void ComputeNetAmount(frmReceiptEntry &window) override;
    void DeductFromLine(frmReceiptEntry &window, const QString &reference, text::Currency gross,
                        text::Currency discount) override;
    void txtSearch_Validate(frmReceiptEntry &window, bool &cancel) override;
    bool EnterProfessionalFees(frmReceiptEntry &window, const QString &reference, const QString &idNumber,
                               const QString &payorName, const QString &query) override;
};

// Registers the slice with the entry window's hook table, and the sum of the lines' discounts and the re-read of
// an applied PR with the receipt save's hooks (the program's entry calls it).
void RegisterLineLookupsEntry(EntryHooks &hooks, SaveHooks &saveHooks);
