// The assessed-line posting of the manual-OR and temporary-receipt windows: the older form, without code checks,
// client rules or VAT-exempt rows, every row recording the current user.

#include "entry/assessments/AssessmentCommands.h"
#include "entry/assessments/modAssessmentPosting.h"
#include "entry/payments/PaymentRows.h"
#include "entry/payments/PostingSteps.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modPrintBuffer.h"

using text::Currency;

namespace {

namespace L = ReceiptLineCol;

// The line's discount row and its print line.
void PostLineDiscount(ReceiptPosting &posting, const payments::LineCells &line, const QString &receiptNumber)
{
    const bool temporary = posting.Receipt.Kind == EntryWindowKind::Temporary;
    OPDTransSlipValues v;
    v.TransCode = line.DiscCode;
    v.ORNumber = receiptNumber;
    if (temporary && line.DiscCode == QLatin1String("FD"))
        v.ItemID = line.ItemID;
    v.DrCr = QStringLiteral("D");
    v.PayorName = posting.Receipt.PayorName;
    v.Amount = (-line.Discount).toDouble();
    v.EmployeeCode = posting.Workstation.CurrentUserCode;
    v.CollectionDate = posting.Workstation.CollectionDate;
    v.AccountCode = line.AccountCode;
    v.Reference = line.Reference;
    v.PaymentKind = posting.Receipt.PaymentCodeLetter();
    v.DoctorWithTax = temporary ? QStringLiteral("Y") : QString();
    v.DoctorOtherFlag = QStringLiteral("N");
    payments::ExecuteChecked(posting.Connection, BuildSaveOPDTransSlipCommand(v));
    payments::AddPaymentPrintLine(posting.Printer, QStringLiteral("D"), line.Reference, line.MSS.mid(3), -line.Discount,
                                  receiptNumber);
}

// One item of the line: its communication and cash rows, its stock card, its department's master, its paid mark and
// its print line.
void PostItem(ReceiptPosting &posting, const payments::LineCells &line, const payments::ItemCells &item,
              const QString &receiptNumber, bool itemised)
{
    const bool temporary = posting.Receipt.Kind == EntryWindowKind::Temporary;
    const QString &user = posting.Workstation.CurrentUserCode;
    db::Connection &connection = posting.Connection;

    QString revenueID = item.RevenueID;
    if (item.ItemID.isEmpty() && item.AtLocation) {
        if (item.LocationID == QLatin1String("21"))
            revenueID = QStringLiteral("SC");
        else if (item.LocationID == QLatin1String("20"))
            revenueID = QStringLiteral("15");
    }
    const bool stockItem = item.AtLocation && !item.ItemID.isEmpty();
    const Currency itemDiscount = line.Discount != Currency() ? payments::AmountOf(item.Discount) : Currency();
    const Currency net = item.Gross - itemDiscount;

    CommunicationValues communication = payments::ItemCommunication(
        item, revenueID, receiptNumber, GraveAccents(posting.Receipt.PayorName), item.Gross, net, line.DiscCode);
    communication.EmployeeCode = user;
    communication.DepartmentID = item.DepartmentID;
    payments::ExecuteChecked(connection, BuildSaveToCommunicationCommand(communication));

    CashTransValues cash =
        payments::ItemCashTrans(item, revenueID, receiptNumber, item.Gross, net, line.AccountCode, line.DiscCode);
    cash.EmployeeCode = user;
    // The temporary receipt's grid carries no withholding tax.
    cash.WTax = temporary ? QString() : line.WTax;
    if (!temporary && stockItem)
        cash.InPatient = QStringLiteral("0");
    payments::ExecuteChecked(connection, BuildSaveToCashTransCommand(cash));

    if (stockItem) {
        StockCardValues card =
            payments::ItemStockCard(item, revenueID, receiptNumber, net, line.DiscCode, line.Reference);
        card.EmployeeCode = user;
        card.DiscountAmount = itemDiscount.toDouble();
        payments::ExecuteChecked(connection, BuildSaveToStockCardCommand(card));
    }
    // Every item's department is its own, a stock item's too (never the key of an item posted before it).
    payments::PostDepartmentMaster(connection, OlderWindowDepartmentKey(item.DepartmentID, revenueID), item.AssessID);

    payments::ExecuteChecked(connection,
                             BuildMarkAssessmentCommand(kMarkAssessmentLower, item.AssessID, receiptNumber));

    payments::AddItemPrintLine(posting.Printer, item, revenueID, line, receiptNumber, temporary ? 1 : item.Quantity,
                               itemised);
}

} // namespace

void PostOlderWindowAssessmentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const bool temporary = entry.Kind == EntryWindowKind::Temporary;
    const payments::LineCells line = payments::ReadLineCells(entry.Lines, row);

    if (line.Discount != Currency())
        PostLineDiscount(posting, line, receiptNumber);

    // The temporary receipt never itemises and leaves the save's note alone.
    const bool itemised = !temporary && entry.Items.Rows() - 1 <= payments::MaxItemisedRows;
    if (!temporary)
        posting.Notes.PrintItemDetail = itemised;

    for (int item : payments::ItemRowsOf(entry.Items, line.Reference))
        PostItem(posting, line, payments::ReadItemCells(entry.Items, item), receiptNumber, itemised);
}
