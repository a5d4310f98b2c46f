/*
 * Posts a receipt line that pays a package: an optional whole-package payment row, the line's
 * discount row and print line, then for each of the package's item rows the communication,
 * payment, department-master and stock-card rows and the paid mark, and finally one print line for
 * the whole package. PackagePostingPolicyOf(entry.Kind) chooses the window's differences: the user
 * recorded, whether withholding tax is sent, the department key, the whole-line row, the PILOR tag
 * and the printed quantity. CommonValues fills what every payment row shares, and each caller adds
 * the amount, row type and transaction code. Every command except the PILOR tag is checked as it
 * runs.
 */
#include "entry/assessments/modPackagePosting.h"

#include "entry/assessments/AssessmentCommands.h"
#include "entry/assessments/AssessmentPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/payments/PostingSteps.h"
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

// The values every payment row of the line shares.
PaymentDiscountValues CommonValues(const ReceiptPosting &posting, const PackagePostingPolicy &policy,
                                   const payments::LineCells &line, const QString &receiptNumber)
{
    PaymentDiscountValues v;
    v.PayorName = posting.Receipt.PayorName;
    // The policy decides between the start-up log-in's employee code and the current user's code.
    v.EmployeeCode =
        policy.RecordsLoginUser ? posting.Workstation.LoginEmployeeCode : posting.Workstation.CurrentUserCode;
    v.CollectionDate = payments::CollectionDateText(posting.Workstation.CollectionDate);
    v.PatientType = payments::PatientKindOf(line.IDNum);
    v.ORNumber = receiptNumber;
    v.Reference = line.Reference;
    v.PaymentKind = posting.Receipt.PaymentCodeLetter();
    v.Value23 = line.PackageCode;
    v.LineIDNum = line.IDNum;
    v.DoctorWithTax = QStringLiteral("N");
    v.DoctorOtherFlag = QStringLiteral("N");
    // Without SendsWTax the row keeps WTax at its default, whatever the line's cell holds.
    if (policy.SendsWTax)
        v.WTax = line.WTax;
    v.AccountNumber = posting.Receipt.AccountNum;
    return v;
}

// One item of the package: its communication row, its payment row, its department's master, its stock card (tagged
// with the package at PILOR) and its paid mark.
void PostPackageItem(ReceiptPosting &posting, const PackagePostingPolicy &policy, const payments::LineCells &line,
                     const payments::ItemCells &item, const QString &receiptNumber)
{
    const bool pilor = posting.Workstation.Site.ClientCode == QLatin1String("PILOR");
    const bool hasDiscount = line.Discount != Currency();
    db::Connection &connection = posting.Connection;
    // The item's own discount cell counts only when the line has a discount; with a line discount
    // of 0 and an item cell of "50", the discount is 0 and net equals gross.
    const Currency discount = hasDiscount ? payments::AmountOf(item.Discount) : Currency();
    const Currency net = item.Gross - discount;

    CommunicationValues communication = payments::ItemCommunication(
        item, item.RevenueID, receiptNumber, GraveAccents(posting.Receipt.PayorName), item.Gross, net, line.DiscCode);
    // The communication and stock-card rows record the user who made the assessment, not the
    // cashier.
    communication.EmployeeCode = item.AssessUserID;
    communication.DepartmentID = line.SourceID;
    payments::ExecuteChecked(connection, BuildSaveToCommunicationCommand(communication));

    // An item with a gross of 0 gets no payment row, but it still gets its communication row,
    // department master, stock card and paid mark.
    if (item.Gross != Currency()) {
        PaymentDiscountValues v = CommonValues(posting, policy, line, receiptNumber);
        v.Amount = item.Gross.toDouble();
        v.RowType = item.ProfessionalFee ? QStringLiteral("P") : QStringLiteral("D");
        v.IDNumber = QStringLiteral("CASH");
        v.TransCode = item.RevenueID;
        v.ItemID = item.ItemID;
        v.Quantity = item.Quantity;
        v.Value20 = line.DiscCode;
        v.ItemAmount = net;
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));
    }

    // With DepartmentBySourceID and a SourceID of "XR", the key is "XR"; an empty SourceID, or a
    // policy without that switch, falls back to the item's RevenueID.
    const QString departmentKey =
        policy.DepartmentBySourceID && !line.SourceID.isEmpty() ? line.SourceID : item.RevenueID;
    payments::PostDepartmentMaster(connection, departmentKey, item.AssessID);

    // Any item at a location takes a stock card here, with or without an item code.
    if (item.AtLocation) {
        StockCardValues card =
            payments::ItemStockCard(item, item.RevenueID, receiptNumber, net, line.DiscCode, line.Reference);
        card.EmployeeCode = item.AssessUserID;
        card.WithDiscount = hasDiscount;
        payments::ExecuteChecked(connection, BuildSaveToStockCardCommand(card));
    }

    // The tag has no check of its own: the mark's check below reads the same error list.
    if (policy.TagsPilorStockCards && pilor)
        connection.Execute(
            BuildTagStockCardPackageCommand(line.PackageCode, receiptNumber, item.ItemID, item.RevenueID));

    payments::ExecuteChecked(connection,
                             BuildMarkAssessmentCommand(kMarkAssessmentLower, item.AssessID, receiptNumber));
}

} // namespace

void PostPackageLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const PackagePostingPolicy &policy = PackagePostingPolicyOf(entry.Kind);
    const bool pilor = posting.Workstation.Site.ClientCode == QLatin1String("PILOR");
    db::Connection &connection = posting.Connection;
    const payments::LineCells line = payments::ReadLineCells(entry.Lines, row);

    // The package as a whole, at the line's gross amount; it prints nothing.
    if (policy.WholeLineRow && (policy.WholeLineRowAtPilor || !pilor)) {
        PaymentDiscountValues v = CommonValues(posting, policy, line, receiptNumber);
        v.Amount = line.Gross.toDouble();
        v.RowType = QStringLiteral("D");
        v.IDNumber = QStringLiteral("CASH");
        v.TransCode = line.SourceID;
        v.Quantity = 1;
        v.Value20 = line.DiscCode;
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));
    }

    if (line.Discount != Currency()) {
        PaymentDiscountValues v = CommonValues(posting, policy, line, receiptNumber);
        v.Amount = (-line.Discount).toDouble();
        v.RowType = QStringLiteral("D");
        // A line from source "DI" posts its discount under account code "0".
        v.AccountCode = line.SourceID == QLatin1String("DI") ? QStringLiteral("0") : line.AccountCode;
        v.IDNumber = line.IDNum;
        v.TransCode = line.DiscCode;
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));
        // The discount's name follows its two-letter code and a hyphen; a shorter text prints no name.
        payments::AddPaymentPrintLine(posting.Printer, QStringLiteral("D"), line.Reference, line.MSS.mid(3),
                                      -line.Discount, receiptNumber);
    }

    // This stays 0 when the line has no item rows, so a policy that prints the last quantity then
    // prints a quantity of 0.
    double lastQuantity = 0;
    for (int item : payments::ItemRowsOf(entry.Items, line.Reference)) {
        const payments::ItemCells cells = payments::ReadItemCells(entry.Items, item);
        lastQuantity = cells.Quantity;
        PostPackageItem(posting, policy, line, cells, receiptNumber);
    }

    // With item quantities of 2 then 5, PrintsLastItemQuantity prints 5; without that switch the
    // package prints as 1.
    const double printQuantity = policy.PrintsLastItemQuantity ? lastQuantity : 1;
    payments::AddPaymentPrintLine(posting.Printer, QString(), line.Reference, line.Description, line.Gross,
                                  receiptNumber, printQuantity);
}
