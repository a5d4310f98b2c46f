/*
 * Supplies the fixed posting policy of each receipt-entry window kind and the rule that picks an
 * item's first department code. ItemPostingPolicyOf returns a reference to a function-local static
 * built once, so postings can keep the pointer across a whole save. DepartmentCode reads the
 * policy's own Kind to choose which station codes give way to the item's RevenueID.
 */
#include "entry/items/ItemPostingPolicy.h"

#include "entry/window/clsReceiptEntry.h"

#include <QStringList>

// A SourceID that is empty or on the window's station list yields the RevenueID, any other
// SourceID is kept. For example, in the standard window "OR" with revenue "X1" gives "X1" and "LB"
// gives "LB"; in the sequence-mode window "OP" stays "OP".
QString ItemPostingPolicy::DepartmentCode(const QString &sourceID, const QString &revenueID) const
{
    static const QStringList standard = {QStringLiteral("IN"), QStringLiteral("NS"), QStringLiteral("NU"),
                                         QStringLiteral("IC"), QStringLiteral("ER"), QStringLiteral("DR"),
                                         QStringLiteral("OR"), QStringLiteral("PA"), QStringLiteral("OP")};
    // The copy drops whatever stands last in the standard list, so "OP" must stay last there or
    // the sequence-mode list changes.
    static const QStringList sequence = standard.mid(0, standard.size() - 1); // "OP" goes as it is
    static const QStringList older = {QStringLiteral("IN")};
    // Manual and Temporary windows, and any other kind, replace only "IN".
    const QStringList &stations = Kind == EntryWindowKind::Standard       ? standard
                                  : Kind == EntryWindowKind::SequenceMode ? sequence
                                                                          : older;
    return sourceID.isEmpty() || stations.contains(sourceID) ? revenueID : sourceID;
}

// Standard breaks to the final return, so a kind value outside the four enumerators also gets the
// standard policy.
const ItemPostingPolicy &ItemPostingPolicyOf(EntryWindowKind kind)
{
    // The designators follow the struct's declaration order, as C++20 requires; a new field must
    // be placed at the same position in all four initialisers.
    static const ItemPostingPolicy standard{
        .RecordsLoginUser = true,
        .FeeDiscountByItem = true,
        .DiscountRowSourceID = true,
        .VatExemptMedPayments = true,
        .ItemPaymentHospnum = true,
        .ItemPaymentWTax = true,
        .ChecksItemCodes = true,
        .KeepsItemDetailFlag = true,
        .PrintsItemQuantity = true,
        .WithholdingTaxAndVatRows = true,
        .SlipQuantity = 1,
        .SlipNetAmount = true,
        .ManualWithholdingTax = true,
        .LoyaltyItemValue = true,
        .LoyaltyCardOnDL = true,
        .FeeDiscountSlipItem = true,
        .DiscountSlipDoctorTax = QString(),
        .Kind = EntryWindowKind::Standard,
    };
    static const ItemPostingPolicy sequence{
        .RecordsLoginUser = false,
        .FeeDiscountByItem = true,
        .DiscountRowSourceID = true,
        .VatExemptMedPayments = false,
        .ItemPaymentHospnum = true,
        .ItemPaymentWTax = true,
        .ChecksItemCodes = false,
        .KeepsItemDetailFlag = true,
        .PrintsItemQuantity = true,
        .WithholdingTaxAndVatRows = false,
        .SlipQuantity = 0,
        .SlipNetAmount = true,
        .ManualWithholdingTax = true,
        .LoyaltyItemValue = true,
        .LoyaltyCardOnDL = true,
        .FeeDiscountSlipItem = true,
        .DiscountSlipDoctorTax = QString(),
        .Kind = EntryWindowKind::SequenceMode,
    };
    static const ItemPostingPolicy manual{
        .RecordsLoginUser = false,
        .FeeDiscountByItem = false,
        .DiscountRowSourceID = false,
        .VatExemptMedPayments = false,
        .ItemPaymentHospnum = false,
        .ItemPaymentWTax = true,
        .ChecksItemCodes = false,
        .KeepsItemDetailFlag = true,
        .PrintsItemQuantity = true,
        .WithholdingTaxAndVatRows = false,
        .SlipQuantity = 0,
        .SlipNetAmount = false,
        .ManualWithholdingTax = false,
        .LoyaltyItemValue = false,
        .LoyaltyCardOnDL = true,
        .FeeDiscountSlipItem = false,
        .DiscountSlipDoctorTax = QStringLiteral("Y"),
        .Kind = EntryWindowKind::Manual,
    };
    // The temporary receipt sends no WTax on item payments, keeps no item-detail flag and prints
    // each item with quantity 1.
    static const ItemPostingPolicy temporary{
        .RecordsLoginUser = false,
        .FeeDiscountByItem = true,
        .DiscountRowSourceID = false,
        .VatExemptMedPayments = false,
        .ItemPaymentHospnum = false,
        .ItemPaymentWTax = false,
        .ChecksItemCodes = false,
        .KeepsItemDetailFlag = false,
        .PrintsItemQuantity = false,
        .WithholdingTaxAndVatRows = false,
        .SlipQuantity = 0,
        .SlipNetAmount = true,
        .ManualWithholdingTax = false,
        .LoyaltyItemValue = false,
        .LoyaltyCardOnDL = false,
        .FeeDiscountSlipItem = true,
        .DiscountSlipDoctorTax = QStringLiteral("Y"),
        .Kind = EntryWindowKind::Temporary,
    };
    switch (kind) {
    case EntryWindowKind::SequenceMode: return sequence;
    case EntryWindowKind::Manual: return manual;
    case EntryWindowKind::Temporary: return temporary;
    case EntryWindowKind::Standard: break;
    }
    return standard;
}
