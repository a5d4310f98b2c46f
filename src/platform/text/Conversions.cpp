/*
 * Converts between numbers and text: CStr writes doubles with std::to_chars and Currency values
 * through Decimal, and Str derives from CStr by reserving the sign position. Val scans a leading
 * number into an ASCII buffer for std::from_chars and falls back to Decimal when that is out of
 * range. IsNumeric, ToNumber and the typed-box tests all rest on Decimal::Parse. IsMoneyAmount
 * adds a regular expression on top of those tests.
 */
#include "platform/text/Conversions.h"

#include "platform/text/Decimal.h"

#include <QRegularExpression>
#include <QVariant>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace text {

namespace {

// The sign-reserving form of a plain number text.
QString SignReserving(QString plain)
{
    // "-0.5" becomes "0.5", then ".5", then "-.5"; "12" becomes " 12". Only a leading "0." loses
    // its zero, so "0" stays " 0".
    const bool negative = plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    if (plain.startsWith(QLatin1String("0.")))
        plain.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + plain;
}

// Rounds halves to even on the binary value, then checks the range of the whole-number type.
template <typename T>
T RoundToWhole(double value)
{
    if (!std::isfinite(value))
        throw std::overflow_error("Overflow");
    // Working from floor handles negatives: -2.5 has floor -3 and fraction 0.5, and since -3 is
    // odd it rounds up to -2.
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    // The range is checked after rounding: for qint16, 32767.4 gives 32767, while 32767.5 rounds
    // to the even 32768 and throws.
    if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
        whole > static_cast<double>(std::numeric_limits<T>::max()))
        throw std::overflow_error("Overflow");
    return static_cast<T>(whole);
}

} // namespace

QString CStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("-1.#IND");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");
    // Also catches -0, which would otherwise be written as "-0".
    if (value == 0.0)
        return QStringLiteral("0");
    char buffer[64];
    // Precision 15 in general format gives the %.15G digits and exponent layout, but with a
    // lowercase "e", which the next line replaces.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(u'e', u'E');
    return text;
}

QString CStr(Currency value)
{
    // Raw 12345 is taken as 1.2345. An empty integer part is written as "0", so raw -2500 becomes
    // "-0.25".
    const Decimal d = Decimal::FromScaled(value.raw(), 4);
    if (d.isZero())
        return QStringLiteral("0");
    std::string text = d.negative ? "-" : "";
    const std::string integer = d.integerDigits();
    text += integer.empty() ? "0" : integer;
    if (d.exponent < 0)
        text += "." + d.fractionDigits(-d.exponent);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Str(double value)
{
    return SignReserving(CStr(value));
}

QString Str(Currency value)
{
    return SignReserving(CStr(value));
}

double Val(const QString &text)
{
    std::string number;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
            ++i;
    };
    const auto isDigitAt = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    const auto readDigits = [&] {
        // Blanks are skipped between digits, so "1 2 3" collects "0123" and reads 123.
        for (skipBlanks(); isDigitAt(i); skipBlanks())
            number.push_back(static_cast<char>(text[i++].unicode()));
    };

    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number.push_back('-');
        ++i;
    }
    number.push_back('0'); // so that ".5" and a lone sign still read as a number
    readDigits();
    if (i < n && text[i] == u'.') {
        number.push_back('.');
        ++i;
        readDigits();
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        // The exponent counts only when digits follow its optional sign.
        qsizetype at = i + 1;
        const auto blankAt = [&](qsizetype k) {
            return k < n && (text[k] == u' ' || text[k] == u'\t' || text[k] == u'\n');
        };
        while (blankAt(at))
            ++at;
        QChar sign;
        if (at < n && (text[at] == u'+' || text[at] == u'-'))
            sign = text[at++];
        while (blankAt(at))
            ++at;
        // When no digit follows, i stays on the "e" and nothing is appended, so "1e" parses "01"
        // as 1.
        if (isDigitAt(at)) {
            number.push_back('e');
            if (sign == u'-')
                number.push_back('-');
            i = at;
            readDigits();
        }
    }

    double value = 0.0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    // A parse out of range is retried exactly through Decimal; if that also gives no double, the
    // overflow is thrown.
    if (parsed.ec == std::errc::result_out_of_range) {
        const auto d = Decimal::Parse(QString::fromLatin1(number.data(), static_cast<qsizetype>(number.size())));
        if (!d || !d->toDouble(&value))
            throw std::overflow_error("Overflow");
    }
    // Turns a negative zero such as "-0" or "-.0" into plain 0.
    return value == 0.0 ? 0.0 : value;
}

bool IsNumberVariant(const QVariant &value)
{
    // Bool, Char and string types fall to the default and are not numbers.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

bool IsNumeric(const QString &text)
{
    bool ok = false;
    ToNumber(text, &ok);
    return ok;
}

double ToNumber(const QString &text, bool *ok)
{
    const auto d = Decimal::Parse(text);
    double value = 0.0;
    const bool valid = d && d->toDouble(&value);
    if (ok)
        *ok = valid;
    return valid ? value : 0.0;
}

qint16 CInt(double value)
{
    return RoundToWhole<qint16>(value);
}

qint32 CLng(double value)
{
    return RoundToWhole<qint32>(value);
}

QString Trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only U+0020 is removed; tabs at either end stay.
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

QString LTrim(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    return text.mid(first);
}

QString DropPrefix(const QString &text, const QString &prefix)
{
    // The comparison is case-sensitive.
    return text.startsWith(prefix) ? text.mid(prefix.size()) : text;
}

double ToDouble(const QString &text)
{
    // ToNumber already gives 0 for a non-numeric text.
    return IsNumeric(text) ? ToNumber(text) : 0;
}

double TrimToDouble(const QString &text)
{
    return ToDouble(Trim(text));
}

bool IsMoneyAmount(const QString &text)
{
    // The pattern allows no exponent, "$", parentheses or trailing sign, and at most two decimals.
    // It also matches "", "." and "-", which IsTypedNumber then rejects because they are not
    // numeric; "1000000000" matches but fails the magnitude bound.
    static const QRegularExpression plain(QStringLiteral("^[ \\t]*[+-]?(?:[0-9][0-9,]*)?(?:\\.[0-9]{0,2})?[ \\t]*$"));
    return plain.match(text).hasMatch() && IsTypedNumber(text);
}

bool IsRefusedAmount(const QString &text)
{
    return IsNumeric(text) && !IsMoneyAmount(text);
}

bool IsTypedNumber(const QString &text)
{
    bool ok = false;
    const double value = ToNumber(text, &ok);
    // The bound is on the parsed double, so the number of decimals does not matter here.
    return ok && std::fabs(value) <= MaxTypedAmount;
}

} // namespace text
