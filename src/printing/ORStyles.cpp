/*
 * Spells an amount out in peso and centavo words for a receipt. AmountInWords formats the amount
 * twice, splits the fifteen peso digits into five groups of three, and words each group with the
 * Hundreds table, TensAndUnits and the group's scale name; the cents go through TensAndUnits
 * alone. Every word is built in upper case with a trailing blank, and the whole text is then
 * trimmed and passed once through ProperCase.
 */
#include "printing/ORStyles.h"

#include "platform/text/Format.h"

namespace {

const char *const Hundreds[] = {"",
                                "ONE HUNDRED ",
                                "TWO HUNDRED ",
                                "THREE HUNDRED ",
                                "FOUR HUNDRED ",
                                "FIVE HUNDRED ",
                                "SIX HUNDRED ",
                                "SEVEN HUNDRED ",
                                "EIGHT HUNDRED ",
                                "NINE HUNDRED "};
const char *const Teens[] = {"TEN ",     "ELEVEN ",  "TWELVE ",    "THIRTEEN ", "FOURTEEN ",
                             "FIFTEEN ", "SIXTEEN ", "SEVENTEEN ", "EIGHTEEN ", "NINETEEN "};
// Entries 0 and 1 stay empty: a tens digit of 1 goes to Teens instead, and a 0 adds no word.
const char *const Tens[] = {"", "", "TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
const char *const Units[] = {"", "ONE ", "TWO ", "THREE ", "FOUR ", "FIVE ", "SIX ", "SEVEN ", "EIGHT ", "NINE "};
// One name per three-digit group, read from the left of the fifteen peso digits; the last group
// has no name.
const char *const GroupNames[] = {"TRILLION ", "BILLION ", "MILLION ", "THOUSAND ", ""};

int Digit(QChar c)
{
    return c.digitValue();
}

// Two digits as words: a teen word for 10 to 19, else the tens word, a hyphen or blank, and the units word.
QString TensAndUnits(QChar tens, QChar units)
{
    if (Digit(tens) == 1)
        return QString::fromLatin1(Teens[Digit(units)]);
    QString words = QString::fromLatin1(Tens[Digit(tens)]);
    // Only a real tens word takes a separator: "-" before a units word, as in SEVENTY-FIVE, or a
    // blank when the units digit is 0, as in TWENTY.
    if (Digit(tens) >= 2)
        words += Digit(units) != 0 ? QStringLiteral("-") : QStringLiteral(" ");
    return words + QString::fromLatin1(Units[Digit(units)]);
}

// Lower case except the first letter of the text and every letter after a blank: "Twenty-one Pesos".
QString ProperCase(const QString &upper)
{
    QString result = upper.toLower();
    for (qsizetype i = 0; i < result.size(); ++i) {
        // Only a blank starts a new word, so the letter after a hyphen stays lower case:
        // "Seventy-five".
        if (i == 0 || result.at(i - 1) == QLatin1Char(' '))
            result[i] = result.at(i).toUpper();
    }
    return result;
}

} // namespace

QString AmountInWords(text::Currency amount)
{
    // Both pictures round half a centavo away from zero, so a carry reaches the pesos (0.995 is one peso).
    QString pesos = text::Format(amount, QStringLiteral("000000000000000.00")).left(16);
    QString cents = text::Format(amount, QStringLiteral("0.00")).right(2);
    const bool negative = pesos.startsWith(QLatin1Char('-'));
    // A negative amount formats as "-" followed by the fifteen digits, so the sign is cut off here
    // and only the flag is kept.
    pesos = negative ? pesos.mid(1, 15) : pesos.left(15);

    const qint64 pesoValue = pesos.toLongLong();
    const int centValue = cents.toInt();
    QString words;
    // For 115.75, groups 0 to 3 are "000" and skipped, and group 4 "115" gives ONE HUNDRED, then
    // FIFTEEN from Teens, no scale name, and PESOS.
    if (pesoValue > 1) {
        for (int group = 0; group < 5; ++group) {
            const QString digits = pesos.mid(group * 3, 3);
            if (digits == QLatin1String("000"))
                continue;
            words += QString::fromLatin1(Hundreds[Digit(digits.at(0))]);
            words += TensAndUnits(digits.at(1), digits.at(2));
            words += QString::fromLatin1(GroupNames[group]);
        }
        words += QStringLiteral("PESOS ");
    } else if (pesoValue == 1) {
        words = QStringLiteral("ONE PESO ");
    }

    // For 75 centavos, "AND " is added only when there are pesos, then SEVENTY-FIVE CENTAVOS.
    if (centValue > 1) {
        if (pesoValue > 0)
            words += QStringLiteral("AND ");
        words += TensAndUnits(cents.at(0), cents.at(1)) + QStringLiteral("CENTAVOS ");
    } else if (centValue == 1) {
        if (pesoValue > 0)
            words += QStringLiteral("AND ");
        words += QStringLiteral("ONE CENTAVO ");
    }

    words = words.trimmed();
    // Testing for empty words keeps an amount that rounds to zero from reading as "Minus" alone.
    if (negative && !words.isEmpty())
        words = QStringLiteral("MINUS ") + words;
    return ProperCase(words);
}
