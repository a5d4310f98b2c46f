#include "entry/assessments/modAssessmentPosting.h"

#include "entry/assessments/AssessmentCommands.h"
#include "entry/assessments/AssessmentPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/payments/PostingSteps.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modPrintBuffer.h"

#include <QStringList>

using text::Currency;

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

bool IsClient(const SiteSettingsRecord &site, const char *code)
{
    return site.ClientCode == QLatin1String(code);
}

// The user of a row that the window records by its policy: the start-up log-in, or the current user.
QString RowUser(const AssessmentPostingPolicy &policy, const PostingWorkstation &workstation)
{
    return policy.RecordsLoginUser ? workstation.LoginEmployeeCode : workstation.CurrentUserCode;
}

// The OPD transaction-slip values that every row of an assessed line shares.
OPDTransSlipValues SlipRow(const ReceiptPosting &posting, const AssessedLine &line)
{
    OPDTransSlipValues v;
    v.ORNumber = line.ReceiptNumber;
    v.DrCr = QStringLiteral("D");
    v.PayorName = posting.Receipt.PayorName;
    v.EmployeeCode = RowUser(*line.Policy, posting.Workstation);
    v.CollectionDate = posting.Workstation.CollectionDate;
    v.AccountCode = line.AccountCode;
    v.Reference = line.Reference;
    v.PaymentKind = line.PaymentLetter;
    v.DoctorOtherFlag = QStringLiteral("N");
    v.InPatient = line.InPatient == QLatin1String("1");
    v.DebitDepositPayment = posting.Answers.IsDebitCardDeposit;
    return v;
}

QString FeeDiscountItem(const AssessedLine &line, const QString &itemID)
{
    return line.DiscCode == QLatin1String("FD") ? itemID : QString();
}

// The discount row's first value: the line's discount code, or, for the out-patient assessments of TLW and
// every assessment of WUNOL, the loaded assessment's discount type when that reads as a number other than 0.
QString DiscountKey(const ReceiptToSave &entry, const SiteSettingsRecord &site, const AssessedLine &line)
{
    const bool byType =
        (entry.LoadedSlip.Reference.left(2) == QLatin1String("OP") && IsClient(site, "TLW")) || IsClient(site, "WUNOL");
    if (byType && text::ToDouble(entry.LoadedSlip.HeaderDiscountType) != 0)
        return entry.LoadedSlip.HeaderDiscountType;
    return line.DiscCode;
}

// The discount's printed name: the discount type's name after its code and hyphen (empty when the text is
// shorter), or the loaded assessment's own discount name for the clients that load assessments by their
// discount name.
QString DiscountPrintName(const ReceiptToSave &entry, const SiteSettingsRecord &site, const QString &mss)
{
    const bool namedClient = site.ClientCode == QLatin1String("GANP") || site.ClientCode == QLatin1String("WUNOL") ||
                             site.ClientCode == QLatin1String("TLW") || site.DefaultProcessAllowed();
    const QString kind = entry.LoadedSlip.Reference.left(2);
    const bool namedKind = kind == QLatin1String("CS") || kind == QLatin1String("PH") || kind == QLatin1String("OP");
    if (namedClient && namedKind)
        return entry.LoadedSlip.HeaderDiscountName.isEmpty() ? mss : entry.LoadedSlip.HeaderDiscountName;
    return mss.mid(3);
}

// A missing code: the cashier is told, and the receipt must not be saved with the line half posted.
bool MissingCode(const QString &message)
{
    ui::MsgBox(message, ui::vbOKOnly);
    return false;
}

} // namespace

QString StandardDepartmentKey(const QString &departmentID, const QString &revenueID)
{
    return AssessmentPostingPolicyOf(EntryWindowKind::Standard).DepartmentKey(departmentID, revenueID);
}

QString OlderWindowDepartmentKey(const QString &departmentID, const QString &revenueID)
{
    return departmentID.isEmpty() || departmentID == QLatin1String("IN") ? revenueID : departmentID;
}

