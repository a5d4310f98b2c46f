/*
 * Tests text::Currency, a fixed-point value whose raw 64-bit integer counts ten-thousandths, so
 * raw 15005000 is 1500.5. Doubles, texts and products are rounded half-to-even at the fourth
 * decimal, and Round does the same at fewer decimals. Any result outside Min()..Max() throws
 * std::overflow_error. Mixing with a double gives a double, and both text forms print only the
 * decimals needed. Cases are built with Raw so expected values are exact.
 */
#include "platform/text/Currency.h"
#include "platform/text/Conversions.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>

namespace text {
// Declared in namespace text so gtest finds it by argument-dependent lookup and prints Currency
// values through CStr.
void PrintTo(Currency value, std::ostream *os)
{
    *os << CStr(value).toStdString();
}
} // namespace text

using text::Currency;

namespace {

Currency Raw(qint64 raw)
{
    return Currency::FromRaw(raw);
}

struct DoubleCase
{
    double value;
    qint64 raw;
};

void PrintTo(const DoubleCase &c, std::ostream *os)
{
    *os << text::CStr(c.value).toStdString();
}

class CurrencyFromDouble : public ::testing::TestWithParam<DoubleCase>
{};

TEST_P(CurrencyFromDouble, RoundsHalfToEvenAtTheFourthDecimal)
{
    EXPECT_EQ(Currency(GetParam().value), Raw(GetParam().raw));
}

// 10.12345 is 101234.5 ten-thousandths, a half, so it goes to the even 101234, while 10.12355 goes
// up to 101236. 900000000000000 gives raw 9000000000000000000, near the top of qint64.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyFromDouble,
    ::testing::Values(DoubleCase{0.0, 0}, DoubleCase{-0.0, 0}, DoubleCase{1500.5, 15005000},
                      DoubleCase{-1500.5, -15005000}, DoubleCase{10.12345, 101234}, // half: to the even 4
                      DoubleCase{10.12355, 101236},                                 // half: to the even 6
                      DoubleCase{-10.12345, -101234},                               // symmetric for negatives
                      DoubleCase{0.00005, 0}, DoubleCase{0.00015, 2}, DoubleCase{0.000051, 1}, // more than half
                      DoubleCase{123.45 * 0.125, 154312}, // 15.43125 is a decimal half
                      DoubleCase{1.13 * 0.075, 848}, // binary 0.08474999..., decimal 0.08475: a half, to the even 8
                      DoubleCase{0.1 + 0.2, 3000}, DoubleCase{900000000000000.0, 9000000000000000000LL}));

