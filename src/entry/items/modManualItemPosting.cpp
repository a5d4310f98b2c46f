#include "entry/items/modManualItemPosting.h"

#include "entry/items/ItemPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/payments/PostingSteps.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "printing/clsReceiptPrinting.h"

using text::Currency;

namespace {

namespace L = ReceiptLineCol;

// What the rows of one typed line share.
struct ItemLine
{
    const ItemPostingPolicy *Policy = nullptr;
    QString ReceiptNumber;
    payments::LineCells Cells;
    QString ItemValue;    // the item the rows name: a doctors' redemption ("DL") names its loyalty card
    QString AccountValue; // "0" for a "DI" line, else its account code
};

// What every slip row of the line shares.
OPDTransSlipValues SlipRow(const ReceiptPosting &posting, const ItemLine &line)
{
    const PostingWorkstation &ws = posting.Workstation;
    OPDTransSlipValues v;
    v.ORNumber = line.ReceiptNumber;
    v.Quantity = line.Policy->SlipQuantity;
    v.DrCr = QStringLiteral("D");
    v.PayorName = posting.Receipt.PayorName;
    v.EmployeeCode = line.Policy->RecordsLoginUser ? ws.LoginEmployeeCode : ws.CurrentUserCode;
    v.CollectionDate = ws.CollectionDate;
    v.AccountCode = line.AccountValue;
    v.Reference = line.Cells.Reference;
    v.PaymentKind = posting.Receipt.PaymentCodeLetter();
    v.DoctorOtherFlag = QStringLiteral("N");
    return v;
}

// The line's withholding tax: its payment row, and where the site shows it the receipt's tax row of the print buffer,
// else its print line.
void PostWithholdingTax(ReceiptPosting &posting, const ItemLine &line, double withholdingTax)
{
    const PostingWorkstation &ws = posting.Workstation;
    const QString accountKind = posting.Receipt.LineDrCr;
    db::Connection &connection = posting.Connection;
    PaymentDiscountValues v;
    v.PayorName = posting.Receipt.PayorName;
    v.RoomID = QStringLiteral("OPD");
    v.Amount = -withholdingTax;
    v.EmployeeCode = line.Policy->RecordsLoginUser ? ws.LoginEmployeeCode : ws.CurrentUserCode;
    v.RowType = accountKind;
    v.CheckNumber = posting.Receipt.CheckNum;
    v.Hospnum = QStringLiteral("CASH");
    v.CollectionDate = payments::CollectionDateText(ws.CollectionDate);
    v.IDNumber = QStringLiteral("CASH");
    v.TransCode = accountKind == QLatin1String("P") ? QStringLiteral("66") : QStringLiteral("WT");
    v.ItemID = line.ItemValue;
    v.PatientType = QStringLiteral("O");
    v.ORNumber = line.ReceiptNumber;
    v.Quantity = 1;
    v.PaymentKind = QStringLiteral("C");
    v.DoctorWithTax = QStringLiteral("Y");
    v.DoctorOtherFlag = QStringLiteral("N");
    v.AccountNumber = line.Cells.Reference;
    connection.Execute(BuildSavePaymentDiscountCommand(v));

    payments::ThrowFirstError(connection);
    // The receipt prints the tax once: where the site shows it so, as the print buffer's row of its own (row 99,
    // written with the receipt's lines, as a company payment's), else as a line of the receipt.
    if (ws.Site.ActivateShowCompanyWT == 1) {
        posting.Printer.AddReadyRow(
            payments::WithholdingTaxPrintRow(ws.CurrentUserCode, withholdingTax, line.ReceiptNumber));
    } else {
        payments::AddPaymentPrintLine(posting.Printer, QStringLiteral("WT"), line.Cells.Reference,
                                      QStringLiteral("WITHHOLDING TAX"), Currency(-withholdingTax), line.ReceiptNumber);
    }
}

// The line's discount: a "DI" line's own row first, then the discount's row and its print line.
void PostDiscount(ReceiptPosting &posting, const ItemLine &line)
{
    const payments::LineCells &cells = line.Cells;
    db::Connection &connection = posting.Connection;
    if (cells.SourceID == QLatin1String("DI")) {
        OPDTransSlipValues v = SlipRow(posting, line);
        v.TransCode = QStringLiteral("DI");
        v.Amount = cells.Discount.toDouble();
        v.DoctorWithTax = QStringLiteral("Y");
        payments::ExecuteChecked(connection, BuildSaveOPDTransSlipCommand(v));
    }
    OPDTransSlipValues v = SlipRow(posting, line);
    v.TransCode = cells.DiscCode;
    if (line.Policy->FeeDiscountSlipItem && cells.DiscCode == QLatin1String("FD"))
        v.ItemID = text::Trim(line.ItemValue);
    v.Amount = (-cells.Discount).toDouble();
    v.DoctorWithTax = line.Policy->DiscountSlipDoctorTax;
    payments::ExecuteChecked(connection, BuildSaveOPDTransSlipCommand(v));
    // The discount's name follows its two-letter code and a hyphen; a shorter text prints no name.
    payments::AddPaymentPrintLine(posting.Printer, QStringLiteral("D"), cells.Reference, cells.MSS.mid(3),
                                  -cells.Discount, line.ReceiptNumber);
}

} // namespace

void PostManualItemLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const SiteSettingsRecord &site = posting.Workstation.Site;
    ItemLine line;
    line.Policy = &ItemPostingPolicyOf(entry.Kind);
    line.ReceiptNumber = receiptNumber;
    line.Cells = payments::ReadLineCells(entry.Lines, row);
    const ItemPostingPolicy &policy = *line.Policy;
    const payments::LineCells &cells = line.Cells;
    const bool diLine = cells.SourceID == QLatin1String("DI");
    line.AccountValue = diLine ? QStringLiteral("0") : cells.AccountCode;
    line.ItemValue = policy.LoyaltyItemValue && !site.isLoyaltyCard ? QString() : cells.ItemID;
    if (site.isLoyaltyCard && policy.LoyaltyCardOnDL && cells.TransCode == QLatin1String("DL")) {
        const int cardColumn = LineColumnsOf(entry.Kind).LoyaltyCardNo;
        line.ItemValue = cardColumn == NoColumn ? QString() : entry.LineText(row, cardColumn);
    }

    {
        OPDTransSlipValues v = SlipRow(posting, line);
        v.TransCode = cells.TransCode;
        v.ItemID = cells.ItemID;
        v.DrCr = entry.LineText(row, L::DrCr);
        v.Amount = (diLine ? cells.Gross - cells.Discount : cells.Gross).toDouble();
        v.AccountCode = cells.AccountCode;
        v.DoctorWithTax = entry.LineText(row, L::DoctorWithTax);
        v.DoctorOtherFlag = entry.LineText(row, L::DoctorOtherFlag);
        // An empty or unreadable net amount counts as 0 instead of ending the save.
        if (policy.SlipNetAmount)
            v.NetAmount = cells.Net.toDouble();
        payments::ExecuteChecked(posting.Connection, BuildSaveOPDTransSlipCommand(v));
    }

    const QString chargeSlip =
        entry.LineText(row, L::GroupCode) == QLatin1String("F") ? cells.TransCode + line.ItemValue : cells.Reference;
    payments::AddPaymentPrintLine(posting.Printer, QString(), chargeSlip, cells.Description, cells.Gross,
                                  receiptNumber);

    // A withholding tax that is not a number counts as none.
    const double withholdingTax = policy.ManualWithholdingTax ? text::ToDouble(cells.WTax) : 0;
    if (withholdingTax > 0)
        PostWithholdingTax(posting, line, withholdingTax);

    if (cells.Discount != Currency())
        PostDiscount(posting, line);
}
