#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// The stock-card and OPD-slip command builders: the SQL texts that record a cash sale on the drug stock card of
// the inventory, on the billing stock card and on a package item's stock card, and the out-patient
// transaction slip of a manual line. The builders return the text; the caller runs it on its own connection.
//
// Every text value enters through db::SqlQuote: a value without apostrophes is written exactly as given, and
// one with an apostrophe is stored as typed instead of breaking the command. No builder turns apostrophes into
// grave accents. A stock card's date is the server's date and time read at start-up (ServerDate), written
// "mm/dd/yyyy hh:mmAM/PM", so every stock-card row of a log-in carries the same date and time.
//
// The stock-card revenue of a revenue code is "PH" for "PH" and "PC" and "CS" for every other code (compared
// exactly, so "pc" gives "CS"). A signed quantity is the quantity's absolute value, negative when the amount
// is below 0.

// The stock-card revenue that spCash_GetStockCardRevenueID gives for a revenue code, read on the current
// user's connection: the row's RevenueID (empty when null), or "PH" when the procedure gives no row. A
// database error reaches the caller.
QString GetStockCardRevenueID(const QString &revenueCode);

// The values of a drug stock-card row, in the builder's parameter order. The posting of a temporary receipt
// passes columns of the receipt's detail rows as EmployeeCode, DiscCode and ChargeSlip; they are written where
// the billing stock card writes the user, the discount code and the line reference.
struct DrugStockCardValues
{
    QString RevenueID; // the stock-card revenue from GetStockCardRevenueID
    QString ItemID;
    QString RefNum; // the TR number for the reversal, the OR number for the new entry
    double Quantity = 0;
    double Amount = 0;
    QString EmployeeCode; // value 11
    QString LocationID;   // GetRevenueLocationID of the revenue code
    QString DiscCode;     // value 13
    QString IDNum;        // "CASH" from the posting
    QString ChargeSlip;   // value 20
};

// "INVENTORY..Drug_AppendStockCard '...','...',...": 25 quoted values separated by a comma alone.
QString BuildAppendDrugStockCardCommand(const DrugStockCardValues &values);

// The values of a billing stock-card row, in the builder's parameter order.
struct StockCardValues
{
    QString RevenueID; // the item's revenue code; the builder looks its stock-card revenue up
    QString ItemID;
    QString RefNum; // the receipt number, or a credit memo's or refund voucher's number
    double Quantity = 0;
    double Amount = 0;
    QString EmployeeCode; // accepted and not written: the row records the current user
    QString LocationID;
    QString DiscCode;
    QString IDNum;             // "CASH" from the postings
    bool WithDiscount = false; // written "1" or "0"
    QString ChargeSlip;        // the line reference (charge slip or assessment number)
    double DiscountAmount = 0; // "0.00"
};

// "BILLING..spCash_SaveToStockCard '...','...',...": 27 quoted values separated by a comma alone, with the
// current user's employee code and, as value 23, "2" for a reference beginning "RV" or "CM", else "1". Looks the
// stock-card revenue up once (GetStockCardRevenueID), so a database error of that look-up reaches the caller.
QString BuildSaveToStockCardCommand(const StockCardValues &values);

// The values of a package item's stock-card row, in the builder's parameter order.
struct PackageStockCardValues
{
    QString ItemID; // the package item code
    QString ORNumber;
    QString IDNum;     // the line's ID number
    QString RevenueID; // the item's revenue code
    QString LocationID;
    QString AccountCode;
    QString AssessUserID;
    bool WithDiscount = false; // written "1" or "0"
};

// "BILLING..spCash_AddPackageToStockcard2 '...', ...": 21 values separated by a comma and a blank, values 13,
// 15 and 20 bare (0, 0 and 1).
QString BuildAddPackageToStockCardCommand(const PackageStockCardValues &values);

// The values of an OPD transaction slip, in the builder's parameter order.
struct OPDTransSlipValues
{
    QString TransCode; // written in upper case
    QString ORNumber;
    QString ItemID;
    double Quantity = 0; // plain number text
    QString DrCr;
    QString PayorName; // written as given: the slip keeps apostrophes
    double Amount = 0; // plain number text
    QString EmployeeCode;
    QDate CollectionDate; // the short date form, M/d/yyyy
    QString AccountCode;
    qint16 Flag = 0;
    QString Reference;
    QString PaymentKind;     // first letter of the payment code
    QString DoctorWithTax;   // "Y", "N" or empty
    QString DoctorOtherFlag; // "Y" or "N"
    double NetAmount = 0;    // plain number text, bare
    bool InPatient = false;  // bare "1" for an in-patient payor (numeric ID number), else "0"
    bool DebitDepositPayment = false;
};

// "billing..spCash_SaveOPDTrans_Slip '...', ...": 18 values, a comma alone after values 11, 12 and 14, the net
// amount and the in-patient mark bare.
QString BuildSaveOPDTransSlipCommand(const OPDTransSlipValues &values);
