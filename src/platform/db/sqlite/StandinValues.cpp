#include "platform/db/sqlite/StandinValues.h"

#include <QHash>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace db::standin {

// Works on the trimmed, lower-cased text: the name is what comes before '(', cut to its first
// word, and the arguments are what lies inside the parentheses. For example "decimal(10,2)" gives
// Decimal with scale 2, and "varchar(20)" gives Text with length 20. A name matching none of the
// branches keeps TypeSpec's default kind.
TypeSpec ParseTypeSpec(QStringView declared)
{
    TypeSpec type;
    type.declared = declared.trimmed().toString();
    QString text = type.declared.toLower();
    QString name = text;
    QString arguments;
    const qsizetype paren = text.indexOf(QLatin1Char('('));
    if (paren >= 0) {
        name = text.left(paren).trimmed();
        const qsizetype close = text.indexOf(QLatin1Char(')'), paren);
        // With no closing parenthesis, the arguments run to the end of the text.
        arguments = text.mid(paren + 1, close < 0 ? -1 : close - paren - 1).trimmed();
    }
    // Keeps only the first word, so "double precision" is read as "double".
    name = name.section(QLatin1Char(' '), 0, 0);
    if (name == QLatin1String("varchar") || name == QLatin1String("char") || name == QLatin1String("nvarchar") ||
        name == QLatin1String("nchar") || name == QLatin1String("character")) {
        type.kind = TypeSpec::Text;
        bool ok = false;
        const int length = arguments.toInt(&ok);
        // A numeric argument is the length. A bare char or nchar gets length 1, and a non-numeric
        // argument such as "max" gives -1, which means no limit.
        type.length = ok ? length : (arguments.isEmpty() ? 1 : -1);
        // Unlike char, a bare varchar or nvarchar has no length limit.
        if (arguments.isEmpty() && (name == QLatin1String("varchar") || name == QLatin1String("nvarchar")))
            type.length = -1;
    } else if (name == QLatin1String("text") || name == QLatin1String("ntext") || name == QLatin1String("sysname") ||
               name == QLatin1String("uniqueidentifier")) {
        type.kind = TypeSpec::Text;
    } else if (name == QLatin1String("int") || name == QLatin1String("integer") || name == QLatin1String("smallint") ||
               name == QLatin1String("bigint") || name == QLatin1String("tinyint")) {
        type.kind = TypeSpec::Int;
    } else if (name == QLatin1String("bit")) {
        type.kind = TypeSpec::Bit;
    } else if (name == QLatin1String("money") || name == QLatin1String("smallmoney")) {
        type.kind = TypeSpec::Money;
        type.scale = 4;
    } else if (name == QLatin1String("decimal") || name == QLatin1String("numeric") || name == QLatin1String("dec")) {
        type.kind = TypeSpec::Decimal;
        // The scale is the second argument. "decimal(10)" or a bare "decimal" gets scale 0.
        type.scale =
            arguments.contains(QLatin1Char(',')) ? arguments.section(QLatin1Char(','), 1, 1).trimmed().toInt() : 0;
    } else if (name == QLatin1String("float") || name == QLatin1String("real") || name == QLatin1String("double")) {
        type.kind = TypeSpec::Float;
    } else if (name == QLatin1String("datetime") || name == QLatin1String("smalldatetime") ||
               name == QLatin1String("date") || name == QLatin1String("datetime2")) {
        type.kind = TypeSpec::DateTime;
    } else if (name == QLatin1String("varbinary") || name == QLatin1String("binary") ||
               name == QLatin1String("image") || name == QLatin1String("blob")) {
        type.kind = TypeSpec::Binary;
    }
    return type;
}

// Money and decimal both surface as Currency, and any kind not listed becomes Unknown.
FieldType FieldTypeOf(const TypeSpec &type)
{
    switch (type.kind) {
    case TypeSpec::Text: return FieldType::Text;
    case TypeSpec::Int: return FieldType::Integer;
    case TypeSpec::Bit: return FieldType::Boolean;
    case TypeSpec::Money: return FieldType::Currency;
    case TypeSpec::Decimal: return FieldType::Currency;
    case TypeSpec::Float: return FieldType::Double;
    case TypeSpec::DateTime: return FieldType::DateTime;
    case TypeSpec::Binary: return FieldType::Binary;
    case TypeSpec::Other: break;
    }
    return FieldType::Unknown;
}

