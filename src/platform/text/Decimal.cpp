#include "platform/text/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace text {

namespace {

// An exponent beyond this is far outside every range we convert to; clamping keeps the arithmetic safe.
constexpr int ExponentClamp = 100000;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Adds one unit in the last place of a string of decimal digits.
void Increment(std::string &digits)
{
    // Walks from the last digit, turning each 9 into 0 until a digit can be raised: "129" becomes
    // "130".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Every digit was 9, so the carry adds a new leading digit: "99" becomes "100".
    digits.insert(digits.begin(), '1');
}

} // namespace

Decimal Decimal::FromDouble(double value, int significantDigits)
{
    char buffer[64];
    // Scientific form with significantDigits - 1 places after the point gives exactly
    // significantDigits digits: 1234.5 at 15 becomes "1.23450000000000e+03".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, result.ptr - buffer);

    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    const std::size_t e = text.find('e');
    for (; i < e; ++i) {
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    }
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // The scientific exponent belongs to the first digit, and moving it to the last digit gives
    // the stored exponent. In the example this is 3 - 14 = -11 over fifteen digits, which
    // normalize turns into "12345" with exponent -1.
    d.exponent = exponent - static_cast<int>(d.digits.size() - 1);
    d.normalize();
    return d;
}

Decimal Decimal::FromScaled(qint64 value, int scale)
{
    Decimal d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic keeps the most negative qint64 from overflowing.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    d.digits = std::to_string(magnitude);
    // FromScaled(12345, 4) gives digits "12345" with exponent -4, that is 1.2345.
    d.exponent = -scale;
    d.normalize();
    return d;
}

std::optional<Decimal> Decimal::Parse(QStringView text)
{
    qsizetype i = 0;
    qsizetype n = text.size();
    // Only spaces and tabs are trimmed, from both ends.
    while (i < n && IsBlank(text[i]))
        ++i;
    while (n > i && IsBlank(text[n - 1]))
        --n;

    bool negative = false;
    bool leadingSign = false;
    bool parenthesis = false;
    bool dollar = false;
    // Before the digits come at most one sign or one "(" (not both) and at most one "$", in any
    // order: "-$5", "$-5" and "($5)" are read, "-(5)" is not.
    for (;;) {
        if (i >= n)
            return std::nullopt;
        const QChar c = text[i];
        if ((c == u'+' || c == u'-') && !leadingSign && !parenthesis) {
            leadingSign = true;
            negative = c == u'-';
        } else if (c == u'(' && !leadingSign && !parenthesis) {
            parenthesis = true;
        } else if (c == u'$' && !dollar) {
            dollar = true;
        } else {
            break;
        }
        ++i;
    }

    std::string mantissa;
    qsizetype pointAt = -1;
    // Commas are skipped only after a first digit and before the point, so "1,234" is 1234 while
    // ",5" and "1.2,3" are rejected. A single "." records how many integer digits came before it.
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsDigit(c))
            mantissa.push_back(static_cast<char>(c.unicode()));
        else if (c == u',' && pointAt < 0 && !mantissa.empty())
            continue;
        else if (c == u'.' && pointAt < 0)
            pointAt = static_cast<qsizetype>(mantissa.size());
        else
            break;
    }
    // A text with no digit, such as "." or "$", is no number.
    if (mantissa.empty())
        return std::nullopt;
    if (pointAt < 0)
        pointAt = static_cast<qsizetype>(mantissa.size());

    int exponent = 0;
    // An exponent needs at least one digit after its optional sign, and its value is clamped at
    // ExponentClamp while read, so long digit runs cannot overflow.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        if (i >= n || !IsDigit(text[i]))
            return std::nullopt;
        for (; i < n && IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), ExponentClamp);
        if (negativeExponent)
            exponent = -exponent;
    }

    // After the number, ")" closes an opening parenthesis and makes the value negative; a trailing
    // sign is taken only when there was no leading one, so "5-" is -5.
    if (i < n) {
        const QChar c = text[i];
        if (c == u')' && parenthesis) {
            parenthesis = false;
            negative = true;
            ++i;
        } else if ((c == u'+' || c == u'-') && !leadingSign && !parenthesis) {
            negative = c == u'-';
            ++i;
        }
    }
    // Anything left over, or a parenthesis never closed, rejects the whole text.
    if (i != n || parenthesis)
        return std::nullopt;

    Decimal d;
    d.negative = negative;
    d.digits = std::move(mantissa);
    // "12.5e1" gives mantissa "125" and pointAt 2, so the exponent is 1 - (3 - 2) = 0, the value
    // 125.
    d.exponent = exponent - static_cast<int>(static_cast<qsizetype>(d.digits.size()) - pointAt);
    d.normalize();
    return d;
}

