#include "entry/items/modAssessedChargePosting.h"

#include "entry/assessments/AssessmentCommands.h"
#include "entry/assessments/modAssessmentPosting.h"
#include "entry/items/ItemPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/payments/PostingSteps.h"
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

// What the rows of one assessed charge line share.
struct ChargeLine
{
    const ItemPostingPolicy *Policy = nullptr;
    QString ReceiptNumber;
    payments::LineCells Cells;
    bool FeeDiscountByItem = false; // FOTB's "FD" line: a discount row per item instead of the line's
    bool Discounted = false;        // the line's discount row was written
    QString AccountValue;           // set only with the line's discount row
};

// A missing code: the cashier is told, and the receipt must not be saved with the line half posted.
[[noreturn]] void MissingCode(const QString &reference, const QString &message)
{
    ui::MsgBox(message, ui::vbOKOnly);
    throw PostingStopped("The assessment " + reference.toStdString() +
                         " was not posted: one of its items lacks a code.");
}

// What every payment row of the line shares.
PaymentDiscountValues PaymentRow(const ReceiptPosting &posting, const ChargeLine &line)
{
    const PostingWorkstation &ws = posting.Workstation;
    PaymentDiscountValues v;
    v.PayorName = posting.Receipt.PayorName;
    v.EmployeeCode = line.Policy->RecordsLoginUser ? ws.LoginEmployeeCode : ws.CurrentUserCode;
    v.CollectionDate = payments::CollectionDateText(ws.CollectionDate);
    v.IDNumber = QStringLiteral("CASH");
    v.PatientType = payments::PatientKindOf(line.Cells.IDNum);
    v.ORNumber = line.ReceiptNumber;
    v.Reference = line.Cells.Reference;
    v.PaymentKind = posting.Receipt.PaymentCodeLetter();
    v.LineIDNum = line.Cells.IDNum;
    v.DoctorWithTax = QStringLiteral("N");
    v.DoctorOtherFlag = QStringLiteral("N");
    v.AccountNumber = posting.Receipt.AccountNum;
    return v;
}

// A discount row of the line (its own, an item's "FD" row or its withholding tax), under the line's account value.
PaymentDiscountValues DiscountRow(const ReceiptPosting &posting, const ChargeLine &line, double amount,
                                  const QString &transCode)
{
    PaymentDiscountValues v = PaymentRow(posting, line);
    v.Amount = amount;
    v.RowType = QStringLiteral("D");
    v.CheckNumber = posting.Receipt.CheckNum;
    v.AccountCode = line.AccountValue;
    v.TransCode = transCode;
    return v;
}

// The line's own discount row and its print line.
void PostLineDiscount(ReceiptPosting &posting, ChargeLine &line)
{
    const payments::LineCells &cells = line.Cells;
    line.Discounted = true;
    line.AccountValue = cells.SourceID == QLatin1String("DI") ? QStringLiteral("0") : cells.AccountCode;
    PaymentDiscountValues v = DiscountRow(posting, line, (-cells.Discount).toDouble(), cells.DiscCode);
    if (line.Policy->DiscountRowSourceID)
        v.SourceID = cells.SourceID;
    payments::ExecuteChecked(posting.Connection, BuildSavePaymentDiscountCommand(v));
    // The discount's name follows its two-letter code and a hyphen; a shorter text prints no name.
    payments::AddPaymentPrintLine(posting.Printer, QStringLiteral("D"), cells.Reference, cells.MSS.mid(3),
                                  -cells.Discount, line.ReceiptNumber);
}

