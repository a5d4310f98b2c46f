#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <string>

namespace text {

// An exact decimal number, the working form behind Currency, Format and the numeric test. Internal to
// platform/text: the rest of the system uses Currency, Format and the conversions, never this class.
//
// The value is (-1)^negative x digits x 10^exponent, where digits has no leading and no trailing zeros; zero
// is the empty digit string and is never negative.
class Decimal
{
public:
    enum class Rounding { HalfAwayFromZero, HalfEven };

    bool negative = false;
    std::string digits;
    int exponent = 0;

    // A finite double at the given number of significant digits (correctly rounded from its binary value).
    static Decimal FromDouble(double value, int significantDigits);
    // An integer that carries `scale` decimal places (Currency keeps 4).
    static Decimal FromScaled(qint64 value, int scale);
    // A text in the numeric syntax of the numeric test (see IsNumeric in Conversions.h); nothing when the
    // text does not follow it.
    static std::optional<Decimal> Parse(QStringView text);

    bool isZero() const { return digits.empty(); }
    // The value rounded to `decimals` places after the point.
    Decimal rounded(int decimals, Rounding rounding) const;
    // The value times 10^places.
    Decimal shifted(int places) const;
    // The digits before the point, empty when the magnitude is below 1.
    std::string integerDigits() const;
    // The first `count` digits after the point, zero-padded (truncated, so round first).
    std::string fractionDigits(int count) const;
    // The value as an integer carrying `scale` places; false when it does not fit a signed 64-bit integer.
    // The value must already be rounded to `scale` places.
    bool toScaled(int scale, qint64 *result) const;
    // The nearest double; false when the magnitude is beyond the double range (a value below it gives 0).
    bool toDouble(double *result) const;

private:
    void normalize();
};

} // namespace text