namespace {

// An item of an assessed line as its rows take it.
struct AssessedItem
{
    payments::ItemCells Cells;
    QString RevenueID;  // a service of a location (no item code) takes the location's revenue code
    QString AssessID;   // the item's, or that of the cash assessment made for it
    double Amount = 0;  // the gross amount (with its VAT-exempt amount for ZERKU's senior citizens' pharmacy)
    Currency Discount;  // its share of the line's discount
    Currency CashPrice; // the price of one
    bool StockItem = false;
    bool ZerkuPharmacy = false;
};

// The patient's cash assessment of a registered cash payer's typed item, made now: the item takes its AssessID.
void CreateCashAssessment(ReceiptPosting &posting, const AssessedLine &line, AssessedItem &item)
{
    const AssessmentPostingPolicy &policy = *line.Policy;
    CashAssessmentValues a;
    a.ReceiptNumber = line.ReceiptNumber;
    a.PayorName = posting.Receipt.PayorName;
    a.ItemID = item.Cells.ItemID;
    a.RevenueID = item.RevenueID;
    a.Quantity = item.Cells.Quantity;
    a.Amount = item.Amount;
    a.DepartmentID = item.Cells.DepartmentID;
    a.EmployeeCode = posting.Workstation.CurrentUserCode;
    a.IDNum = posting.Receipt.IDNum;
    a.Hospnum = item.Cells.Hospnum;
    a.SignedNumbers = policy.SignedAssessmentNumbers;
    payments::ExecuteChecked(posting.Connection, BuildCreateCashAssessmentCommand(a));
    db::Recordset created = posting.Connection.OpenRecordset(BuildLoadCashAssessmentIDQuery(
        line.ReceiptNumber, item.Cells.Hospnum, posting.Receipt.IDNum, item.RevenueID, item.Cells.ItemID));
    if (!created.EOF_())
        item.AssessID = created.Text(QStringLiteral("AssessID"));
}

// The item's communication and cash-transaction rows and, for a stock item, its two stock-card rows.
void PostItemRows(ReceiptPosting &posting, const AssessedLine &line, const AssessedItem &item, int itemRow)
{
    const AssessmentPostingPolicy &policy = *line.Policy;
    const PostingWorkstation &workstation = posting.Workstation;
    const SiteSettingsRecord &site = workstation.Site;
    db::Connection &connection = posting.Connection;
    const payments::ItemCells &cells = item.Cells;
    auto cell = [&](int col) { return posting.Receipt.Items.TextMatrix(itemRow, col); };
    const bool vatExemptForm = policy.VatExemptMedCashTrans && site.ActivateBIRVatExemptMeds == 1;
    const Currency amount(item.Amount);

    Currency net = amount - item.Discount;
    if (item.StockItem && item.ZerkuPharmacy)
        net = amount - item.Discount - Currency(text::ToDouble(cell(I::VatExempt)));
    else if (item.StockItem && IsClient(site, "FOTB") && line.DiscCode == QLatin1String("CO"))
        net = Currency(text::ToDouble(posting.Receipt.Lines.TextMatrix(line.Row, L::NetAmount)));

    CashTransValues cash = payments::ItemCashTrans(cells, item.RevenueID, line.ReceiptNumber, amount, net,
                                                   line.AccountCode, line.DiscCode);
    cash.AssessID = item.AssessID;
    cash.EmployeeCode = RowUser(policy, workstation);
    cash.WTax = line.WTax;
    cash.InPatient = line.InPatient;
    cash.DebitDepositPayment = posting.Answers.IsDebitCardDeposit;
    cash.VatExemptMed = vatExemptForm && payments::TruthValue(cell(I::WithLoyaltyPoints));

    CommunicationValues communication = payments::ItemCommunication(
        cells, item.RevenueID, line.ReceiptNumber, GraveAccents(posting.Receipt.PayorName), amount, net, line.DiscCode);
    communication.AssessID = item.AssessID;
    communication.DepartmentID = cells.DepartmentID;
    // An item without stock records the current user.
    communication.EmployeeCode = item.StockItem ? RowUser(policy, workstation) : workstation.CurrentUserCode;
    payments::ExecuteChecked(connection, BuildSaveToCommunicationCommand(communication));

    if (!item.StockItem && !vatExemptForm) {
        cash.InPatient.clear();
        cash.DebitDepositPayment = false;
    }
    payments::ExecuteChecked(connection,
                             vatExemptForm ? BuildSaveToCashTransCommand2(cash) : BuildSaveToCashTransCommand(cash));
    if (!item.StockItem)
        return;

    StockCardValues card =
        payments::ItemStockCard(cells, item.RevenueID, line.ReceiptNumber, net, line.DiscCode, line.Reference);
    card.EmployeeCode = RowUser(policy, workstation);
    card.DiscountAmount = item.Discount.toDouble();
    connection.Execute(BuildSaveToStockCardCommand(card));
    const QString cardNum = cell(I::CardNum);
    if (!cardNum.isEmpty()) {
        PharmaCardStockCardValues pharma;
        pharma.CardNum = cardNum;
        pharma.ItemID = cells.ItemID;
        pharma.ReceiptNumber = line.ReceiptNumber;
        pharma.Quantity = cells.Quantity;
        pharma.CardTypeID = cell(I::CardTypeID);
        pharma.CashPrice = item.CashPrice;
        pharma.CardPercent = text::ToDouble(cell(I::CardDiscount));
        pharma.CardDiscountText = cell(I::CardDiscount);
        connection.Execute(BuildPharmaCardStockCardCommand(pharma));
    }
    // One check for both stock-card rows.
    payments::ThrowFirstError(connection);
}

// The item's professional-fee discount (written, or summed for the line) and its discount detail, under the
// switches that ask for them.
void PostItemDiscountRows(ReceiptPosting &posting, AssessedLine &line, const AssessedItem &item)
{
    const AssessmentPostingPolicy &policy = *line.Policy;
    const SiteSettingsRecord &site = posting.Workstation.Site;
    if (line.Discount == Currency())
        return;
    if (policy.FeeDiscountSwitch && site.ActivateCashierPFDiscount == 1) {
        const double feeDiscount = -text::ToDouble(text::Format(item.Cells.Discount, QStringLiteral("0.00")));
        const bool doctorsFee = item.Cells.RevenueID == QLatin1String("MD") && !line.DiscCode.isEmpty();
        if (doctorsFee || site.ActivateCashierDiscBreakdown == 1) {
            OPDTransSlipValues v = SlipRow(posting, line);
            v.TransCode = doctorsFee ? QStringLiteral("FD") : line.DiscCode;
            v.ItemID = item.Cells.ItemID;
            v.Amount = feeDiscount;
            posting.Connection.Execute(BuildSaveOPDTransSlipCommand(v));
        } else {
            line.FeeDiscountTotal += Currency(feeDiscount);
        }
    }
    if (policy.DetailAndTaxRows && site.ActivateCashierDiscountDetails == 1)
        posting.Connection.Execute(BuildSaveDiscountDetailsCommand(item.Cells.DepartmentID, line.DiscCode,
                                                                   line.ReceiptNumber, item.Cells.Discount,
                                                                   item.Cells.ItemID, line.Reference));
}

// The item's print line: a professional fee under "8-84-900"; while the receipt itemises, the item under its own
// code with its card discount; else under the line's description.
void PrintAssessedItem(ReceiptPosting &posting, const AssessedLine &line, const AssessedItem &item, int itemRow)
{
    clsReceiptPrinting &printer = posting.Printer;
    const payments::ItemCells &cells = item.Cells;
    const Currency amount(item.Amount);
    if (cells.ProfessionalFee) {
        printer.AddDetail(QStringLiteral("8-84-900"), item.RevenueID + cells.ItemID, cells.Description, amount,
                          line.ReceiptNumber, cells.Quantity, Currency(), QString(), Currency(), Currency(),
                          Currency());
    } else if (posting.Notes.PrintItemDetail) {
        const double cardPercent = text::ToDouble(posting.Receipt.Items.TextMatrix(itemRow, I::CardDiscount));
        const Currency perUnit(
            text::ToDouble(text::Format(item.CashPrice * cardPercent / 100, QStringLiteral("####0.00"))));
        printer.AddDetail(cells.ItemID, line.Reference, cells.Description, amount, line.ReceiptNumber, cells.Quantity,
                          item.Discount, item.RevenueID, Currency(perUnit * cells.Quantity), item.CashPrice,
                          Currency(cardPercent));
    } else {
        printer.AddDetail(QString(), line.Reference, line.Description, amount, line.ReceiptNumber, cells.Quantity,
                          item.Discount, item.RevenueID, Currency(), Currency(), Currency());
    }
}

} // namespace

