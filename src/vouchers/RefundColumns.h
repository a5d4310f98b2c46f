#pragma once

// The columns of the doctors' refund window's two lists, by name. Row 0 of each list is its header row.

// The refund transactions not yet numbered ("Refund Preparations").
enum RefundColumn : int {
    TagIcon = 0,      // the tag picture of a tagged row; never any text
    TransDate,        // "MM/dd/yyyy"
    IDNum,            // the patient's ID number
    PxName,           // the patient's name
    Amount,           // the professional fee, as a number is shown
    WithHoldingTax,   // hidden
    NetAmount,        // hidden
    PatientClass,     // the case type
    DoctorName,       //
    ItemID,           // hidden: the doctor's code
    AssignedRefundNo, // the number given at Save, empty after a load
    TagMark,          // hidden: "*" when tagged
    RefundColumnCount
};

// The numbered refund vouchers ("Processed Refunds").
enum VoucherColumn : int {
    ReleasedMark = 0, // hidden: "*" when released
    VoucherDate,      // "MM/dd/yyyy"
    VoucherNo,        // "RF" and eight digits
    VoucherDoctorName,
    VoucherPxName,
    GrossRefund, // the amounts as a number is shown
    RefundNetAmount,
    CaseType, // the case text: the stored case type, or "Private Case" when none is stored
    VoucherItemID,
    ProfFee, // hidden from here on
    PHICPF,
    HospShare,
    VatAmount,
    NetOfVat,
    WtaxAmount,
    NetOfTax,
    CapitalStockAmount,
    VoucherColumnCount
};
