#pragma once

#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "platform/db/Connection.h"
#include "platform/text/Currency.h"
#include "platform/ui/GridModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class WorkstationState;
class clsAssess;
class clsRevenue;

// The four receipt-entry windows: one engine, four variants.
enum class EntryWindowKind {
    Standard,     // frmDataEntry, "OR Data Entry"
    SequenceMode, // frmDataEntryNew, "OR Data Entry", numbers from the hospital-wide OR sequence
    Manual,       // frmManualOREntry, "Manual OR Data Entry"
    Temporary,    // frmTemporaryReceipt, "Temporary Receipt Entry"
};

// The record of the charge slip or cash assessment loaded last into a window: the loaders fill it, the slip
// line is written from it, and the line discount, the totals and the save read some of it later. A new window
// has it empty (texts empty, numbers 0); each loader first resets the fields it owns.
struct LoadedSlipRecord
{
    QString Reference; // the reference loaded, in upper case
    QString PayorName;
    QString Description;
    QString AccountCode;
    QString FromCharge; // "Y" for a charge slip, "" for an assessment
    QString IDNum;
    QString DepartmentID;
    QString CreditTrans; // "Y" a credit transaction, "N" otherwise ("N" after a loader's reset)
    QString OriginalSlip;
    QString PackageCode;
    text::Currency Amount;
    text::Currency LoyaltyAmount;
    text::Currency LoyaltyAmountDr;
    QString CheckerID;
    QString AssessUserID;
    QString CardNum;
    QString CardTypeID;
    QString CardDiscount;            // the card discount percent of the line being posted (the save)
    text::Currency CardDiscountBase; // the amount that card discount is computed on (the save)
    text::Currency ManuGross;
    text::Currency ManuDiscount;
    QString ItemID;
    double Discount = 0;
    QString DiscountName;
    double DiscountRate = 0;
    double VatDeduction = 0;
    QString HeaderDiscountName;
    QString HeaderDiscountType;
};

// What a receipt is while it is being entered in one window, without the window: the variant, the window
// state (every form-level variable under its own name), the three grids and the window's own connection. It
// takes the workstation it works for as an argument and reads the hospital's settings, the log-in's series
// and the shared connection from there.
//
// The window (frmReceiptEntry) shows the grids (its ui::Grid widgets show these models) and forwards its
// events here or to a slice (Slices). Logic that needs no control (grid layout, the lists' queries, the state
// of Load) is here, so that tests run it without a window.
class clsReceiptEntry
{
public:
    clsReceiptEntry(EntryWindowKind kind, WorkstationState &workstation);
    ~clsReceiptEntry();
    clsReceiptEntry(const clsReceiptEntry &) = delete;
    clsReceiptEntry &operator=(const clsReceiptEntry &) = delete;

    EntryWindowKind Kind() const { return m_kind; }
    // The standard or the sequence-mode window: the two OR windows.
    bool IsORWindow() const { return m_kind == EntryWindowKind::Standard || m_kind == EntryWindowKind::SequenceMode; }
    WorkstationState &Workstation() const { return m_workstation; }

    // The folders' slices, copied from EntryHooks when the engine is made; a test may replace one.
    EntrySlices Slices;

    // ---- Grids -------------------------------------------------------------------------------------------
    ui::GridModel grdSlips;  // ReceiptLine rows (row 0 the header)
    ui::GridModel grdPentry; // ReceiptLineItem rows (row 0 the header, column 0 fixed)
    ui::GridModel grdTR;     // AppliedTR rows (no header row)
    // This window's ReceiptLine column numbers.
    const ReceiptLineColumns &LineCols() const;

    // Empties and lays out the line grid, and (standard and sequence-mode windows) sets CurrentLine to 1.
    void InitSlipsGrid();
    // InitSlipsGrid, then empties and lays out the detail grid; CurrentLine = 1. The window adds what is its
    // own (the tab shown, its key preview).
    void InitTable();

    // Whether the grids hold a line the cashier has typed or loaded: a line with a reference, a code, particulars
    // or an amount, or an item row with an item code.
    bool HoldsTypedLines() const;

