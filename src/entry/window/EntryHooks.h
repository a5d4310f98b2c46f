#pragma once

#include "platform/text/Currency.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;
class frmReceiptEntry;
struct ReceiptToSave;
struct ReceiptSaveResult;
enum class EntryWindowKind;
namespace db {
class Connection;
using ConnectionPtr = std::shared_ptr<Connection>;
} // namespace db
namespace entry {
enum class ReceiptType;
}

// The receipt-entry window's hook table: how the folders of receipt entry built after this one plug into the
// four windows without this folder knowing them.
//
// Forward calls: each later folder offers its operations to the others through one typed slice. A slice that
// its folder has not registered is a null object: its calls do nothing and give an empty text, 0 or False
// (the save's hand-over gives 1: nothing saved). Every call but the save's takes the window it works on; the
// window's engine (frmReceiptEntry::Engine) holds the receipt's state and grids.
//
// Installers: a folder's function that attaches its event handlers to the controls of a new window. Every
// installer runs on each window after its controls are made and before its Load, so the handlers already run
// for what Load does (the payment-code list's filling raises its Click).
//
// The program's entry (src/app) registers each folder's slice and installer, as it registers the main window's
// commands with MainHooks; a window copies the slices registered when it is made. Tests register scripted slices.

// Payor and account identification (entry/payor).
class PayorSlice
{
public:
    virtual ~PayorSlice() = default;
    // Empties the lines and totals when the payor's account changes; also run by the slip loader.
    virtual void ResetLinesAndTotals(frmReceiptEntry &window);
    // The patient of a company payment's charge-slip reference: kind "I" in-patients, else out-patients.
    virtual bool SelectPatientForSlip(frmReceiptEntry &window, const QString &kind);
    // True when the patient in txtIDNum has more than one company account.
    virtual bool CountPatientCompanies(frmReceiptEntry &window);
    // The particulars' check, also run directly once a line's boxes are filled; never refuses.
    virtual void txtParticulars_Validate(frmReceiptEntry &window, bool &cancel);
};

// Transaction codes, items and amounts (entry/lines).
class LinesSlice
{
public:
    virtual ~LinesSlice() = default;
    // The Change handling of txtTransCode: run on every change of the box's text, and directly by the payor
    // name's lost-focus handling.
    virtual void txtTransCode_Change(frmReceiptEntry &window);
    // Ends line entry: the line boxes are disabled and the focus goes to the cash amount; texts are kept.
    virtual void LockLineEntryForPayment(frmReceiptEntry &window);
};

// Discounts, VAT, withholding tax and totals (entry/totals).
class TotalsSlice
{
public:
    virtual ~TotalsSlice() = default;
    // Fills cboClass again with the discount types.
    virtual void LoadDiscountTypes(frmReceiptEntry &window);
    // Recomputes the line in that row of grdSlips (the net amount for a registered cash payer) and the
    // receipt's total in txtTotalAmount.
    virtual void ComputeTotals(frmReceiptEntry &window, qint16 row);
    // Chooses the cboClass entry whose first two characters are those of the text; none leaves the list as is.
    virtual void SelectClassByCode(frmReceiptEntry &window, const QString &text);
    // Enter in txtPerItemDiscount: applies the typed percent to the items of the current line.
    virtual void EnterPerItemDiscount(frmReceiptEntry &window);
    // True when the revenue master marks the revenue code as subject to VAT.
    virtual bool IsVatRevenue(frmReceiptEntry &window, const QString &revenueCode);
    // The discount amount of that line for the discount code (its item rows' discounts are written); not written
    // into the line.
    virtual text::Currency ComputeLineDiscount(frmReceiptEntry &window, const QString &discCode, qint16 row);
    // The sum of the item rows' VAT-exempt amounts (the two OR windows).
    virtual double GetVatExemptAmount(frmReceiptEntry &window);
    // True for a pharmacy item with the MDRP flag; PaintMDRPItems marks every such item row of grdPentry.
    virtual bool IsMDRPItem(frmReceiptEntry &window, const QString &revenueID, const QString &itemID);
    virtual void PaintMDRPItems(frmReceiptEntry &window);
    // The cboClass entry text of a discount revenue code, also kept as the engine's DiscountTypeName.
    virtual QString GetDiscountTypeName(frmReceiptEntry &window, const QString &revenueCode);
    // Applies the percent to the current line as the percent box does and recomputes the totals (the windows'
    // public AutoDiscount).
    virtual void AutoDiscount(frmReceiptEntry &window, const QString &strPercent);
};

// The save transaction and OR numbering (entry/save). The save works on the receipt read from the window at
// Save (ReceiptToSave), never on the window.
class SaveSlice
{
public:
    virtual ~SaveSlice() = default;
    // The next free receipt number of a window kind's series, for the receipt type chosen; empty when unfilled.
    virtual QString GetNextFreeORNumber(EntryWindowKind kind, entry::ReceiptType type);
    // Saves the receipt on the window's own connection and says how it went: its Code 0 saved, 1 refused (nothing
    // saved; the unfilled answer), -1 and -2 a database error (its description in Error), and what the window
    // keeps. The owner is the window saving, over which the save's dialogs show.
    virtual ReceiptSaveResult SaveReceipt(const ReceiptToSave &receipt, const db::ConnectionPtr &connection,
                                          QWidget *owner);
    // The save command's look-ups (on the shared connection; every value quoted). Unfilled, each gives False.
    // True when the billing department wrote the number on a daily bill and no receipt carries it yet.
    virtual bool IsORNumberUsedByBilling(const QString &number);
    // True when the patient has a "PO" charge.
    virtual bool HasPOCharge(const QString &idNumber);
    // True when a receipt carries the number as its over-deposit PF reference.
    virtual bool FindReceiptByPORefNum(const QString &number);
    // True when a receipt with that number exists.
    virtual bool FindReceiptByRefNum(const QString &number);
    // The receipt-print command of the manual-OR and temporary-receipt windows, with the caller's two texts.
    // Unfilled, it does nothing.
    virtual void ExecuteReceiptPrint(const ReceiptToSave &receipt, const QString &firstText, const QString &secondText);
};

