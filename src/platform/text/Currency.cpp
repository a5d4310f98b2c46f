/*
 * Keeps a currency amount as a qint64 scaled by Scale. Conversions from double and text go through
 * Decimal and FromDecimal, which rounds half to even at four places and throws when the result
 * does not fit. Addition and subtraction check the range before changing m_raw, so signed overflow
 * never happens. Multiplication forms the exact 128-bit product in 32-bit limbs and divides it by
 * Scale with a long division, rounding half to even.
 */
#include "platform/text/Currency.h"

#include "platform/text/Conversions.h"
#include "platform/text/Decimal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace text {

namespace {

constexpr int Places = 4;

[[noreturn]] void ThrowOverflow()
{
    throw std::overflow_error("Currency overflow");
}

// The exact product of two 64-bit magnitudes as four 32-bit limbs, most significant first.
std::array<std::uint64_t, 4> Multiply(std::uint64_t a, std::uint64_t b)
{
    // A schoolbook product of 32-bit halves. middle sums three values below 2^32 and cannot
    // overflow; its carry goes into high.
    constexpr std::uint64_t Low = 0xFFFFFFFFu;
    const std::uint64_t p00 = (a & Low) * (b & Low);
    const std::uint64_t p01 = (a & Low) * (b >> 32);
    const std::uint64_t p10 = (a >> 32) * (b & Low);
    const std::uint64_t p11 = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (p00 >> 32) + (p01 & Low) + (p10 & Low);
    const std::uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    return {high >> 32, high & Low, middle & Low, p00 & Low};
}

std::uint64_t Magnitude(qint64 value)
{
    // Negating in unsigned arithmetic gives Min() its magnitude 2^63 without signed overflow.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

Currency FromDecimal(const Decimal &value)
{
    qint64 raw = 0;
    // toScaled fails when the rounded value does not fit in qint64.
    if (!value.rounded(Places, Decimal::Rounding::HalfEven).toScaled(Places, &raw))
        ThrowOverflow();
    return Currency::FromRaw(raw);
}

} // namespace

Currency::Currency(double value)
{
    if (!std::isfinite(value))
        ThrowOverflow();
    *this = FromDecimal(Decimal::FromDouble(value, 15));
}

Currency Currency::FromText(const QString &text, bool *ok)
{
    const auto value = Decimal::Parse(text);
    if (ok)
        *ok = value.has_value();
    // A numeric text still throws when it is out of range (such as "1E20"), even though *ok was
    // set true.
    return value ? FromDecimal(*value) : Currency();
}

double Currency::toDouble() const
{
    return static_cast<double>(m_raw) / static_cast<double>(Scale);
}

QString Currency::toString() const
{
    return CStr(*this);
}

Currency Currency::rounded(int decimals) const
{
    if (decimals < 0 || decimals > Places)
        throw std::invalid_argument("Currency can be rounded to 0 to 4 decimals");
    // 10.125 is raw 101250, which becomes Decimal 10.1250, rounds to 10.12 and returns as raw
    // 101200.
    return FromDecimal(Decimal::FromScaled(m_raw, Places).rounded(decimals, Decimal::Rounding::HalfEven));
}

Currency Currency::operator-() const
{
    // Min() has no positive counterpart in qint64.
    if (m_raw == std::numeric_limits<qint64>::min())
        ThrowOverflow();
    return FromRaw(-m_raw);
}

Currency &Currency::operator+=(Currency other)
{
    constexpr qint64 Highest = std::numeric_limits<qint64>::max();
    constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
    // The check runs before adding: Max() += FromRaw(1) finds m_raw > Highest - 1 and throws.
    if ((other.m_raw > 0 && m_raw > Highest - other.m_raw) || (other.m_raw < 0 && m_raw < Lowest - other.m_raw))
        ThrowOverflow();
    m_raw += other.m_raw;
    return *this;
}

Currency &Currency::operator-=(Currency other)
{
    constexpr qint64 Highest = std::numeric_limits<qint64>::max();
    constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
    // The same test as +=, with the sign of other reversed.
    if ((other.m_raw < 0 && m_raw > Highest + other.m_raw) || (other.m_raw > 0 && m_raw < Lowest + other.m_raw))
        ThrowOverflow();
    m_raw -= other.m_raw;
    return *this;
}

Currency operator*(Currency a, Currency b)
{
    // The exact product carries eight places; bring it back to four, half to even, by a long division of
    // its 32-bit limbs.
    const bool negative = (a.m_raw < 0) != (b.m_raw < 0);
    std::array<std::uint64_t, 4> limbs = Multiply(Magnitude(a.m_raw), Magnitude(b.m_raw));
    std::uint64_t remainder = 0;
    // Dividing from the most significant limb keeps remainder below 10000, so (remainder << 32) |
    // limb always fits in 64 bits.
    for (std::uint64_t &limb : limbs) {
        const std::uint64_t current = (remainder << 32) | limb;
        limb = current / Currency::Scale;
        remainder = current % Currency::Scale;
    }
    // A nonzero upper limb means the quotient is at least 2^64 and cannot fit.
    if (limbs[0] != 0 || limbs[1] != 0)
        ThrowOverflow();
    std::uint64_t quotient = (limbs[2] << 32) | limbs[3];
    // For raw 1 times raw 5000 (0.0001 x 0.5), the quotient is 0 with remainder 5000, an exact
    // half; 0 is even, so the result stays 0.
    if (remainder * 2 > Currency::Scale || (remainder * 2 == Currency::Scale && quotient % 2 != 0))
        ++quotient;
    // A negative result may reach 2^63, so that Min() is reachable.
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (quotient > limit)
        ThrowOverflow();
    return Currency::FromRaw(negative ? static_cast<qint64>(0 - quotient) : static_cast<qint64>(quotient));
}

} // namespace text
