/*
 * Builds and writes an over-deposit refund. The box texts become an OR master row and payment
 * lines through the shared command builders. The commands then run in one transaction, after a
 * locked check of the patient's remaining excess deposit. Only plain text is built first, before
 * the transaction opens. The lock read and the writes share that transaction. ExcessDepositRefusal
 * turns a DepositsLeft into the message thrown when the check fails.
 */
#include "memos/modRefund.h"

#include "main/ReceiptCommands.h"
#include "main/StoredProcs.h"
#include "main/WorkstationState.h"
#include "main/clsMain.h"
#include "main/modLockedReads.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

namespace {

// Used as both Particulars and Remarks of the master row.
const QString kParticulars = QStringLiteral("OVER DEPOSIT REFUND");

// Fields shared by the DO line and every PO line. The caller sets the amount, row type, trans
// code, WTax and, for a fee, the item ID.
PaymentDiscountValues RefundLineValues(const OverDepositRefund &refund, const QString &patientType,
                                       const QString &paymentLetter, const QDate &collectionDate)
{
    PaymentDiscountValues v;
    v.PayorName = refund.PatientName;
    v.EmployeeCode = CurrentUserEmployeeCode();
    v.CollectionDate = text::Format(collectionDate, QStringLiteral("MM/dd/yyyy"));
    v.IDNumber = refund.IDNum;
    v.PatientType = patientType;
    v.ORNumber = refund.RefNum;
    v.Quantity = 1;
    v.ItemAmount = text::Currency();
    v.PaymentKind = paymentLetter;
    v.LineIDNum = refund.IDNum;
    v.DoctorWithTax = QStringLiteral("N");
    v.DoctorOtherFlag = QStringLiteral("N");
    return v;
}

} // namespace

// For example, "12345" becomes "OR12345" and "PR77" stays as typed. The test is case-sensitive, so
// "or12" becomes "ORor12".
QString RefundNumberOf(const QString &typed)
{
    if (typed.startsWith(QLatin1String("PR")) || typed.startsWith(QLatin1String("OR")))
        return typed;
    return QStringLiteral("OR") + typed;
}

// A numeric ID counts as in-patient.
QString RefundPatientType(const QString &idNum)
{
    return text::IsNumeric(idNum) ? QStringLiteral("I") : QStringLiteral("O");
}

double RefundFeeTotal(const OverDepositRefund &refund)
{
    double total = 0;
    for (const RefundFeeLine &fee : refund.Fees)
        total += text::ToDouble(fee.Amount);
    return total;
}

QString DoctorWithHoldingTax(db::Connection &userConnection, const QString &doctorCode)
{
    // The code enters the SQL through SqlQuote.
    db::Recordset row = userConnection.OpenRecordset(QStringLiteral("Select Billing.dbo.fn_GetWithHoldingTax(") +
                                                     db::SqlQuote(doctorCode) + QStringLiteral(") as WTax"));
    // Stays "0" when there is no row or the value is null.
    QString tax = QStringLiteral("0");
    if (!row.EOF_() && !row.Value(QStringLiteral("WTax")).isNull())
        tax = row.Text(QStringLiteral("WTax"));
    // Closed before returning, so the recordset is not left open on the connection.
    row.Close();
    return tax;
}