// Charge slips and cash assessments (entry/slips).
class SlipsSlice
{
public:
    virtual ~SlipsSlice() = default;
    // Loads a charge slip or cash assessment as the current line; mode "name" for the payor-name check.
    virtual bool LoadSlipOrAssessment(frmReceiptEntry &window, QString &number, const QString &mode);
    // Chooses the VAT receipt for a pharmacy or CS slip where the site keeps separate VAT receipts.
    virtual void SelectVatReceiptForSlip(frmReceiptEntry &window, const QString &chargeSlip);
    // Removes the items of the line with that reference from grdPentry (the grid keeps one data row).
    virtual void RemoveSlipDetails(frmReceiptEntry &window, const QString &reference);
    // True when the revenue code in txtTransCode belongs to revenue group D.
    virtual bool IsRevenueGroupD(frmReceiptEntry &window);
    // Loads the cash assessment with that reference into LoadedSlip and grdPentry: True when it was loaded.
    virtual bool LoadCashAssessment(frmReceiptEntry &window, QString &reference);
    // Asks whether the reference in txtChargeSlip is a manual charge slip: True when the cashier took it.
    virtual bool ConfirmManualChargeSlip(frmReceiptEntry &window);
};

// Line look-ups, doctors' fees and loyalty redemption (entry/linelookups).
class LineLookupsSlice
{
public:
    virtual ~LineLookupsSlice() = default;
    // The charge-slip look-up of the reference in txtChargeSlip: True when the line accepted it.
    virtual bool LookupChargeSlip(frmReceiptEntry &window);
    // The patient's other information (room, hospital number, address, company, credit limit, account).
    virtual void LoadPatientOtherInfo(frmReceiptEntry &window, const QString &idNumber);
    // True when the patient has a discharge or billing date (the test "already billed").
    virtual bool LoadAdmissionDates(frmReceiptEntry &window, const QString &idNumber);
    // True when the patient has an open cash assessment of today.
    virtual bool HasAssessmentToday(frmReceiptEntry &window, const QString &idNumber);
    // The revenue code of the cash assessment with that reference (its first row); empty when none.
    virtual QString GetAssessmentRevenue(frmReceiptEntry &window, const QString &reference);
    // The back colour of a box for the flag (1: has the focus), as its signed decimal text; empty when unfilled.
    virtual QString GetFocusColor(frmReceiptEntry &window, qint16 &flag);
    // Fill cboCard and cboBank.
    virtual void LoadCards(frmReceiptEntry &window);
    virtual void LoadBanks(frmReceiptEntry &window);
    // txtTotalPayment = the cash, card and cheque amounts added up.
    virtual void ComputeNetAmount(frmReceiptEntry &window);
    // Takes an item's gross and discount off the line with that reference; CurrentLine becomes that line and
    // its totals are computed again.
    virtual void DeductFromLine(frmReceiptEntry &window, const QString &reference, text::Currency gross,
                                text::Currency discount);
    // The check of txtSearch as the focus leaves it: applies the temporary receipt typed there.
    virtual void txtSearch_Validate(frmReceiptEntry &window, bool &cancel);
    // The professional-fee dialog for the reference: True when the cashier accepted fees, which are then the
    // window's lines. The query is the fee search's command text, as sent.
    virtual bool EnterProfessionalFees(frmReceiptEntry &window, const QString &reference, const QString &idNumber,
                                       const QString &payorName, const QString &query);
};

// The slices a window holds, one per folder; never null.
struct EntrySlices
{
    std::shared_ptr<PayorSlice> Payor = std::make_shared<PayorSlice>();
    std::shared_ptr<LinesSlice> Lines = std::make_shared<LinesSlice>();
    std::shared_ptr<TotalsSlice> Totals = std::make_shared<TotalsSlice>();
    std::shared_ptr<SaveSlice> Save = std::make_shared<SaveSlice>();
    std::shared_ptr<SlipsSlice> Slips = std::make_shared<SlipsSlice>();
    std::shared_ptr<LineLookupsSlice> LineLookups = std::make_shared<LineLookupsSlice>();
};

class EntryHooks
{
public:
    using Installer = std::function<void(frmReceiptEntry &window)>;

    static EntryHooks &Instance();
    // Back to null slices and no installers (tests start from here).
    static void Reset();

    // The slices new windows take. A folder replaces its own slice (a null pointer puts the null object back).
    const EntrySlices &Slices() const { return m_slices; }
    void SetPayor(std::shared_ptr<PayorSlice> slice);
    void SetLines(std::shared_ptr<LinesSlice> slice);
    void SetTotals(std::shared_ptr<TotalsSlice> slice);
    void SetSave(std::shared_ptr<SaveSlice> slice);
    void SetSlips(std::shared_ptr<SlipsSlice> slice);
    void SetLineLookups(std::shared_ptr<LineLookupsSlice> slice);

    // A folder's installer under the folder's name; registering the same name again replaces it in place.
    // Installers run in the order they were first registered.
    void RegisterInstaller(const QString &folder, Installer installer);
    void RunInstallers(frmReceiptEntry &window) const;

private:
    EntrySlices m_slices;
    QList<QPair<QString, Installer>> m_installers;
};