bool PostAssessmentItem(ReceiptPosting &posting, AssessedLine &line, int itemRow)
{
    const SiteSettingsRecord &site = posting.Workstation.Site;
    if (!line.Policy)
        line.Policy = &AssessmentPostingPolicyOf(posting.Receipt.Kind);
    const AssessmentPostingPolicy &policy = *line.Policy;
    auto cell = [&](int col) { return posting.Receipt.Items.TextMatrix(itemRow, col); };

    AssessedItem item;
    item.Cells = payments::ReadItemCells(posting.Receipt.Items, itemRow);
    const payments::ItemCells &cells = item.Cells;
    item.RevenueID = cells.RevenueID;
    item.AssessID = cells.AssessID;
    item.Amount = text::ToDouble(cell(I::GrossAmount));
    item.ZerkuPharmacy = line.Reference.startsWith(QLatin1String("PH")) && line.DiscCode == QLatin1String("CF") &&
                         IsClient(site, "ZERKU");
    if (item.ZerkuPharmacy)
        item.Amount += text::ToDouble(cell(I::VatExempt));
    posting.Notes.CardTypeID = cell(I::CardTypeID);

    if (policy.ChecksItemCodes) {
        const QString missing =
            payments::MissingItemCode(item.RevenueID, cells.ItemID, item.AssessID, !line.CreateCashAssessment);
        if (!missing.isEmpty())
            return MissingCode(missing);
    }

    item.CashPrice =
        IsClient(site, "KPV") ? Currency(text::ToDouble(cell(I::CashPrice))) : Currency(item.Amount / cells.Quantity);
    // An item without a code at a location is a service of that location, posted without stock.
    item.StockItem = cells.AtLocation;
    if (cells.ItemID.isEmpty() && item.StockItem) {
        item.StockItem = false;
        if (cells.LocationID == QLatin1String("21"))
            item.RevenueID = QStringLiteral("SC");
        else if (cells.LocationID == QLatin1String("20"))
            item.RevenueID = QStringLiteral("15");
    }

    if (line.CreateCashAssessment)
        CreateCashAssessment(posting, line, item);

    item.Discount = line.Discount != Currency() ? Currency(text::ToDouble(cells.Discount)) : Currency();
    PostItemRows(posting, line, item, itemRow);
    // A stock item's department is its own, by the same rule as any other item's, never the key of an item
    // posted before it.
    payments::PostDepartmentMaster(posting.Connection, policy.DepartmentKey(cells.DepartmentID, item.RevenueID),
                                   item.AssessID);
    PostItemDiscountRows(posting, line, item);
    payments::ExecuteChecked(posting.Connection,
                             BuildMarkAssessmentCommand(kMarkAssessment, item.AssessID, line.ReceiptNumber));
    PrintAssessedItem(posting, line, item, itemRow);
    return true;
}

