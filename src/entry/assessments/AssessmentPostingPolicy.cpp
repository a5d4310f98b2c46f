/*
 * Maps each receipt-entry window kind to a fixed set of posting switches, held as function-local
 * static constants so every call returns a reference to the same object. Package posting has a
 * policy for all four kinds. Assessed-line posting has policies only for the standard and
 * sequence-mode windows and throws for the other two. DepartmentKey decides whether an item's
 * department or its revenue code keys the posting.
 */
#include "entry/assessments/AssessmentPostingPolicy.h"

#include "entry/window/clsReceiptEntry.h"

#include <QStringList>

#include <stdexcept>

const PackagePostingPolicy &PackagePostingPolicyOf(EntryWindowKind kind)
{
    // Any field left out of a designated initialiser would become false, so each policy writes out
    // every switch.
    static const PackagePostingPolicy standard{
        .RecordsLoginUser = true,
        .WholeLineRow = false,
        .WholeLineRowAtPilor = false,
        .TagsPilorStockCards = true,
        .SendsWTax = true,
        .DepartmentBySourceID = false,
        .PrintsLastItemQuantity = false,
    };
    // Differs from the standard policy only in reading the current user per row and posting the
    // whole-line row first.
    static const PackagePostingPolicy sequence{
        .RecordsLoginUser = false,
        .WholeLineRow = true,
        .WholeLineRowAtPilor = false,
        .TagsPilorStockCards = true,
        .SendsWTax = true,
        .DepartmentBySourceID = false,
        .PrintsLastItemQuantity = false,
    };
    // Also posts the whole-line row at PILOR, skips the PILOR stock-card tag, looks up the
    // department by SourceID and prints the last item's quantity.
    static const PackagePostingPolicy manual{
        .RecordsLoginUser = false,
        .WholeLineRow = true,
        .WholeLineRowAtPilor = true,
        .TagsPilorStockCards = false,
        .SendsWTax = true,
        .DepartmentBySourceID = true,
        .PrintsLastItemQuantity = true,
    };
    // Like the manual policy, but leaves value 27 empty, keys the department by RevenueID and
    // prints quantity 1.
    static const PackagePostingPolicy temporary{
        .RecordsLoginUser = false,
        .WholeLineRow = true,
        .WholeLineRowAtPilor = true,
        .TagsPilorStockCards = false,
        .SendsWTax = false,
        .DepartmentBySourceID = false,
        .PrintsLastItemQuantity = false,
    };
    switch (kind) {
    case EntryWindowKind::Standard: return standard;
    case EntryWindowKind::SequenceMode: return sequence;
    case EntryWindowKind::Manual: return manual;
    case EntryWindowKind::Temporary: return temporary;
    }
    // Reached only for a value outside the four named kinds, which falls back to the standard
    // policy.
    return standard;
}

QString AssessmentPostingPolicy::DepartmentKey(const QString &departmentID, const QString &revenueID) const
{
    static const QStringList stations = {QStringLiteral("IN"), QStringLiteral("KS"), QStringLiteral("NS"),
                                         QStringLiteral("NU"), QStringLiteral("IC"), QStringLiteral("ER"),
                                         QStringLiteral("DR"), QStringLiteral("OR"), QStringLiteral("PI"),
                                         QStringLiteral("CU"), QStringLiteral("RR")};
    // "OP" counts as a station only where OutPatientStation is set, which is the standard policy.
    const bool station = stations.contains(departmentID) || (OutPatientStation && departmentID == QLatin1String("OP"));
    // Example: ("ER", "LAB") and ("", "LAB") give "LAB"; ("OP", "LAB") gives "LAB" in the standard
    // policy and "OP" in sequence mode; ("PH", "LAB") gives "PH".
    return departmentID.isEmpty() || station ? revenueID : departmentID;
}

const AssessmentPostingPolicy &AssessmentPostingPolicyOf(EntryWindowKind kind)
{
    static const AssessmentPostingPolicy standard{
        .RecordsLoginUser = true,
        .FeeDiscountSwitch = true,
        .ReceiptVatExempt = true,
        .VatExemptMedCashTrans = true,
        .ChecksItemCodes = true,
        .OutPatientStation = true,
        .DetailAndTaxRows = true,
        .SignedAssessmentNumbers = true,
    };
    // Every switch is off in sequence mode.
    static const AssessmentPostingPolicy sequence{
        .RecordsLoginUser = false,
        .FeeDiscountSwitch = false,
        .ReceiptVatExempt = false,
        .VatExemptMedCashTrans = false,
        .ChecksItemCodes = false,
        .OutPatientStation = false,
        .DetailAndTaxRows = false,
        .SignedAssessmentNumbers = false,
    };
    switch (kind) {
    case EntryWindowKind::Standard: return standard;
    case EntryWindowKind::SequenceMode: return sequence;
    case EntryWindowKind::Manual:
    case EntryWindowKind::Temporary: break;
    }
    // Manual and Temporary break out of the switch to this throw, as does any value outside the
    // enum.
    throw std::logic_error("The manual-OR and temporary-receipt windows post assessed lines by their own routine.");
}
