#pragma once

#include <QString>

enum class EntryWindowKind;

// How the receipt-entry windows differ in posting package lines and assessed lines. The standard OR window holds
// the newest form of each routine; the sequence-mode OR window an older one, and the manual-OR and
// temporary-receipt windows older ones still. The routines read their window's differences from here, by the
// window's kind.

// The posting of a package line.
struct PackagePostingPolicy
{
    bool RecordsLoginUser;       // payment rows record the start-up log-in, else the current user read per row
    bool WholeLineRow;           // a payment row for the package as a whole comes first
    bool WholeLineRowAtPilor;    // ... at client PILOR too
    bool TagsPilorStockCards;    // at client PILOR each item's stock card is tagged with the package
    bool SendsWTax;              // value 27 of the payment rows is the line's WTax (else empty)
    bool DepartmentBySourceID;   // the department master by the line's SourceID when it has one (else RevenueID)
    bool PrintsLastItemQuantity; // the package prints with its last item's quantity (else 1)
};

const PackagePostingPolicy &PackagePostingPolicyOf(EntryWindowKind kind);

// The posting of an assessed line in the two OR windows (the manual-OR and temporary-receipt windows post theirs
// with a routine of their own, PostOlderWindowAssessmentLine).
struct AssessmentPostingPolicy
{
    bool RecordsLoginUser;      // most rows record the start-up log-in (the VAT-exempt row, the new assessment and the
                                // communication row of an item without stock the current user); else every row the
                                // current user, read per row
    bool FeeDiscountSwitch;     // ActivateCashierPFDiscount turns the line's discount row into fee-discount rows
    bool ReceiptVatExempt;      // the VAT-exempt row is the receipt's (row 1), unless ActivateBIRVatExemptMeds is on;
                                // else the line's own, for client ZERKU only
    bool VatExemptMedCashTrans; // under ActivateBIRVatExemptMeds the cash rows carry the medicine flag
    bool ChecksItemCodes;       // an item without a revenue, item or assessment code stops the line
    bool OutPatientStation;     // "OP" is one of the stations whose items go by their revenue code
    bool DetailAndTaxRows;      // discount-detail rows and the line's withholding-tax row
    bool SignedAssessmentNumbers; // a new assessment's quantity and amount keep the blank of their sign

    // The department key of an item: its DepartmentID, or its revenue code when the DepartmentID is empty or a
    // nursing, emergency, operating (or, in the standard window, out-patient) station code.
    QString DepartmentKey(const QString &departmentID, const QString &revenueID) const;
};

// The standard and sequence-mode windows' policies; any other kind is a fault of the caller (std::logic_error).
const AssessmentPostingPolicy &AssessmentPostingPolicyOf(EntryWindowKind kind);