namespace {

// The line as its rows take it.
AssessedLine ReadAssessedLine(const ReceiptPosting &posting, const payments::LineCells &cells, qint16 row,
                              const QString &receiptNumber)
{
    AssessedLine line;
    line.Policy = &AssessmentPostingPolicyOf(posting.Receipt.Kind);
    line.Row = row;
    line.ReceiptNumber = receiptNumber;
    line.Reference = cells.Reference;
    line.AccountCode = cells.AccountCode;
    line.Description = cells.Description;
    line.DiscCode = cells.DiscCode;
    line.Discount = cells.Discount;
    line.WTax = cells.WTax;
    line.InPatient = text::IsNumeric(cells.IDNum) ? QStringLiteral("1") : QStringLiteral("0");
    line.PaymentLetter = posting.Receipt.PaymentCodeLetter();
    // The save hands a manual line over only for the registered cash payer's new assessment.
    line.CreateCashAssessment = posting.Receipt.LineText(row, L::SlipMark) != QLatin1String("*");
    return line;
}

// The line's discount row (unless the professional-fee switch turns it into the items' rows) and its print line.
void PostLineDiscount(ReceiptPosting &posting, const AssessedLine &line, const payments::LineCells &cells)
{
    const SiteSettingsRecord &site = posting.Workstation.Site;
    if (!line.Policy->FeeDiscountSwitch || site.ActivateCashierPFDiscount != 1) {
        OPDTransSlipValues v = SlipRow(posting, line);
        v.TransCode = DiscountKey(posting.Receipt, site, line);
        v.ItemID = FeeDiscountItem(line, cells.ItemID);
        v.Amount = (-line.Discount).toDouble();
        posting.Connection.Execute(BuildSaveOPDTransSlipCommand(v));
    }
    payments::ThrowFirstError(posting.Connection);
    const QString slip = line.DiscCode == QLatin1String("FD") ? QStringLiteral("FD") + cells.ItemID : cells.Reference;
    posting.Printer.AddDetail(QStringLiteral("D"), slip, DiscountPrintName(posting.Receipt, site, cells.MSS),
                              -line.Discount, line.ReceiptNumber, 1, Currency(), QString(), Currency(), Currency(),
                              Currency());
}

// The VAT-exempt amount of the line's row: the standard window takes the receipt's from its first line, whichever
// line is posted (and leaves it to the items under ActivateBIRVatExemptMeds); the sequence-mode window the line's
// own, for ZERKU only (a typed line has none: 0).
Currency VatExemptOf(const ReceiptPosting &posting, const AssessedLine &line)
{
    const SiteSettingsRecord &site = posting.Workstation.Site;
    const GridCells &lines = posting.Receipt.Lines;
    if (line.Policy->ReceiptVatExempt)
        return site.ActivateBIRVatExemptMeds != 1 ? payments::AmountOf(lines.TextMatrix(1, L::VatExempt)) : Currency();
    return IsClient(site, "ZERKU") ? payments::AmountOf(lines.TextMatrix(line.Row, L::VatExempt)) : Currency();
}

// The rows after the items: the summed professional-fee discount and the withholding tax.
void PostLineTotals(ReceiptPosting &posting, const AssessedLine &line, const payments::LineCells &cells)
{
    const AssessmentPostingPolicy &policy = *line.Policy;
    const SiteSettingsRecord &site = posting.Workstation.Site;
    if (line.Discount != Currency() && policy.FeeDiscountSwitch && site.ActivateCashierPFDiscount == 1 &&
        site.ActivateCashierDiscBreakdown != 1 && line.FeeDiscountTotal != Currency()) {
        OPDTransSlipValues v = SlipRow(posting, line);
        v.TransCode = line.DiscCode;
        v.ItemID = FeeDiscountItem(line, cells.ItemID);
        v.Amount = line.FeeDiscountTotal.toDouble();
        posting.Connection.Execute(BuildSaveOPDTransSlipCommand(v));
    }
    if (policy.DetailAndTaxRows && site.ActivateCashierWTDeductions == 1 && !line.WTax.isEmpty() &&
        text::ToDouble(line.WTax) != 0) {
        OPDTransSlipValues v = SlipRow(posting, line);
        v.TransCode = QStringLiteral("WT");
        v.ItemID = QStringLiteral("WT");
        v.Amount = -text::ToDouble(line.WTax);
        posting.Connection.Execute(BuildSaveOPDTransSlipCommand(v));
    }
}

// The two OR windows' form: the standard window's, with the sequence-mode window's differences switched by
// its policy.
void PostORWindowAssessmentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const payments::LineCells cells = payments::ReadLineCells(entry.Lines, row);
    AssessedLine line = ReadAssessedLine(posting, cells, row, receiptNumber);
    const Currency vatExempt = VatExemptOf(posting, line);

