/*
 * Posts one deposit-type receipt line as a single checked payment row and then a print line. The
 * print line is added only after the row's command succeeded.
 */
#include "entry/payments/modDepositPosting.h"

#include "entry/payments/PaymentPostingPolicy.h"
#include "entry/payments/PaymentRows.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/ReceiptToSave.h"
#include "main/StoredProcs.h"
#include "platform/db/Connection.h"
#include "platform/text/Conversions.h"
#include "printing/clsReceiptPrinting.h"

void PostDepositLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    namespace L = ReceiptLineCol;
    const ReceiptToSave &entry = posting.Receipt;
    const PaymentPostingPolicy policy = PaymentPostingPolicyOf(posting.Receipt.Kind);
    db::Connection &connection = posting.Connection;
    clsReceiptPrinting &printer = posting.Printer;

    const text::Currency amount = payments::AmountOf(posting.Receipt.LineText(row, L::GrossAmount));
    // Both the window's policy and the save's answer must agree before the row is posted for
    // "CASH".
    const bool debitDeposit = policy.DepositDebitCardAndType && posting.Answers.IsDebitCardDeposit;
    // The same ID fills the row's ID number and line ID and decides its patient type.
    const QString patientID = debitDeposit ? QStringLiteral("CASH") : text::Trim(posting.Receipt.IDNum);

    PaymentDiscountValues v;
    v.PayorName = posting.Receipt.PayorName;
    v.Amount = amount.toDouble();
    v.EmployeeCode = PostingUserCode(policy, posting.Workstation);
    v.RowType = QStringLiteral("C");
    v.CheckNumber = posting.Receipt.CheckNum;
    v.AccountCode = posting.Receipt.LineText(row, L::AccountCode);
    v.CollectionDate = payments::CollectionDateText(posting.Workstation.CollectionDate);
    v.IDNumber = patientID;
    v.TransCode = posting.Receipt.TransCode;
    v.PatientType = payments::PatientKindOf(patientID);
    v.ORNumber = receiptNumber;
    v.PaymentKind = posting.Receipt.PaymentCodeLetter();
    v.LineIDNum = patientID;
    v.DoctorWithTax = QStringLiteral("N");
    v.DoctorOtherFlag = QStringLiteral("N");
    v.AccountNumber = posting.Receipt.AccountNum;
    // Only windows whose policy allows it send a deposit type; the others leave the field at its
    // default.
    if (policy.DepositDebitCardAndType)
        v.DepositType = entry.DepositTypeCode;
    payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(v));

    // The match is exact, so "de" or "DE " prints "PARTIAL PAYMENT" unless the policy always
    // prints "DEPOSIT".
    const QString particulars = policy.DepositAlwaysPrintsDeposit || posting.Receipt.TransCode == QLatin1String("DE")
                                    ? QStringLiteral("DEPOSIT")
                                    : QStringLiteral("PARTIAL PAYMENT");
    payments::AddPaymentPrintLine(printer, QStringLiteral("3"), particulars,
                                  posting.Receipt.LineText(row, L::Description), amount, receiptNumber);
}
