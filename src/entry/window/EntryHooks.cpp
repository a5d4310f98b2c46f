/*
 * Gives each slice's virtual methods their do-nothing bodies and keeps the single hook table of
 * current slices and folders' installers. A folder's subclass overrides what it fills in. Any
 * method left alone does nothing and answers false, an empty text, 0 or an empty Currency, so a
 * window can call any slice without a null check. The Set calls swap one slice at a time through
 * Replace, and RunInstallers walks the installers over a window in the order they were first
 * registered.
 */
#include "entry/window/EntryHooks.h"

#include "entry/window/ReceiptToSave.h"

void PayorSlice::ResetLinesAndTotals(frmReceiptEntry &) {}
bool PayorSlice::SelectPatientForSlip(frmReceiptEntry &, const QString &)
{
    return false;
}
bool PayorSlice::CountPatientCompanies(frmReceiptEntry &)
{
    return false;
}
void PayorSlice::txtParticulars_Validate(frmReceiptEntry &, bool &) {}
void LinesSlice::txtTransCode_Change(frmReceiptEntry &) {}
void LinesSlice::LockLineEntryForPayment(frmReceiptEntry &) {}
bool TotalsSlice::IsVatRevenue(frmReceiptEntry &, const QString &)
{
    return false;
}
bool SlipsSlice::IsRevenueGroupD(frmReceiptEntry &)
{
    return false;
}
bool LineLookupsSlice::EnterProfessionalFees(frmReceiptEntry &, const QString &, const QString &, const QString &,
                                             const QString &)
{
    return false;
}
void TotalsSlice::LoadDiscountTypes(frmReceiptEntry &) {}
void TotalsSlice::ComputeTotals(frmReceiptEntry &, qint16) {}
void TotalsSlice::SelectClassByCode(frmReceiptEntry &, const QString &) {}
void TotalsSlice::EnterPerItemDiscount(frmReceiptEntry &) {}
text::Currency TotalsSlice::ComputeLineDiscount(frmReceiptEntry &, const QString &, qint16)
{
    return text::Currency();
}
double TotalsSlice::GetVatExemptAmount(frmReceiptEntry &)
{
    return 0;
}
bool TotalsSlice::IsMDRPItem(frmReceiptEntry &, const QString &, const QString &)
{
    return false;
}
void TotalsSlice::PaintMDRPItems(frmReceiptEntry &) {}
QString TotalsSlice::GetDiscountTypeName(frmReceiptEntry &, const QString &)
{
    return QString();
}
void TotalsSlice::AutoDiscount(frmReceiptEntry &, const QString &) {}
QString SaveSlice::GetNextFreeORNumber(EntryWindowKind, entry::ReceiptType)
{
    return QString();
}
// The unfilled save builds a default result and copies only the loyalty card and the
// registered-cash-payer value from the receipt, so what the window keeps of those two stays as it
// was read at Save.
ReceiptSaveResult SaveSlice::SaveReceipt(const ReceiptToSave &receipt, const db::ConnectionPtr &, QWidget *)
{
    ReceiptSaveResult result;
    result.LoyaltyCard = receipt.LoyaltyCard;
    result.RegisteredCashPayer = receipt.RegisteredCashPayer;
    return result;
}
bool SaveSlice::IsORNumberUsedByBilling(const QString &)
{
    return false;
}
bool SaveSlice::HasPOCharge(const QString &)
{
    return false;
}
bool SaveSlice::FindReceiptByPORefNum(const QString &)
{
    return false;
}
bool SaveSlice::FindReceiptByRefNum(const QString &)
{
    return false;
}
void SaveSlice::ExecuteReceiptPrint(const ReceiptToSave &, const QString &, const QString &) {}
bool SlipsSlice::LoadSlipOrAssessment(frmReceiptEntry &, QString &, const QString &)
{
    return false;
}
void SlipsSlice::SelectVatReceiptForSlip(frmReceiptEntry &, const QString &) {}
void SlipsSlice::RemoveSlipDetails(frmReceiptEntry &, const QString &) {}
bool SlipsSlice::LoadCashAssessment(frmReceiptEntry &, QString &)
{
    return false;
}
bool SlipsSlice::ConfirmManualChargeSlip(frmReceiptEntry &)
{
    return false;
}
QString LineLookupsSlice::GetAssessmentRevenue(frmReceiptEntry &, const QString &)
{
    return QString();
}
bool LineLookupsSlice::LookupChargeSlip(frmReceiptEntry &)
{
    return false;
}
void LineLookupsSlice::LoadPatientOtherInfo(frmReceiptEntry &, const QString &) {}
bool LineLookupsSlice::LoadAdmissionDates(frmReceiptEntry &, const QString &)
{
    return false;
}
bool LineLookupsSlice::HasAssessmentToday(frmReceiptEntry &, const QString &)
{
    return false;
}
QString LineLookupsSlice::GetFocusColor(frmReceiptEntry &, qint16 &)
{
    return QString();
}
void LineLookupsSlice::LoadCards(frmReceiptEntry &) {}
void LineLookupsSlice::LoadBanks(frmReceiptEntry &) {}
void LineLookupsSlice::ComputeNetAmount(frmReceiptEntry &) {}
void LineLookupsSlice::DeductFromLine(frmReceiptEntry &, const QString &, text::Currency, text::Currency) {}
void LineLookupsSlice::txtSearch_Validate(frmReceiptEntry &, bool &) {}