// The limits are qint64's divided by 10000; texts at exactly those limits read as Min and Max, and
// one ten-thousandth more throws.
TEST(Currency, OutOfRangeDoublesAndTextsThrow)
{
    EXPECT_THROW(Currency(1e15), std::overflow_error);
    EXPECT_THROW(Currency(-1e15), std::overflow_error);
    EXPECT_THROW(Currency(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(Currency(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(Currency::FromText(QStringLiteral("922337203685477.5808")), std::overflow_error);
    EXPECT_EQ(Currency::FromText(QStringLiteral("-922337203685477.5808")), Currency::Min());
    EXPECT_EQ(Currency::FromText(QStringLiteral("922337203685477.5807")), Currency::Max());
}

struct TextCase
{
    const char *text;
    bool ok;
    qint64 raw;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class CurrencyFromText : public ::testing::TestWithParam<TextCase>
{};

TEST_P(CurrencyFromText, ReadsTheExactDecimalDigits)
{
    // ok starts opposite to the expected answer, so the check proves FromText wrote it.
    bool ok = !GetParam().ok;
    EXPECT_EQ(Currency::FromText(QString::fromLatin1(GetParam().text), &ok), Raw(GetParam().raw));
    EXPECT_EQ(ok, GetParam().ok);
}

// The decimal digits are read exactly, so "0.000050000000000000001" is just over a half and rounds
// up to 1; failures give raw 0 with ok false.
INSTANTIATE_TEST_SUITE_P(Table, CurrencyFromText,
                         ::testing::Values(TextCase{"1,234.5678", true, 12345678}, TextCase{" 12.5 ", true, 125000},
                                           TextCase{"0.00005", true, 0}, // exact half: to the even 0
                                           TextCase{"0.00015", true, 2}, TextCase{"0.000050000000000000001", true, 1},
                                           TextCase{"-0.00015", true, -2}, TextCase{"$5", true, 50000},
                                           TextCase{"(5)", true, -50000}, TextCase{"1E3", true, 10000000},
                                           TextCase{"", false, 0}, TextCase{"abc", false, 0},
                                           TextCase{"12abc", false, 0}));

struct RoundCase
{
    qint64 raw;
    int decimals;
    qint64 expected;
};

void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << text::CStr(Currency::FromRaw(c.raw)).toStdString() << " to " << c.decimals;
}

class CurrencyRound : public ::testing::TestWithParam<RoundCase>
{};

// To 2 decimals, 101250 is 1012.5 hundredths, a half, giving 1012 hundredths or raw 101200. Min,
// ending in ...808, goes 8 toward zero to the nearest hundred and stays in range.
TEST_P(CurrencyRound, RoundsHalfToEven)
{
    EXPECT_EQ(text::Round(Raw(GetParam().raw), GetParam().decimals), Raw(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, CurrencyRound,
                         ::testing::Values(RoundCase{101250, 2, 101200}, // 10.125 -> 10.12
                                           RoundCase{101350, 2, 101400}, // 10.135 -> 10.14
                                           RoundCase{-101250, 2, -101200}, RoundCase{-101350, 2, -101400},
                                           RoundCase{101251, 2, 101300}, // just over the half
                                           RoundCase{50, 2, 0},          // 0.005 -> 0.00
                                           RoundCase{150, 2, 200},       // 0.015 -> 0.02
                                           RoundCase{25000, 0, 20000},   // 2.5 -> 2
                                           RoundCase{35000, 0, 40000},   // 3.5 -> 4
                                           RoundCase{12345, 4, 12345},
                                           RoundCase{std::numeric_limits<qint64>::min(), 2,
                                                     std::numeric_limits<qint64>::min() + 8}));

TEST(Currency, RoundingBeyondTheTopOfTheRangeThrows)
{
    // Decimals above 4 are an invalid argument rather than an overflow.
    EXPECT_THROW(Currency::Max().rounded(0), std::overflow_error); // 922337203685478 is out of range
    EXPECT_THROW(Raw(1).rounded(5), std::invalid_argument);
}

// Currency(0.1) is exactly 1000 ten-thousandths, so ten of them sum to exactly 1. Negating Min
// throws because its magnitude is one more than Max.
TEST(Currency, AddsAndSubtractsExactlyAndThrowsOnOverflow)
{
    EXPECT_EQ(Currency(0.1) + Currency(0.2), Currency(0.3));
    EXPECT_EQ(Currency(10) - Currency(10.5), Currency(-0.5));
    Currency sum;
    for (int i = 0; i < 10; ++i)
        sum += Currency(0.1);
    EXPECT_EQ(sum, Currency(1));

    EXPECT_THROW(Currency::Max() + Raw(1), std::overflow_error);
    EXPECT_THROW(Currency::Min() - Raw(1), std::overflow_error);
    EXPECT_THROW(Currency::Min() + Raw(-1), std::overflow_error);
    EXPECT_THROW(-Currency::Min(), std::overflow_error);
    EXPECT_EQ(-Currency::Max(), Raw(-std::numeric_limits<qint64>::max()));
    EXPECT_EQ(Currency::Max() - Currency::Max(), Currency());
}

TEST(Currency, MultipliesExactlyWithHalfToEvenAtTheFourthDecimal)
{
    EXPECT_EQ(Currency(1.5) * Currency(2.25), Currency(3.375));
    EXPECT_EQ(Raw(1) * Currency(0.5), Raw(0)); // 0.00005 -> 0
    EXPECT_EQ(Raw(3) * Currency(0.5), Raw(2)); // 0.00015 -> 0.0002
    EXPECT_EQ(Raw(-3) * Currency(0.5), Raw(-2));
    EXPECT_EQ(Currency(-2) * Currency(-3), Currency(6));
    EXPECT_EQ(Currency(900000000000000.0) * Currency(1), Currency(900000000000000.0));
    EXPECT_THROW(Currency::Max() * Currency(2), std::overflow_error);
    EXPECT_THROW(Currency::Max() * Currency::Max(), std::overflow_error);
    EXPECT_EQ(Currency::Min() * Currency(1), Currency::Min());
    EXPECT_THROW(Currency::Min() * Currency(-1), std::overflow_error);
}

TEST(Currency, MixedWithADoubleGivesADouble)
{
    EXPECT_DOUBLE_EQ(Currency(500) * 0.12, 60.0);
    EXPECT_DOUBLE_EQ(0.5 * Currency(3), 1.5);
    EXPECT_DOUBLE_EQ(Currency(1) / 4.0, 0.25);
    EXPECT_DOUBLE_EQ(Currency(1) / Currency(8), 0.125);
    EXPECT_DOUBLE_EQ(Currency(12.3456).toDouble(), 12.3456);
}

TEST(Currency, ComparesByValue)
{
    EXPECT_LT(Currency(-1), Currency(0));
    EXPECT_GT(Currency(0.0001), Currency(0));
    EXPECT_EQ(Currency(2), Currency::FromText(QStringLiteral("2.0000")));
    EXPECT_LT(Currency::Min(), Currency::Max());
}

// Str keeps a blank for a non-negative sign and drops a fraction's leading zero, as it does for
// doubles.
TEST(Currency, PlainTextAndSignReservingText)
{
    const struct
    {
        Currency value;
        const char *plain;
        const char *signReserving;
    } cases[] = {
        {Currency(1234.5), "1234.5", " 1234.5"},
        {Currency(-0.25), "-0.25", "-.25"},
        {Currency(0), "0", " 0"},
        {Raw(1), "0.0001", " .0001"},
        {Currency(150), "150", " 150"},
        {Currency::Max(), "922337203685477.5807", " 922337203685477.5807"},
        {Currency::Min(), "-922337203685477.5808", "-922337203685477.5808"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.value.toString(), QLatin1String(c.plain));
        EXPECT_EQ(text::CStr(c.value), QLatin1String(c.plain));
        EXPECT_EQ(text::Str(c.value), QLatin1String(c.signReserving));
    }
}

} // namespace
