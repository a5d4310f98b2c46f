#pragma once

#include <QString>

enum class EntryWindowKind;

// How each receipt-entry window posts assessed charge lines and manual item lines: the standard OR window holds
// the newest form, the sequence-mode, manual-OR and temporary-receipt windows older ones. The postings read their
// window's differences from here, by the window's kind.
struct ItemPostingPolicy
{
    // ---- Assessed charge lines ----------------------------------------------------------------------------
    bool RecordsLoginUser;         // payment rows record the start-up log-in, else the current user per row
    bool FeeDiscountByItem;        // FOTB's "FD" lines get a row per discounted item instead of the line's row
    bool DiscountRowSourceID;      // value 17 of the line's discount row is the line's SourceID (else empty)
    bool VatExemptMedPayments;     // item payment rows take the second builder under ActivateBIRVatExemptMeds
    bool ItemPaymentHospnum;       // value 9 of an item payment row is the item's Hospnum (else empty)
    bool ItemPaymentWTax;          // value 27 of an item payment row is the line's WTax (else empty)
    bool ChecksItemCodes;          // an item without a revenue, item or assessment code stops the line
    bool KeepsItemDetailFlag;      // items print one by one while the item grid is short
    bool PrintsItemQuantity;       // printed items carry their quantity (else 1)
    bool WithholdingTaxAndVatRows; // the line's withholding-tax and VAT-exempt rows
    // ---- Manual item lines --------------------------------------------------------------------------------
    double SlipQuantity;           // value 4 of every slip row
    bool SlipNetAmount;            // value 16 of the line's slip row is NetAmount (else 0)
    bool ManualWithholdingTax;     // the line's withholding-tax rows and print line
    bool LoyaltyItemValue;         // the item value follows isLoyaltyCard ("DL" lines give the loyalty card)
    bool LoyaltyCardOnDL;          // with isLoyaltyCard on, a "DL" line's item value is its loyalty card
    bool FeeDiscountSlipItem;      // value 3 of the discount's slip row names the item of an "FD" discount
    QString DiscountSlipDoctorTax; // value 14 of the discount's slip row

    // The department code of an item's first department row: the line's SourceID, or the item's RevenueID for
    // an empty SourceID and the window's station codes.
    QString DepartmentCode(const QString &sourceID, const QString &revenueID) const;

    EntryWindowKind Kind;
};

const ItemPostingPolicy &ItemPostingPolicyOf(EntryWindowKind kind);
