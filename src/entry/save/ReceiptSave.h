#pragma once

#include "entry/save/SaveHooks.h"
#include "entry/save/SavePolicy.h"
#include "entry/window/ReceiptToSave.h"
#include "main/WorkstationState.h"
#include "platform/db/DbError.h"
#include "platform/text/Currency.h"
#include "platform/ui/Failures.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

class QWidget;
class clsReceiptPrinting;
struct OPDTransSlipValues;
namespace db {
class Connection;
}

// The save of one receipt, in its phases. Each phase has a file of its own:
//   SaveOpening.cpp  the receipt's number, amounts and particulars, and the questions (dialogs);
//   SavePosting.cpp  the lines' postings and the cut of a company payment into receipts of ten lines;
//   SaveClosing.cpp  each receipt's share of the payment, its counter, OR master, card payment and follow-ups;
//   SaveCharges.cpp  what the receipt pays read again under the lock, and the temporary receipts it applies;
//   SavePrinting.cpp each receipt's print after the commit;
//   modSaveReceipt.cpp the run: the transaction, the refusals and failures, and what the save reports.
// The save reads the receipt read at Save (never writing into it: what it has to say goes into its result), the
// workstation it saves for and the window's connection; where the windows differ, it reads their SavePolicy.
namespace receiptsave {

using text::Currency;

// A refusal of the save: the message the cashier reads (empty when a cancelled dialog said it all), with its icon
// and title (empty: the program's title). The save rolls back, shows the message and answers 1; a refusal that
// ever escaped it is a ui::Refusal, which the program's net still shows as worded.
class Refused : public ui::Refusal
{
public:
    explicit Refused(const QString &message = QString(), int icon = ui::vbInformation, const QString &title = QString())
        : ui::Refusal(message, icon, title)
    {}
};

// The OR master's key refused a receipt number: another workstation saved it first. After the rollback the save
// names the receipt on file (Message) and has the window offer its next number; when no receipt holds the number
// after all, the key's error (Error) fails the save.
class NumberRefused : public std::runtime_error
{
public:
    NumberRefused(const QString &number, const db::DbError &error);
    // "<number> was already used by <name>. The receipt was not saved."
    static QString Message(const QString &number, const QString &holder);
    static constexpr int Icon = ui::vbExclamation;
    QString Number;
    db::DbError Error;
};

// The values of the line last posted (or the line that closed a split receipt).
struct LineValues
{
    QString Reference, TransCode, Description, DiscCode, DiscPercent, AccountCode, ItemID, DrCr, GroupCode, FromCharge,
        IDNum, SourceID, MSS, PackageCode, WTax, CheckerID, CardNum, CardDiscount, LoyaltyAmount, LoyaltyAmountDr,
        SlipMark;
    Currency Net, Gross, Discount, CardDiscountBase;
    Currency VatExemption; // the VAT exemption the line's net deducts (0 for none)
};

// One official receipt of the save: written inside the transaction, printed after the commit.
struct ReceiptPart
{
    std::shared_ptr<clsReceiptPrinting> Printer;
    QString ReceiptNumber;
    Currency NetTotal;
    // The other sums of the posted lines, kept with the receipt: gross, discount, withholding tax and the net of
    // the professional fees ("FP").
    Currency GrossTotal, DiscountTotal, WTaxTotal;
    double FPNetTotal = 0;
    QString PaymentText;
    LineValues Last;
    bool Split = false; // closed by a company split (printed directly, with the closing line's code)
    // The receipt's own share of the payment. A receipt saved alone records the boxes as they stand; the
    // receipts of a company split share the payment out (see TakeShareOfPayment).
    Currency Cash, Check, Card, Tendered, Change;
    bool OneOfSeveral = false; // a receipt of a company split
    // The temporary receipts the receipt applies (their rows of AppliedTR, in the grid's order) and their money,
    // part of its cash: each goes whole with one receipt of a split (see TakeShareOfPayment).
    QList<int> AppliedRows;
    Currency Applied;
};

// An amount box's text as a number: empty gives 0, a text that is not a number is an error.
double BoxAmount(const QString &text);
// A cell's text as Currency (0 when it is not a number).
Currency CellAmount(const QString &text);
// The receipt as the save posts it: each line's withholding tax only where the receipt's total deducted it.
ReceiptToSave AsPosted(const ReceiptToSave &receipt, const SiteSettingsRecord &site);
// The error list of a connection after a command: its first entry fails the save.
void CheckErrorList(const db::Connection &connection);

class ReceiptSave
{
public:
    ReceiptSave(const ReceiptToSave &receipt, WorkstationState &workstation, const db::ConnectionPtr &connection,
                QWidget *owner);

