#pragma once

#include "main/modDepositsLeft.h"
#include "main/modLockedReads.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Whether a receipt may give money back at all: the one answer that every road on which money goes back asks (the
// whole cancellation, the line adjustment, the credit memo, the item refund), inside its own transaction, before
// it writes. The receipt's header is read first under the update lock (LockReceipt), so the answer stands until the
// road commits: a second window or workstation on the same receipt waits there and then finds what the first wrote.
//
// The answer is a list of checks, asked in order, each reading under the lock taken; the first that bars the
// receipt is the answer. Each road words each bar with its own message (the one its window gives when the number is
// typed): a road's wording is a switch over MoneyBackBar without a default, so that a bar added here is worded by
// every road before it builds.
//
// Last, what the road gives back of the payments the receipt made on a patient's bill is asked of what is left of
// his deposits (main/modDepositsLeft.h): once over-deposit refunds paid him out of them, a deposit given back again
// would pay the same money twice. That refusal is worded alike on every road, with the road's title.

// What keeps a receipt from giving money back.
enum class MoneyBackBar {
    NotOnFile, // no receipt of the number
    Cancelled, // Status "C": cancelled, or adjusted whole
    // Status "P": a temporary receipt that an OR applied (its money pays that OR) or that TR Posting posted as an
    // OR (its money is that OR's). Its money goes back, if at all, on the OR's roads.
    TemporaryReceiptClosed,
};

struct MoneyBackAnswer
{
    std::optional<LockedReceipt> Receipt; // the header read under the lock; nothing when not on file
    std::optional<MoneyBackBar> Bar;      // the first check that bars the receipt; nothing when it may give back
};

// What a road gives back of the payments the receipt made on a patient's bill: the whole receipt (its cancellation),
// the payments listed (the ticked lines of a line adjustment, the items of a refund), or none (a credit memo credits
// items and leaves the payments on the bill as they are).
struct MoneyGoingBack
{
    bool Payments = true;
    std::optional<QList<PaymentGivenBack>> Listed; // nothing: the whole receipt

    static MoneyGoingBack WholeReceipt() { return {}; }
    static MoneyGoingBack Lines(QList<PaymentGivenBack> listed) { return {true, std::move(listed)}; }
    static MoneyGoingBack NoPayments() { return {false, std::nullopt}; }
};

// The checks, on the road's posting connection, inside its transaction.
MoneyBackAnswer MayGiveMoneyBack(db::Connection &posting, const QString &number);

// A road's wording of a bar: the refusal to throw, or nothing where the road lets that bar pass (a receipt it does
// not need on file).
using MoneyBackRefusals = std::function<std::optional<PostingRefused>(MoneyBackBar)>;

// MayGiveMoneyBack, refused as the road words the bar found, then the deposits' check of what the road gives back
// (CheckDepositsGivenBack, under the title given): throws the road's PostingRefused, with nothing written. Gives
// the receipt's header read under the lock (nothing for a receipt not on file that the road let pass).
std::optional<LockedReceipt> RequireMoneyBack(db::Connection &posting, const QString &number,
                                              const MoneyGoingBack &goingBack, const QString &title,
                                              const MoneyBackRefusals &refusals);
