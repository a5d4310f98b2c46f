#include "entry/assessments/modAssessmentPosting.h"

#include "entry/assessments/AssessmentCommands.h"
#include "entry/assessments/AssessmentPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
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

// The receipt's items print one by one only while the item grid is this short.
constexpr int MaxItemisedRows = 10;

bool IsClient(const SiteSettingsRecord &site, const char *code)
{
    return site.ClientCode == QLatin1String(code);
}

// A grid cell read as a truth value: "True"/"False" in any case, or a number (not 0 is True); anything else
// counts as False.
bool TruthValue(const QString &text)
{
    const QString trimmed = text::Trim(text);
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return text::IsNumeric(trimmed) && text::ToDouble(trimmed) != 0;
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

void ThrowFirstError(db::Connection &connection)
{
    if (!connection.Errors().isEmpty())
        throw connection.Errors().first();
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

bool PostAssessmentItem(ReceiptPosting &posting, AssessedLine &line, int itemRow)
{
    const ReceiptToSave &entry = posting.Receipt;
    const PostingWorkstation &workstation = posting.Workstation;
    const SiteSettingsRecord &site = workstation.Site;
    if (!line.Policy)
        line.Policy = &AssessmentPostingPolicyOf(posting.Receipt.Kind);
    const AssessmentPostingPolicy &policy = *line.Policy;
    db::Connection &connection = posting.Connection;
    const GridCells &items = entry.Items;
    auto cell = [&](int col) { return items.TextMatrix(itemRow, col); };

    QString revenueID = cell(I::RevenueID);
    const QString itemID = cell(I::ItemID);
    const QString description = GraveAccents(text::Trim(cell(I::Description)));
    double quantity = text::ToDouble(cell(I::Quantity));
    if (quantity == 0)
        quantity = 1;
    double amount = text::ToDouble(cell(I::GrossAmount));
    const bool zerkuPharmacy = line.Reference.startsWith(QLatin1String("PH")) && line.DiscCode == QLatin1String("CF") &&
                               IsClient(site, "ZERKU");
    if (zerkuPharmacy)
        amount += text::ToDouble(cell(I::VatExempt));
    const QString group = cell(I::LGRP);
    QString assessID = cell(I::AssessID);
    const QString departmentID = cell(I::DepartmentID);
    const QString requestDocID = cell(I::RequestDocID);
    bool stockItem = cell(I::HasLocation) == QLatin1String("1");
    const QString locationID = cell(I::LocationID);
    const QString hospnum = cell(I::Hospnum);
    const QString idNum = cell(I::IDNum);
    const QString cardNum = cell(I::CardNum);
    posting.Notes.CardTypeID = cell(I::CardTypeID);
    const QString cardDiscountText = cell(I::CardDiscount);
    const double cardPercent = text::ToDouble(cardDiscountText);
    const bool vatExemptForm = policy.VatExemptMedCashTrans && site.ActivateBIRVatExemptMeds == 1;
    const bool vatExemptMed = vatExemptForm && TruthValue(cell(I::WithLoyaltyPoints));
    const QString discountText = cell(I::Discount);

    if (policy.ChecksItemCodes && revenueID.isEmpty())
        return MissingCode(QStringLiteral("Department Code missing: Please reset the transaction and re-enter the "
                                          "assessment. Contact IT if this issue persist."));
    if (policy.ChecksItemCodes && itemID.isEmpty() && revenueID != QLatin1String("VE"))
        return MissingCode(
            QStringLiteral("Item Code missing: Please reset the transaction and re-enter the assessment."));
    if (policy.ChecksItemCodes && assessID.isEmpty() && !line.CreateCashAssessment)
        return MissingCode(
            QStringLiteral("Assessment Code missing: Please reset the transaction and re-enter the assessment."));

    const Currency cashPrice =
        IsClient(site, "KPV") ? Currency(text::ToDouble(cell(I::CashPrice))) : Currency(amount / quantity);
    // An item without a code at a location is a service of that location, posted without stock.
    if (itemID.isEmpty() && stockItem) {
        stockItem = false;
        if (locationID == QLatin1String("21"))
            revenueID = QStringLiteral("SC");
        else if (locationID == QLatin1String("20"))
            revenueID = QStringLiteral("15");
    }

    if (line.CreateCashAssessment) {
        CashAssessmentValues a;
        a.ReceiptNumber = line.ReceiptNumber;
        a.PayorName = posting.Receipt.PayorName;
        a.ItemID = itemID;
        a.RevenueID = revenueID;
        a.Quantity = quantity;
        a.Amount = amount;
        a.DepartmentID = departmentID;
        a.EmployeeCode = workstation.CurrentUserCode;
        a.IDNum = posting.Receipt.IDNum;
        a.Hospnum = hospnum;
        a.SignedNumbers = policy.SignedAssessmentNumbers;
        payments::ExecuteChecked(connection, BuildCreateCashAssessmentCommand(a));
        db::Recordset created = connection.OpenRecordset(
            BuildLoadCashAssessmentIDQuery(line.ReceiptNumber, hospnum, posting.Receipt.IDNum, revenueID, itemID));
        if (!created.EOF_())
            assessID = created.Text(QStringLiteral("AssessID"));
    }

    const Currency itemDiscount = line.Discount != Currency() ? Currency(text::ToDouble(discountText)) : Currency();

    CommunicationValues communication;
    communication.RevenueID = revenueID;
    communication.ORNumber = line.ReceiptNumber;
    communication.PayorName = GraveAccents(posting.Receipt.PayorName);
    communication.Amount = Currency(amount);
    communication.Quantity = float(quantity);
    communication.ItemID = itemID;
    communication.DepartmentID = departmentID;
    communication.RequestDocID = requestDocID;
    communication.AssessID = assessID;
    communication.Hospnum = hospnum;
    communication.DiscCode = line.DiscCode;

    CashTransValues cash;
    cash.RevenueID = revenueID;
    cash.ORNumber = line.ReceiptNumber;
    cash.Amount = Currency(amount);
    cash.Quantity = float(quantity);
    cash.EmployeeCode = RowUser(policy, workstation);
    cash.ItemID = itemID;
    cash.DepartmentID = departmentID;
    cash.RequestDocID = requestDocID;
    cash.AssessID = assessID;
    cash.AccountCode = line.AccountCode;
    cash.DiscCode = line.DiscCode;
    cash.IDNum = idNum;
    cash.WTax = line.WTax;
    cash.InPatient = line.InPatient;
    cash.DebitDepositPayment = posting.Answers.IsDebitCardDeposit;
    cash.VatExemptMed = vatExemptMed;

    if (stockItem) {
        Currency net = Currency(amount) - itemDiscount;
        if (zerkuPharmacy)
            net = Currency(amount) - itemDiscount - Currency(text::ToDouble(cell(I::VatExempt)));
        else if (IsClient(site, "FOTB") && line.DiscCode == QLatin1String("CO"))
            net = Currency(text::ToDouble(entry.Lines.TextMatrix(line.Row, L::NetAmount)));

        communication.EmployeeCode = RowUser(policy, workstation);
        communication.NetAmount = net;
        payments::ExecuteChecked(connection, BuildSaveToCommunicationCommand(communication));

        cash.NetAmount = net;
        payments::ExecuteChecked(connection, vatExemptForm ? BuildSaveToCashTransCommand2(cash)
                                                           : BuildSaveToCashTransCommand(cash));

        StockCardValues card;
        card.RevenueID = revenueID;
        card.ItemID = itemID;
        card.RefNum = line.ReceiptNumber;
        card.Quantity = quantity;
        card.Amount = net.toDouble();
        card.EmployeeCode = RowUser(policy, workstation);
        card.LocationID = locationID;
        card.DiscCode = line.DiscCode;
        card.IDNum = QStringLiteral("CASH");
        card.WithDiscount = false;
        card.ChargeSlip = line.Reference;
        card.DiscountAmount = itemDiscount.toDouble();
        connection.Execute(BuildSaveToStockCardCommand(card));
        if (!cardNum.isEmpty()) {
            PharmaCardStockCardValues pharma;
            pharma.CardNum = cardNum;
            pharma.ItemID = itemID;
            pharma.ReceiptNumber = line.ReceiptNumber;
            pharma.Quantity = quantity;
            pharma.CardTypeID = cell(I::CardTypeID);
            pharma.CashPrice = cashPrice;
            pharma.CardPercent = cardPercent;
            pharma.CardDiscountText = cardDiscountText;
            connection.Execute(BuildPharmaCardStockCardCommand(pharma));
        }
        // One check for both stock-card rows.
        ThrowFirstError(connection);
    } else {
        const Currency net = Currency(amount) - itemDiscount;
        communication.EmployeeCode = workstation.CurrentUserCode;
        communication.NetAmount = net;
        payments::ExecuteChecked(connection, BuildSaveToCommunicationCommand(communication));

        cash.NetAmount = net;
        if (!vatExemptForm) {
            cash.InPatient.clear();
            cash.DebitDepositPayment = false;
        }
        payments::ExecuteChecked(connection, vatExemptForm ? BuildSaveToCashTransCommand2(cash)
                                                           : BuildSaveToCashTransCommand(cash));
    }
    // A stock item's department is its own, by the same rule as any other item's, never the key of an item
    // posted before it.
    const QString master = GetDepartmentSaveCommand(policy.DepartmentKey(departmentID, revenueID), assessID);
    if (!master.isEmpty())
        payments::ExecuteChecked(connection, master);

    if (line.Discount != Currency() && policy.FeeDiscountSwitch && site.ActivateCashierPFDiscount == 1) {
        const double feeDiscount = -text::ToDouble(text::Format(discountText, QStringLiteral("0.00")));
        const bool doctorsFee = cell(I::RevenueID) == QLatin1String("MD") && !line.DiscCode.isEmpty();
        if (doctorsFee || site.ActivateCashierDiscBreakdown == 1) {
            OPDTransSlipValues v = SlipRow(posting, line);
            v.TransCode = doctorsFee ? QStringLiteral("FD") : line.DiscCode;
            v.ItemID = itemID;
            v.Amount = feeDiscount;
            connection.Execute(BuildSaveOPDTransSlipCommand(v));
        } else {
            line.FeeDiscountTotal += Currency(feeDiscount);
        }
    }

    if (line.Discount != Currency() && policy.DetailAndTaxRows && site.ActivateCashierDiscountDetails == 1)
        connection.Execute(BuildSaveDiscountDetailsCommand(departmentID, line.DiscCode, line.ReceiptNumber,
                                                           discountText, itemID, line.Reference));

    payments::ExecuteChecked(connection, BuildMarkAssessmentCommand(kMarkAssessment, assessID, line.ReceiptNumber));

    clsReceiptPrinting &printer = posting.Printer;
    if (group == QLatin1String("F")) {
        printer.AddDetail(QStringLiteral("8-84-900"), revenueID + itemID, description, Currency(amount),
                          line.ReceiptNumber, quantity, Currency(), QString(), Currency(), Currency(), Currency());
    } else if (posting.Notes.PrintItemDetail) {
        const Currency perUnit(text::ToDouble(text::Format(cashPrice * cardPercent / 100, QStringLiteral("####0.00"))));
        printer.AddDetail(itemID, line.Reference, description, Currency(amount), line.ReceiptNumber, quantity,
                          itemDiscount, revenueID, Currency(perUnit * quantity), cashPrice, Currency(cardPercent));
    } else {
        printer.AddDetail(QString(), line.Reference, line.Description, Currency(amount), line.ReceiptNumber, quantity,
                          itemDiscount, revenueID, Currency(), Currency(), Currency());
    }
    return true;
}

namespace {

// The two OR windows' form: the standard window's, with the sequence-mode window's differences switched by
// its policy.
void PostORWindowAssessmentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const SiteSettingsRecord &site = posting.Workstation.Site;
    const AssessmentPostingPolicy &policy = AssessmentPostingPolicyOf(posting.Receipt.Kind);
    db::Connection &connection = posting.Connection;
    clsReceiptPrinting &printer = posting.Printer;
    const GridCells &lines = entry.Lines;

    AssessedLine line;
    line.Policy = &policy;
    line.Row = row;
    line.ReceiptNumber = receiptNumber;
    line.Reference = lines.TextMatrix(row, L::Reference);
    line.AccountCode = lines.TextMatrix(row, L::AccountCode);
    line.Description = lines.TextMatrix(row, L::Description);
    line.DiscCode = lines.TextMatrix(row, L::DiscCode);
    line.Discount = payments::AmountOf(lines.TextMatrix(row, L::DiscAmount));
    line.WTax = lines.TextMatrix(row, L::WTax);
    line.InPatient = text::IsNumeric(lines.TextMatrix(row, L::IDNum)) ? QStringLiteral("1") : QStringLiteral("0");
    line.PaymentLetter = posting.Receipt.PaymentCodeLetter();
    // The save hands a manual line over only for the registered cash payer's new assessment.
    line.CreateCashAssessment = lines.TextMatrix(row, L::SlipMark) != QLatin1String("*");
    const QString mss = lines.TextMatrix(row, L::MSS);
    const QString lineItemID = lines.TextMatrix(row, L::ItemID);
    // The standard window takes the receipt's VAT-exempt amount from its first line, whichever line is posted
    // (and leaves it to the items under ActivateBIRVatExemptMeds); the sequence-mode window the line's own, for
    // ZERKU only (a typed line has none: 0).
    Currency vatExempt;
    if (policy.ReceiptVatExempt) {
        if (site.ActivateBIRVatExemptMeds != 1)
            vatExempt = payments::AmountOf(lines.TextMatrix(1, L::VatExempt));
    } else if (IsClient(site, "ZERKU")) {
        vatExempt = payments::AmountOf(lines.TextMatrix(row, L::VatExempt));
    }

    if (line.Discount != Currency()) {
        if (!policy.FeeDiscountSwitch || site.ActivateCashierPFDiscount != 1) {
            OPDTransSlipValues v = SlipRow(posting, line);
            v.TransCode = DiscountKey(entry, site, line);
            v.ItemID = FeeDiscountItem(line, lineItemID);
            v.Amount = (-line.Discount).toDouble();
            connection.Execute(BuildSaveOPDTransSlipCommand(v));
        }
        ThrowFirstError(connection);
        const QString slip = line.DiscCode == QLatin1String("FD") ? QStringLiteral("FD") + lineItemID
                                                                  : lines.TextMatrix(row, L::Reference);
        printer.AddDetail(QStringLiteral("D"), slip, DiscountPrintName(entry, site, mss), -line.Discount, receiptNumber,
                          1, Currency(), QString(), Currency(), Currency(), Currency());
    }

    if (vatExempt != Currency()) {
        OPDTransSlipValues v = SlipRow(posting, line);
        v.TransCode = QStringLiteral("VE");
        v.DrCr.clear();
        v.Amount = (-vatExempt).toDouble();
        v.EmployeeCode = posting.Workstation.CurrentUserCode;
        v.InPatient = false;
        v.DebitDepositPayment = false;
        payments::ExecuteChecked(connection, BuildSaveOPDTransSlipCommand(v));
    }

    // The count takes the items of every line of the receipt.
    const int lastItem = entry.Items.Rows() - 1;
    posting.Notes.PrintItemDetail = !site.IsNotAllowORPrintDetailed && lastItem <= MaxItemisedRows;

    for (int item = 1; item <= lastItem; ++item) {
        if (entry.Items.TextMatrix(item, I::SlipRef) != line.Reference)
            continue;
        if (!PostAssessmentItem(posting, line, item))
            throw PostingStopped("The assessment " + line.Reference.toStdString() +
                                 " was not posted: one of its items lacks a code.");
    }

    if (line.Discount != Currency() && policy.FeeDiscountSwitch && site.ActivateCashierPFDiscount == 1 &&
        site.ActivateCashierDiscBreakdown != 1 && line.FeeDiscountTotal != Currency()) {
        OPDTransSlipValues v = SlipRow(posting, line);
        v.TransCode = line.DiscCode;
        v.ItemID = FeeDiscountItem(line, lineItemID);
        v.Amount = line.FeeDiscountTotal.toDouble();
        connection.Execute(BuildSaveOPDTransSlipCommand(v));
    }

    if (policy.DetailAndTaxRows && site.ActivateCashierWTDeductions == 1 && !line.WTax.isEmpty() &&
        text::ToDouble(line.WTax) != 0) {
        OPDTransSlipValues v = SlipRow(posting, line);
        v.TransCode = QStringLiteral("WT");
        v.ItemID = QStringLiteral("WT");
        v.Amount = -text::ToDouble(line.WTax);
        connection.Execute(BuildSaveOPDTransSlipCommand(v));
    }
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
