#include "entry/payments/modCompanyPosting.h"

#include "entry/payments/PaymentPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/StoredProcs.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modPrintBuffer.h"

#include <QLineEdit>

using text::Currency;

namespace {

// The print-buffer row that shows a company line's withholding tax on the printed receipt.
DumpTableValues WithholdingTaxPrintRow(double withholding, const QString &receiptNumber)
{
    DumpTableValues row;
    row.UserID = CurrentUserEmployeeCode();
    row.LineNumber = 99;
    row.Description = QStringLiteral("WITHHOLDING TAX");
    row.Quantity = text::Format(1.0, QStringLiteral("0.00"));
    row.Amount = text::Format(-withholding, QStringLiteral("0.00"));
    row.ReceiptNum = receiptNumber;
    row.ChargeSlip = QStringLiteral("WT");
    row.Discount = QStringLiteral("0.00");
    return row;
}

} // namespace

void PostCompanyPaymentLine(frmReceiptEntry &window, qint16 row, const QString &receiptNumber)
{
    namespace L = ReceiptLineCol;
    const clsReceiptEntry &entry = window.Engine();
    const PaymentPostingPolicy policy = PaymentPostingPolicyOf(window.Kind());
    const bool showWithholding = policy.CompanyTax == CompanyWithholding::BySwitch &&
                                 WorkstationState::Instance().SiteSettings.ActivateShowCompanyWT == 1;
    db::Connection &connection = payments::PostingConnection(window);
    clsReceiptPrinting &printer = payments::PostingPrinter(window);

    const Currency gross = payments::AmountOf(payments::LineText(window, row, L::GrossAmount));
    const QString reference = payments::LineText(window, row, L::Reference);
    const QString description = payments::LineText(window, row, L::Description);
    const QString itemID = payments::LineText(window, row, L::ItemID);
    const QString discCode = payments::LineText(window, row, L::DiscCode);
    Currency discount = payments::AmountOf(payments::LineText(window, row, L::DiscAmount));
    // A window without withholding tax does not read the column.
    double withholding =
        policy.CompanyTax == CompanyWithholding::None ? 0 : text::ToDouble(payments::LineText(window, row, L::WTax));

    // Only an empty code is defaulted: a code of blanks stays as typed.
    QString transCode = payments::LineText(window, row, L::TransCode);
    if (transCode.isEmpty() && policy.CompanyDefaultsTransCode)
        transCode = QStringLiteral("CP");
    const QString paymentKind = transCode == QLatin1String("FP") ? QStringLiteral("P") : QStringLiteral("C");
    const QString withholdingCode = paymentKind == QLatin1String("P") ? QStringLiteral("66") : QStringLiteral("WT");

    // A cash row (first of a pair) or an account row of the given type; the boxes are read for each row.
    auto paymentRow = [&](double amount, const QString &accountType, const QString &code) {
        const bool cash = accountType.isEmpty();
        PaymentDiscountValues v;
        v.PayorName = window.txtPatientName->text();
        v.RoomID = entry.PatientRoomID;
        v.Amount = amount;
        v.EmployeeCode = PostingUserCode(policy);
        v.RowType = paymentKind;
        v.CheckNumber = window.txtCheckNum->text();
        v.DiscountMark = accountType;
        v.Hospnum = cash ? QStringLiteral("CASH") : entry.PatientHospnum;
        v.CollectionDate = payments::CollectionDateText();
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
        v.AccountNumber = window.txtIDNum->text();
        return v;
    };
    // The account rows are always checked; the cash rows where the window's policy says.
    auto runCash = [&](const PaymentDiscountValues &v) {
        payments::Execute(connection, BuildSavePaymentDiscountCommand(v), policy.CompanyChecksCashRows);
    };
    auto runAccount = [&](const PaymentDiscountValues &v) {
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));
    };

    if (discount > Currency()) {
        runCash(paymentRow((-discount).toDouble(), QString(), discCode));
        runAccount(paymentRow(discount.toDouble(), QStringLiteral("DS"), discCode));
    } else {
        discount = Currency();
    }

    if (withholding > 0) {
        runCash(paymentRow(-withholding, QString(), withholdingCode));
        if (showWithholding)
            printer.AddReadyRow(WithholdingTaxPrintRow(withholding, receiptNumber));
        runAccount(paymentRow(withholding, QStringLiteral("WT"), withholdingCode));
    } else {
        withholding = 0;
    }

    if (gross <= Currency())
        return;

    PaymentDiscountValues grossRow = paymentRow(gross.toDouble(), QString(), transCode);
    grossRow.Value20 = discCode;
    runCash(grossRow);

    const Currency receivable = showWithholding ? gross : gross - (discount + Currency(withholding));
    PaymentDiscountValues receivableRow = paymentRow(receivable.toDouble(), QStringLiteral("AR"), transCode);
    receivableRow.Value20 = discCode;
    runAccount(receivableRow);

    payments::AddPaymentPrintLine(printer, reference, transCode + itemID, description, receivable, receiptNumber);
}
