#pragma once

#include <QString>

// The check of a typed amount box of the refund and cash-advance windows, as the box is left: true when the text
// passes. Otherwise the refusal is shown and false comes back: "Amount entered is not a valid number." (exclamation
// icon) for a text that is not a number or one beyond what an amount box takes (text::IsMoneyAmount), "Amount must
// not be equal or less than zero." (no icon) for a number not above 0. An empty text passes when emptyAccepted.
bool MemoAmountAccepted(const QString &amount, bool emptyAccepted);