    // ---- Set-up ------------------------------------------------------------------------------------------
    // Opens EntryConnection on the shared connection's connection string.
    void OpenEntryConnection();
    // Closes EntryConnection when it is open and lets go of it and of AssessPicker.
    void Unload();
    // Puts back every variable that Load sets up and every other variable as a fresh window has it.
    void ResetState();
    // The payment codes of this window's list, in order (the standard and sequence-mode windows of client
    // PANRIK add "OTHER CHARGES PAYMENT").
    QStringList PaymentCodeItems() const;
    // The discount types of cboClass: an empty first item, then "RevenueID-ItemName" of each row of
    // Billing..Cashier_LoadDiscount, in the order returned; empty texts skipped. Read on the shared connection.
    QStringList DiscountTypeItems() const;
    // Builds VatRevenueIDs from the revenue codes subject to VAT and active for the cashier (only where the
    // site keeps separate VAT receipts; empty otherwise).
    void LoadVatRevenueIDs();

    // ---- Window state set up by Load -----------------------------------------------------------------------
    db::ConnectionPtr EntryConnection;       // the window's own connection: the save and its postings
    bool SkipPaymentCodeClick = false;       // while True the payment-code Click does its minimal part only
    QString VatRevenueIDs;                   // "ID1,ID2,..." of the VAT revenue codes (OR windows)
    bool RegisteredCashPayer = false;        // a cash payer with a valid hospital number (OR windows)
    qint16 CurrentLine = 0;                  // row of grdSlips being entered or edited
    std::shared_ptr<clsAssess> AssessPicker; // created on first use, released by Unload

    // ---- Payor ---------------------------------------------------------------------------------------------
    QString CompanyClass;
    QString PatientRoomID;
    QString PatientHospnum;
    QString PatientAddress;
    QString PatientCompany;
    QString PatientDcrDate;
    QString CompanyAddress;     // street address of the chosen company
    QString PayorNameReference; // the payor-name text as the payor-name check began
    QString BillOnlyAmount;     // the patient's bill-only amount, regional number format
    QString DepositTypeCode;
    QString OtherChargesRevenue;         // the other charge chosen for payment code OT
    bool PatientAccountAccepted = false; // the patient pickers' account check accepted the account

    // ---- Line entry ----------------------------------------------------------------------------------------
    std::shared_ptr<clsRevenue> RevenueLookup;
    QString RevenueWithItems;
    text::Currency ItemUnitPrice;
    QString LineDrCr;
    bool IsManualChargeSlip = false;
    QString DiscountClassCode; // first two letters of the receipt's discount class

    // ---- Slip being loaded ---------------------------------------------------------------------------------
    LoadedSlipRecord LoadedSlip;
    QString DiscountTypeName;

    // ---- Doctors' fees -------------------------------------------------------------------------------------
    bool DoctorHasWTax = false;   // the line's doctor has withholding tax ("Y"/"N" in DoctorWithTax)
    bool DoctorShareFlag = false; // the last answer to "With Doctor's share?" ("Y"/"N" in WithLoyaltyPoints)
    QString LineLoyaltyCardNo;    // the card of an accepted doctors' redemption, for the line's LoyaltyCardNo

    // ---- Save (the save itself works on the receipt read at Save: ReceiptToSave) -------------------------------
    QString ReceiptLoyaltyCard;    // the loyalty card the receipt's points go to
    QString OverDepositPFORNumber; // the Save command's over-deposit refund PF reference
    QString LastSaveError;         // the description of the error that failed the last save (empty after a good one)

private:
    EntryWindowKind m_kind;
    WorkstationState &m_workstation;
};

// Raises the engine's SkipPaymentCodeClick while it lives, so that a payment code chosen by code runs only the
// minimal part of its Click, and puts the flag back as it was when it ends, also when a failure ends the handler.
class PaymentCodeClickSkipped
{
public:
    explicit PaymentCodeClickSkipped(clsReceiptEntry &entry)
        : m_flag(entry.SkipPaymentCodeClick)
        , m_was(entry.SkipPaymentCodeClick)
    {
        m_flag = true;
    }
    ~PaymentCodeClickSkipped() { m_flag = m_was; }
    PaymentCodeClickSkipped(const PaymentCodeClickSkipped &) = delete;
    PaymentCodeClickSkipped &operator=(const PaymentCodeClickSkipped &) = delete;

private:
    bool &m_flag;
    bool m_was;
};