namespace {

// Accepts only a text of exactly CanonicalDateTimeLength characters, with a digit at every 'd' of
// the pattern and the same separator at every other place. The at function reads one character as
// ASCII, which lets the same check run over UTF-8 bytes and UTF-16 text.
template <typename C>
bool CanonicalShape(const C *s, int length, char (*at)(const C *, int))
{
    if (length != CanonicalDateTimeLength)
        return false;
    static const char pattern[] = "dddd-dd-dd dd:dd:dd.ddd";
    for (int i = 0; i < CanonicalDateTimeLength; ++i) {
        const char c = at(s, i);
        if (pattern[i] == 'd') {
            if (c < '0' || c > '9')
                return false;
        } else if (c != pattern[i]) {
            return false;
        }
    }
    return true;
}

char AtUtf8(const char *s, int i)
{
    return s[i];
}
char AtUtf16(const QChar *s, int i)
{
    // A non-ASCII character maps to '\0', which matches neither a digit nor a separator, so the
    // shape check fails.
    return s[i].unicode() < 128 ? char(s[i].unicode()) : '\0';
}

// Does no validation, so callers must have checked that the characters are digits, as
// CanonicalShape does.
int Digits(QStringView text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i)
        value = value * 10 + (text.at(i).unicode() - '0');
    return value;
}

} // namespace

bool IsCanonicalDateTime(QStringView text)
{
    return CanonicalShape(text.data(), int(text.size()), AtUtf16);
}

bool IsCanonicalDateTime(const char *utf8, int length)
{
    return CanonicalShape(utf8, length, AtUtf8);
}

namespace {

// yyyy-MM-dd hh:mm:ss.zzz, written by hand for the years 0 to 9999 (printf's %04d otherwise).
QString FormatCanonical(int year, int month, int day, int hour, int minute, int second, int msec)
{
    // Any field outside its canonical width, such as a negative year or year 10000, takes the
    // printf path. That path widens the field instead of writing wrong digits, and its 96-byte
    // buffer holds seven full-width ints.
    auto inRange = [](int value, int limit) { return value >= 0 && value < limit; };
    if (!inRange(year, 10000) || !inRange(month, 100) || !inRange(day, 100) || !inRange(hour, 100) ||
        !inRange(minute, 100) || !inRange(second, 100) || !inRange(msec, 1000)) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute,
                      second, msec);
        return QString::fromLatin1(buffer);
    }
    // The fast path fills a string of exactly the canonical length in place, with no intermediate
    // buffer.
    QString text(CanonicalDateTimeLength, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    // Writes each field right to left with zero padding, so year 987 becomes "0987", and then
    // moves the output past it.
    auto digits = [&](int value, int count) {
        for (int k = count - 1; k >= 0; --k) {
            out[k] = char16_t(u'0' + value % 10);
            value /= 10;
        }
        out += count;
    };
    digits(year, 4);
    *out++ = u'-';
    digits(month, 2);
    *out++ = u'-';
    digits(day, 2);
    *out++ = u' ';
    digits(hour, 2);
    *out++ = u':';
    digits(minute, 2);
    *out++ = u':';
    digits(second, 2);
    *out++ = u'.';
    digits(msec, 3);
    return text;
}

} // namespace

