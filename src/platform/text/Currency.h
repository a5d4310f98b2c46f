#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <limits>

namespace text {

// A currency amount: signed 64-bit fixed point with four decimal places, the range
// -922337203685477.5808 to 922337203685477.5807.
//
// Conversions into Currency round half to even at the fourth decimal:
// - from a double, the double taken at 15 significant digits (the precision at which the system shows and
//   formats doubles, see CStr), so that a product such as 123.45 x 0.125 = 15.43125 is the half that it is in
//   decimal and becomes 15.4312, whatever the last binary digits of the product are;
// - from a text, exactly from its decimal digits.
// Every result beyond the range throws std::overflow_error (so does a NaN or infinite double); nothing wraps.
//
// Arithmetic follows the old runtime's types: Currency + - Currency and Currency x Currency give Currency
// (the product exact, rounded half to even at the fourth decimal); a Currency with a double, and a quotient,
// give a double, which the caller converts back with Currency(double) where the system keeps a Currency.
class Currency
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    // The double rounded half to even to four decimals (see above).
    explicit Currency(double value);

    // A Currency from its scaled integer (value x 10000).
    static constexpr Currency FromRaw(qint64 raw)
    {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    // A text in the syntax of the numeric test (IsNumeric in Conversions.h: "1,234.50", "$5", "(5)", "1E3")
    // rounded half to even to four decimals. A text that is not numeric gives 0 with *ok false.
    static Currency FromText(const QString &text, bool *ok = nullptr);

    static constexpr Currency Max() { return FromRaw(std::numeric_limits<qint64>::max()); }
    static constexpr Currency Min() { return FromRaw(std::numeric_limits<qint64>::min()); }

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const;
    // The plain text: no grouping, decimals only as far as needed ("1234.5", "-0.25", "0"). Same as CStr.
    QString toString() const;

    // Rounded half to even to `decimals` places (0 to 4): 10.125 gives 10.12, 10.135 gives 10.14,
    // -10.125 gives -10.12.
    Currency rounded(int decimals) const;

    Currency operator-() const;
    Currency &operator+=(Currency other);
    Currency &operator-=(Currency other);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b);
    friend double operator/(Currency a, Currency b) { return a.toDouble() / b.toDouble(); }
    friend double operator*(Currency a, double b) { return a.toDouble() * b; }
    friend double operator*(double a, Currency b) { return a * b.toDouble(); }
    friend double operator/(Currency a, double b) { return a.toDouble() / b; }
    friend double operator/(double a, Currency b) { return a / b.toDouble(); }

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) = default;

private:
    qint64 m_raw = 0;
};

// Round(amount, decimals) of the old runtime on a Currency: half to even (see Currency::rounded).
inline Currency Round(Currency value, int decimals)
{
    return value.rounded(decimals);
}

} // namespace text
