#include "entry/payments/modBillPosting.h"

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

void PostBillPaymentLine(ReceiptPosting &posting, qint16 row, const QString &receiptNumber)
{
    namespace L = ReceiptLineCol;
    const ReceiptToSave &entry = posting.Receipt;
    const PaymentPostingPolicy policy = PaymentPostingPolicyOf(posting.Receipt.Kind);
    const BillPostingForm form = policy.BillForm;
    // The OR windows' forms: a lump sum may post the receipt total, a blank code gets its default, and the
    // line's loyalty flag and the debit-card flag go in. The manual and temporary forms post the line as it is.
    const bool orWindowForm = form == BillPostingForm::Standard || form == BillPostingForm::SequenceMode;
    const bool lumpSumDeductions =
        form == BillPostingForm::Standard && posting.Workstation.Site.ActivateCashierLumpsumDeductions == 1;
    const bool discountRows = form == BillPostingForm::SequenceMode || form == BillPostingForm::Manual;
    db::Connection &connection = posting.Connection;
    clsReceiptPrinting &printer = posting.Printer;

    const QString reference = posting.Receipt.LineText(row, L::Reference);
    const QString description = posting.Receipt.LineText(row, L::Description);
    const QString accountCode = posting.Receipt.LineText(row, L::AccountCode);
    const QString itemID = posting.Receipt.LineText(row, L::ItemID);
    const QString doctorWithTax = posting.Receipt.LineText(row, L::DoctorWithTax);
    const QString doctorOtherFlag = posting.Receipt.LineText(row, L::DoctorOtherFlag);
    // The temporary receipt has no withholding-tax entry.
    const QString wtax = form == BillPostingForm::Temporary ? QString() : posting.Receipt.LineText(row, L::WTax);
    const QString patientID = text::Trim(posting.Receipt.IDNum);
    const bool inPatient = text::IsNumeric(patientID);

    const QString letter = posting.Receipt.PaymentCodeLetter();
    const bool lumpSum = letter == QLatin1String("L");
    QString transCode = posting.Receipt.LineText(row, L::TransCode);
    if (transCode.isEmpty() && orWindowForm)
        transCode = lumpSum ? QStringLiteral("CP") : QStringLiteral("PY");
    const QString paymentKind = transCode == QLatin1String("FP") ? QStringLiteral("P") : QStringLiteral("C");

    // The receipt total carries two decimals, as the total box shows it.
    const Currency receiptTotal =
        Currency::FromText(text::Format(text::ToDouble(posting.Receipt.TotalAmount), QStringLiteral("0.00")));
    const Currency gross = payments::AmountOf(posting.Receipt.LineText(row, L::GrossAmount));
    // A lump sum whose lines are not separated is one line of one amount, the total; a lump sum of separate lines
    // posts and prints each line's own amount (the total of every line would count the money once per line, and
    // again each deduction its lines' nets made).
    const bool separateLines = posting.Workstation.Site.isAllowLumpsumSeparate;
    const Currency amount = orWindowForm && lumpSum && !lumpSumDeductions && !separateLines ? receiptTotal : gross;

    Currency discount;
    if (discountRows && !inPatient)
        discount = payments::AmountOf(posting.Receipt.LineText(row, L::DiscAmount));

    auto paymentRow = [&] {
        PaymentDiscountValues v;
        v.PayorName = posting.Receipt.PayorName;
        v.Amount = amount.toDouble();
        v.EmployeeCode = PostingUserCode(policy, posting.Workstation);
        v.RowType = paymentKind;
        v.CheckNumber = posting.Receipt.CheckNum;
        v.AccountCode = accountCode;
        v.CollectionDate = payments::CollectionDateText(posting.Workstation.CollectionDate);
        v.IDNumber = patientID;
        v.TransCode = transCode;
        v.ItemID = itemID;
        v.PatientType = payments::PatientKindOf(patientID);
        v.ORNumber = receiptNumber;
        if (form == BillPostingForm::Temporary || (orWindowForm && inPatient))
            v.Reference = reference;
        v.PaymentKind = letter;
        v.LineIDNum = patientID;
        v.DoctorWithTax = doctorWithTax;
        v.DoctorOtherFlag = doctorOtherFlag;
        v.WTax = wtax;
        v.AccountNumber = posting.Receipt.AccountNum;
        if (orWindowForm) {
            v.WithLoyaltyPoints = posting.Receipt.LineText(row, L::WithLoyaltyPoints);
            v.DebitDepositPayment = posting.Answers.IsDebitCardDeposit;
        }
        return v;
    };

    if (inPatient && lumpSum && lumpSumDeductions) {
        PaymentDiscountValues v = paymentRow();
        v.LumpSumGross = receiptTotal;
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCompanyCommand(v));
    } else if (discount > Currency()) {
        // The out-patient's discount pair (cash row, then the row of the patient's room and hospital number),
        // then the gross amount and the net amount. The manual window checks the error list after the last
        // row only and puts the room on the cash row too.
        const bool manual = form == BillPostingForm::Manual;
        const QString discCode = posting.Receipt.LineText(row, L::DiscCode);
        for (int part = 1; part <= 4; ++part) {
            PaymentDiscountValues v = paymentRow();
            v.PatientType = QStringLiteral("O");
            if (part <= 2) {
                v.Amount = (part == 1 ? -discount : discount).toDouble();
                v.AccountCode.clear();
                v.TransCode = discCode;
                v.SourceID = transCode;
                v.Quantity = 1;
                v.PaymentKind = QStringLiteral("O");
                v.DoctorWithTax = QStringLiteral("N");
                v.DoctorOtherFlag = QStringLiteral("N");
                v.WTax.clear();
            } else {
                v.Amount = (part == 3 ? amount : amount - discount).toDouble();
            }
            if (part == 2 || (part == 1 && manual))
                v.RoomID = entry.PatientRoomID;
            if (part == 2) {
                v.DiscountMark = QStringLiteral("DS");
                v.Hospnum = posting.Answers.PatientHospnum;
            }
            if (part == 4)
                v.DiscountMark = QStringLiteral("AR");
            if (part == 1 || part == 3) {
                v.Hospnum = QStringLiteral("CASH");
                v.IDNumber = QStringLiteral("CASH");
            }
            payments::Execute(connection, BuildSavePaymentDiscountCommand(v), !manual || part == 4);
        }
    } else {
        payments::ExecuteChecked(connection, BuildSavePaymentDiscountCommand(paymentRow()));
    }

    const bool fee = transCode == QLatin1String("FP");
    QString feeSlip = reference;
    if (form == BillPostingForm::Manual)
        feeSlip = QStringLiteral("FP") + itemID;
    payments::AddPaymentPrintLine(printer, fee ? QStringLiteral("8") : QStringLiteral("2"),
                                  fee ? feeSlip : QStringLiteral("HB"), description, amount - discount, receiptNumber);
}