QString CanonicalDateTime(const QDateTime &value)
{
    const QDate d = value.date();
    // A date-time whose time is not valid is written at midnight.
    const QTime t = value.time().isValid() ? value.time() : QTime(0, 0);
    return FormatCanonical(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

namespace {

// The offsets 0, 5, 8, 11, 14, 17 and 20 are where the digit groups of the canonical pattern
// begin. The text must already have passed IsCanonicalDateTime.
DateParts CanonicalParts(QStringView text)
{
    DateParts parts;
    parts.year = Digits(text, 0, 4);
    parts.month = Digits(text, 5, 2);
    parts.day = Digits(text, 8, 2);
    parts.hour = Digits(text, 11, 2);
    parts.minute = Digits(text, 14, 2);
    parts.second = Digits(text, 17, 2);
    parts.msec = Digits(text, 20, 3);
    return parts;
}

QDateTime ToDateTime(const DateParts &parts, Qt::TimeSpec spec)
{
    return QDateTime(QDate(parts.year, parts.month, parts.day),
                     QTime(parts.hour, parts.minute, parts.second, parts.msec), spec);
}

// A small reader over a text, for the date forms.
class Reader
{
public:
    explicit Reader(QStringView text)
        : m_text(text)
    {}
    bool AtEnd() const { return m_at >= m_text.size(); }
    // Past the end this gives a null QChar, so callers can compare without checking the bounds
    // first.
    QChar Peek(qsizetype ahead = 0) const { return m_at + ahead < m_text.size() ? m_text.at(m_at + ahead) : QChar(); }
    void Skip(qsizetype count) { m_at += count; }
    void SkipSpaces()
    {
        while (!AtEnd() && m_text.at(m_at).isSpace())
            ++m_at;
    }
    bool Take(QChar c)
    {
        if (AtEnd() || Peek() != c)
            return false;
        ++m_at;
        return true;
    }
    // Reads from 1 to max digits; the count read goes to *count.
    bool Number(int max, int *value, int *count = nullptr)
    {
        int n = 0;
        int v = 0;
        while (n < max && !AtEnd() && Peek().isDigit()) {
            v = v * 10 + Peek().digitValue();
            ++m_at;
            ++n;
        }
        if (count)
            *count = n;
        *value = v;
        return n > 0;
    }
    QStringView Letters()
    {
        const qsizetype from = m_at;
        while (!AtEnd() && Peek().isLetter())
            ++m_at;
        return m_text.mid(from, m_at - from);
    }
    void Reset() { m_at = 0; }

private:
    QStringView m_text;
    qsizetype m_at = 0;
};

// "h:mm[:ss[.fff]][ ][AM|PM]" up to the end of the text.
bool ReadTime(Reader &reader, DateParts *parts)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!reader.Number(2, &hour) || !reader.Take(QLatin1Char(':')) || !reader.Number(2, &minute))
        return false;
    if (reader.Take(QLatin1Char(':'))) {
        if (!reader.Number(2, &second))
            return false;
        // Both '.' and ':' are accepted before the fraction.
        if (reader.Take(QLatin1Char('.')) || reader.Take(QLatin1Char(':'))) {
            int digits = 0;
            if (!reader.Number(3, &msec, &digits))
                return false;
            // Pads a short fraction to milliseconds: ".5" becomes 500 and ".05" becomes 50.
            for (; digits < 3; ++digits)
                msec *= 10;
            int ignored = 0;
            // Digits beyond the third of the fraction are read and dropped, so "00:00:00.1234567"
            // keeps only 123 ms.
            reader.Number(9, &ignored);
        }
    }
    reader.SkipSpaces();
    const QChar half = reader.Peek().toUpper();
    if ((half == QLatin1Char('A') || half == QLatin1Char('P')) && reader.Peek(1).toUpper() == QLatin1Char('M')) {
        // With AM or PM the hour must be 1 to 12. The next line maps 12 AM to 0 and 12 PM to 12.
        if (hour < 1 || hour > 12)
            return false;
        hour = hour % 12 + (half == QLatin1Char('P') ? 12 : 0);
        reader.Skip(2);
        reader.SkipSpaces();
    }
    // Any text left after the time fails the read, as do out-of-range fields.
    if (!reader.AtEnd() || hour > 23 || minute > 59 || second > 59)
        return false;
    parts->hour = hour;
    parts->minute = minute;
    parts->second = second;
    parts->msec = msec;
    return true;
}

// Compares only the first three letters, without regard to case, so "sept" and "september" both
// give 9. Words of fewer than three letters, or unknown ones, give 0.
int MonthOfName(QStringView word)
{
    static const char *const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    if (word.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i)
        if (word.left(3).compare(QLatin1String(months[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

} // namespace

QDateTime FromCanonicalDateTime(QStringView text)
{
    // A local time costs the C library's time-zone look-up each time it is made; the rows of a result share
    // few distinct values (dates above all), so the recent ones are kept.
    thread_local QHash<QString, QDateTime> recent;
    const QString key = text.toString();
    const auto found = recent.constFind(key);
    if (found != recent.cend())
        return *found;
    // The whole cache is emptied once it holds 4096 entries, which bounds its memory without
    // keeping any order of use.
    if (recent.size() >= 4096)
        recent.clear();
    const QDateTime value = ToDateTime(CanonicalParts(text), Qt::LocalTime);
    recent.insert(key, value);
    return value;
}

// Builds the value in UTC, so it needs no local time-zone look-up and skips the cache.
QDateTime FromCanonicalNaive(QStringView text)
{
    return ToDateTime(CanonicalParts(text), Qt::UTC);
}

// Day zero for numbers read as dates and for dates read as numbers in ConvertToType. It is also
// the value that a blank text converts to as a date-time.
QDateTime BaseDate()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
}

QString CanonicalDateTime(const DateParts &parts)
{
    return FormatCanonical(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second, parts.msec);
}

// The canonical shape is tried first. Otherwise the form is chosen from the leading characters: a
// month name, an eight-digit run, four digits with a separator, one or two digits with a
// separator, or a time alone. An optional time may follow any of the date forms.
std::optional<DateParts> ParseDateParts(QStringView input)
{
    const QStringView text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (IsCanonicalDateTime(text))
        return CanonicalParts(text);
    Reader reader(text);
    DateParts parts;
    int first = 0;
    int firstDigits = 0;
    if (reader.Peek().isLetter()) {
        // Mon d[,] yyyy
        parts.month = MonthOfName(reader.Letters());
        reader.Take(QLatin1Char('.'));
        reader.SkipSpaces();
        int yearDigits = 0;
        // The day may have one or two digits, and the comma after it is optional.
        if (parts.month == 0 || !reader.Number(2, &parts.day))
            return std::nullopt;
        reader.Take(QLatin1Char(','));
        reader.SkipSpaces();
        if (!reader.Number(4, &parts.year, &yearDigits) || yearDigits != 4)
            return std::nullopt;
    } else if (!reader.Number(8, &first, &firstDigits)) {
        return std::nullopt;
    } else if (firstDigits == 8) {
        // yyyyMMdd
        parts.year = first / 10000;
        parts.month = first / 100 % 100;
        parts.day = first % 100;
    } else if (firstDigits == 4 && (reader.Peek() == QLatin1Char('-') || reader.Peek() == QLatin1Char('/') ||
                                    reader.Peek() == QLatin1Char('.'))) {
        // yyyy-M-d
        const QChar separator = reader.Peek();
        parts.year = first;
        reader.Take(separator);
        if (!reader.Number(2, &parts.month) || !reader.Take(separator) || !reader.Number(2, &parts.day))
            return std::nullopt;
        // An ISO 'T' between the date and the time is skipped. The time is then read from the
        // remaining text.
        reader.Take(QLatin1Char('T'));
    } else if (firstDigits <= 2 && (reader.Peek() == QLatin1Char('/') || reader.Peek() == QLatin1Char('-') ||
                                    reader.Peek() == QLatin1Char('.'))) {
        // M/d/yyyy or M/d/yy
        const QChar separator = reader.Peek();
        parts.month = first;
        reader.Take(separator);
        int yearDigits = 0;
        if (!reader.Number(2, &parts.day) || !reader.Take(separator) || !reader.Number(4, &parts.year, &yearDigits))
            return std::nullopt;
        if (yearDigits == 2)
            parts.year += parts.year < 50 ? 2000 : 1900;
        else if (yearDigits != 4)
            return std::nullopt;
    } else if (firstDigits <= 2 && reader.Peek() == QLatin1Char(':')) {
        // A time alone, on 1 January 1900.
        reader.Reset();
        if (!ReadTime(reader, &parts))
            return std::nullopt;
        return parts;
    } else {
        return std::nullopt;
    }
    // Rejects impossible dates such as month 13, or day 31 of a 30-day month.
    if (!QDate::isValid(parts.year, parts.month, parts.day))
        return std::nullopt;
    reader.SkipSpaces();
    // Whatever follows the date must be a complete time.
    if (!reader.AtEnd() && !ReadTime(reader, &parts))
        return std::nullopt;
    return parts;
}

std::optional<QDateTime> ParseDateTime(QStringView text)
{
    if (const std::optional<DateParts> parts = ParseDateParts(text))
        return ToDateTime(*parts, Qt::LocalTime);
    return std::nullopt;
}

std::optional<QDateTime> ParseNaiveDateTime(QStringView text)
{
    if (const std::optional<DateParts> parts = ParseDateParts(text))
        return ToDateTime(*parts, Qt::UTC);
    return std::nullopt;
}

std::optional<double> ParseNumber(QStringView input, bool allowMoneySigns)
{
    QStringView text = input.trimmed();
    QString cleaned;
    if (allowMoneySigns && (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('$')))) {
        cleaned = text.toString();
        cleaned.remove(QLatin1Char(','));
        if (cleaned.startsWith(QLatin1Char('$')))
            cleaned = cleaned.mid(1).trimmed();
        else if (cleaned.startsWith(QLatin1String("-$")))
            cleaned = QLatin1Char('-') + cleaned.mid(2).trimmed();
        text = cleaned;
    }
    // [sign] digits [. digits] [e [sign] digits], or [sign] . digits
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && text.at(i).isDigit()) {
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && text.at(i).isDigit()) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            ++i;
        qsizetype exponent = 0;
        while (i < n && text.at(i).isDigit()) {
            ++i;
            ++exponent;
        }
        if (exponent == 0)
            return std::nullopt;
    }
    // Any character left after the grammar, such as a trailing letter, rejects the whole text.
    if (i != n)
        return std::nullopt;
    // Plain decimals of up to 15 digits: the digits as an integer divided by a power of ten, both exact in a
    // double, so the quotient is the correctly rounded value, as the general conversion gives it.
    if (digits <= 15) {
        static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        quint64 mantissa = 0;
        int decimals = -1;
        bool plain = true;
        qsizetype k = 0;
        const bool negative = n > 0 && text.at(0) == QLatin1Char('-');
        if (n > 0 && (text.at(0) == QLatin1Char('+') || negative))
            ++k;
        for (; k < n && plain; ++k) {
            const char16_t c = text.at(k).unicode();
            if (c >= '0' && c <= '9') {
                mantissa = mantissa * 10 + (c - '0');
                if (decimals >= 0)
                    ++decimals;
            } else if (c == '.' && decimals < 0) {
                decimals = 0;
            } else {
                plain = false;
            }
        }
        if (plain) {
            // For "12.34" the mantissa is 1234 and decimals is 2, giving 1234 / 100. A text with
            // no point has decimals -1, and it divides by 10^0.
            const double value = double(mantissa) / PowersOfTen[decimals > 0 ? decimals : 0];
            return negative ? -value : value;
        }
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

namespace {

QString Truncation()
{
    return QStringLiteral("String or binary data would be truncated.");
}

// Booleans become "1" or "0", and dates become canonical text. A double is written with six fixed
// places and then stripped of trailing zeros, so 2.5 gives "2.5", 3.0 gives "3", and digits past
// the sixth place are rounded away.
QString TextOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double: {
        QString text = QString::number(value.toDouble(), 'f', 6);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        return text;
    }
    case QMetaType::QDateTime: return CanonicalDateTime(value.toDateTime());
    case QMetaType::QDate: return CanonicalDateTime(QDateTime(value.toDate(), QTime(0, 0)));
    default: return value.toString();
    }
}

// Bool counts as numeric, so a boolean converts like the number 0 or 1.
bool IsNumeric(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::Long: return true;
    default: return false;
    }
}

QString ConversionFailed(const QString &text, const QString &typeName)
{
    return QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.")
        .arg(text, typeName);
}

} // namespace

