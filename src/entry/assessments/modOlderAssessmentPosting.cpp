// The assessed-line posting of the manual-OR and temporary-receipt windows: the older form, without code checks,
// client rules or VAT-exempt rows, every row recording the current user.

#include "entry/assessments/AssessmentCommands.h"
#include "entry/assessments/modAssessmentPosting.h"
#include "entry/payments/PaymentRows.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modPrintBuffer.h"

using text::Currency;

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

constexpr int OlderMaxItemisedRows = 10;

} // namespace

void PostOlderWindowAssessmentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const PostingWorkstation &workstation = posting.Workstation;
    const bool temporary = posting.Receipt.Kind == EntryWindowKind::Temporary;
    db::Connection &connection = posting.Connection;
    clsReceiptPrinting &printer = posting.Printer;
    const GridCells &lines = entry.Lines;

    const QString reference = lines.TextMatrix(row, L::Reference);
    const QString lineDescription = lines.TextMatrix(row, L::Description);
    const QString discCode = lines.TextMatrix(row, L::DiscCode);
    const Currency discount = payments::AmountOf(lines.TextMatrix(row, L::DiscAmount));
    const QString accountCode = lines.TextMatrix(row, L::AccountCode);
    const QString mss = lines.TextMatrix(row, L::MSS);
    // The temporary receipt's grid carries no withholding tax.
    const QString wTax = temporary ? QString() : lines.TextMatrix(row, L::WTax);

    if (discount != Currency()) {
        OPDTransSlipValues v;
        v.TransCode = discCode;
        v.ORNumber = receiptNumber;
        if (temporary && discCode == QLatin1String("FD"))
            v.ItemID = lines.TextMatrix(row, L::ItemID);
        v.DrCr = QStringLiteral("D");
        v.PayorName = posting.Receipt.PayorName;
        v.Amount = (-discount).toDouble();
        v.EmployeeCode = workstation.CurrentUserCode;
        v.CollectionDate = workstation.CollectionDate;
        v.AccountCode = accountCode;
        v.Reference = reference;
        v.PaymentKind = posting.Receipt.PaymentCodeLetter();
        v.DoctorWithTax = temporary ? QStringLiteral("Y") : QString();
        v.DoctorOtherFlag = QStringLiteral("N");
        payments::ExecuteChecked(connection, BuildSaveOPDTransSlipCommand(v));
        printer.AddDetail(QStringLiteral("D"), reference, mss.mid(3), -discount, receiptNumber, 1, Currency(),
                          QString(), Currency(), Currency(), Currency());
    }

    // The count takes the items of every line of the receipt; the temporary receipt never itemises and leaves
    // the save's note alone.
    const int lastItem = entry.Items.Rows() - 1;
    const bool itemised = !temporary && lastItem <= OlderMaxItemisedRows;
    if (!temporary)
        posting.Notes.PrintItemDetail = itemised;

    const GridCells &items = entry.Items;
    for (int item = 1; item <= lastItem; ++item) {
        if (items.TextMatrix(item, I::SlipRef) != reference)
            continue;
        auto cell = [&](int col) { return items.TextMatrix(item, col); };
        QString revenueID = cell(I::RevenueID);
        const QString itemID = cell(I::ItemID);
        const QString description = GraveAccents(text::Trim(cell(I::Description)));
        double quantity = text::ToDouble(cell(I::Quantity));
        if (quantity == 0)
            quantity = 1;
        const double gross = text::ToDouble(cell(I::GrossAmount));
        const Currency itemDiscount = discount != Currency() ? payments::AmountOf(cell(I::Discount)) : Currency();
        const Currency net = Currency(gross) - itemDiscount;
        const QString departmentID = cell(I::DepartmentID);
        const QString assessID = cell(I::AssessID);
        const QString locationID = cell(I::LocationID);
        const bool atLocation = cell(I::HasLocation) == QLatin1String("1");
        if (itemID.isEmpty() && atLocation) {
            if (locationID == QLatin1String("21"))
                revenueID = QStringLiteral("SC");
            else if (locationID == QLatin1String("20"))
                revenueID = QStringLiteral("15");
        }
        const bool stockItem = atLocation && !itemID.isEmpty();

        CommunicationValues communication;
        communication.RevenueID = revenueID;
        communication.ORNumber = receiptNumber;
        communication.PayorName = GraveAccents(posting.Receipt.PayorName);
        communication.Amount = Currency(gross);
        communication.Quantity = float(quantity);
        communication.EmployeeCode = workstation.CurrentUserCode;
        communication.ItemID = itemID;
        communication.DepartmentID = departmentID;
        communication.RequestDocID = cell(I::RequestDocID);
        communication.AssessID = assessID;
        communication.Hospnum = cell(I::Hospnum);
        communication.DiscCode = discCode;
        communication.NetAmount = net;
        payments::ExecuteChecked(connection, BuildSaveToCommunicationCommand(communication));

        CashTransValues cash;
        cash.RevenueID = revenueID;
        cash.ORNumber = receiptNumber;
        cash.Amount = Currency(gross);
        cash.Quantity = float(quantity);
        cash.EmployeeCode = workstation.CurrentUserCode;
        cash.ItemID = itemID;
        cash.DepartmentID = departmentID;
        cash.RequestDocID = cell(I::RequestDocID);
        cash.AssessID = assessID;
        cash.AccountCode = accountCode;
        cash.DiscCode = discCode;
        cash.NetAmount = net;
        cash.IDNum = cell(I::IDNum);
        cash.WTax = wTax;
        if (!temporary && stockItem)
            cash.InPatient = QStringLiteral("0");
        payments::ExecuteChecked(connection, BuildSaveToCashTransCommand(cash));

        if (stockItem) {
            StockCardValues card;
            card.RevenueID = revenueID;
            card.ItemID = itemID;
            card.RefNum = receiptNumber;
            card.Quantity = quantity;
            card.Amount = net.toDouble();
            card.EmployeeCode = workstation.CurrentUserCode;
            card.LocationID = locationID;
            card.DiscCode = discCode;
            card.IDNum = QStringLiteral("CASH");
            card.ChargeSlip = reference;
            card.DiscountAmount = itemDiscount.toDouble();
            payments::ExecuteChecked(connection, BuildSaveToStockCardCommand(card));
        }
        // Every item's department is its own, a stock item's too (never the key of an item posted before it).
        const QString master = GetDepartmentSaveCommand(OlderWindowDepartmentKey(departmentID, revenueID), assessID);
        if (!master.isEmpty())
            payments::ExecuteChecked(connection, master);

        payments::ExecuteChecked(connection, BuildMarkAssessmentCommand(kMarkAssessmentLower, assessID, receiptNumber));

        const double printQuantity = temporary ? 1 : quantity;
        if (cell(I::LGRP) == QLatin1String("F"))
            printer.AddDetail(QStringLiteral("8-84-900"), revenueID + itemID, description, Currency(gross),
                              receiptNumber, printQuantity, Currency(), QString(), Currency(), Currency(), Currency());
        else if (itemised)
            printer.AddDetail(itemID, reference, description, Currency(gross), receiptNumber, printQuantity, Currency(),
                              QString(), Currency(), Currency(), Currency());
        else
            printer.AddDetail(QString(), reference, lineDescription, Currency(gross), receiptNumber, printQuantity,
                              Currency(), QString(), Currency(), Currency(), Currency());
    }
}