    ReceiptSaveResult Run();

private:
    // ---- Opening (SaveOpening.cpp) ----------------------------------------------------------------------------
    void ReadAmounts();
    void OpeningPhase(db::Connection &connection);
    void PromptsBeforeTransaction();
    void OpenTypedNumberSave(db::Connection &connection);
    void WriteSeniorCitizenID(db::Connection &connection);
    QString PromptNumber() const;
    void TakeSequenceNumber(db::Connection &connection);
    void CheckRevenueCodes();
    void BuildParticulars();
    void AppendParticulars(const QString &text, bool replaces);
    void AskReceiptInformation();
    void AskDebitCard(db::Connection &connection);
    void AskSeniorCitizenID();
    void AskLoyaltyCard();
    void OfferLoyaltyCard(Currency amount);

    // ---- Posting (SavePosting.cpp) ----------------------------------------------------------------------------
    void NewPart();
    void PostLines(db::Connection &connection);
    LineValues ReadLine(int row) const;
    void PostLine(db::Connection &connection, int row, const LineValues &line);
    void PostWithholdingTax(db::Connection &connection, const PostingRoutines &routines, const PostingRoutine &routine,
                            const LineValues &line);
    void PostVatExemption(db::Connection &connection, const LineValues &line);
    OPDTransSlipValues DeductionSlipRow(const LineValues &line, const QString &transCode, Currency amount) const;
    Currency LineWTax(const LineValues &line) const;
    const PostingRoutine &ChooseRoutine(const PostingRoutines &routines, const LineValues &line);
    void WriteChargeSlipRow(db::Connection &connection, const LineValues &line);
    void WriteLoyaltyRedemptions(db::Connection &connection, const LineValues &line);
    void Split(db::Connection &connection, const LineValues &closing);

    // ---- Closing (SaveClosing.cpp) ----------------------------------------------------------------------------
    void TakeShareOfPayment(bool last);
    void AdvanceCounter(db::Connection &connection);
    void WriteORMaster(db::Connection &connection, bool split);
    void CloseLastReceipt(db::Connection &connection);
    void WriteCardMaster(db::Connection &connection, double amount);

    // ---- What the receipt pays (SaveCharges.cpp) ---------------------------------------------------------------
    void RecheckAppliedTRs(db::Connection &connection);
    // The payment type the OR master records of the payment code: its first letter, "V" for a company's ("CO").
    QString MasterPaymentType() const;
    void RecheckLineCharge(db::Connection &connection, const PostingRoutines &routines, const PostingRoutine &routine,
                           const LineValues &line);
    void ReadAppliedTRs();
    void PlaceAppliedTRs(ReceiptPart &part, Currency *room);
    void ApplyTemporaryReceipts(db::Connection &connection, const ReceiptPart &part);

    // ---- Printing (SavePrinting.cpp) --------------------------------------------------------------------------
    void PrintParts();
    void Print(const ReceiptPart &part, bool reconnect);
    void PrintTemporary(const ReceiptPart &part);
    void SetModesOfPayment(clsReceiptPrinting &p, const ReceiptPart &part) const;

    // ---- Endings (modSaveReceipt.cpp) -------------------------------------------------------------------------
    qint16 Save();
    void PassRefusedNumber(const QString &number);
    void Undo();
    qint16 Failed(const QString &description);

    const ReceiptToSave &r;
    const db::ConnectionPtr &connectionPtr;
    QWidget *owner;
    WorkstationState &ws;
    const PostingWorkstation station; // what the postings read of the workstation
    const SiteSettingsRecord &site;
    ReceiptSeriesRecord &series;
    const SavePolicy policy;
    const bool sequenceMode; // numbered from the hospital-wide sequence
    const ReceiptSeriesRecord savedSeries;

    ReceiptSaveResult result; // its answers and notes filled as the save goes
    SaveAnswers &answers;

    std::optional<ui::Hourglass> hourglass;
    bool postingPhase = false;
    QString code;
    QString sequenceNumber;
    QString particulars;
    QString payorName;
    QString checkNumber, draweeBank;
    QString seniorCitizenID;
    Currency totalAmount, checkAmount, cashTendered;
    // The cash and card boxes, read when the first receipt is closed, and what is left of each mode for the
    // receipts not yet closed.
    bool paymentRead = false;
    Currency cashAmount, cardAmount;
    Currency cashLeft, checkLeft, cardLeft;
    // The temporary receipts applied, read with the payment: their rows of AppliedTR, the largest first, and each
    // one's money; a row leaves the list when a receipt of the save takes it.
    QList<std::pair<int, Currency>> appliedLeft;
    Currency loyaltyTotal, hospitalGross;
    bool hasCFDiscountLine = false; // a line with the senior citizens' discount ("CF")
    int receiptLineCount = 0;       // the lines with a reference
    int partLineCount = 0;          // the lines of the receipt being written (a company split cuts at ten)
    ReceiptPart current;
    QList<ReceiptPart> parts;
};

} // namespace receiptsave
