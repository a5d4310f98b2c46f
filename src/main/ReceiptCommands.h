#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// The command builders of a receipt: the OR master row, the terminal row and one receipt line. Each builder
// returns the text and runs nothing. Every text value enters through db::SqlQuote; a value the command names
// for it (the payor's name, particulars, the cashier's name) first has its apostrophes turned into grave
// accents, as the stored procedures expect. Numbers are written by the builders themselves. The workstation
// values read are the log-in's series and switches and the current user's employee code.

// The receipt layout of the receipt-series dialog's list index: 0 "A", 1 "B", anything else empty.
QString ReceiptTypeCode(qint16 listIndex);

// The values of the OR master command, in the command's parameter order. Amounts are written in their plain
// number text ("1500", "12.5").
struct ORMasterValues
{
    QString ORNumber;
    QString CollectionDate; // already formatted "mm/dd/yyyy" by the caller
    double Amount = 0;
    double CashAmount = 0;
    QString CheckNumber;
    QString DraweeBank;
    double CheckAmount = 0;
    QString MoneyOrderNumber;
    double MoneyOrderAmount = 0;
    QString EmployeeCode; // the user who issues the receipt
    QString IDNumber;     // the payor's patient ID number or company account
    QString Reserved;     // every caller passes an empty text
    QString PayorName;    // apostrophes become grave accents
    QString PatientType;  // "I" or "O"
    QString PaymentType;
    QString Particulars; // apostrophes become grave accents
    QString Remarks;
    QString TransCode;
    QString CheckDate;
    QString CardName;
    QString CardApprovalNumber;
    QString CardDate;
    double CardAmount = 0;
    double CashTendered = 0;
    double Change = 0;
    QString BankCode;       // sent for client NERB only, as the last value
    qint16 ReceiptKind = 0; // 1 from the manual-OR window, else 0
    QString DiscountHolderTIN;
    QString DiscountHolderBusiness;
    QString DiscountHolderID;
    QString ContactInfo; // sent only with ActivateCashierAddtnlInfo = 1
    QString Terms;
    QString DueDate;
};

// "billing..spCash_SaveOR_Master'...', ..." with the log-in's shift, principal OR and batch and the current
// user's employee code among the values: 30 values for client NERB (ending with the bank code), else 36 with
// ActivateCashierAddtnlInfo = 1 (ending with the contact information, terms and due date), else 33.
QString BuildSaveORMasterCommand(const ORMasterValues &values);

// The employee code whose terminal row holds the workstation's receipt series: the start-up log-in's
// (LoginEmployeeCode), so that a stand-by unlocked by another user goes on with the cashier's series and counters.
// Before the start-up sets it (tests that build commands alone), the current user's.
QString SeriesEmployeeCode();

// The values of the terminal-row command. The row's key is always SeriesEmployeeCode().
struct UpdateReceiptValues
{
    double ORFrom = 0;
    double ORTo = 0;
    double ORNumber = 0;
    QString Suffix;
    QString PRNumber;         // the saves pass the sign-reserving number text (" 25")
    QString DiagnosticNumber; // likewise
    double ManualORNumber = 0;
    QString ManualSuffix;
    double ORNumberV = 0;
    QString SuffixV;
    QString Shift;
};

// "billing..spCash_UpdateReceipt3 '...'" with the log-in's principal OR, batch, cashier's name (apostrophes
// become grave accents) and receipt layout among the 16 values.
QString BuildUpdateReceiptCommand(const UpdateReceiptValues &values);

// The terminal row's values as the log-in's receipt series holds them (the counters as numbers, the PR and
// diagnostic numbers as their sign-reserving texts); the shift is left empty.
struct ReceiptSeriesRecord;
UpdateReceiptValues TerminalRowValues(const ReceiptSeriesRecord &series);

// The values of one receipt line's command.
struct ChargeSlipValues
{
    QString ORNumber;
    QString Reference;
    QString TransCode;
    QString ItemID;
    text::Currency GrossAmount; // written "0.00"
    QString DiscCode;
    qint16 DiscPercent = 0;
    text::Currency DiscAmount; // written "0.00"
    text::Currency NetAmount;  // written "0.00"
    QString AccountCode;
    QString PrincipalORNumber;
    QString EmployeeCode;
    QString Particulars; // apostrophes become grave accents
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

// The values of the card master command, in the command's order (the receipt number is written again last).
struct CardMasterValues
{
    QString ORNumber;
    QString Card;
    QDate CollectionDate;  // written "MM/dd/yyyy"
    double CardAmount = 0; // written "0.00", bare
    QString EmployeeCode;
    QString IDNumber;
    QString Reserved;    // the saves pass an empty text
    QString PayorName;   // apostrophes become grave accents
    QString Particulars; // apostrophes become grave accents
    QString EmployeeCode2;
};

// "BILLING..spCash_SaveCardMaster '...', ..." with eleven values: the ten given and the receipt number again.
// Both OR windows' saves run it for a receipt paid partly by card.
QString BuildCardMasterCommand(const CardMasterValues &values);
