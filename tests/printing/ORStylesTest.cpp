#include "printing/ORStyles.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase
{
    const char *amount;
    const char *words;
};

// The amounts of a receipt's total and their words, through every rule of the wording.
const WordsCase Cases[] = {
    {"0", ""},
    {"0.001", ""}, // below half a centavo: nothing
    {"0.01", "One Centavo"},
    {"0.05", "Five Centavos"},     // below one peso: no "And"
    {"0.13", "Thirteen Centavos"}, // a teen takes no hyphen
    {"0.50", "Fifty Centavos"},
    {"0.995", "One Peso"}, // half a centavo carries into the pesos
    {"1.00", "One Peso"},
    {"1.01", "One Peso And One Centavo"},
    {"10.01", "Ten Pesos And One Centavo"},
    {"12.345", "Twelve Pesos And Thirty-five Centavos"}, // half a centavo rounds up
    {"20.00", "Twenty Pesos"},                           // tens without units: no hyphen
    {"21.05", "Twenty-one Pesos And Five Centavos"},
    {"105.00", "One Hundred Five Pesos"},
    {"115.75", "One Hundred Fifteen Pesos And Seventy-five Centavos"},
    {"1001.00", "One Thousand One Pesos"}, // more than one peso is always plural
    {"100000.00", "One Hundred Thousand Pesos"},
    {"1000000.00", "One Million Pesos"},
    {"1234567.89", "One Million Two Hundred Thirty-four Thousand Five Hundred Sixty-seven Pesos And Eighty-nine "
                   "Centavos"},
    {"2000000005.00", "Two Billion Five Pesos"}, // zero groups leave no name behind
    {"922337203685477.5807",
     "Nine Hundred Twenty-two Trillion Three Hundred Thirty-seven Billion Two Hundred Three Million Six Hundred "
     "Eighty-five Thousand Four Hundred Seventy-seven Pesos And Fifty-eight Centavos"},
    {"-21.05", "Minus Twenty-one Pesos And Five Centavos"},
};

TEST(AmountInWords, WordsEachAmountAsTheReceiptPrintsIt)
{
    for (const WordsCase &c : Cases) {
        const text::Currency amount = text::Currency::FromText(QString::fromLatin1(c.amount));
        EXPECT_EQ(AmountInWords(amount), QString::fromLatin1(c.words)) << c.amount;
    }
}

TEST(AmountInWords, WordsTheLowestCurrencyValueWithoutOverflow)
{
    EXPECT_TRUE(
        AmountInWords(text::Currency::Min()).startsWith(QLatin1String("Minus Nine Hundred Twenty-two Trillion")));
}

} // namespace
