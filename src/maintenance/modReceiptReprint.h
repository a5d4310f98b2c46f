#pragma once

#include "maintenance/modReceiptInfo.h"

#include <QString>

class clsReceiptPrinting;

// The reprint of an issued receipt (an OR, or a TR under its "PR" number) from what the database holds for it.
// The window (frmReceiptEntry, "Select Receipt") checks the number and keeps the values of one reprint here;
// every read runs on the current user's connection (the receipt record on the shared one), every value enters
// SQL through db::SqlQuote, and a database error reaches the caller as db::DbError.
namespace reprint {

// The receipt check: the record is read (clsOfficialReceipt) and counts as found when its RefNum is not empty.
// A found receipt not cancelled is accepted with its payor; otherwise the refusal's text is given.
struct ReceiptCheck
{
    bool Accepted = false;
    QString Payor;   // PaymentFrom of the record
    QString Refusal; // "Receipt # <n> is already cancelled." or "Receipt # <n> is not found on file."
};
ReceiptCheck CheckReceipt(const QString &number);

// The values one reprint gathers. Those that a missing row leaves alone keep what the last reprint of the window
// read.
struct ReprintValues
{
    ReceiptPaymentInfo Payment;
    ReceiptOtherInfo Payor;
    double Amount = 0;
    QString Particulars;
    double CashTendered = 0;
    double ChangeAmount = 0;
    QString ReprintUser;       // the receipt's user; empty when the record has none
    QString DiscountHolderTIN; // the receipt's own discount holder; empty when the record has none
    QString DiscountHolderBusiness;
    QString DiscountHolderID;
    bool IsPharmacy = false;
    QString DiscountRevenue;
    QString AssessmentNum;
};

// The command texts of the reprint, as they are sent.
QString BuildReprintPreparationCommand(const QString &number, const QString &employeeCode);
QString BuildParticularsQuery(const QString &trimmedNumber);
// What the receipt's first print showed in its header where the window, not the payor's record, gave it: the
// hospital number (the ID number the receipt was saved under), a company payment's company, the cash tendered and
// the change; a null hospital number or company leaves the payor's record's.
QString BuildPrintHeaderQuery(const QString &trimmedNumber);

// Reprints the receipt whose number the window holds (receiptText, as typed and checked), with the payor the
// check kept: connects the printer to the shared connection (emptying the user's print buffer), reads the
// payment and payor data, lets the database prepare the receipt's lines for the user, reads the amount, the
// particulars, the pharmacy test, the discount data and the first print's header, sets the printer's properties
// and shows the receipt (never printed without the viewer). withLogo chooses the printer's reprint layout. The
// audit line is the caller's, after the print.
void Reprint(clsReceiptPrinting &printer, ReprintValues &kept, const QString &receiptText, const QString &payor,
             bool withLogo);
// The printer's properties of one reprint, as Reprint sets them before it prints.
void FillReprintPrinter(clsReceiptPrinting &printer, const ReprintValues &values, const QString &receiptText,
                        const QString &payor, bool withLogo);

} // namespace reprint