    if (line.Discount != Currency())
        PostLineDiscount(posting, line, cells);

    if (vatExempt != Currency()) {
        OPDTransSlipValues v = SlipRow(posting, line);
        v.TransCode = QStringLiteral("VE");
        v.DrCr.clear();
        v.Amount = (-vatExempt).toDouble();
        v.EmployeeCode = posting.Workstation.CurrentUserCode;
        v.InPatient = false;
        v.DebitDepositPayment = false;
        payments::ExecuteChecked(posting.Connection, BuildSaveOPDTransSlipCommand(v));
    }

    posting.Notes.PrintItemDetail =
        !posting.Workstation.Site.IsNotAllowORPrintDetailed && entry.Items.Rows() - 1 <= payments::MaxItemisedRows;
    for (int item : payments::ItemRowsOf(entry.Items, line.Reference)) {
        if (!PostAssessmentItem(posting, line, item))
            throw PostingStopped("The assessment " + line.Reference.toStdString() +
                                 " was not posted: one of its items lacks a code.");
    }

    PostLineTotals(posting, line, cells);
}

} // namespace

void PostAssessmentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    switch (posting.Receipt.Kind) {
    case EntryWindowKind::Manual:
    case EntryWindowKind::Temporary: PostOlderWindowAssessmentLine(posting, row, receiptNumber); return;
    case EntryWindowKind::Standard:
    case EntryWindowKind::SequenceMode: PostORWindowAssessmentLine(posting, row, receiptNumber); return;
    }
}