QStringList BuildOverDepositRefundCommands(const OverDepositRefund &refund, const QDate &collectionDate)
{
    // Amounts as the regional settings read them ("1,000" is 1000), the fee total from the boxes as they stand.
    const double gross = text::ToDouble(refund.GrossAmount);
    // For example, gross 10,000 with fees 2,000 and 500 gives net -7,500, written as both Amount
    // and CashAmount of the master.
    const double net = RefundFeeTotal(refund) - gross;
    const QString patientType = RefundPatientType(refund.IDNum);
    // For example, "IN PATIENT BILL" gives "I", "OPD BILL" gives "O", and an empty code gives an
    // empty letter.
    const QString paymentLetter = refund.PaymentCode.left(1);

    ORMasterValues master;
    master.ORNumber = refund.RefNum;
    master.CollectionDate = text::Format(collectionDate, QStringLiteral("mm/dd/yyyy"));
    master.Amount = net;
    master.CashAmount = net;
    master.EmployeeCode = CurrentUserEmployeeCode();
    master.IDNumber = refund.IDNum;
    master.PayorName = refund.PatientName;
    master.PatientType = patientType;
    master.PaymentType = paymentLetter;
    master.Particulars = kParticulars;
    master.Remarks = kParticulars;
    master.TransCode = QStringLiteral("DO");
    QStringList commands{BuildSaveORMasterCommand(master)};

    // The DO line carries the gross negated, e.g. -10,000, with WTax "0".
    if (gross != 0) {
        PaymentDiscountValues line = RefundLineValues(refund, patientType, paymentLetter, collectionDate);
        line.Amount = -gross;
        line.RowType = QStringLiteral("C");
        line.TransCode = QStringLiteral("DO");
        line.WTax = QStringLiteral("0");
        commands << BuildSavePaymentDiscountCommand(line);
    }
    // Fees go out in box order. A box that is zero or unreadable writes no line, and each PO line
    // takes the doctor code as its item and its own tax text.
    for (const RefundFeeLine &fee : refund.Fees) {
        const double amount = text::ToDouble(fee.Amount);
        if (amount == 0)
            continue;
        PaymentDiscountValues line = RefundLineValues(refund, patientType, paymentLetter, collectionDate);
        line.Amount = amount;
        line.RowType = QStringLiteral("P");
        line.TransCode = QStringLiteral("PO");
        line.ItemID = fee.DoctorCode;
        line.WTax = fee.WTax;
        commands << BuildSavePaymentDiscountCommand(line);
    }
    return commands;
}

QString ExcessDepositRefusal(const DepositsLeft &left)
{
    const auto money = [](text::Currency value) { return text::Format(value, QStringLiteral("#,##0.00")); };
    // What a debit card carries of his deposits is the card's to spend, never refunded as well.
    const bool onCard = left.OnCards > text::Currency();
    const QString card =
        QStringLiteral("his debit card carries ") + money(left.OnCards) + QStringLiteral(" of his deposits");
    // A negative balance means earlier refunds already exceed the excess, so the message says how
    // far beyond it they went.
    if (left.Left() < text::Currency()) {
        if (!onCard)
            return QStringLiteral("Nothing is left to refund: the patient was already refunded ") +
                   money(left.Refunded) + QStringLiteral(" of his deposits, ") + money(-left.Left()) +
                   QStringLiteral(" more than they exceed his bills.");
        return QStringLiteral("Nothing is left to refund: ") + card +
               (left.Refunded > text::Currency()
                    ? QString(QStringLiteral(" and he was already refunded ") + money(left.Refunded))
                    : QString()) +
               QStringLiteral(", ") + money(-left.Left()) + QStringLiteral(" more than they exceed his bills.");
    }
    // A balance of exactly 0 lands here and reads "excess deposit of 0.00".
    return QStringLiteral("Amount must not be more than the patient's excess deposit of ") + money(left.Left()) +
           (onCard ? QString(QStringLiteral(": ") + card + QStringLiteral(".")) : QStringLiteral("."));
}

void SaveOverDepositRefund(db::Connection &userConnection, const OverDepositRefund &refund, const QDate &collectionDate)
{
    // Built before the transaction opens, so building makes no database call.
    const QStringList commands = BuildOverDepositRefundCommands(refund, collectionDate);
    db::Transaction transaction(userConnection);
    // Read under the lock: a refund made meanwhile, or a deposit given back, here or at another workstation, is
    // paid out of the same excess, never a second time.
    const DepositsLeft left = LockDepositsLeft(userConnection, refund.IDNum);
    // Compared as Currency; a gross equal to the amount left passes, e.g. 12,000 against 12,000.
    if (text::Currency(text::ToDouble(refund.GrossAmount)) > left.Left())
        throw PostingRefused{ExcessDepositRefusal(left), ui::vbExclamation, QString()};
    // Run in build order: master row first, then the DO line, then the PO lines.
    for (const QString &command : commands)
        userConnection.Execute(command);
    transaction.Commit();
}