Decimal Decimal::rounded(int decimals, Rounding rounding) const
{
    // A value whose last digit is already at or above the wanted place needs no rounding.
    if (isZero() || exponent >= -decimals)
        return *this;

    // drop counts the digits below the kept place: 1.2345 (digits "12345", exponent -4) to 2
    // places drops 2, keeps "123" and looks at '4', giving 1.23.
    const std::size_t drop = static_cast<std::size_t>(-decimals - exponent);
    Decimal r;
    r.negative = negative;
    r.exponent = -decimals;
    if (drop > digits.size())
        return Decimal(); // below a tenth of the last kept place: rounds to zero in both modes

    const std::size_t keep = digits.size() - drop;
    r.digits = digits.substr(0, keep);
    const char first = digits[keep];
    const bool rest = keep + 1 < digits.size(); // normalized: any further digit means more than a half
    bool up = false;
    // Half away from zero rounds up on a first dropped digit of 5 or more. Half even rounds up
    // above a half, or at exactly a half when the kept last digit is odd: 2.5 gives 2 and 3.5
    // gives 4. With nothing kept, 0.005 to 2 places gives 0.01 in the first mode and 0 in the
    // second.
    if (rounding == Rounding::HalfAwayFromZero) {
        up = first >= '5';
    } else {
        const bool lastOdd = !r.digits.empty() && ((r.digits.back() - '0') % 2 == 1);
        up = first > '5' || (first == '5' && (rest || lastOdd));
    }
    if (up) {
        // With no kept digits, rounding up yields one unit in the last kept place.
        if (r.digits.empty())
            r.digits = "1";
        else
            Increment(r.digits);
    }
    // An increment can leave trailing zeros ("129" to "130"), and no increment can leave an empty
    // digit string; normalize restores the form for both.
    r.normalize();
    return r;
}

Decimal Decimal::shifted(int places) const
{
    Decimal r = *this;
    // Zero keeps exponent 0, as normalize requires.
    if (!r.isZero())
        r.exponent += places;
    return r;
}

std::string Decimal::integerDigits() const
{
    if (isZero())
        return {};
    // 1.2e3 (digits "12", exponent 2) gives "1200", 1.2345 gives "1" and 0.5 gives the empty
    // string.
    if (exponent >= 0)
        return digits + std::string(static_cast<std::size_t>(exponent), '0');
    const int count = static_cast<int>(digits.size()) + exponent;
    return count > 0 ? digits.substr(0, static_cast<std::size_t>(count)) : std::string();
}

std::string Decimal::fractionDigits(int count) const
{
    std::string fraction;
    if (!isZero() && exponent < 0) {
        // 0.05 (digits "5", exponent -2) has integerCount -1, so one zero goes before its digits:
        // "05".
        const int integerCount = static_cast<int>(digits.size()) + exponent;
        if (integerCount >= 0)
            fraction = digits.substr(static_cast<std::size_t>(integerCount));
        else
            fraction = std::string(static_cast<std::size_t>(-integerCount), '0') + digits;
    }
    // Pads short fractions with zeros and cuts long ones without rounding.
    fraction.resize(static_cast<std::size_t>(count), '0');
    return fraction;
}

bool Decimal::toScaled(int scale, qint64 *result) const
{
    if (isZero()) {
        *result = 0;
        return true;
    }
    // power is how many zeros follow the digits at this scale; a negative power means more places
    // than scale. 1.2345 at scale 4 has power 0 and becomes 12345.
    const int power = exponent + scale;
    if (power < 0 || static_cast<int>(digits.size()) + power > 19)
        return false;
    // At most 19 digits: below 10^19, which an unsigned 64-bit integer holds.
    std::uint64_t magnitude = 0;
    for (char c : digits)
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    for (int p = 0; p < power; ++p)
        magnitude *= 10;
    // The negative limit is one more than the positive one, so the most negative qint64 fits.
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        return false;
    *result = negative ? static_cast<qint64>(0 - magnitude) : static_cast<qint64>(magnitude);
    return true;
}

bool Decimal::toDouble(double *result) const
{
    if (isZero()) {
        *result = 0.0;
        return true;
    }
    // The value is rebuilt as text such as "-125e-2" so that from_chars performs the correctly
    // rounded conversion.
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // An out-of-range magnitude of at least 1 is an overflow; any other out-of-range value is
        // an underflow.
        if (exponent + static_cast<int>(digits.size()) > 0)
            return false;
        value = 0.0; // too small for a double: zero, as the old runtime reads it
    }
    *result = value;
    return true;
}

void Decimal::normalize()
{
    // Leading zeros come from texts like "007". An all-zero string becomes the canonical zero,
    // which also drops the sign of "-0".
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits.clear();
        exponent = 0;
        negative = false;
        return;
    }
    digits.erase(0, first);
    const std::size_t last = digits.find_last_not_of('0');
    // Each trailing zero removed raises the exponent by one, keeping the value.
    exponent += static_cast<int>(digits.size() - 1 - last);
    digits.erase(last + 1);
    // Parse clamps the written exponent at ExponentClamp, but adjusting for the point can move it
    // further by the digit count; this second clamp bounds the stored result.
    exponent = std::clamp(exponent, -2 * ExponentClamp, 2 * ExponentClamp);
}

} // namespace text
