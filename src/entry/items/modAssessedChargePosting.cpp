#include "entry/items/modAssessedChargePosting.h"

#include "entry/assessments/AssessmentCommands.h"
#include "entry/assessments/modAssessmentPosting.h"
#include "entry/items/ItemPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/ui/MsgBox.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modPrintBuffer.h"

using text::Currency;

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// The receipt's items print one by one only while the item grid is this short.
constexpr int MaxItemisedRows = 10;

// A grid cell read as a truth value: "True"/"False" in any case, or a number (not 0 is True); anything else
// counts as False.
bool TruthValue(const QString &cellText)
{
    const QString trimmed = text::Trim(cellText);
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return text::IsNumeric(trimmed) && text::ToDouble(trimmed) != 0;
}

struct ChargeLine
{
    QString Reference;
    QString Description;
    QString DiscCode;
    Currency Discount;
    QString AccountCode;
    QString IDNum;
    QString SourceID;
    QString MSS;
    QString WTax;
    bool Discounted = false;
    QString AccountValue; // set only with the line's discount row
};

void CheckErrors(db::Connection &connection)
{
    if (!connection.Errors().isEmpty())
        throw connection.Errors().first();
}

// A missing code: the cashier is told, and the receipt must not be saved with the line half posted.
[[noreturn]] void MissingCode(const QString &reference, const QString &message)
{
    ui::MsgBox(message, ui::vbOKOnly);
    throw PostingStopped("The assessment " + reference.toStdString() +
                         " was not posted: one of its items lacks a code.");
}

} // namespace

void PostAssessedChargeLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const EntryWindowKind kind = posting.Receipt.Kind;
    const ItemPostingPolicy &policy = ItemPostingPolicyOf(kind);
    const PostingWorkstation &ws = posting.Workstation;
    const SiteSettingsRecord &site = ws.Site;
    const bool fotb = site.ClientCode == QLatin1String("FOTB");
    const bool vatExemptMeds = policy.VatExemptMedPayments && site.ActivateBIRVatExemptMeds == 1;
    db::Connection &connection = posting.Connection;
    clsReceiptPrinting &printer = posting.Printer;

    const GridCells &lines = entry.Lines;
    ChargeLine line;
    line.Reference = lines.TextMatrix(row, L::Reference);
    line.Description = lines.TextMatrix(row, L::Description);
    line.DiscCode = lines.TextMatrix(row, L::DiscCode);
    line.Discount = payments::AmountOf(lines.TextMatrix(row, L::DiscAmount));
    line.AccountCode = lines.TextMatrix(row, L::AccountCode);
    line.IDNum = lines.TextMatrix(row, L::IDNum);
    line.SourceID = lines.TextMatrix(row, L::SourceID);
    line.MSS = lines.TextMatrix(row, L::MSS);
    line.WTax = lines.TextMatrix(row, L::WTax);
    // An empty or unreadable VAT-exempt amount counts as none instead of ending the save.
    const int vatColumn = LineColumnsOf(kind).VatExempt;
    const Currency firstLineVatExempt = policy.WithholdingTaxAndVatRows && vatColumn != NoColumn && lines.Rows() > 1
                                            ? payments::AmountOf(lines.TextMatrix(1, vatColumn))
                                            : Currency();

    const QString payor = posting.Receipt.PayorName;
    const QString checkNumber = posting.Receipt.CheckNum;
    const QString accountNumber = posting.Receipt.AccountNum;
    const QString patientKind = payments::PatientKindOf(line.IDNum);
    const QString collectionDate = payments::CollectionDateText(posting.Workstation.CollectionDate);
    const QString paymentLetter = posting.Receipt.PaymentCodeLetter();
    const bool feeDiscountByItem = policy.FeeDiscountByItem && fotb && line.DiscCode == QLatin1String("FD");

    // What every payment row of the line shares.
    auto paymentRow = [&] {
        PaymentDiscountValues v;
        v.PayorName = payor;
        v.EmployeeCode = policy.RecordsLoginUser ? ws.LoginEmployeeCode : ws.CurrentUserCode;
        v.CollectionDate = collectionDate;
        v.IDNumber = QStringLiteral("CASH");
        v.PatientType = patientKind;
        v.ORNumber = receiptNumber;
        v.Reference = line.Reference;
        v.PaymentKind = paymentLetter;
        v.LineIDNum = line.IDNum;
        v.DoctorWithTax = QStringLiteral("N");
        v.DoctorOtherFlag = QStringLiteral("N");
        v.AccountNumber = accountNumber;
        return v;
    };

    if (line.Discount != Currency() && !feeDiscountByItem) {
        line.Discounted = true;
        line.AccountValue = line.SourceID == QLatin1String("DI") ? QStringLiteral("0") : line.AccountCode;
        PaymentDiscountValues v = paymentRow();
        v.Amount = (-line.Discount).toDouble();
        v.RowType = QStringLiteral("D");
        v.CheckNumber = checkNumber;
        v.AccountCode = line.AccountValue;
        v.TransCode = line.DiscCode;
        if (policy.DiscountRowSourceID)
            v.SourceID = line.SourceID;
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));
        // The discount's name follows its two-letter code and a hyphen; a shorter text prints no name.
        printer.AddDetail(QStringLiteral("D"), line.Reference, line.MSS.mid(3), -line.Discount, receiptNumber, 1,
                          Currency(), QString(), Currency(), Currency(), Currency());
    }

    const GridCells &items = entry.Items;
    const int lastItem = items.Rows() - 1;
    bool itemised = false;
    if (policy.KeepsItemDetailFlag) {
        posting.Notes.PrintItemDetail = !site.IsNotAllowORPrintDetailed && lastItem <= MaxItemisedRows;
        itemised = posting.Notes.PrintItemDetail;
    }

    QString lastItemID;
    for (int item = 1; item <= lastItem; ++item) {
        if (items.TextMatrix(item, I::SlipRef) != line.Reference)
            continue;
        auto cell = [&](int col) { return items.TextMatrix(item, col); };
        const QString revenueID = cell(I::RevenueID);
        const QString itemID = cell(I::ItemID);
        const QString assessID = cell(I::AssessID);
        const QString assessUserID = cell(I::AssessUserID);
        const QString locationID = cell(I::LocationID);
        lastItemID = itemID;

        if (policy.ChecksItemCodes) {
            if (revenueID.isEmpty())
                MissingCode(line.Reference,
                            QStringLiteral("Department Code missing: Please reset the transaction and re-enter the "
                                           "assessment. Contact IT if this issue persist."));
            if (itemID.isEmpty() && revenueID != QLatin1String("VE"))
                MissingCode(line.Reference,
                            QStringLiteral("Item Code missing: Please reset the transaction and re-enter the "
                                           "assessment."));
            if (assessID.isEmpty())
                MissingCode(line.Reference,
                            QStringLiteral("Assessment Code missing: Please reset the transaction and re-enter the "
                                           "assessment."));
        }

        double quantity = text::ToDouble(cell(I::Quantity));
        if (quantity == 0)
            quantity = 1;
        const Currency gross = payments::AmountOf(cell(I::GrossAmount));
        const Currency discount = line.Discount != Currency() ? payments::AmountOf(cell(I::Discount)) : Currency();
        const Currency net = gross - discount;
        const bool feeGroup = cell(I::LGRP) == QLatin1String("F");
        const QString description = text::Trim(GraveAccents(cell(I::Description)));

        CommunicationValues communication;
        communication.RevenueID = revenueID;
        communication.ORNumber = receiptNumber;
        communication.PayorName = payor;
        communication.Amount = gross;
        communication.Quantity = float(quantity);
        communication.EmployeeCode = assessUserID;
        communication.ItemID = itemID;
        communication.DepartmentID = line.SourceID;
        communication.RequestDocID = cell(I::RequestDocID);
        communication.AssessID = assessID;
        communication.Hospnum = cell(I::Hospnum);
        communication.DiscCode = line.DiscCode;
        communication.NetAmount = net;
        payments::ExecuteChecked(connection, BuildSaveToCommunicationCommand(communication));

        {
            PaymentDiscountValues v = paymentRow();
            v.Amount = gross.toDouble();
            v.RowType = feeGroup ? QStringLiteral("P") : QStringLiteral("D");
            if (policy.ItemPaymentHospnum)
                v.Hospnum = cell(I::Hospnum);
            v.TransCode = revenueID;
            v.ItemID = itemID;
            v.Quantity = quantity;
            v.Value20 = line.DiscCode;
            v.ItemAmount = net;
            if (policy.ItemPaymentWTax)
                v.WTax = line.WTax;
            if (vatExemptMeds) {
                v.VatExemptMed = TruthValue(cell(I::WithLoyaltyPoints));
                connection.Execute(BuildSavePaymentDiscountCommand2(v));
            } else {
                connection.Execute(BuildSavePaymentDiscountCommand(v));
            }
        }
        if (feeDiscountByItem && discount != Currency()) {
            PaymentDiscountValues v = paymentRow();
            v.Amount = (-discount).toDouble();
            v.RowType = QStringLiteral("D");
            v.CheckNumber = checkNumber;
            v.AccountCode = line.AccountValue;
            v.TransCode = line.DiscCode;
            v.ItemID = itemID;
            connection.Execute(BuildSavePaymentDiscountCommand(v));
        }
        // One check covers the payment row and the FD row.
        CheckErrors(connection);

        const QString master = GetDepartmentSaveCommand(policy.DepartmentCode(line.SourceID, revenueID), assessID);
        if (!master.isEmpty())
            payments::ExecuteChecked(connection, master);

        if (cell(I::HasLocation) == QLatin1String("1")) {
            StockCardValues card;
            card.RevenueID = revenueID;
            card.ItemID = itemID;
            card.RefNum = receiptNumber;
            card.Quantity = quantity;
            card.Amount = net.toDouble();
            card.EmployeeCode = assessUserID;
            card.LocationID = locationID;
            card.DiscCode = line.DiscCode;
            card.IDNum = QStringLiteral("CASH");
            card.WithDiscount = line.Discounted;
            card.ChargeSlip = line.Reference;
            payments::ExecuteChecked(connection, BuildSaveToStockCardCommand(card));

            if (itemID.endsWith(QLatin1Char('P'))) {
                PackageStockCardValues package;
                package.ItemID = itemID;
                package.ORNumber = receiptNumber;
                package.IDNum = line.IDNum;
                package.RevenueID = revenueID;
                package.LocationID = locationID;
                package.AccountCode = line.AccountCode;
                package.AssessUserID = assessUserID;
                package.WithDiscount = line.Discounted;
                payments::ExecuteChecked(connection, BuildAddPackageToStockCardCommand(package));
            }

            // The stock's own department, whatever the station codes (its master may get the item twice).
            const QString stockMaster =
                GetDepartmentSaveCommand(line.SourceID.isEmpty() ? revenueID : line.SourceID, assessID);
            if (!stockMaster.isEmpty())
                payments::ExecuteChecked(connection, stockMaster);
        }

        payments::ExecuteChecked(connection, BuildMarkAssessmentCommand(kMarkAssessmentLower, assessID, receiptNumber));

        const double printQuantity = policy.PrintsItemQuantity ? quantity : 1;
        if (feeGroup)
            printer.AddDetail(QStringLiteral("8-84-900"), revenueID + itemID, description, gross, receiptNumber,
                              printQuantity, Currency(), QString(), Currency(), Currency(), Currency());
        else if (itemised)
            printer.AddDetail(itemID, line.Reference, description, gross, receiptNumber, printQuantity, Currency(),
                              QString(), Currency(), Currency(), Currency());
        else
            printer.AddDetail(QString(), line.Reference, line.Description, gross, receiptNumber, printQuantity,
                              Currency(), QString(), Currency(), Currency(), Currency());
    }

    if (!policy.WithholdingTaxAndVatRows)
        return;

    // A withholding tax that is not a number counts as none.
    if (site.ActivateCashierWTDeductions == 1 && !line.WTax.isEmpty() && text::ToDouble(line.WTax) != 0) {
        PaymentDiscountValues v = paymentRow();
        v.Amount = -text::ToDouble(line.WTax);
        v.RowType = QStringLiteral("D");
        v.CheckNumber = checkNumber;
        v.AccountCode = line.AccountValue;
        v.TransCode = QStringLiteral("WT");
        v.ItemID = lastItemID;
        connection.Execute(BuildSavePaymentDiscountCommand(v));
    }

    if (firstLineVatExempt != Currency() && site.ActivateBIRVatExemptMeds != 1) {
        OPDTransSlipValues v;
        v.TransCode = QStringLiteral("VE");
        v.ORNumber = receiptNumber;
        v.PayorName = payor;
        v.Amount = (-firstLineVatExempt).toDouble();
        v.EmployeeCode = ws.CurrentUserCode;
        v.CollectionDate = ws.CollectionDate;
        v.AccountCode = line.AccountCode;
        v.Reference = line.Reference;
        v.PaymentKind = paymentLetter;
        v.DoctorOtherFlag = QStringLiteral("N");
        payments::ExecuteChecked(connection, BuildSaveOPDTransSlipCommand(v));
    }
}
