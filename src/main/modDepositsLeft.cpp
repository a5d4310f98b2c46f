#include "main/modDepositsLeft.h"

#include "main/clsMain.h"
#include "main/modLockedReads.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <QMap>

using db::SqlQuote;
using text::Currency;

namespace {

// A patient's ID number as the database compares it: case and trailing blanks ignored.
QString PatientKey(const QString &idNum)
{
    QString key = idNum.toUpper();
    while (key.endsWith(QLatin1Char(' ')))
        key.chop(1);
    return key;
}

struct PatientPayment
{
    QString IDNum;
    Currency Amount;
};

// What the receipt pays on patients' bills, by patient (keyed by PatientKey), as the bill counts it: the line
// records of a receipt neither cancelled nor posted as a temporary receipt, a company payment's by the admission
// each line names, any other receipt's but a cash transaction's all the receipt's patient's. `company` tells
// which.
QMap<QString, PatientPayment> PaymentsOnBills(db::Connection &connection, const QString &receipt, bool &company)
{
    QMap<QString, PatientPayment> payments;
    db::Recordset header = connection.OpenRecordset(
        QStringLiteral("select isnull(PaymentType, '') as PaymentType, isnull(IDNum, '') as IDNum, "
                       "isnull(Status, '') as Status from BILLING..tbCashORMaster where RefNum = ") +
        SqlQuote(receipt));
    if (header.EOF_()) {
        header.Close();
        return payments;
    }
    const QString paymentType = header.Text(QStringLiteral("PaymentType"));
    const QString patient = header.Text(QStringLiteral("IDNum"));
    const QString status = header.Text(QStringLiteral("Status"));
    header.Close();
    const auto is = [](const QString &value, const char *code) {
        return value.compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
    };
    if (paymentType.isEmpty() || is(paymentType, "C") || is(status, "C") || is(status, "P"))
        return payments;
    company = is(paymentType, "V");
    const QString lines = QStringLiteral(" from BILLING..tbCashChargeSlips where RefNum = ") + SqlQuote(receipt);
    const QString sql =
        company ? QString(QStringLiteral("select isnull(Reference, '') as IDNum, isnull(sum(Amount), 0) as Amount") +
                          lines + QStringLiteral(" group by Reference"))
                : QString(QStringLiteral("select ") + SqlQuote(patient) +
                          QStringLiteral(" as IDNum, isnull(sum(Amount), 0) as Amount") + lines);
    db::Recordset rows = connection.OpenRecordset(sql);
    for (; !rows.EOF_(); rows.MoveNext()) {
        const QString idNum = rows.Text(QStringLiteral("IDNum"));
        PatientPayment &payment = payments[PatientKey(idNum)];
        payment.IDNum = idNum;
        payment.Amount += Currency::FromText(rows.Text(QStringLiteral("Amount")));
    }
    rows.Close();
    return payments;
}

} // namespace

DepositsLeft LockDepositsLeft(db::Connection &posting, const QString &idNum)
{
    // The patient's refund lines by their index (tbCashPaymentDiscount by IDNum), each one's receipt by its key:
    // the same rows every posting on this patient's deposits locks first.
    db::Recordset refunds = db::LockedRead(
        posting, QStringLiteral("isnull(sum(-Amount), 0) as Refunded"),
        QStringLiteral("BILLING..tbCashPaymentDiscount"),
        QStringLiteral("IDNum = ") + SqlQuote(idNum) +
            QStringLiteral(" and TransCode = 'DO' and RowType = 'C' and exists (select 1 from BILLING..tbCashORMaster "
                           "m where m.RefNum = tbCashPaymentDiscount.RefNum and isnull(m.Status, '') <> 'C')"));
    DepositsLeft left;
    left.Refunded = Currency::FromText(refunds.Text(QStringLiteral("Refunded")));
    refunds.Close();
    // Read after the lock, on the posting's connection: a deposit cancelled or adjusted by the posting that held
    // the lock before this one has left the bill.
    const QString bill = clsMain::Shared().GetPatientHospitalBill(posting, idNum, QString());
    left.Excess = -Currency(text::ToDouble(bill));
    return left;
}

void CheckDepositsGivenBack(db::Connection &posting, const QString &receipt,
                            const std::optional<QList<PaymentGivenBack>> &lines, const QString &title)
{
    bool company = false;
    QMap<QString, PatientPayment> givenBack = PaymentsOnBills(posting, receipt, company);
    if (givenBack.isEmpty())
        return;
    if (lines) {
        // The lines' amounts by patient, each never beyond what the receipt pays on his bill.
        QMap<QString, Currency> ofLines;
        for (const PaymentGivenBack &line : *lines)
            ofLines[company ? PatientKey(line.Reference) : givenBack.firstKey()] += line.Amount;
        for (auto payment = givenBack.begin(); payment != givenBack.end(); ++payment)
            payment->Amount = std::min(payment->Amount, ofLines.value(payment.key()));
    }
    // Patient by patient in the order of their ID numbers, so that two postings on the same patients never wait for
    // each other in a circle.
    for (const PatientPayment &payment : std::as_const(givenBack)) {
        if (payment.Amount <= Currency() || PatientKey(payment.IDNum).isEmpty())
            continue;
        const DepositsLeft left = LockDepositsLeft(posting, payment.IDNum);
        if (left.Refunded > Currency() && payment.Amount > left.Left())
            throw PostingRefused{DepositGivenBackRefusal(receipt, payment.Amount, payment.IDNum, left),
                                 ui::vbExclamation, title};
    }
}

QString DepositGivenBackRefusal(const QString &receipt, text::Currency amount, const QString &idNum,
                                const DepositsLeft &left)
{
    const auto money = [](Currency value) { return text::Format(value, QStringLiteral("#,##0.00")); };
    return QStringLiteral("Sorry, ") + money(amount) + QStringLiteral(" of ") + receipt +
           QStringLiteral(" cannot be given back: the over-deposit refunds already paid the patient (") + idNum +
           QStringLiteral(") ") + money(left.Refunded) + QStringLiteral(" of his deposits, and ") +
           (left.Left() > Currency()
                ? QString(QStringLiteral("only ") + money(left.Left()) + QStringLiteral(" of them is left."))
                : QStringLiteral("nothing of them is left."));
}
