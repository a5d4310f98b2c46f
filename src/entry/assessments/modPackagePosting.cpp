#include "entry/assessments/modPackagePosting.h"

#include "entry/assessments/AssessmentCommands.h"
#include "entry/assessments/AssessmentPostingPolicy.h"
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

struct PackageLine
{
    QString Reference;
    QString Description;
    Currency Gross;
    QString DiscCode;
    Currency Discount;
    QString AccountCode;
    QString IDNum;
    QString SourceID;
    QString MSS;
    QString PackageCode;
    QString WTax;
};

// The values every payment row of the line shares.
PaymentDiscountValues CommonValues(const ReceiptPosting &posting, const PackagePostingPolicy &policy,
                                   const PackageLine &line, const QString &receiptNumber)
{
    PaymentDiscountValues v;
    v.PayorName = posting.Receipt.PayorName;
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
    if (policy.SendsWTax)
        v.WTax = line.WTax;
    v.AccountNumber = posting.Receipt.AccountNum;
    return v;
}

} // namespace

void PostPackageLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const PackagePostingPolicy &policy = PackagePostingPolicyOf(posting.Receipt.Kind);
    const bool pilor = posting.Workstation.Site.ClientCode == QLatin1String("PILOR");
    db::Connection &connection = posting.Connection;
    clsReceiptPrinting &printer = posting.Printer;

    const GridCells &lines = entry.Lines;
    PackageLine line;
    line.Reference = lines.TextMatrix(row, L::Reference);
    line.Description = lines.TextMatrix(row, L::Description);
    line.Gross = payments::AmountOf(lines.TextMatrix(row, L::GrossAmount));
    line.DiscCode = lines.TextMatrix(row, L::DiscCode);
    line.Discount = payments::AmountOf(lines.TextMatrix(row, L::DiscAmount));
    line.AccountCode = lines.TextMatrix(row, L::AccountCode);
    line.IDNum = lines.TextMatrix(row, L::IDNum);
    line.SourceID = lines.TextMatrix(row, L::SourceID);
    line.MSS = lines.TextMatrix(row, L::MSS);
    line.PackageCode = lines.TextMatrix(row, L::PackageCode);
    line.WTax = lines.TextMatrix(row, L::WTax);
    const bool hasDiscount = line.Discount != Currency();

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

    if (hasDiscount) {
        PaymentDiscountValues v = CommonValues(posting, policy, line, receiptNumber);
        v.Amount = (-line.Discount).toDouble();
        v.RowType = QStringLiteral("D");
        v.AccountCode = line.SourceID == QLatin1String("DI") ? QStringLiteral("0") : line.AccountCode;
        v.IDNumber = line.IDNum;
        v.TransCode = line.DiscCode;
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));
        // The discount's name follows its two-letter code and a hyphen; a shorter text prints no name.
        printer.AddDetail(QStringLiteral("D"), line.Reference, line.MSS.mid(3), -line.Discount, receiptNumber, 1,
                          Currency(), QString(), Currency(), Currency(), Currency());
    }

    const GridCells &items = entry.Items;
    const int lastItem = items.Rows() - 1;
    double lastQuantity = 0;
    for (int item = 1; item <= lastItem; ++item) {
        if (items.TextMatrix(item, I::SlipRef) != line.Reference)
            continue;
        auto cell = [&](int col) { return items.TextMatrix(item, col); };
        double quantity = text::ToDouble(cell(I::Quantity));
        if (quantity == 0)
            quantity = 1;
        lastQuantity = quantity;
        const Currency gross = payments::AmountOf(cell(I::GrossAmount));
        const Currency discount = hasDiscount ? payments::AmountOf(cell(I::Discount)) : Currency();
        const Currency net = gross - discount;
        const QString revenueID = cell(I::RevenueID);
        const QString itemID = cell(I::ItemID);
        const QString assessID = cell(I::AssessID);

        CommunicationValues communication;
        communication.RevenueID = revenueID;
        communication.ORNumber = receiptNumber;
        communication.PayorName = GraveAccents(posting.Receipt.PayorName);
        communication.Amount = gross;
        communication.Quantity = float(quantity);
        communication.EmployeeCode = cell(I::AssessUserID);
        communication.ItemID = itemID;
        communication.DepartmentID = line.SourceID;
        communication.RequestDocID = cell(I::RequestDocID);
        communication.AssessID = assessID;
        communication.Hospnum = cell(I::Hospnum);
        communication.DiscCode = line.DiscCode;
        communication.NetAmount = net;
        payments::ExecuteChecked(connection, BuildSaveToCommunicationCommand(communication));

        if (gross != Currency()) {
            PaymentDiscountValues v = CommonValues(posting, policy, line, receiptNumber);
            v.Amount = gross.toDouble();
            v.RowType = cell(I::LGRP) == QLatin1String("F") ? QStringLiteral("P") : QStringLiteral("D");
            v.IDNumber = QStringLiteral("CASH");
            v.TransCode = revenueID;
            v.ItemID = itemID;
            v.Quantity = quantity;
            v.Value20 = line.DiscCode;
            v.ItemAmount = net;
            payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));
        }

        const QString departmentKey =
            policy.DepartmentBySourceID && !line.SourceID.isEmpty() ? line.SourceID : revenueID;
        const QString master = GetDepartmentSaveCommand(departmentKey, assessID);
        if (!master.isEmpty())
            payments::ExecuteChecked(connection, master);

        if (cell(I::HasLocation) == QLatin1String("1")) {
            StockCardValues card;
            card.RevenueID = revenueID;
            card.ItemID = itemID;
            card.RefNum = receiptNumber;
            card.Quantity = quantity;
            card.Amount = net.toDouble();
            card.EmployeeCode = cell(I::AssessUserID);
            card.LocationID = cell(I::LocationID);
            card.DiscCode = line.DiscCode;
            card.IDNum = QStringLiteral("CASH");
            card.WithDiscount = hasDiscount;
            card.ChargeSlip = line.Reference;
            payments::ExecuteChecked(connection, BuildSaveToStockCardCommand(card));
        }

        // The tag has no check of its own: the mark's check below reads the same error list.
        if (policy.TagsPilorStockCards && pilor)
            connection.Execute(BuildTagStockCardPackageCommand(line.PackageCode, receiptNumber, itemID, revenueID));

        payments::ExecuteChecked(connection, BuildMarkAssessmentCommand(kMarkAssessmentLower, assessID, receiptNumber));
    }

    const double printQuantity = policy.PrintsLastItemQuantity ? lastQuantity : 1;
    printer.AddDetail(QString(), line.Reference, line.Description, line.Gross, receiptNumber, printQuantity, Currency(),
                      QString(), Currency(), Currency(), Currency());
}