namespace {

// A null slice puts a fresh default object back, so Slices() never hands out a null pointer. For
// example, SetTotals(nullptr) leaves m_slices.Totals pointing at a new TotalsSlice.
template <typename Slice>
void Replace(std::shared_ptr<Slice> &held, std::shared_ptr<Slice> slice)
{
    held = slice ? std::move(slice) : std::make_shared<Slice>();
}

} // namespace

// A function-local static is made on first use and shared by every caller.
EntryHooks &EntryHooks::Instance()
{
    static EntryHooks hooks;
    return hooks;
}

// Assigns a fresh table over the one instance instead of making a new one. References already
// taken from Instance() stay valid and see the empty state. Slices that windows have already
// copied live on through their shared pointers.
void EntryHooks::Reset()
{
    Instance() = EntryHooks();
}

void EntryHooks::SetPayor(std::shared_ptr<PayorSlice> slice)
{
    Replace(m_slices.Payor, std::move(slice));
}
void EntryHooks::SetLines(std::shared_ptr<LinesSlice> slice)
{
    Replace(m_slices.Lines, std::move(slice));
}
void EntryHooks::SetTotals(std::shared_ptr<TotalsSlice> slice)
{
    Replace(m_slices.Totals, std::move(slice));
}
void EntryHooks::SetSave(std::shared_ptr<SaveSlice> slice)
{
    Replace(m_slices.Save, std::move(slice));
}
void EntryHooks::SetSlips(std::shared_ptr<SlipsSlice> slice)
{
    Replace(m_slices.Slips, std::move(slice));
}
void EntryHooks::SetLineLookups(std::shared_ptr<LineLookupsSlice> slice)
{
    Replace(m_slices.LineLookups, std::move(slice));
}

void EntryHooks::RegisterInstaller(const QString &folder, Installer installer)
{
    // The name match is exact and case-sensitive (QString ==). A replaced installer keeps its
    // first position, so the running order does not change.
    for (auto &entry : m_installers) {
        if (entry.first == folder) {
            entry.second = std::move(installer);
            return;
        }
    }
    // A name not seen before is appended and runs after all earlier ones.
    m_installers.append({folder, std::move(installer)});
}

void EntryHooks::RunInstallers(frmReceiptEntry &window) const
{
    // A copy: an installer may register another.
    const auto installers = m_installers;
    // An empty installer (a default std::function) is skipped, since calling it would throw
    // std::bad_function_call.
    for (const auto &entry : installers) {
        if (entry.second)
            entry.second(window);
    }
}
