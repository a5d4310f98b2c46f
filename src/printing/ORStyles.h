#pragma once

#include "platform/text/Currency.h"

#include <QString>

// The amount-in-words line of an official receipt.

// The amount as peso words in proper case, as in "One Hundred Fifteen Pesos And Seventy-five Centavos": the
// amount is rounded to whole centavos (half a centavo up), the pesos worded in groups of three digits up to
// trillions, "One Peso" and "One Centavo" in the singular, "And" between pesos and centavos. Zero gives the
// empty text. A negative amount (no receipt has one) is worded as its absolute value after "Minus".
QString AmountInWords(text::Currency amount);
