/*
 * Copies what the window shows into one ReceiptToSave value: box texts, dates, which receipt-type
 * option is checked, the cells of the line, item and applied-TR grids, and the engine's patient,
 * payer and slip state. Nothing in the window or the engine is changed.
 */
#include "entry/window/modReadReceipt.h"

#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// An option the window does not have reads as not chosen.
bool Chosen(const QRadioButton *option)
{
    return option && option->isChecked();
}

// A window without this date box gives a null QDate.
QDate DateOf(const QDateEdit *box)
{
    return box ? box->date() : QDate();
}

} // namespace

ReceiptToSave ReadReceiptToSave(const frmReceiptEntry &window)
{
    using entry::TextOf;
    const clsReceiptEntry &engine = window.Engine();
    ReceiptToSave r;
    r.Kind = window.Kind();
    r.LineCols = engine.LineCols();
    r.Caption = window.windowTitle();

    r.PaymentCode = TextOf(window.cboPaymentCode);
    r.RefNum = TextOf(window.txtRefNum);
    r.PayorName = TextOf(window.txtPatientName);
    r.IDNum = TextOf(window.txtIDNum);
    r.AccountNum = TextOf(window.txtAccountNum);
    r.AccountName = TextOf(window.txtAccountName);
    r.TransCode = TextOf(window.txtTransCode);
    r.Particulars = TextOf(window.txtParticulars);
    r.TotalAmount = TextOf(window.txtTotalAmount);
    r.CashAmount = TextOf(window.txtCashAmount);
    r.CashTendered = TextOf(window.txtCashTendered);
    r.CheckAmount = TextOf(window.txtCheckAmount);
    r.CheckNum = TextOf(window.txtCheckNum);
    r.CheckDate = DateOf(window.dtpCheckDate);
    r.DraweeBank = TextOf(window.txtDraweeBank);
    r.Bank = TextOf(window.cboBank);
    r.Card = TextOf(window.cboCard);
    r.CardAmount = TextOf(window.txtCardAmount);
    r.CardDate = DateOf(window.dtpCardDate);
    r.Approval = TextOf(window.txtApproval);
    r.VatChosen = Chosen(window.optVat);
    r.NonVatChosen = Chosen(window.optNonVat);
    r.VarminaChosen = Chosen(window.optVarmina);

    r.Lines = GridCells(engine.grdSlips);
    r.Items = GridCells(engine.grdPentry);
    r.AppliedTRs = GridCells(engine.grdTR);

    // The rest comes from the engine rather than the boxes: state left by earlier look-ups and by
    // the last save, which sets the registered-payer flag and the loyalty card.
    r.PatientRoomID = engine.PatientRoomID;
    r.PatientHospnum = engine.PatientHospnum;
    r.PatientAddress = engine.PatientAddress;
    r.PatientDcrDate = engine.PatientDcrDate;
    r.CompanyAddress = engine.CompanyAddress;
    r.DepositTypeCode = engine.DepositTypeCode;
    r.LineDrCr = engine.LineDrCr;
    r.DiscountClassCode = engine.DiscountClassCode;
    r.OverDepositPFORNumber = engine.OverDepositPFORNumber;
    r.RegisteredCashPayer = engine.RegisteredCashPayer;
    r.LoadedSlip = engine.LoadedSlip;
    r.LoyaltyCard = engine.ReceiptLoyaltyCard;
    return r;
}
