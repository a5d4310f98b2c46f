/*
 * Checks the text conversions through tables of cases: formatting doubles as plain and
 * sign-reserving text, reading leading numbers and whole numeric texts, rounding to whole numbers,
 * trimming, dropping a prefix, and telling money amounts apart. Each table is a parameter struct,
 * a PrintTo that names the case in failure output, and a suite instantiated over its values.
 * Non-finite values and out-of-range inputs get separate plain tests. PrintText is shared by the
 * tables whose cases are texts.
 */
#include "platform/text/Conversions.h"

#include <QDate>
#include <QVariant>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace {

// Writes a text case with its tabs and line feeds visible, so that test names stay on one line.
void PrintText(const char *text, std::ostream *os)
{
    *os << '"';
    // Walks to the terminating null; only tab and line feed are escaped.
    for (const char *c = text; *c; ++c) {
        if (*c == '\t')
            *os << "\\t";
        else if (*c == '\n')
            *os << "\\n";
        else
            *os << *c;
    }
    *os << '"';
}

// The value is written once by CStr and once by Str, the form that keeps a leading blank in place
// of a plus sign.
struct PlainCase
{
    double value;
    const char *plain;
    const char *signReserving;
};

void PrintTo(const PlainCase &c, std::ostream *os)
{
    *os << c.plain;
}

class PlainText : public ::testing::TestWithParam<PlainCase>
{};

// 999999999999999 still fits 15 digits, but 1e15 needs 16 and becomes 1E+15. Small values stay
// plain down to 0.00012345, while 0.00001 gives 1E-05; exponents keep at least two digits.
TEST_P(PlainText, WritesUpTo15SignificantDigits)
{
    EXPECT_EQ(text::CStr(GetParam().value), QLatin1String(GetParam().plain));
    EXPECT_EQ(text::Str(GetParam().value), QLatin1String(GetParam().signReserving));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlainText,
    ::testing::Values(PlainCase{0.0, "0", " 0"}, PlainCase{-0.0, "0", " 0"}, PlainCase{5, "5", " 5"},
                      PlainCase{-5, "-5", "-5"}, PlainCase{-1500.5, "-1500.5", "-1500.5"},
                      PlainCase{12.5, "12.5", " 12.5"},
                      PlainCase{0.5, "0.5", " .5"}, // the sign-reserving form drops the leading zero
                      PlainCase{-0.5, "-0.5", "-.5"},
                      PlainCase{0.1 + 0.2, "0.3", " .3"}, // 15 digits hide the binary remainder
                      PlainCase{1.0 / 3, "0.333333333333333", " .333333333333333"},
                      PlainCase{2.0 / 3, "0.666666666666667", " .666666666666667"},
                      PlainCase{999999999999999.0, "999999999999999", " 999999999999999"},
                      PlainCase{1e15, "1E+15", " 1E+15"}, PlainCase{-1e15, "-1E+15", "-1E+15"},
                      PlainCase{123456789012345678.0, "1.23456789012346E+17", " 1.23456789012346E+17"},
                      PlainCase{1e100, "1E+100", " 1E+100"}, PlainCase{0.0001, "0.0001", " .0001"},
                      PlainCase{0.00012345, "0.00012345", " .00012345"}, PlainCase{0.00001, "1E-05", " 1E-05"},
                      PlainCase{-1.5e-10, "-1.5E-10", "-1.5E-10"}));

// The NaN made by std::nan comes out with a minus sign, as -1.#IND.
TEST(PlainText, NonFiniteValuesGiveTheOldRuntimeTexts)
{
    EXPECT_EQ(text::CStr(std::numeric_limits<double>::infinity()), QLatin1String("1.#INF"));
    EXPECT_EQ(text::CStr(-std::numeric_limits<double>::infinity()), QLatin1String("-1.#INF"));
    EXPECT_EQ(text::CStr(std::nan("")), QLatin1String("-1.#IND"));
}

