#pragma once

#include "platform/text/Currency.h"

#include <QString>

// The command texts that the postings of assessed and package lines join themselves (the shared builders of
// src/main give the others). Every value enters through db::SqlQuote; numbers are written by these builders.

// The values of a new cash-assessment item, in the command's order.
struct CashAssessmentValues
{
    QString ReceiptNumber;
    QString PayorName; // unchanged: the quoting keeps an apostrophe in its value
    QString ItemID;
    QString RevenueID;
    double Quantity = 0; // written with the sign-reserving conversion (" 1", "-2") while SignedNumbers is set,
    double Amount = 0;   // else as plain number text ("1", "-2"); likewise the amount
    QString DepartmentID;
    QString EmployeeCode; // the current user's
    QString IDNum;        // the text of txtIDNum
    QString Hospnum;
    bool SignedNumbers = true;
};

// "Patient_Data..spPatient_data_Assessment '...', '...', ..." with 12 quoted values, the last two empty.
QString BuildCreateCashAssessmentCommand(const CashAssessmentValues &values);

// "BILLING..spCash_LoadCashAssessmentID '<receipt>','<hospnum>','<id number>','<revenue>','<item>'": the
// AssessID of the item that the creation just made.
QString BuildLoadCashAssessmentIDQuery(const QString &receiptNumber, const QString &hospnum, const QString &idNum,
                                       const QString &revenueID, const QString &itemID);

// The values of a pharmacy-card stock-card row.
struct PharmaCardStockCardValues
{
    QString CardNum;
    QString ItemID;
    QString ReceiptNumber;
    double Quantity = 0;
    QString CardTypeID;
    text::Currency CashPrice;
    double CardPercent = 0;   // the percent value of the card discount
    QString CardDiscountText; // the card discount as read from the item
};

// "Billing..spCash_SaveTotbPharmaCardStockcard '<card>', '<item>', '<receipt>', <qty>, '<type>', <price x qty>,
// <card discount per unit x qty>, <net after card discount>, '<card discount text>', '', '', '<cash price>'":
// the quantity and its products bare as plain number text, the net with "#####0.00", the cash price quoted as
// plain currency text.
QString BuildPharmaCardStockCardCommand(const PharmaCardStockCardValues &values);

// "Billing..spCash_SaveDiscountDetails '<department>','<discount code>','<receipt>','<discount>','<item>',
// '<line reference>'" (no blank after the commas); the item's discount text formatted "0.00" (a text that is not
// a number goes in as it is, an empty one stays empty).
QString BuildSaveDiscountDetailsCommand(const QString &departmentID, const QString &discCode,
                                        const QString &receiptNumber, const QString &discount, const QString &itemID,
                                        const QString &reference);

// "<procedure> '<AssessID>','<receipt>'": the paid mark of an assessment item. The posting of assessed items
// calls it as "Billing..spCash_MarkAssessment", the package and older windows' postings as
// "billing..spCash_MarkAssessment".
QString BuildMarkAssessmentCommand(const QString &procedure, const QString &assessID, const QString &receiptNumber);
inline const QString kMarkAssessment = QStringLiteral("Billing..spCash_MarkAssessment");
inline const QString kMarkAssessmentLower = QStringLiteral("billing..spCash_MarkAssessment");

// "UPDATE INVENTORY..TBINVSTOCKCARD SET PACKAGEID = '<package>' WHERE REFNUM ='<receipt>' AND ITEMID = '<item>'
// AND REVENUEID = '<revenue>'": the package tag of a package item's stock-card rows.
QString BuildTagStockCardPackageCommand(const QString &packageCode, const QString &receiptNumber, const QString &itemID,
                                        const QString &revenueID);