// ---- Exact decimals ----------------------------------------------------------------------------------------

namespace {

constexpr int MaxPower = 38; // 10^38 is the largest power of ten the mantissa holds

// The table is built once, on first use. n must lie from 0 to MaxPower, because the index is not
// checked.
DecimalMantissa PowerOfTen(int n)
{
    static const std::array<DecimalMantissa, MaxPower + 1> powers = [] {
        std::array<DecimalMantissa, MaxPower + 1> table{};
        table[0] = 1;
        for (int i = 1; i <= MaxPower; ++i)
            table[size_t(i)] = table[size_t(i) - 1] * 10;
        return table;
    }();
    return powers[size_t(n)];
}

// Fails when places exceeds MaxPower or the product overflows. Zero always succeeds, whatever the
// number of places.
bool ScaleUp(DecimalMantissa value, int places, DecimalMantissa *out)
{
    if (value == 0) {
        *out = 0;
        return true;
    }
    return places <= MaxPower && !__builtin_mul_overflow(value, PowerOfTen(places), out);
}

DecimalMantissa Magnitude(DecimalMantissa value)
{
    return value < 0 ? -value : value;
}

// Drops the zeros after the last digit that counts, so that long chains of products keep room.
ExactDecimal Trimmed(ExactDecimal value)
{
    while (value.scale > 0 && value.mantissa % 10 == 0) {
        value.mantissa /= 10;
        --value.scale;
    }
    return value;
}

// [sign] digits [. digits] [e [sign] digits], or [sign] . digits, of ASCII characters of any width.
template <typename C>
std::optional<ExactDecimal> DecimalOfChars(const C *s, qsizetype n)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (s[i] == C('+') || s[i] == C('-')))
        negative = s[i++] == C('-');
    ExactDecimal result;
    int digits = 0;
    int significant = 0;
    bool point = false;
    for (; i < n; ++i) {
        const C c = s[i];
        if (c == C('.') && !point) {
            point = true;
            continue;
        }
        if (c < C('0') || c > C('9'))
            break;
        ++digits;
        if (point)
            ++result.scale;
        if (significant > 0 || c != C('0')) {
            if (++significant > MaxPower)
                return std::nullopt;
            result.mantissa = result.mantissa * 10 + int(c - C('0'));
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (s[i] == C('e') || s[i] == C('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == C('+') || s[i] == C('-')))
            negativeExponent = s[i++] == C('-');
        int exponent = 0;
        int exponentDigits = 0;
        for (; i < n && s[i] >= C('0') && s[i] <= C('9'); ++i, ++exponentDigits)
            exponent = std::min(exponent * 10 + int(s[i] - C('0')), 10000);
        if (exponentDigits == 0)
            return std::nullopt;
        result.scale += negativeExponent ? exponent : -exponent;
    }
    if (i != n)
        return std::nullopt;
    // A negative scale left by the exponent is moved into the mantissa: "12e3" gives mantissa 12
    // at scale -3, then 12000 at scale 0. The value fails if that overflows.
    if (result.scale < 0) {
        if (!ScaleUp(result.mantissa, -result.scale, &result.mantissa))
            return std::nullopt;
        result.scale = 0;
    }
    // A scale above twice MaxPower is rejected.
    if (result.scale > 2 * MaxPower)
        return std::nullopt;
    if (negative)
        result.mantissa = -result.mantissa;
    return result;
}

} // namespace

// Rejects infinity and NaN. Otherwise it looks for the smallest power of ten, up to 10^6, for
// which the rounded scaled value divided back gives the same double. For 0.1 that is k = 1, giving
// mantissa 1 at scale 1.
std::optional<ExactDecimal> DecimalOfDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The common case, a number with a few places: the first scale whose integer gives the double back.
    static constexpr double Scales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    for (int k = 0; k < int(std::size(Scales)); ++k) {
        const double scaled = value * Scales[k];
        // At 2^53 and above, a double no longer holds every integer, so this search stops.
        if (std::fabs(scaled) >= 9007199254740992.0)
            break;
        const double whole = std::nearbyint(scaled);
        if (whole / Scales[k] == value)
            return ExactDecimal{DecimalMantissa(qint64(whole)), k};
    }
    char buffer[64];
    // The fallback parses the shortest text that gives the double back, which may use an exponent,
    // as 1e-07 does.
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return DecimalOfChars(buffer, written.ptr - buffer);
}