// The item's payment row (the second builder for the VAT-exempt medicines where the switch asks for it) and, for
// FOTB's "FD" line, its own discount row; one check covers both.
void PostItemPayment(ReceiptPosting &posting, const ChargeLine &line, const payments::ItemCells &item, int itemRow,
                     Currency discount)
{
    const ItemPostingPolicy &policy = *line.Policy;
    const bool vatExemptMeds = policy.VatExemptMedPayments && posting.Workstation.Site.ActivateBIRVatExemptMeds == 1;
    db::Connection &connection = posting.Connection;
    PaymentDiscountValues v = PaymentRow(posting, line);
    v.Amount = item.Gross.toDouble();
    v.RowType = item.ProfessionalFee ? QStringLiteral("P") : QStringLiteral("D");
    if (policy.ItemPaymentHospnum)
        v.Hospnum = item.Hospnum;
    v.TransCode = item.RevenueID;
    v.ItemID = item.ItemID;
    v.Quantity = item.Quantity;
    v.Value20 = line.Cells.DiscCode;
    v.ItemAmount = item.Gross - discount;
    if (policy.ItemPaymentWTax)
        v.WTax = line.Cells.WTax;
    if (vatExemptMeds) {
        v.VatExemptMed = payments::TruthValue(posting.Receipt.Items.TextMatrix(itemRow, I::WithLoyaltyPoints));
        connection.Execute(BuildSavePaymentDiscountCommand2(v));
    } else {
        connection.Execute(BuildSavePaymentDiscountCommand(v));
    }
    if (line.FeeDiscountByItem && discount != Currency()) {
        PaymentDiscountValues fd = DiscountRow(posting, line, (-discount).toDouble(), line.Cells.DiscCode);
        fd.ItemID = item.ItemID;
        connection.Execute(BuildSavePaymentDiscountCommand(fd));
    }
    payments::ThrowFirstError(connection);
}

// An item at a location: its stock card, a package item's package stock card, and its stock's own department
// (whatever the station codes: its master may get the item twice).
void PostItemStock(ReceiptPosting &posting, const ChargeLine &line, const payments::ItemCells &item, Currency net)
{
    const payments::LineCells &cells = line.Cells;
    db::Connection &connection = posting.Connection;
    StockCardValues card =
        payments::ItemStockCard(item, item.RevenueID, line.ReceiptNumber, net, cells.DiscCode, cells.Reference);
    card.EmployeeCode = item.AssessUserID;
    card.WithDiscount = line.Discounted;
    payments::ExecuteChecked(connection, BuildSaveToStockCardCommand(card));

    if (item.ItemID.endsWith(QLatin1Char('P'))) {
        PackageStockCardValues package;
        package.ItemID = item.ItemID;
        package.ORNumber = line.ReceiptNumber;
        package.IDNum = cells.IDNum;
        package.RevenueID = item.RevenueID;
        package.LocationID = item.LocationID;
        package.AccountCode = cells.AccountCode;
        package.AssessUserID = item.AssessUserID;
        package.WithDiscount = line.Discounted;
        payments::ExecuteChecked(connection, BuildAddPackageToStockCardCommand(package));
    }

    payments::PostDepartmentMaster(connection, cells.SourceID.isEmpty() ? item.RevenueID : cells.SourceID,
                                   item.AssessID);
}

// One item of the line: its codes checked, its communication and payment rows, its department's master, its stock,
// its paid mark and its print line.
void PostChargeItem(ReceiptPosting &posting, const ChargeLine &line, int itemRow, bool itemised)
{
    const ItemPostingPolicy &policy = *line.Policy;
    const payments::LineCells &cells = line.Cells;
    db::Connection &connection = posting.Connection;
    const payments::ItemCells item = payments::ReadItemCells(posting.Receipt.Items, itemRow);

    if (policy.ChecksItemCodes) {
        const QString missing = payments::MissingItemCode(item.RevenueID, item.ItemID, item.AssessID, true);
        if (!missing.isEmpty())
            MissingCode(cells.Reference, missing);
    }

    const Currency discount = cells.Discount != Currency() ? payments::AmountOf(item.Discount) : Currency();
    const Currency net = item.Gross - discount;

    CommunicationValues communication = payments::ItemCommunication(
        item, item.RevenueID, line.ReceiptNumber, posting.Receipt.PayorName, item.Gross, net, cells.DiscCode);
    communication.EmployeeCode = item.AssessUserID;
    communication.DepartmentID = cells.SourceID;
    payments::ExecuteChecked(connection, BuildSaveToCommunicationCommand(communication));

    PostItemPayment(posting, line, item, itemRow, discount);
    payments::PostDepartmentMaster(connection, policy.DepartmentCode(cells.SourceID, item.RevenueID), item.AssessID);
    if (item.AtLocation)
        PostItemStock(posting, line, item, net);

    payments::ExecuteChecked(connection,
                             BuildMarkAssessmentCommand(kMarkAssessmentLower, item.AssessID, line.ReceiptNumber));

    payments::AddItemPrintLine(posting.Printer, item, item.RevenueID, cells, line.ReceiptNumber,
                               policy.PrintsItemQuantity ? item.Quantity : 1, itemised);
}

