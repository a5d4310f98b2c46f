#include "main/modMoneyBack.h"

#include <QList>

namespace {

// One check of the list: the bar it raises and whether the receipt, whose header was read under the lock, is
// barred by it. A check that reads more reads it on the posting connection, under the lock already taken.
struct MoneyBackCheck
{
    MoneyBackBar Bar;
    bool (*Bars)(db::Connection &posting, const QString &number, const LockedReceipt &receipt);
};

const QList<MoneyBackCheck> &Checks()
{
    static const QList<MoneyBackCheck> checks{
        {MoneyBackBar::Cancelled, [](db::Connection &, const QString &,
                                     const LockedReceipt &receipt) { return receipt.Status == QLatin1String("C"); }},
        {MoneyBackBar::TemporaryReceiptClosed,
         [](db::Connection &, const QString &, const LockedReceipt &receipt) {
             return receipt.Status == QLatin1String("P");
         }},
    };
    return checks;
}

} // namespace

MoneyBackAnswer MayGiveMoneyBack(db::Connection &posting, const QString &number)
{
    MoneyBackAnswer answer;
    answer.Receipt = LockReceipt(posting, number);
    if (!answer.Receipt) {
        answer.Bar = MoneyBackBar::NotOnFile;
        return answer;
    }
    for (const MoneyBackCheck &check : Checks()) {
        if (check.Bars(posting, number, *answer.Receipt)) {
            answer.Bar = check.Bar;
            break;
        }
    }
    return answer;
}

std::optional<LockedReceipt> RequireMoneyBack(db::Connection &posting, const QString &number,
                                              const MoneyGoingBack &goingBack, const QString &title,
                                              const MoneyBackRefusals &refusals)
{
    const MoneyBackAnswer answer = MayGiveMoneyBack(posting, number);
    if (answer.Bar) {
        if (const std::optional<PostingRefused> refused = refusals(*answer.Bar))
            throw *refused;
    }
    if (answer.Receipt && goingBack.Payments)
        CheckDepositsGivenBack(posting, number, goingBack.Listed, title);
    return answer.Receipt;
}
