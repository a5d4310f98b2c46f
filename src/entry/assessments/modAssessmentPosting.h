#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

#include <stdexcept>

struct ReceiptPosting;
struct AssessmentPostingPolicy;

// The posting of a receipt line that pays assessed items: a line loaded from a walk-in's or the pharmacy's cash
// assessment, or, in the two OR windows, the first manual line of a registered cash payer, whose items become a
// new cash assessment. It runs inside the save's transaction on the posting's connection and
// hands its print lines to the save's receipt printer.
//
// PostAssessmentLine posts the line at `row` of the receipt's lines under `receiptNumber`; the window's kind chooses
// the form:
//   - standard OR window: the line's discount row (or, under ActivateCashierPFDiscount, the items' fee-discount
//     rows), the receipt's VAT-exempt row, each item through PostAssessmentItem, the summed fee-discount row
//     and the withholding-tax row, with the discount's print line;
//   - sequence-mode OR window: the same routine with the differences its AssessmentPostingPolicy switches: the
//     discount row whatever the switches, the line's own VAT-exempt row for ZERKU only, no fee-discount,
//     discount-detail or withholding-tax rows, no medicine flag on the cash rows, no code checks, "OP" items
//     by their DepartmentID, the new assessment's numbers as plain text, and the current user on every row;
//   - manual-OR and temporary-receipt windows: the older form, one discount row and per item the communication,
//     cash-transaction, stock-card, department-master rows and the paid mark, without code checks.
// Every command that fails raises its db::DbError; after a guarded one the connection's first error is raised.
// An item without a revenue, item or assessment code shows its message and ends the line with PostingStopped,
// which the save treats as any posting failure: it rolls the whole receipt back.
//
// Every row's user is as the window records it: the start-up log-in's employee code for most rows of the
// standard window, the current user's code for its VAT-exempt, other items' communication
// and stock-card rows and for every row of the older windows.
void PostAssessmentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber);

// The older form of the manual-OR and temporary-receipt windows (PostAssessmentLine chooses it for them).
void PostOlderWindowAssessmentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber);

// A posting that stopped after telling the cashier why (a missing code); nothing of the receipt may be kept.
class PostingStopped : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What an assessed line's items share (standard OR window).
struct AssessedLine
{
    const AssessmentPostingPolicy *Policy = nullptr; // the window's (PostAssessmentItem fills it when not set)
    qint16 Row = 0;
    QString ReceiptNumber;
    QString Reference;
    QString AccountCode;
    QString Description;
    QString DiscCode;
    text::Currency Discount; // the line's DiscAmount
    QString WTax;
    QString InPatient; // "1" for a numeric IDNum, else "0"
    QString PaymentLetter;
    bool CreateCashAssessment =
        false; // the registered cash payer's first manual line: its items create the cash assessment
    text::Currency FeeDiscountTotal; // the items' professional-fee discounts not written row by row
};

// Posts the item at `itemRow` of the receipt's items of the line (standard OR window). False after a missing-code
// message: the line goes no further.
bool PostAssessmentItem(ReceiptPosting &posting, AssessedLine &line, int itemRow);

// The department key of an item without stock in the standard window: its DepartmentID, or its revenue code
// when the DepartmentID is empty or a nursing, emergency, operating or out-patient station code.
QString StandardDepartmentKey(const QString &departmentID, const QString &revenueID);
// The same in the manual-OR and temporary-receipt windows: only "IN" and an empty DepartmentID take the revenue
// code.
QString OlderWindowDepartmentKey(const QString &departmentID, const QString &revenueID);
