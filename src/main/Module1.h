#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

// The shared routines of the workstation: number conversion of typed texts, employee names, look-ups in the
// other hospital databases, the template-existence test, grid helpers, a key filter, the server date and the
// command builders of a receipt. They keep no state; the only workstation state they read is the shared
// connection, the current user and, for the builders, the log-in's series and switches.
//
// Every look-up puts its value into the SQL text through db::SqlQuote, so a typed apostrophe is looked up as
// typed. A look-up that finds no row gives an empty text or false; a database error reaches the caller as
// db::DbError.

namespace ui {
class GridModel;
}
class TextGrid;

// The value of a numeric text (the platform's numeric test: blanks around, a sign, grouping, one decimal point,
// an exponent), else 0. The empty text is not numeric.
double ToDouble(const QString &text);
// ToDouble of the text with leading and trailing blanks removed.
double TrimToDouble(const QString &text);

// "First M. Last" from PASSWORD..tbPasswordMain, first and last names in proper case; "First Last" when the
// middle name is empty; empty when the employee is not on file. Read on the shared connection.
QString GetEmployeeName(const QString &employeeCode);
// The first characters of the first, middle and last names as stored (0 to 3 characters); empty when not on file.
QString GetEmployeeInitials(const QString &employeeCode);

// An out-patient's ID number: digits...B (the first character numeric, the last "B"), or "T" followed by a
// numeric text. Letters are compared exactly.
bool IsOutpatientIDNum(const QString &idNumber);

// The receipt layout of the receipt-series dialog's list index: 0 "A", 1 "B", anything else empty.
QString ReceiptTypeCode(qint16 listIndex);

// The revenue code's LocationID in BUILD_FILE..tbCoRevenueCode; empty when not on file or null.
QString GetRevenueLocationID(const QString &revenueCode);

// Whether a charge-slip reference may be paid under the company account typed in the entry window: false
// when the reference is unknown; true when its patient account is the company account (exactly); otherwise
// the cashier is asked "Patient account is different from company payment. Do you wish to continue?" and
// the answer decides.
bool ConfirmCompanyAccount(const QString &patientReference, const QString &companyAccount);

// True when the ward station has a discharge notice with a notice date for the ID number. Read on the
// current user's connection.
bool HasDischargeNotice(const QString &idNumber);

// The loyalty-card test of the receipt saves: true for every hospital number, the empty one included.
bool HasLoyaltyCard(const QString &hospitalNumber);

// True when the path names an existing file; report paths built with backslashes are understood everywhere.
bool FileExists(const QString &path);

// Colours the current cell of a grid that has rows: the tool-tip background when highlighted, the window
// background otherwise, and the window text colour as foreground. A grid without rows is left alone.
void SetGridColors(ui::GridModel &grid, bool highlight);

// True when a row from firstRow to Rows() - 1, other than the grid's current row, holds the text in the column
// (both trimmed of blanks, compared case-sensitively).
bool GridHasDuplicate(const TextGrid &grid, qint16 col, const QString &value, qint16 firstRow);

// The key-press filter of upper-case boxes: "a" to "z" become upper case, the apostrophe becomes the grave
// accent, every other key code passes unchanged.
qint16 UpperCaseKey(qint16 keyAscii);

// The folder the program runs from, in the platform's own form and without a closing separator (the folder
// of the report folders and of the help file).
QString ProgramFolder();

// Reads the server's date and time into the workstation's ServerDate, as text; the workstation's date when the
// query gives no row. Read on the current user's connection.
void LoadServerDate();

// The values of the OR master command, in the command's parameter order. Amounts are written in their plain
// number text ("1500", "12.5").
struct ORMasterValues
{
    QString ORNumber;
    QString CollectionDate;         // already formatted "mm/dd/yyyy" by the caller
    double Amount = 0;
    double CashAmount = 0;
    QString CheckNumber;
    QString DraweeBank;
    double CheckAmount = 0;
    QString MoneyOrderNumber;
    double MoneyOrderAmount = 0;
    QString EmployeeCode;           // the user who issues the receipt
    QString IDNumber;               // the payor's patient ID number or company account
    QString Reserved;               // every caller passes an empty text
    QString PayorName;              // apostrophes become grave accents
    QString PatientType;            // "I" or "O"
    QString PaymentType;
    QString Particulars;            // apostrophes become grave accents
    QString Remarks;
    QString TransCode;
    QString CheckDate;
    QString CardName;
    QString CardApprovalNumber;
    QString CardDate;
    double CardAmount = 0;
    double CashTendered = 0;
    double Change = 0;
    QString BankCode;               // sent for client NERB only, as the last value
    qint16 ReceiptKind = 0;         // 1 from the manual-OR window, else 0
    QString DiscountHolderTIN;
    QString DiscountHolderBusiness;
    QString DiscountHolderID;
    QString ContactInfo;            // sent only with ActivateCashierAddtnlInfo = 1
    QString Terms;
    QString DueDate;
};

// "billing..spCash_SaveOR_Master'...', ..." with the log-in's shift, principal OR and batch and the current
// user's employee code among the values: 30 values for client NERB (ending with the bank code), else 36 with
// ActivateCashierAddtnlInfo = 1 (ending with the contact information, terms and due date), else 33.
QString BuildSaveORMasterCommand(const ORMasterValues &values);

// The values of the terminal-row command. The row's key is always the current user's employee code.
struct UpdateReceiptValues
{
    double ORFrom = 0;
    double ORTo = 0;
    double ORNumber = 0;
    QString Suffix;
    QString PRNumber;               // the saves pass the sign-reserving number text (" 25")
    QString DiagnosticNumber;       // likewise
    double ManualORNumber = 0;
    QString ManualSuffix;
    double ORNumberV = 0;
    QString SuffixV;
    QString Shift;
};

// "billing..spCash_UpdateReceipt3 '...'" with the log-in's principal OR, batch, cashier's name (apostrophes
// become grave accents) and receipt layout among the 16 values.
QString BuildUpdateReceiptCommand(const UpdateReceiptValues &values);

// The values of one receipt line's command.
struct ChargeSlipValues
{
    QString ORNumber;
    QString Reference;
    QString TransCode;
    QString ItemID;
    text::Currency GrossAmount;     // written "0.00"
    QString DiscCode;
    qint16 DiscPercent = 0;
    text::Currency DiscAmount;      // written "0.00"
    text::Currency NetAmount;       // written "0.00"
    QString AccountCode;
    QString PrincipalORNumber;
    QString EmployeeCode;
    QString Particulars;            // apostrophes become grave accents
    QString MSS;
    QString DrCr;
    QString GroupCode;
    QString FromCharge;
    QString IDNum;
    QString SourceID;
    text::Currency CardDiscountAmount; // plain number text
    text::Currency CardDiscountBase;
    text::Currency CardDiscount;
};

// "BILLING..spCash_SaveChargeSlips4 '...', ... " (22 values, amounts bare, one blank at the end).
QString BuildSaveChargeSlipsCommand(const ChargeSlipValues &values);