// value is compared within a few units in the last place by EXPECT_DOUBLE_EQ.
struct ValCase
{
    const char *text;
    double value;
};

void PrintTo(const ValCase &c, std::ostream *os)
{
    PrintText(c.text, os);
}

class LeadingNumber : public ::testing::TestWithParam<ValCase>
{};

// Leading blanks, tabs and line feeds, blanks after a sign and blanks among digits are skipped. A
// comma, a second point, a letter or a currency sign ends the reading, "1e" and "1e+" stop before
// the e, and "1e-400" underflows to 0 without error.
TEST_P(LeadingNumber, ReadsUpToTheFirstCharacterThatCannotContinueIt)
{
    EXPECT_DOUBLE_EQ(text::Val(QString::fromLatin1(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, LeadingNumber,
                         ::testing::Values(ValCase{"", 0}, ValCase{"abc", 0}, ValCase{"  12.5abc", 12.5},
                                           ValCase{"1,500.00", 1}, // grouping stops the reading
                                           ValCase{"2 apples", 2},
                                           ValCase{"1 2 3", 123}, // blanks inside digits are skipped
                                           ValCase{"\t\n 42", 42}, ValCase{"- 5", -5}, ValCase{"+7", 7},
                                           ValCase{"-.5", -0.5}, ValCase{".5.5", 0.5}, // the second point stops it
                                           ValCase{"1e3", 1000}, ValCase{"1.2E-2", 0.012}, ValCase{"1E3x", 1000},
                                           ValCase{"1e", 1}, // an exponent without digits is not read
                                           ValCase{"1e+", 1}, ValCase{"--5", 0}, ValCase{"$5", 0}, ValCase{"&H10", 0},
                                           ValCase{"-", 0}, ValCase{"1e-400", 0}));

// Unlike underflow, a result beyond the double range throws, whether written with an exponent or
// as 400 nines.
TEST(LeadingNumber, BeyondTheDoubleRangeThrows)
{
    EXPECT_THROW(text::Val(QStringLiteral("1e400")), std::overflow_error);
    EXPECT_THROW(text::Val(QString(400, u'9')), std::overflow_error);
}

// numeric is both IsNumeric's answer and what ToNumber reports through ok; value is 0 when the
// text is not numeric.
struct NumericCase
{
    const char *text;
    bool numeric;
    double value;
};

void PrintTo(const NumericCase &c, std::ostream *os)
{
    PrintText(c.text, os);
}

class NumericTest : public ::testing::TestWithParam<NumericCase>
{};

TEST_P(NumericTest, AcceptsTheRegionalNumberForms)
{
    const QString text = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(text::IsNumeric(text), GetParam().numeric);
    // ok starts opposite to the expected answer, so the check after ToNumber proves it was
    // written.
    bool ok = !GetParam().numeric;
    EXPECT_DOUBLE_EQ(text::ToNumber(text, &ok), GetParam().value);
    EXPECT_EQ(ok, GetParam().numeric);
}

// Accepted: blanks around, commas among the digits before the point at any positions, a sign
// before or after, a currency sign on either side of a leading minus, parentheses and exponents.
// Refused: a blank inside, two signs, unbalanced parentheses, a leading comma and a comma after
// the point.
INSTANTIATE_TEST_SUITE_P(
    Table, NumericTest,
    ::testing::Values(NumericCase{"", false, 0}, NumericCase{"   ", false, 0}, NumericCase{"abc", false, 0},
                      NumericCase{"12abc", false, 0}, NumericCase{"12", true, 12}, NumericCase{" 12.5 ", true, 12.5},
                      NumericCase{"\t7\t", true, 7}, NumericCase{"1,500.00", true, 1500},
                      NumericCase{"1,234,567.891", true, 1234567.891},
                      NumericCase{"1,5", true, 15}, // grouping positions are not checked
                      NumericCase{"-5", true, -5}, NumericCase{"+5", true, 5},
                      NumericCase{"5-", true, -5},                              // trailing sign
                      NumericCase{"5+", true, 5}, NumericCase{"(5)", true, -5}, // parentheses for negatives
                      NumericCase{"($1,000.50)", true, -1000.5}, NumericCase{"$-5", true, -5},
                      NumericCase{"-$5", true, -5}, NumericCase{"1.", true, 1}, NumericCase{".5", true, 0.5},
                      NumericCase{"0.1", true, 0.1}, NumericCase{"1e3", true, 1000}, NumericCase{"1E-2", true, 0.01},
                      NumericCase{"1e-400", true, 0}, // below the double range reads as 0
                      NumericCase{"$", false, 0}, NumericCase{"-", false, 0}, NumericCase{".", false, 0},
                      NumericCase{"1e", false, 0}, NumericCase{"1e+", false, 0}, NumericCase{"1D3", false, 0},
                      NumericCase{"1 000", false, 0}, NumericCase{"- 5", false, 0}, NumericCase{"1.2.3", false, 0},
                      NumericCase{"-5-", false, 0}, NumericCase{"(5", false, 0}, NumericCase{"5)", false, 0},
                      NumericCase{"-(5)", false, 0}, NumericCase{",5", false, 0}, NumericCase{"1.5,0", false, 0},
                      NumericCase{"&H10", false, 0}, NumericCase{"1e400", false, 0})); // beyond the double range

// Signed and unsigned integer types of any width and both floating types count; a bool, a text of
// digits, a date and an invalid variant do not.
TEST(NumberVariant, IsANumberHeldAsSuchNeverATextOrABoolean)
{
    for (const QVariant &number :
         {QVariant(int(-3)), QVariant(uint(3)), QVariant(qlonglong(5)), QVariant(qulonglong(5)), QVariant(2.5),
          QVariant(2.5f), QVariant::fromValue(short(1)), QVariant::fromValue(ushort(1)), QVariant::fromValue(long(1)),
          QVariant::fromValue(ulong(1))})
        EXPECT_TRUE(text::IsNumberVariant(number)) << number.typeName();
    for (const QVariant &other :
         {QVariant(), QVariant(true), QVariant(QStringLiteral("12")), QVariant(QDate(2026, 1, 5))})
        EXPECT_FALSE(text::IsNumberVariant(other)) << (other.isValid() ? other.typeName() : "invalid");
}

struct WholeCase
{
    double value;
    int expected;
};

void PrintTo(const WholeCase &c, std::ostream *os)
{
    *os << text::CStr(c.value).toStdString();
}

class WholeNumber : public ::testing::TestWithParam<WholeCase>
{};

// Halves go to the even neighbour, 12.5 to 12 and 13.5 to 14; anything over a half goes away from
// zero, as 2.5000001 gives 3.
TEST_P(WholeNumber, RoundsHalvesToEven)
{
    EXPECT_EQ(text::CInt(GetParam().value), GetParam().expected);
    EXPECT_EQ(text::CLng(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeNumber,
                         ::testing::Values(WholeCase{12.5, 12}, WholeCase{13.5, 14}, WholeCase{-2.5, -2},
                                           WholeCase{-3.5, -4}, WholeCase{2.5000001, 3}, WholeCase{100.4, 100},
                                           WholeCase{0.5, 0}, WholeCase{-0.4, 0}, WholeCase{32767.4, 32767},
                                           WholeCase{-32768.5, -32768})); // a half to the even -32768 stays in range

// CInt throws once the rounded value leaves -32768..32767, or for NaN. CLng, over the 32-bit
// range, rounds -2147483648.5 to the even -2147483648 but 2147483647.5 up to 2147483648, which
// throws.
TEST(WholeNumber, OutOfRangeThrows)
{
    EXPECT_THROW(text::CInt(32767.5), std::overflow_error); // rounds to 32768
    EXPECT_THROW(text::CInt(-32769), std::overflow_error);
    EXPECT_THROW(text::CInt(std::nan("")), std::overflow_error);
    EXPECT_EQ(text::CLng(32768), 32768);
    EXPECT_EQ(text::CLng(-2147483648.5), -2147483648LL);
    EXPECT_THROW(text::CLng(2147483647.5), std::overflow_error);
    EXPECT_THROW(text::CLng(std::numeric_limits<double>::infinity()), std::overflow_error);
}

// Only spaces count as blanks, so tabs and line feeds stay; all-blank text gives an empty string.
TEST(Trim, RemovesOnlyBlanksAtBothEnds)
{
    EXPECT_EQ(text::Trim(QStringLiteral("  a b  ")), QLatin1String("a b"));
    EXPECT_EQ(text::Trim(QStringLiteral("\tx \n")), QLatin1String("\tx \n"));
    EXPECT_EQ(text::Trim(QStringLiteral("   ")), QString());
    EXPECT_EQ(text::Trim(QString()), QString());
}

TEST(Trim, LTrimRemovesOnlyLeadingBlanks)
{
    EXPECT_EQ(text::LTrim(QStringLiteral("  a b  ")), QLatin1String("a b  "));
    EXPECT_EQ(text::LTrim(QStringLiteral("\tx")), QLatin1String("\tx"));
    EXPECT_EQ(text::LTrim(QStringLiteral("   ")), QString());
}

// The prefix is compared with case and only at the start of the text.
TEST(DropPrefix, DropsOnlyALeadingPrefixInItsOwnCase)
{
    EXPECT_EQ(text::DropPrefix(QStringLiteral("OR0012"), QStringLiteral("OR")), QLatin1String("0012"));
    EXPECT_EQ(text::DropPrefix(QStringLiteral("or0012"), QStringLiteral("OR")), QLatin1String("or0012"));
    EXPECT_EQ(text::DropPrefix(QStringLiteral("12OR"), QStringLiteral("OR")), QLatin1String("12OR"));
}

} // namespace

namespace {

struct MoneyCase
{
    const char *typed;
    bool amount;
    bool refused = false; // a number all the same, refused even where other texts count as 0
    // Defaults to amount, because amount is initialised first, so only cases where the two differ
    // give a fourth value.
    bool typedNumber = amount;
};

void PrintTo(const MoneyCase &c, std::ostream *os)
{
    PrintText(c.typed, os);
}

class MoneyAmount : public ::testing::TestWithParam<MoneyCase>
{};

// The table puts the largest accepted amount at 999999999.99; texts that are no number at all,
// such as "abc" or "", are neither amounts nor refused.
TEST_P(MoneyAmount, TakesOnlyPlainAmountsMoneyCanHold)
{
    const QString typed = QString::fromUtf8(GetParam().typed);
    EXPECT_EQ(text::IsMoneyAmount(typed), GetParam().amount);
    EXPECT_EQ(text::IsRefusedAmount(typed), GetParam().refused);
    EXPECT_EQ(text::IsTypedNumber(typed), GetParam().typedNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoneyAmount,
    ::testing::Values(MoneyCase{"1,500.00", true}, MoneyCase{"-20", true}, MoneyCase{" 400.00 ", true},
                      MoneyCase{"12.5", true}, MoneyCase{".5", true}, MoneyCase{"999999999.99", true},
                      MoneyCase{"-999999999.99", true},
                      MoneyCase{"1000000000", false, true}, // one past the widest printed amount
                      MoneyCase{"1000000000000000", false, true}, MoneyCase{"1e20", false, true},
                      MoneyCase{"-1e20", false, true}, MoneyCase{"1,000,000,000,000.00", false, true},
                      // Numbers all the same, but not what a money box shows and stores.
                      MoneyCase{"400.004", false, true, true}, // a third decimal that would be stored unseen
                      MoneyCase{"1e5", false, true, true},     // 100,000.00 to the numeric test
                      MoneyCase{"$5", false, true, true}, MoneyCase{"(5)", false, true, true},
                      MoneyCase{"5-", false, true, true}, MoneyCase{"", false}, MoneyCase{"abc", false},
                      MoneyCase{"1.2.3", false}));

} // namespace