// Handles money signs exactly as ParseNumber does, then parses the UTF-16 text directly, without
// converting it to bytes.
std::optional<ExactDecimal> ParseDecimal(QStringView input, bool allowMoneySigns)
{
    QStringView text = input.trimmed();
    QString cleaned;
    if (allowMoneySigns && (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('$')))) {
        cleaned = text.toString();
        cleaned.remove(QLatin1Char(','));
        if (cleaned.startsWith(QLatin1Char('$')))
            cleaned = cleaned.mid(1).trimmed();
        else if (cleaned.startsWith(QLatin1String("-$")))
            cleaned = QLatin1Char('-') + cleaned.mid(2).trimmed();
        text = cleaned;
    }
    return DecimalOfChars(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
}

double DecimalToDouble(const ExactDecimal &value)
{
    // Both exact in a double, so the quotient is the nearest double.
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Takes the fast path only when the mantissa is below 2^53 and the scale is at most 22, the
    // largest power of ten in the table.
    if (Magnitude(value.mantissa) < (DecimalMantissa(1) << 53) && value.scale < int(std::size(Powers)))
        return double(qint64(value.mantissa)) / Powers[value.scale];
    // Otherwise the digits and the exponent, which strtod rounds to the nearest double.
    char reversed[48];
    int count = 0;
    DecimalMantissa rest = Magnitude(value.mantissa);
    do {
        reversed[count++] = char('0' + int(rest % 10));
        rest /= 10;
    } while (rest != 0);
    char text[64];
    int length = 0;
    if (value.mantissa < 0)
        text[length++] = '-';
    while (count > 0)
        text[length++] = reversed[--count];
    std::snprintf(text + length, sizeof text - size_t(length), "e-%d", value.scale);
    return std::strtod(text, nullptr);
}

