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
class clsReceiptPrinting;
class clsRevenue;

// The four receipt-entry windows: one engine, four variants.
enum class EntryWindowKind {
    Standard,     // frmDataEntry, "OR Data Entry"
    SequenceMode, // frmDataEntryNew, "OR Data Entry", numbers from the hospital-wide OR sequence
    Manual,       // frmManualOREntry, "Manual OR Data Entry"
    Temporary,    // frmTemporaryReceipt, "Temporary Receipt Entry"
};

// One entry of the discount totals that the postings accumulate.
struct DiscountTotal
{
    QString Key1;
    QString Key2;
    text::Currency Amount;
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
    QString PayorCompanyAddress; // street address of the chosen company
    QString PayorNameReference;  // the payor-name text as the payor-name check began
    QString BillOnlyAmount;      // the patient's bill-only amount, regional number format
    QString DepositTypeCode;
    QString OtherChargesRevenue;  // the other charge chosen for payment code OT
    bool AccountAccepted = false; // the patient pickers' account check accepted the account

    // ---- Line entry ----------------------------------------------------------------------------------------
    std::shared_ptr<clsRevenue> RevenueLookup;
    QString RevenueWithItems;
    text::Currency ItemUnitPrice;
    QString LineDrCr;
    bool IsManualChargeSlip = false;
    QString DiscountClassCode; // first two letters of the receipt's discount class

    // ---- Slip being loaded ---------------------------------------------------------------------------------
    QString LoadedSlipNumber;
    QString SlipPayorName, SlipDescription, SlipAccountCode, SlipFromCharge, SlipIDNum, SlipDepartmentID,
        SlipOriginalSlip, SlipCreditTrans, SlipPackageCode, SlipCheckerID, SlipAssessUserID, SlipCardNum,
        SlipCardTypeID, SlipCardDiscount, SlipItemID, SlipDiscountName;
    text::Currency SlipAmount, SlipCardDiscountBase, SlipManuGross, SlipManuDiscount, SlipLoyaltyAmount,
        SlipLoyaltyAmountDr;
    double SlipDiscountAmount = 0;
    double SlipDiscountRate = 0;
    double SlipVatDeduction = 0;
    QString AssessmentDiscountName;
    QString AssessmentDiscountType;
    QString DiscountTypeName;

    // ---- Doctors' fees -------------------------------------------------------------------------------------
    bool DoctorHasWTax = false;
    bool DoctorShareFlag = false;

    // ---- Save ----------------------------------------------------------------------------------------------
    std::shared_ptr<clsReceiptPrinting> ReceiptPrinter;
    qint16 ReceiptLineCount = 0;
    qint16 ReceiptPartLineCount = 0;
    bool PrintItemDetail = false;
    bool HasCFDiscountLine = false;
    bool DebitDepositUsed = false; // the save's debit-card dialog recorded a deposit into the card
    QString ReceiptLoyaltyCard;
    QString ReceiptContactInfo;
    QString ReceiptTerms;
    QString ReceiptDueDate;
    QString OverDepositPFORNumber;
    QList<DiscountTotal> DiscountTotals; // the charge-slip posting's payment totals (Key1 trans code, Key2 item)
    QString LastSaveError; // the description of the error that failed the last save (empty after a good one)

    // ---- The same fields under the names the OR windows' other documents give them ------------------------
    bool &SuppressPaymentCodeClick = SkipPaymentCodeClick;
    bool &IsRegisteredCashPayer = RegisteredCashPayer;
    QString &VatRevenueList = VatRevenueIDs;
    QString &LastDiscountType = DiscountClassCode;
    QString &HospitalBillOnly = BillOnlyAmount;
    QString &HospitalBillText = BillOnlyAmount;
    QString &OtherChargeName = OtherChargesRevenue;
    QString &CompanyAddress = PayorCompanyAddress;
    bool &PatientAccountAccepted = AccountAccepted;
    QString &CurrentDrCr = LineDrCr;
    bool &ManualChargeSlip = IsManualChargeSlip;
    bool &CurrentDoctorWithTax = DoctorHasWTax;
    text::Currency &ItemRate = ItemUnitPrice;
    bool &IsDebitCardDeposit = DebitDepositUsed;
    QList<DiscountTotal> &PaymentTotals = DiscountTotals;
    // ... and the names the receipt save gives them.
    bool &HasSeniorCitizenLine = HasCFDiscountLine;
    qint16 &ReferencedLineCount = ReceiptLineCount;
    qint16 &LinesSinceSplit = ReceiptPartLineCount;
    QString &AcceptedLoyaltyCard = ReceiptLoyaltyCard;
    bool &DebitCardDeposit = DebitDepositUsed;
    QString &LineDiscountType = DiscountClassCode;
    QString &PayorAddress = PatientAddress;
    QString &PayingCompanyAddress = PayorCompanyAddress;
    QString &PatientRoom = PatientRoomID;
    QString &OverDepositORNumber = OverDepositPFORNumber;
    QString &ContactInfo = ReceiptContactInfo;
    QString &Terms = ReceiptTerms;
    QString &DueDate = ReceiptDueDate;
    text::Currency &AssessmentManuGross = SlipManuGross;
    text::Currency &AssessmentManuDiscount = SlipManuDiscount;
    QString &AssessmentUserID = SlipAssessUserID;
    QString &AssessmentNumber = LoadedSlipNumber;

private:
    EntryWindowKind m_kind;
    WorkstationState &m_workstation;
};
