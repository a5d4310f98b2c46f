#include "main/modDepositsLeft.h"

#include "main/WorkstationState.h"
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

QString Money(Currency value)
{
    return text::Format(value, QStringLiteral("#,##0.00"));
}

// What was paid out of the patient's deposits, as the refusals say it.
QString PaidOutWords(const QString &idNum, const DepositsLeft &left)
{
    const QString card = QStringLiteral("his debit card carries ") + Money(left.OnCards);
    if (left.Refunded <= Currency())
        return card + QStringLiteral(" of the patient's (") + idNum + QStringLiteral(") deposits");
    QString words = QStringLiteral("the over-deposit refunds already paid the patient (") + idNum +
                    QStringLiteral(") ") + Money(left.Refunded) + QStringLiteral(" of his deposits");
    if (left.OnCards > Currency())
        words += QStringLiteral(" and ") + card + QStringLiteral(" of them");
    return words;
}

QString LeftWords(const DepositsLeft &left)
{
    return left.Left() > Currency()
               ? QString(QStringLiteral("only ") + Money(left.Left()) + QStringLiteral(" of them is left."))
               : QStringLiteral("nothing of them is left.");
}

// The deposit the receipt put on a debit card and the card, as the cancellation reverses it: all of the receipt's
// rows on the card, summed (rows an adjustment before this version left under the number sum to nothing).
struct DepositOnCard
{
    QString CardNum;
    Currency Amount;
};

std::optional<DepositOnCard> DepositOnCardOf(db::Connection &posting, const QString &receipt)
{
    db::Recordset row = posting.OpenRecordset(
        QStringLiteral("select CardNum, sum(Amount) as Amount from BILLING..tbCashDebitDeposit where RefNum = ") +
        SqlQuote(receipt) + QStringLiteral(" group by CardNum having sum(Amount) > 0 order by CardNum"));
    std::optional<DepositOnCard> deposit;
    if (!row.EOF_())
        deposit =
            DepositOnCard{row.Text(QStringLiteral("CardNum")), Currency::FromText(row.Text(QStringLiteral("Amount")))};
    row.Close();
    return deposit;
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
    // His standing receipts by their index (tbCashORMaster by IDNum), each one's card rows by their receipt: the
    // deposits put on a card, which his bill counts as paid and the card spends. A receipt's deposit is all of its
    // rows summed, counted when they put money on the card.
    db::Recordset cards = posting.OpenRecordset(
        QStringLiteral("select isnull(sum(r.Amount), 0) as OnCards from (select sum(d.Amount) as Amount from "
                       "BILLING..tbCashORMaster m join BILLING..tbCashDebitDeposit d on d.RefNum = m.RefNum where "
                       "m.IDNum = ") +
        SqlQuote(idNum) +
        QStringLiteral(" and isnull(m.PaymentType, '') not in ('', 'C', 'V') and isnull(m.Status, '') not in ('C', "
                       "'P') group by m.RefNum, d.CardNum having sum(d.Amount) > 0) r"));
    left.OnCards = Currency::FromText(cards.Text(QStringLiteral("OnCards")));
    cards.Close();
    // Read after the lock, on the posting's connection: a deposit cancelled or adjusted by the posting that held
    // the lock before this one has left the bill.
    const QString bill = clsMain::Shared().GetPatientHospitalBill(posting, idNum, QString());
    left.Excess = -Currency(text::ToDouble(bill));
    return left;
}

text::Currency LockDebitCardBalance(db::Connection &posting, const QString &cardNumber)
{
    // The card's rows by their index (tbCashDebitDeposit by CardNum).
    db::Recordset balance = db::LockedRead(posting, QStringLiteral("isnull(sum(Amount), 0) as Balance"),
                                           QStringLiteral("BILLING..tbCashDebitDeposit"),
                                           QStringLiteral("CardNum = ") + SqlQuote(cardNumber));
    const Currency amount = Currency::FromText(balance.Text(QStringLiteral("Balance")));
    balance.Close();
    return amount;
}

DebitCardSpendable LockDebitCardSpendable(db::Connection &posting, const QString &cardNumber)
{
    DebitCardSpendable card;
    card.Balance = LockDebitCardBalance(posting, cardNumber);
    card.Spendable = card.Balance;
    QStringList patients;
    db::Recordset rows = posting.OpenRecordset(
        QStringLiteral("select distinct isnull(m.IDNum, '') as IDNum from BILLING..tbCashDebitDeposit d join "
                       "BILLING..tbCashORMaster m on m.RefNum = d.RefNum where d.CardNum = ") +
        SqlQuote(cardNumber) +
        QStringLiteral(" and isnull(m.PaymentType, '') not in ('', 'C', 'V') and isnull(m.Status, '') not in ('C', "
                       "'P') group by m.RefNum, isnull(m.IDNum, '') having sum(d.Amount) > 0 order by 1"));
    for (; !rows.EOF_(); rows.MoveNext())
        patients << rows.Text(QStringLiteral("IDNum"));
    rows.Close();
    for (const QString &idNum : std::as_const(patients)) {
        if (PatientKey(idNum).isEmpty())
            continue;
        const DepositsLeft left = LockDepositsLeft(posting, idNum);
        if (left.Left() < Currency())
            card.Spendable -= std::min(left.Refunded, Currency() - left.Left());
    }
    return card;
}

