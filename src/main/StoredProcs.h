#pragma once

#include "platform/text/Currency.h"

#include <QString>

// The posting command builders: the SQL texts with which the saves post a receipt's lines to the billing
// records (cash transactions, communication rows, department master rows, payment and discount rows). Each
// builder returns the text and runs nothing; the caller executes it on its own connection and checks the
// connection's error list.
//
// Every text value enters through db::SqlQuote: a value without apostrophes is written exactly as given, and
// one with an apostrophe is stored as typed instead of breaking the command. None of these builders turns
// apostrophes into grave accents; the callers do that to the payor's name where the posting asks for it.
// Numbers and True/False are written by the builders themselves. The only workstation value read is the
// log-in's CollectionDate (the cash-transaction row).

// The values of an assessed item's communication row, in the command's order.
struct CommunicationValues
{
    QString RevenueID;
    QString ORNumber;
    QString PayorName;     // apostrophes already turned into grave accents by the caller
    text::Currency Amount; // "0.00"
    float Quantity = 0;    // "0.00"
    QString EmployeeCode;  // AssessUserID, or LoginEmployeeCode for a cashier's own assessment
    QString ItemID;
    QString DepartmentID;
    QString RequestDocID;
    QString AssessID;
    QString Hospnum;
    QString DiscCode;
    text::Currency NetAmount; // "0.00"
};

// "BILLING..spCash_SaveToCommunication2 '...', ..., '...' ": 13 quoted values and a blank at the end.
QString BuildSaveToCommunicationCommand(const CommunicationValues &values);

// The values of a cash-transaction row, in the command's order; the collection date goes in after ORNumber.
struct CashTransValues
{
    QString RevenueID;
    QString ORNumber;
    text::Currency Amount; // "0.00"
    float Quantity = 0;    // "0.00"
    QString EmployeeCode;  // LoginEmployeeCode
    QString ItemID;
    QString DepartmentID;
    QString RequestDocID;
    QString AssessID;
    QString AccountCode;
    QString DiscCode;
    text::Currency NetAmount; // "0.00"
    QString IDNum;
    QString WTax;
    QString InPatient; // "1" for a numeric ID number, else "0"
    bool DebitDepositPayment = false;
    bool VatExemptMed = false; // written by the second form only
};

// "BILLING..spCash_SaveToCashTrans2 '...', ..." with 17 quoted values, the collection date "MM/dd/yyyy" third
// and a comma alone before the quoted debit-card flag, which ends the text.
QString BuildSaveToCashTransCommand(const CashTransValues &values);
// The same followed by "," and the VAT-exempt flag bare (True or False): 18 values. The assessment postings use
// it when ActivateBIRVatExemptMeds is 1.
QString BuildSaveToCashTransCommand2(const CashTransValues &values);

// The department master procedure of a revenue code (compared exactly: "LB", "XR", "CT", ...) called with the
// argument quoted, such as "BILLING..sp_Cash_SaveLabMaster 'A-1'"; for a code without one, the generic
// procedure when ActivateCashierGenericSaving is 1, else an empty text (nothing to run).
QString GetDepartmentSaveCommand(const QString &revenueCode, const QString &argument);

// The values of a payment or discount row, in the command's order.
struct PaymentDiscountValues
{
    QString PayorName;                // 1
    QString RoomID;                   // 2
    QString Value3;                   // 3, empty in every posting
    double Amount = 0;                // 4, plain number text; negative on a discount row
    QString EmployeeCode;             // 5
    QString RowType;                  // 6, "C", "P" or "D"
    QString CheckNumber;              // 7
    QString DiscountMark;             // 8, "DS" on a company payment's discount row
    QString Hospnum;                  // 9
    QString AccountCode;              // 10
    QString CollectionDate;           // 11, formatted "MM/dd/yyyy" by the caller
    QString IDNumber;                 // 12, the payor's
    QString TransCode;                // 13
    QString ItemID;                   // 14
    QString PatientType;              // 15, "I" or "O"
    QString ORNumber;                 // 16
    QString SourceID;                 // 17
    QString Reference;                // 18
    double Quantity = 0;              // 19, "0.00", bare
    QString Value20;                  // 20, empty
    text::Currency ItemAmount;        // 21, "0.00", bare
    QString PaymentKind;              // 22, first letter of the payment code
    QString Value23;                  // 23, empty
    QString LineIDNum;                // 24
    QString DoctorWithTax;            // 25, "Y" or "N"
    QString DoctorOtherFlag;          // 26, "Y" or "N"
    QString WTax;                     // 27
    QString AccountNumber;            // 28, the payor's account number
    QString DepositType;              // 29
    QString Value30;                  // 30, empty
    QString WithLoyaltyPoints;        // 31
    bool DebitDepositPayment = false; // 32, "True" or "False", quoted
    bool VatExemptMed = false;        // 33 of the second form, bare
    text::Currency LumpSumGross;      // 33 of the company form, plain number text, bare
};

// "billing..spCash_SavePayment_Discount '...', ..." with values 1 to 32: a comma and two blanks before the
// quantity (value 19), a comma alone after values 29 to 31; quantity and item amount bare.
QString BuildSavePaymentDiscountCommand(const PaymentDiscountValues &values);
// The same followed by "," and the VAT-exempt flag bare (the posting of assessed charges).
QString BuildSavePaymentDiscountCommand2(const PaymentDiscountValues &values);
// "billing..spCash_SavePayment_Discount_Company ..." with values 1 to 32 followed by "," and the gross lump-sum
// amount bare (the in-patient bill payment with lump-sum deductions).
QString BuildSavePaymentDiscountCompanyCommand(const PaymentDiscountValues &values);
