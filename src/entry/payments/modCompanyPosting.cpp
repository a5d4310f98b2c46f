/*
 * Posts a company payment line as pairs of rows, each pair a cash row and then an account row.
 * Every row is built by one lambda from the line's cells, the header and the workstation. Cash
 * rows and account rows go through two runners that differ only in error checking. The order is
 * the discount pair, the withholding pair (with the optional tax print row between its two rows),
 * the gross and receivable pair, and then one print line of the receivable. A gross amount at or
 * below zero stops after the first two pairs and prints nothing.
 */
#include "entry/payments/modCompanyPosting.h"

#include "entry/payments/PaymentPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "printing/clsReceiptPrinting.h"

using text::Currency;

void PostCompanyPaymentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    namespace L = ReceiptLineCol;
    const ReceiptToSave &entry = posting.Receipt;
    const PaymentPostingPolicy policy = PaymentPostingPolicyOf(posting.Receipt.Kind);
    // True only when the policy defers to the site switch and that switch is exactly 1.
    const bool showWithholding =
        policy.CompanyTax == CompanyWithholding::BySwitch && posting.Workstation.Site.ActivateShowCompanyWT == 1;
    db::Connection &connection = posting.Connection;
    clsReceiptPrinting &printer = posting.Printer;

    const Currency gross = payments::AmountOf(posting.Receipt.LineText(row, L::GrossAmount));
    const QString reference = posting.Receipt.LineText(row, L::Reference);
    const QString description = posting.Receipt.LineText(row, L::Description);
    const QString itemID = posting.Receipt.LineText(row, L::ItemID);
    const QString discCode = posting.Receipt.LineText(row, L::DiscCode);
    Currency discount = payments::AmountOf(posting.Receipt.LineText(row, L::DiscAmount));
    // A window without withholding tax does not read the column.
    double withholding =
        policy.CompanyTax == CompanyWithholding::None ? 0 : text::ToDouble(posting.Receipt.LineText(row, L::WTax));

    // Only an empty code is defaulted: a code of blanks stays as typed.
    QString transCode = posting.Receipt.LineText(row, L::TransCode);
    if (transCode.isEmpty() && policy.CompanyDefaultsTransCode)
        transCode = QStringLiteral("CP");
    // Only the transaction code "FP" gives rows of type "P" and the tax code "66". Any other code,
    // the "CP" default included, gives "C" and "WT".
    const QString paymentKind = transCode == QLatin1String("FP") ? QStringLiteral("P") : QStringLiteral("C");
    const QString withholdingCode = paymentKind == QLatin1String("P") ? QStringLiteral("66") : QStringLiteral("WT");

    // A cash row (first of a pair) or an account row of the given type; the boxes are read for each row.
    auto paymentRow = [&](double amount, const QString &accountType, const QString &code) {
        // An empty account type marks the cash row: it carries "CASH" as hospital number and ID
        // and the patient type "O". Account rows carry the patient's hospital number and the
        // line's reference.
        const bool cash = accountType.isEmpty();
        PaymentDiscountValues v;
        v.PayorName = posting.Receipt.PayorName;
        v.RoomID = entry.PatientRoomID;
        v.Amount = amount;
        v.EmployeeCode = PostingUserCode(policy, posting.Workstation);
        v.RowType = paymentKind;
        v.CheckNumber = posting.Receipt.CheckNum;
        v.DiscountMark = accountType;
        v.Hospnum = cash ? QStringLiteral("CASH") : posting.Answers.PatientHospnum;
        v.CollectionDate = payments::CollectionDateText(posting.Workstation.CollectionDate);
        v.IDNumber = cash ? QStringLiteral("CASH") : reference;
        v.TransCode = code;
        v.ItemID = itemID;
        v.PatientType = cash ? QStringLiteral("O") : payments::PatientKindOf(reference);
        v.ORNumber = receiptNumber;
        v.Quantity = 1;
        v.PaymentKind = QStringLiteral("V");
        v.LineIDNum = reference;
        v.DoctorWithTax = QStringLiteral("Y");
        v.DoctorOtherFlag = QStringLiteral("N");
        v.AccountNumber = posting.Receipt.IDNum;
        return v;
    };
    // The account rows are always checked; the cash rows where the window's policy says.
    auto runCash = [&](const PaymentDiscountValues &v) {
        payments::Execute(connection, BuildSavePaymentDiscountCommand(v), policy.CompanyChecksCashRows);
    };
    auto runAccount = [&](const PaymentDiscountValues &v) {
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));
    };

    // A discount at or below zero writes no pair and is set to zero, so it cannot raise the
    // receivable.
    if (discount > Currency()) {
        runCash(paymentRow((-discount).toDouble(), QString(), discCode));
        runAccount(paymentRow(discount.toDouble(), QStringLiteral("DS"), discCode));
    } else {
        discount = Currency();
    }

    if (withholding > 0) {
        runCash(paymentRow(-withholding, QString(), withholdingCode));
        if (showWithholding)
            printer.AddReadyRow(
                payments::WithholdingTaxPrintRow(posting.Workstation.CurrentUserCode, withholding, receiptNumber));
        runAccount(paymentRow(withholding, QStringLiteral("WT"), withholdingCode));
    } else {
        // Likewise a non-positive tax is set to zero before it enters the receivable.
        withholding = 0;
    }

    // Nothing further is posted or printed for a zero or negative gross, but any discount and tax
    // pairs above stay written.
    if (gross <= Currency())
        return;

    PaymentDiscountValues grossRow = paymentRow(gross.toDouble(), QString(), transCode);
    grossRow.Value20 = discCode;
    runCash(grossRow);

    // Example: gross 1000, discount 100, tax 20 gives a receivable of 880. With the site switch on
    // it stays 1000.
    const Currency receivable = showWithholding ? gross : gross - (discount + Currency(withholding));
    PaymentDiscountValues receivableRow = paymentRow(receivable.toDouble(), QStringLiteral("AR"), transCode);
    receivableRow.Value20 = discCode;
    runAccount(receivableRow);

    // Prints the receivable, not the gross, under the line's reference and the transaction code
    // joined to the item ID.
    payments::AddPaymentPrintLine(printer, reference, transCode + itemID, description, receivable, receiptNumber);
}