// Rounds half away from zero. For 2.675 (mantissa 2675, scale 3) to 2 places: the divisor is 10,
// the quotient 267 and the remainder 5, and since 5 >= 10 - 5 the result is 268. For -2.675 the
// result is -268. A value whose scale is already at or below places is returned as it is, not
// padded.
ExactDecimal RoundDecimal(const ExactDecimal &value, int places)
{
    if (value.scale <= places)
        return value;
    const int drop = value.scale - places;
    // Dropping more than MaxPower places gives zero at the requested scale.
    if (drop > MaxPower)
        return ExactDecimal{0, places};
    const DecimalMantissa divisor = PowerOfTen(drop);
    DecimalMantissa quotient = value.mantissa / divisor;
    const DecimalMantissa remainder = Magnitude(value.mantissa % divisor);
    if (remainder >= divisor - remainder)
        quotient += value.mantissa < 0 ? -1 : 1;
    return ExactDecimal{quotient, places};
}

// Aligns both values to the larger scale, so 1.5 + 0.25 becomes 150 + 25 = 175 at scale 2. It
// gives nullopt if either alignment or the sum overflows.
std::optional<ExactDecimal> AddDecimals(const ExactDecimal &a, const ExactDecimal &b)
{
    ExactDecimal sum;
    sum.scale = std::max(a.scale, b.scale);
    DecimalMantissa left = 0;
    DecimalMantissa right = 0;
    if (!ScaleUp(a.mantissa, sum.scale - a.scale, &left) || !ScaleUp(b.mantissa, sum.scale - b.scale, &right) ||
        __builtin_add_overflow(left, right, &sum.mantissa))
        return std::nullopt;
    return sum;
}

// The scales add, and the product is then trimmed. For example 1.5 × 2.0 becomes 15 × 20 = 300 at
// scale 2, which trims to 3 at scale 0.
std::optional<ExactDecimal> MultiplyDecimals(const ExactDecimal &a, const ExactDecimal &b)
{
    ExactDecimal product;
    product.scale = a.scale + b.scale;
    if (__builtin_mul_overflow(a.mantissa, b.mantissa, &product.mantissa))
        return std::nullopt;
    return Trimmed(product);
}

