#include "entry/payments/modDepositPosting.h"

#include "entry/payments/PaymentPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "printing/clsReceiptPrinting.h"

#include <QLineEdit>

void PostDepositLine(frmReceiptEntry &window, qint16 row, const QString &receiptNumber)
{
    namespace L = ReceiptLineCol;
    const clsReceiptEntry &entry = window.Engine();
    const PaymentPostingPolicy policy = PaymentPostingPolicyOf(window.Kind());
    db::Connection &connection = payments::PostingConnection(window);
    clsReceiptPrinting &printer = payments::PostingPrinter(window);

    const text::Currency amount = payments::AmountOf(payments::LineText(window, row, L::GrossAmount));
    const bool debitDeposit = policy.DepositDebitCardAndType && entry.IsDebitCardDeposit;
    const QString patientID = debitDeposit ? QStringLiteral("CASH") : text::Trim(window.txtIDNum->text());

    PaymentDiscountValues v;
    v.PayorName = window.txtPatientName->text();
    v.Amount = amount.toDouble();
    v.EmployeeCode = PostingUserCode(policy);
    v.RowType = QStringLiteral("C");
    v.CheckNumber = window.txtCheckNum->text();
    v.AccountCode = payments::LineText(window, row, L::AccountCode);
    v.CollectionDate = payments::CollectionDateText();
    v.IDNumber = patientID;
    v.TransCode = window.txtTransCode->text();
    v.PatientType = payments::PatientKindOf(patientID);
    v.ORNumber = receiptNumber;
    v.PaymentKind = payments::PaymentCodeLetter(window);
    v.LineIDNum = patientID;
    v.DoctorWithTax = QStringLiteral("N");
    v.DoctorOtherFlag = QStringLiteral("N");
    v.AccountNumber = window.txtAccountNum->text();
    if (policy.DepositDebitCardAndType)
        v.DepositType = entry.DepositTypeCode;
    payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));

    const QString particulars = policy.DepositAlwaysPrintsDeposit || window.txtTransCode->text() == QLatin1String("DE")
                                    ? QStringLiteral("DEPOSIT")
                                    : QStringLiteral("PARTIAL PAYMENT");
    payments::AddPaymentPrintLine(printer, QStringLiteral("3"), particulars,
                                  payments::LineText(window, row, L::Description), amount, receiptNumber);
}