// The standard window's rows after the items: the line's withholding tax (under the last item's code) and row 1's
// VAT-exempt amount.
void PostLineTaxes(ReceiptPosting &posting, const ChargeLine &line, const QString &lastItemID)
{
    const PostingWorkstation &ws = posting.Workstation;
    const SiteSettingsRecord &site = ws.Site;
    const payments::LineCells &cells = line.Cells;
    // A withholding tax that is not a number counts as none.
    if (site.ActivateCashierWTDeductions == 1 && !cells.WTax.isEmpty() && text::ToDouble(cells.WTax) != 0) {
        PaymentDiscountValues v = DiscountRow(posting, line, -text::ToDouble(cells.WTax), QStringLiteral("WT"));
        v.ItemID = lastItemID;
        posting.Connection.Execute(BuildSavePaymentDiscountCommand(v));
    }

    // An empty or unreadable VAT-exempt amount counts as none instead of ending the save.
    const int vatColumn = LineColumnsOf(posting.Receipt.Kind).VatExempt;
    const GridCells &lines = posting.Receipt.Lines;
    const Currency firstLineVatExempt =
        vatColumn != NoColumn && lines.Rows() > 1 ? payments::AmountOf(lines.TextMatrix(1, vatColumn)) : Currency();
    if (firstLineVatExempt != Currency() && site.ActivateBIRVatExemptMeds != 1) {
        OPDTransSlipValues v;
        v.TransCode = QStringLiteral("VE");
        v.ORNumber = line.ReceiptNumber;
        v.PayorName = posting.Receipt.PayorName;
        v.Amount = (-firstLineVatExempt).toDouble();
        v.EmployeeCode = ws.CurrentUserCode;
        v.CollectionDate = ws.CollectionDate;
        v.AccountCode = cells.AccountCode;
        v.Reference = cells.Reference;
        v.PaymentKind = posting.Receipt.PaymentCodeLetter();
        v.DoctorOtherFlag = QStringLiteral("N");
        payments::ExecuteChecked(posting.Connection, BuildSaveOPDTransSlipCommand(v));
    }
}

} // namespace

void PostAssessedChargeLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const SiteSettingsRecord &site = posting.Workstation.Site;
    ChargeLine line;
    line.Policy = &ItemPostingPolicyOf(entry.Kind);
    line.ReceiptNumber = receiptNumber;
    line.Cells = payments::ReadLineCells(entry.Lines, row);
    line.FeeDiscountByItem = line.Policy->FeeDiscountByItem && site.ClientCode == QLatin1String("FOTB") &&
                             line.Cells.DiscCode == QLatin1String("FD");

    if (line.Cells.Discount != Currency() && !line.FeeDiscountByItem)
        PostLineDiscount(posting, line);

    bool itemised = false;
    if (line.Policy->KeepsItemDetailFlag) {
        posting.Notes.PrintItemDetail =
            !site.IsNotAllowORPrintDetailed && entry.Items.Rows() - 1 <= payments::MaxItemisedRows;
        itemised = posting.Notes.PrintItemDetail;
    }

    QString lastItemID;
    for (int item : payments::ItemRowsOf(entry.Items, line.Cells.Reference)) {
        lastItemID = entry.Items.TextMatrix(item, I::ItemID);
        PostChargeItem(posting, line, item, itemised);
    }

    if (line.Policy->WithholdingTaxAndVatRows)
        PostLineTaxes(posting, line, lastItemID);
}