// A zero divisor gives nullopt. The quotient rounds half away from zero on the remainder, taking
// the result's sign from the operands' signs.
std::optional<ExactDecimal> DivideDecimals(const ExactDecimal &a, const ExactDecimal &b)
{
    if (b.mantissa == 0)
        return std::nullopt;
    // (a / 10^sa) / (b / 10^sb) = (a * 10^k / b) / 10^(k + sa - sb), with k as large as the mantissa allows.
    DecimalMantissa numerator = a.mantissa;
    int k = 0;
    // Keeps multiplying by ten while the numerator is below 10^36, since PowerOfTen(MaxPower - 1)
    // / 10 is 10^36. For 1 / 3 this gives k = 36 and a quotient of thirty-six 3s at scale 36. A
    // zero numerator runs k up to MaxPower and is then trimmed back to 0.
    while (k < MaxPower && Magnitude(numerator) < PowerOfTen(MaxPower - 1) / 10) {
        numerator *= 10;
        ++k;
    }
    ExactDecimal quotient{numerator / b.mantissa, k + a.scale - b.scale};
    const DecimalMantissa remainder = Magnitude(numerator % b.mantissa);
    if (remainder >= Magnitude(b.mantissa) - remainder)
        quotient.mantissa += (a.mantissa < 0) != (b.mantissa < 0) ? -1 : 1;
    // A negative result scale, from dividing by a value of larger scale, is moved into the
    // mantissa. The division gives nullopt if that overflows.
    if (quotient.scale < 0) {
        if (!ScaleUp(quotient.mantissa, -quotient.scale, &quotient.mantissa))
            return std::nullopt;
        quotient.scale = 0;
    }
    return Trimmed(quotient);
}

