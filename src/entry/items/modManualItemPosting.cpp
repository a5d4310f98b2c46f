#include "entry/items/modManualItemPosting.h"

#include "entry/items/ItemPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "main/StockCard.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modPrintBuffer.h"

using text::Currency;

namespace {

namespace L = ReceiptLineCol;

void CheckPostingErrors(db::Connection &connection)
{
    if (!connection.Errors().isEmpty())
        throw connection.Errors().first();
}

} // namespace

void PostManualItemLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    const ReceiptToSave &entry = posting.Receipt;
    const EntryWindowKind kind = posting.Receipt.Kind;
    const ItemPostingPolicy &policy = ItemPostingPolicyOf(kind);
    const PostingWorkstation &ws = posting.Workstation;
    const SiteSettingsRecord &site = ws.Site;
    db::Connection &connection = posting.Connection;
    clsReceiptPrinting &printer = posting.Printer;

    const GridCells &lines = entry.Lines;
    auto cell = [&](int col) { return col == NoColumn ? QString() : lines.TextMatrix(row, col); };
    const QString reference = cell(L::Reference);
    const QString transCode = cell(L::TransCode);
    const QString description = cell(L::Description);
    const QString discCode = cell(L::DiscCode);
    const QString accountCode = cell(L::AccountCode);
    const QString itemID = cell(L::ItemID);
    const QString sourceID = cell(L::SourceID);
    const Currency gross = payments::AmountOf(cell(L::GrossAmount));
    const Currency discount = payments::AmountOf(cell(L::DiscAmount));
    // An empty or unreadable net amount counts as 0 instead of ending the save.
    const Currency net = payments::AmountOf(cell(L::NetAmount));
    const bool diLine = sourceID == QLatin1String("DI");
    const Currency posted = diLine ? gross - discount : gross;
    const QString accountValue = diLine ? QStringLiteral("0") : accountCode;

    const bool dlLine = site.isLoyaltyCard && policy.LoyaltyCardOnDL && transCode == QLatin1String("DL");
    QString itemValue = policy.LoyaltyItemValue && !site.isLoyaltyCard ? QString() : itemID;
    if (dlLine)
        itemValue = cell(LineColumnsOf(kind).LoyaltyCardNo);

    const QString payor = posting.Receipt.PayorName;
    const QString paymentLetter = posting.Receipt.PaymentCodeLetter();
    auto slipRow = [&] {
        OPDTransSlipValues v;
        v.ORNumber = receiptNumber;
        v.Quantity = policy.SlipQuantity;
        v.DrCr = QStringLiteral("D");
        v.PayorName = payor;
        v.EmployeeCode = policy.RecordsLoginUser ? ws.LoginEmployeeCode : ws.CurrentUserCode;
        v.CollectionDate = ws.CollectionDate;
        v.AccountCode = accountValue;
        v.Reference = reference;
        v.PaymentKind = paymentLetter;
        v.DoctorOtherFlag = QStringLiteral("N");
        return v;
    };

    {
        OPDTransSlipValues v = slipRow();
        v.TransCode = transCode;
        v.ItemID = itemID;
        v.DrCr = cell(L::DrCr);
        v.Amount = posted.toDouble();
        v.AccountCode = accountCode;
        v.DoctorWithTax = cell(L::DoctorWithTax);
        v.DoctorOtherFlag = cell(L::DoctorOtherFlag);
        if (policy.SlipNetAmount)
            v.NetAmount = net.toDouble();
        payments::ExecuteChecked(connection, BuildSaveOPDTransSlipCommand(v));
    }

    const QString chargeSlip = cell(L::GroupCode) == QLatin1String("F") ? transCode + itemValue : reference;
    payments::AddPaymentPrintLine(printer, QString(), chargeSlip, description, gross, receiptNumber);

    // A withholding tax that is not a number counts as none.
    const double withholdingTax = policy.ManualWithholdingTax ? text::ToDouble(cell(L::WTax)) : 0;
    if (withholdingTax > 0) {
        const QString accountKind = entry.LineDrCr;
        PaymentDiscountValues v;
        v.PayorName = payor;
        v.RoomID = QStringLiteral("OPD");
        v.Amount = -withholdingTax;
        v.EmployeeCode = policy.RecordsLoginUser ? ws.LoginEmployeeCode : ws.CurrentUserCode;
        v.RowType = accountKind;
        v.CheckNumber = posting.Receipt.CheckNum;
        v.Hospnum = QStringLiteral("CASH");
        v.CollectionDate = payments::CollectionDateText(posting.Workstation.CollectionDate);
        v.IDNumber = QStringLiteral("CASH");
        v.TransCode = accountKind == QLatin1String("P") ? QStringLiteral("66") : QStringLiteral("WT");
        v.ItemID = itemValue;
        v.PatientType = QStringLiteral("O");
        v.ORNumber = receiptNumber;
        v.Quantity = 1;
        v.PaymentKind = QStringLiteral("C");
        v.DoctorWithTax = QStringLiteral("Y");
        v.DoctorOtherFlag = QStringLiteral("N");
        v.AccountNumber = reference;
        connection.Execute(BuildSavePaymentDiscountCommand(v));

        if (site.ActivateShowCompanyWT == 1) {
            // The receipt's tax row of the print buffer, written with the receipt (a receipt of typed lines never
            // splits, so the row is the receipt's own).
            DumpTableValues dump;
            dump.UserID = ws.CurrentUserCode;
            dump.LineNumber = 99;
            dump.Description = QStringLiteral("WITHHOLDING TAX");
            dump.Quantity = text::Format(1.0, QStringLiteral("0.00"));
            dump.Amount = text::Format(-withholdingTax, QStringLiteral("0.00"));
            dump.ReceiptNum = receiptNumber;
            dump.ChargeSlip = QStringLiteral("WT");
            dump.Discount = text::Format(0.0, QStringLiteral("0.00"));
            connection.Execute(BuildSaveDumpTableCommand(dump));
        }
        CheckPostingErrors(connection);
        payments::AddPaymentPrintLine(printer, QStringLiteral("WT"), reference, QStringLiteral("WITHHOLDING TAX"),
                                      Currency(-withholdingTax), receiptNumber);
    }

    if (discount == Currency())
        return;
    if (diLine) {
        OPDTransSlipValues v = slipRow();
        v.TransCode = QStringLiteral("DI");
        v.Amount = discount.toDouble();
        v.DoctorWithTax = QStringLiteral("Y");
        payments::ExecuteChecked(connection, BuildSaveOPDTransSlipCommand(v));
    }
    {
        OPDTransSlipValues v = slipRow();
        v.TransCode = discCode;
        if (policy.FeeDiscountSlipItem && discCode == QLatin1String("FD"))
            v.ItemID = text::Trim(itemValue);
        v.Amount = (-discount).toDouble();
        v.DoctorWithTax = policy.DiscountSlipDoctorTax;
        payments::ExecuteChecked(connection, BuildSaveOPDTransSlipCommand(v));
    }
    // The discount's name follows its two-letter code and a hyphen; a shorter text prints no name.
    payments::AddPaymentPrintLine(printer, QStringLiteral("D"), reference, cell(L::MSS).mid(3), -discount,
                                  receiptNumber);
}