QString DebitCardSpentRefusal(const DebitCardSpendable &card)
{
    return (card.Spendable > Currency() ? QString(QStringLiteral("Only ") + Money(card.Spendable))
                                        : QStringLiteral("Nothing")) +
           QStringLiteral(" of the Card Balance of ") + Money(card.Balance) +
           QStringLiteral(" may be spent: the over-deposit refunds already paid out the rest of the deposits on the "
                          "card.");
}

void CheckDepositsGivenBack(db::Connection &posting, const QString &receipt,
                            const std::optional<QList<PaymentGivenBack>> &lines, const QString &title)
{
    // The whole receipt's deposit on a debit card goes back off the card (the cancellation's reversal): the card must
    // still hold it. What the card gives back is not given back out of his deposits.
    Currency offCard;
    if (!lines && WorkstationState::Instance().SiteSettings.IsAllowDebitCard) {
        if (const std::optional<DepositOnCard> deposit = DepositOnCardOf(posting, receipt);
            deposit && deposit->Amount > Currency()) {
            const Currency balance = LockDebitCardBalance(posting, deposit->CardNum);
            if (balance < deposit->Amount)
                throw PostingRefused{DebitCardDepositRefusal(receipt, deposit->Amount, deposit->CardNum, balance),
                                     ui::vbExclamation, title};
            offCard = deposit->Amount;
        }
    }
    bool company = false;
    QMap<QString, PatientPayment> givenBack = PaymentsOnBills(posting, receipt, company);
    if (givenBack.isEmpty())
        return;
    if (!company)
        givenBack.first().Amount -= offCard;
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
        if (left.PaidOut() && payment.Amount > left.Left())
            throw PostingRefused{DepositGivenBackRefusal(receipt, payment.Amount, payment.IDNum, left),
                                 ui::vbExclamation, title};
    }
}

void CheckTemporaryReceiptApplied(db::Connection &posting, const QString &temporaryReceipt, const QString &idNum,
                                  const QString &paymentType, const QString &title)
{
    bool company = false;
    const QMap<QString, PatientPayment> moved = PaymentsOnBills(posting, temporaryReceipt, company);
    const bool paysOwnBill = !paymentType.isEmpty() && paymentType.compare(QLatin1String("C"), Qt::CaseInsensitive) &&
                             paymentType.compare(QLatin1String("V"), Qt::CaseInsensitive);
    for (auto payment = moved.begin(); payment != moved.end(); ++payment) {
        // Applied to the same patient's own receipt, the money stays on his bill.
        if (payment->Amount <= Currency() || payment.key().isEmpty() ||
            (paysOwnBill && payment.key() == PatientKey(idNum)))
            continue;
        const DepositsLeft left = LockDepositsLeft(posting, payment->IDNum);
        if (left.PaidOut() && payment->Amount > left.Left())
            throw PostingRefused{
                TemporaryReceiptDepositRefusal(temporaryReceipt, payment->Amount, payment->IDNum, left),
                ui::vbExclamation, title};
    }
}

QString TemporaryReceiptDepositRefusal(const QString &temporaryReceipt, text::Currency amount, const QString &idNum,
                                       const DepositsLeft &left)
{
    return QStringLiteral("Sorry, ") + temporaryReceipt + QStringLiteral(" cannot be applied to this receipt: its ") +
           Money(amount) + QStringLiteral(" is a deposit on the patient's bill; ") + PaidOutWords(idNum, left) +
           QStringLiteral(", and ") + LeftWords(left);
}

QString DebitCardDepositRefusal(const QString &receipt, text::Currency amount, const QString &cardNumber,
                                text::Currency balance)
{
    return QStringLiteral("Sorry, ") + receipt + QStringLiteral(" cannot be given back: its deposit of ") +
           Money(amount) + QStringLiteral(" is on debit card ") + cardNumber +
           (balance > Currency()
                ? QString(QStringLiteral(", which holds only ") + Money(balance) + QStringLiteral(" of it."))
                : QStringLiteral(", which holds nothing of it."));
}

QString DepositGivenBackRefusal(const QString &receipt, text::Currency amount, const QString &idNum,
                                const DepositsLeft &left)
{
    return QStringLiteral("Sorry, ") + Money(amount) + QStringLiteral(" of ") + receipt +
           QStringLiteral(" cannot be given back: ") + PaidOutWords(idNum, left) + QStringLiteral(", and ") +
           LeftWords(left);
}