// A null or invalid value converts to null with no error. On failure, *error gets a message and
// null is returned, so error must point to a string whenever a conversion can fail. The conversion
// argument changes only how over-long text is treated.
QVariant ConvertToType(const QVariant &value, const TypeSpec &type, Conversion conversion, QString *error)
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    const bool numeric = IsNumeric(value);
    const bool isDate = value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
    switch (type.kind) {
    case TypeSpec::Text: {
        // A string that already fits is returned unchanged, without being formatted again.
        if (value.typeId() == QMetaType::QString &&
            (type.length < 0 || static_cast<const QString *>(value.constData())->size() <= type.length))
            return value;
        QString text = TextOf(value);
        if (type.length >= 0 && text.size() > type.length) {
            // A column conversion fails only if the text is still too long after its trailing
            // blanks are dropped. Otherwise, and for every other kind of conversion, the text is
            // cut to the length: for char(3), "ab  " becomes "ab ".
            if (conversion == Conversion::Column) {
                // The server ignores trailing blanks when it checks the length.
                QString trimmed = text;
                while (trimmed.endsWith(QLatin1Char(' ')))
                    trimmed.chop(1);
                if (trimmed.size() > type.length) {
                    *error = Truncation();
                    return QVariant();
                }
            }
            text.truncate(type.length);
        }
        return text;
    }
    case TypeSpec::Int: {
        if (numeric) {
            // Floating values are truncated toward zero, so 2.9 gives 2 and -2.9 gives -2. Text
            // such as "2.5" is not accepted as an int.
            if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
                return qlonglong(std::trunc(value.toDouble()));
            return value.toLongLong();
        }
        const QString text = TextOf(value).trimmed();
        // Blank text converts to 0, not to an error.
        if (text.isEmpty())
            return qlonglong(0);
        bool ok = false;
        const qlonglong integer = text.toLongLong(&ok);
        if (ok)
            return integer;
        *error = ConversionFailed(text, QStringLiteral("int"));
        return QVariant();
    }
    case TypeSpec::Bit: {
        if (numeric)
            return qlonglong(value.toDouble() != 0 ? 1 : 0);
        const QString text = TextOf(value).trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return qlonglong(1);
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text.isEmpty())
            return qlonglong(0);
        if (const std::optional<double> number = ParseNumber(text, false))
            return qlonglong(*number != 0 ? 1 : 0);
        *error = ConversionFailed(text, QStringLiteral("bit"));
        return QVariant();
    }
    case TypeSpec::Money:
    case TypeSpec::Decimal:
    case TypeSpec::Float: {
        // Money and decimal(p,s) are rounded on the exact decimal, so that 2.675 is 2.68 however the double
        // that stands for it falls.
        std::optional<ExactDecimal> exact;
        double number = 0;
        if (numeric) {
            if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
                number = value.toDouble();
            else
                exact = ExactDecimal{value.toLongLong(), 0};
        } else if (isDate) {
            // A date becomes its whole count of days from BaseDate, held exactly.
            exact = ExactDecimal{BaseDate().date().daysTo(value.toDateTime().date()), 0};
        } else {
            const QString text = TextOf(value).trimmed();
            // Blank text is 0 for money and float. For decimal, ParseDecimal is given the blank
            // text and fails, which leads to the conversion error.
            if (text.isEmpty() && type.kind != TypeSpec::Decimal)
                exact = ExactDecimal{};
            else if (type.kind != TypeSpec::Float)
                exact = ParseDecimal(text, type.kind == TypeSpec::Money);
            // Reached when the text was not parsed as an exact decimal, and always for float,
            // where ParseDecimal is skipped.
            if (!exact) {
                // A float, or a number with more digits than the exact decimals hold.
                const std::optional<double> parsed = ParseNumber(text, type.kind == TypeSpec::Money);
                if (!parsed) {
                    *error = type.kind == TypeSpec::Decimal
                                 ? QStringLiteral("Error converting data type varchar to numeric.")
                                 : ConversionFailed(text, type.kind == TypeSpec::Money ? QStringLiteral("money")
                                                                                       : QStringLiteral("float"));
                    return QVariant();
                }
                number = *parsed;
            }
        }
        if (type.kind == TypeSpec::Float)
            return exact ? double(qlonglong(exact->mantissa)) : number;
        if (!exact)
            exact = DecimalOfDouble(number);
        // A double with no exact form, such as infinity, is returned unrounded.
        if (!exact)
            return number;
        return DecimalToDouble(RoundDecimal(*exact, type.scale));
    }
    case TypeSpec::DateTime: {
        if (isDate)
            return CanonicalDateTime(value.toDateTime());
        if (numeric) {
            // The whole part counts days from BaseDate and the fraction is the time of day,
            // rounded to milliseconds. So 1.5 is noon of the next day, and -0.25 is floor -1 plus
            // 0.75 of a day, which is 18:00 of the day before.
            const double days = value.toDouble();
            const double whole = std::floor(days);
            QDateTime result = BaseDate().addDays(qint64(whole));
            result = result.addMSecs(qint64(std::llround((days - whole) * 86400000.0)));
            return CanonicalDateTime(result);
        }
        const QString text = TextOf(value);
        // Canonical text is kept as it is. Blank text becomes BaseDate, and other text must parse
        // as one of ParseDateParts' forms.
        if (IsCanonicalDateTime(text))
            return text;
        if (text.trimmed().isEmpty())
            return CanonicalDateTime(BaseDate());
        if (const std::optional<DateParts> parsed = ParseDateParts(text))
            return CanonicalDateTime(*parsed);
        *error = QStringLiteral("Conversion failed when converting date and/or time from character string.");
        return QVariant();
    }
    case TypeSpec::Binary:
    case TypeSpec::Other: break;
    }
    // Binary, other kinds, and any case that falls through: booleans become 0 or 1, dates become
    // canonical text, and any other value passes through unchanged.
    if (value.typeId() == QMetaType::Bool)
        return qlonglong(value.toBool() ? 1 : 0);
    if (isDate)
        return CanonicalDateTime(value.toDateTime());
    return value;
}

// Only a null stored value gives null. For any other value, a text that does not fit the field
// type is either returned as stored or read as a number, as each case shows.
QVariant RecordsetValue(const QVariant &stored, FieldType type)
{
    if (stored.isNull())
        return QVariant();
    switch (type) {
    case FieldType::DateTime: {
        const QString text = stored.toString();
        // Canonical text goes through the per-thread cache. Other date forms are parsed as local
        // time, and text that parses as neither is returned as stored.
        if (IsCanonicalDateTime(text))
            return FromCanonicalDateTime(text);
        if (const std::optional<QDateTime> parsed = ParseDateTime(text))
            return *parsed;
        return stored;
    }
    case FieldType::Boolean:
        if (stored.typeId() == QMetaType::QString) {
            const QString text = stored.toString().trimmed();
            return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text.toDouble() != 0;
        }
        return stored.toDouble() != 0;
    case FieldType::Integer: {
        if (stored.typeId() == QMetaType::QString)
            return stored;
        const qlonglong value = stored.toLongLong();
        // Values that fit an int are returned as int, and larger ones stay qlonglong.
        if (value >= INT_MIN && value <= INT_MAX)
            return int(value);
        return value;
    }
    case FieldType::Currency:
    case FieldType::Double:
        if (stored.typeId() == QMetaType::QString)
            return stored;
        return stored.toDouble();
    case FieldType::Text:
        if (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray)
            return stored.toString();
        // Bytes are converted to a string. Numbers, booleans and dates take TextOf's forms, so a
        // double shows at most six decimals.
        return TextOf(stored);
    default: return stored;
    }
}

} // namespace db::standin
