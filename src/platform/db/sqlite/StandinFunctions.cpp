/*
 * Registers on a SQLite connection the collation and SQL functions that give translated statements
 * their T-SQL behaviour. The collation compares canonical datetimes byte by byte and other texts
 * without regard to case or trailing blanks. Typed storage and conversion (norvane_store,
 * norvane_convert), string, date and arithmetic functions, a LIKE that folds case, and sum/avg as
 * window functions over exact decimals are all registered by RegisterFunctions. ValueOf and
 * SetResult convert between sqlite3_value and QVariant, and the functions use them to pass values
 * through ConvertToType. Faults are reported through sqlite3_result_error with server-style
 * messages.
 */
#include "platform/db/sqlite/StandinFunctions.h"

#include "platform/db/sqlite/StandinValues.h"

#include <QSysInfo>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <unordered_map>

namespace db::standin {

// Maps each storage class to a QVariant: integer to qlonglong, float to double, text to a QString,
// blob to a copied QByteArray, and null to an invalid QVariant. The text's byte count divided by
// sizeof(QChar) gives its count of UTF-16 units.
QVariant ValueOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_TEXT:
        return QString(reinterpret_cast<const QChar *>(sqlite3_value_text16(value)),
                       sqlite3_value_bytes16(value) / int(sizeof(QChar)));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default: return QVariant();
    }
}

// Null or invalid values become SQL NULL. A bool becomes 0 or 1, integer types become int64, float
// types become double, bytes become a blob, and any other type becomes its toString() as UTF-16
// text. SQLITE_TRANSIENT makes SQLite copy each buffer, because the local QByteArray and QString
// die on return.
void SetResult(sqlite3_context *context, const QVariant &value)
{
    if (value.isNull() || !value.isValid()) {
        sqlite3_result_null(context);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool: sqlite3_result_int(context, value.toBool() ? 1 : 0); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long: sqlite3_result_int64(context, value.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_result_double(context, value.toDouble()); break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    // The canonical form is a QString, so the recursive call stores it through the default text
    // branch.
    case QMetaType::QDateTime: SetResult(context, CanonicalDateTime(value.toDateTime())); break;
    default: {
        const QString text = value.toString();
        sqlite3_result_text16(context, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
        break;
    }
    }
}

namespace {

// ---- The collation -------------------------------------------------------------------------------------

// The canonical form of a text that reads as a date; a few recent answers are kept, since a scan compares
// every row with the same literal.
bool CanonicalOf(const char *text, int length, char out[CanonicalDateTimeLength])
{
    struct Entry
    {
        QByteArray text;
        char canonical[CanonicalDateTimeLength];
        bool ok;
    };
    // Each thread has its own four entries, overwritten in turn through next, so no lock is
    // needed.
    thread_local Entry cache[4];
    thread_local int next = 0;
    // A hit returns the remembered answer, failures included, so a text that is no date is not
    // parsed again for each row.
    for (const Entry &entry : cache)
        if (entry.text.size() == length && std::memcmp(entry.text.constData(), text, size_t(length)) == 0) {
            if (entry.ok)
                std::memcpy(out, entry.canonical, CanonicalDateTimeLength);
            return entry.ok;
        }
    // On a miss the next slot in turn is reused. ok starts false, so an empty, overlong or
    // unparsable text is cached as "no date".
    Entry &entry = cache[next];
    next = (next + 1) % 4;
    entry.text = QByteArray(text, length);
    entry.ok = false;
    // Only texts that could be dates are parsed: they start with a digit or a month's name.
    if (length > 0 && length < 40) {
        if (const std::optional<DateParts> parsed = ParseDateParts(QString::fromUtf8(text, length))) {
            const QByteArray canonical = CanonicalDateTime(*parsed).toLatin1();
            std::memcpy(entry.canonical, canonical.constData(), CanonicalDateTimeLength);
            entry.ok = true;
        }
    }
    if (entry.ok)
        std::memcpy(out, entry.canonical, CanonicalDateTimeLength);
    return entry.ok;
}

// Returns -1, 0 or 1, ignoring trailing blanks and ASCII case: 'abc  ' equals 'ABC', and 'ab'
// sorts before 'abc' once the shared prefix matches.
int CompareCaseBlind(const char *a, int aLength, const char *b, int bLength)
{
    while (aLength > 0 && a[aLength - 1] == ' ')
        --aLength;
    while (bLength > 0 && b[bLength - 1] == ' ')
        --bLength;
    const int common = std::min(aLength, bLength);
    for (int i = 0; i < common; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // At the first non-ASCII byte, the rest of both texts is decoded and compared with Qt's
        // case-insensitive compare. Pure ASCII texts never pay for decoding.
        if (x >= 0x80 || y >= 0x80) {
            const int order = QString::fromUtf8(a + i, aLength - i)
                                  .compare(QString::fromUtf8(b + i, bLength - i), Qt::CaseInsensitive);
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        }
        if (x >= 'A' && x <= 'Z')
            x = x - 'A' + 'a';
        if (y >= 'A' && y <= 'Z')
            y = y - 'A' + 'a';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return aLength == bLength ? 0 : (aLength < bLength ? -1 : 1);
}

// Two canonical datetimes compare by their bytes. A canonical datetime against a text that parses
// as a date compares with that text's canonical form, so a date literal written in another layout
// finds its row. All other pairs compare case-blind.
int Collate(void *, int aLength, const void *aData, int bLength, const void *bData)
{
    const char *a = static_cast<const char *>(aData);
    const char *b = static_cast<const char *>(bData);
    const bool aDate = IsCanonicalDateTime(a, aLength);
    const bool bDate = IsCanonicalDateTime(b, bLength);
    if (aDate && bDate) {
        const int order = std::memcmp(a, b, CanonicalDateTimeLength);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    if (aDate != bDate) {
        char canonical[CanonicalDateTimeLength];
        if (aDate && CanonicalOf(b, bLength, canonical)) {
            const int order = std::memcmp(a, canonical, CanonicalDateTimeLength);
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        }
        if (bDate && CanonicalOf(a, aLength, canonical)) {
            const int order = std::memcmp(canonical, b, CanonicalDateTimeLength);
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        }
    }
    // Reached when neither side is canonical, or when the other side does not parse as a date.
    return CompareCaseBlind(a, aLength, b, bLength);
}

// ---- Helpers ---------------------------------------------------------------------------------------------

QString Arg(sqlite3_value *value)
{
    // The argument as UTF-16 text; SQLite gives a number its text form, and a null yields an empty
    // string.
    return QString(reinterpret_cast<const QChar *>(sqlite3_value_text16(value)),
                   sqlite3_value_bytes16(value) / int(sizeof(QChar)));
}

void ResultText(sqlite3_context *context, const QString &text)
{
    sqlite3_result_text16(context, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

void ResultError(sqlite3_context *context, const QString &message)
{
    // sqlite3_result_error takes UTF-8 and a byte count, so the message is encoded first.
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
}

// A value read as a datetime: canonical or parsed text, or a number of days from 1 January 1900.
std::optional<QDateTime> DateArg(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        // The whole part counts days from BaseDate and the fraction gives the time of day, rounded
        // to the millisecond. 1.5 is the day after BaseDate at 12:00; -0.25 floors to -1 with
        // fraction 0.75, giving the day before BaseDate at 18:00.
        const double days = sqlite3_value_double(value);
        const double whole = std::floor(days);
        return BaseDate().addDays(qint64(whole)).addMSecs(qint64(std::llround((days - whole) * 86400000.0)));
    }
    case SQLITE_TEXT: {
        const char *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        const int length = sqlite3_value_bytes(value);
        // A canonical text is read directly, without the general parser.
        if (IsCanonicalDateTime(text, length))
            return FromCanonicalNaive(QString::fromLatin1(text, length));
        // An empty text gives BaseDate itself rather than a failure.
        if (length == 0)
            return BaseDate();
        return ParseNaiveDateTime(QString::fromUtf8(text, length));
    }
    // Null and blob give no date; each caller reports that as a conversion failure.
    default: return std::nullopt;
    }
}

// The type named by a function's constant argument ('datetime', 'varchar(10)'): parsed once per process.
const TypeSpec &SpecArg(sqlite3_context *, int, sqlite3_value *value)
{
    // Keyed by the argument's UTF-8 bytes, one map per thread, never pruned. The returned
    // reference stays valid, since inserting into an unordered_map does not move the elements
    // already in it.
    thread_local std::unordered_map<std::string, TypeSpec> specs;
    const std::string key(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                          size_t(sqlite3_value_bytes(value)));
    auto it = specs.find(key);
    if (it == specs.end())
        it = specs.emplace(key, ParseTypeSpec(QString::fromStdString(key))).first;
    return it->second;
}

enum class Part { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond, None };

// Trimmed and case-blind, so ' DD ' is Day. Any unknown name gives None, which the date functions
// report as an unrecognised option.
Part PartOf(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("year") || n == QLatin1String("yy") || n == QLatin1String("yyyy"))
        return Part::Year;
    if (n == QLatin1String("quarter") || n == QLatin1String("qq") || n == QLatin1String("q"))
        return Part::Quarter;
    if (n == QLatin1String("month") || n == QLatin1String("mm") || n == QLatin1String("m"))
        return Part::Month;
    if (n == QLatin1String("dayofyear") || n == QLatin1String("dy") || n == QLatin1String("y"))
        return Part::DayOfYear;
    if (n == QLatin1String("day") || n == QLatin1String("dd") || n == QLatin1String("d"))
        return Part::Day;
    if (n == QLatin1String("week") || n == QLatin1String("wk") || n == QLatin1String("ww"))
        return Part::Week;
    if (n == QLatin1String("weekday") || n == QLatin1String("dw") || n == QLatin1String("w"))
        return Part::Weekday;
    if (n == QLatin1String("hour") || n == QLatin1String("hh"))
        return Part::Hour;
    if (n == QLatin1String("minute") || n == QLatin1String("mi") || n == QLatin1String("n"))
        return Part::Minute;
    if (n == QLatin1String("second") || n == QLatin1String("ss") || n == QLatin1String("s"))
        return Part::Second;
    if (n == QLatin1String("millisecond") || n == QLatin1String("ms"))
        return Part::Millisecond;
    return Part::None;
}

// ---- Functions -------------------------------------------------------------------------------------------

void Store(sqlite3_context *context, int, sqlite3_value **argv)
{
    // norvane_store(value, type) returns the value as a column of that type holds it. A value
    // already in the type's usual storage class passes unchanged. Any other value goes through
    // ConvertToType in Column mode, and a conversion error becomes an SQL error.
    sqlite3_value *value = argv[0];
    const TypeSpec &type = SpecArg(context, 1, argv[1]);
    const int storage = sqlite3_value_type(value);
    // The common cases need no conversion.
    if (storage == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    switch (type.kind) {
    case TypeSpec::Text:
        // The length is compared with the UTF-8 byte count. A text longer in bytes than the length
        // goes to ConvertToType, even when its character count would fit.
        if (storage == SQLITE_TEXT && (type.length < 0 || sqlite3_value_bytes(value) <= type.length)) {
            sqlite3_result_value(context, value);
            return;
        }
        break;
    case TypeSpec::DateTime:
        if (storage == SQLITE_TEXT && IsCanonicalDateTime(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                                          sqlite3_value_bytes(value))) {
            sqlite3_result_value(context, value);
            return;
        }
        break;
    case TypeSpec::Int:
        if (storage == SQLITE_INTEGER) {
            sqlite3_result_value(context, value);
            return;
        }
        break;
    case TypeSpec::Bit:
        // Only 0 and 1 pass as a bit; any other integer, such as 2, is converted.
        if (storage == SQLITE_INTEGER && (sqlite3_value_int64(value) == 0 || sqlite3_value_int64(value) == 1)) {
            sqlite3_result_value(context, value);
            return;
        }
        break;
    case TypeSpec::Float:
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
            sqlite3_result_value(context, value);
            return;
        }
        break;
    case TypeSpec::Money:
    case TypeSpec::Decimal:
        // Money and decimal pass unchanged only as integers; a float or a text goes through
        // ConvertToType.
        if (storage == SQLITE_INTEGER) {
            sqlite3_result_value(context, value);
            return;
        }
        break;
    // Kinds without a case here are stored exactly as given.
    default: sqlite3_result_value(context, value); return;
    }
    QString error;
    const QVariant converted = ConvertToType(ValueOf(value), type, Conversion::Column, &error);
    if (!error.isEmpty()) {
        ResultError(context, error);
        return;
    }
    SetResult(context, converted);
}

// Fixed two decimals: 3.14159 gives "3.14" and 2.0 gives "2.00".
QString MoneyText(double value)
{
    return QString::number(value, 'f', 2);
}

// norvane_convert(type, value[, style]) is CAST and CONVERT. A null value gives null, and a
// missing or null style counts as 0.
void Convert(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const TypeSpec &type = SpecArg(context, 0, argv[0]);
    sqlite3_value *value = argv[1];
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const int style = argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL ? sqlite3_value_int(argv[2]) : 0;
    if (type.kind == TypeSpec::Text) {
        QString text;
        if (storage == SQLITE_TEXT) {
            const char *utf8 = reinterpret_cast<const char *>(sqlite3_value_text(value));
            const int length = sqlite3_value_bytes(value);
            // A canonical datetime is formatted by the style. Any other text passes as it is, a
            // float is written with two decimals, and an integer takes its plain text form.
            text = IsCanonicalDateTime(utf8, length)
                       ? FormatDateTimeStyle(FromCanonicalNaive(QString::fromLatin1(utf8, length)), style)
                       : QString::fromUtf8(utf8, length);
        } else if (storage == SQLITE_FLOAT) {
            text = MoneyText(sqlite3_value_double(value));
        } else {
            text = Arg(value);
        }
        // A bare type name with no length keeps 30 characters, so 'varchar' cuts a 40-character
        // text to 30. A declaration with parentheses but a negative parsed length keeps the whole
        // text.
        const int length = type.length >= 0 ? type.length : (type.declared.contains(QLatin1Char('(')) ? -1 : 30);
        if (length >= 0 && text.size() > length)
            text.truncate(length);
        ResultText(context, text);
        return;
    }
    if (type.kind == TypeSpec::DateTime) {
        const std::optional<QDateTime> date = DateArg(value);
        if (!date) {
            ResultError(context,
                        QStringLiteral("Conversion failed when converting date and/or time from character string."));
            return;
        }
        QDateTime result = *date;
        // The 'date' type drops the time of day, so 14:30 on any day becomes midnight of that day.
        if (type.declared.compare(QLatin1String("date"), Qt::CaseInsensitive) == 0)
            result.setTime(QTime(0, 0));
        ResultText(context, CanonicalDateTime(result));
        return;
    }
    QString error;
    const QVariant converted = ConvertToType(ValueOf(value), type, Conversion::Cast, &error);
    if (!error.isEmpty()) {
        ResultError(context, error);
        return;
    }
    SetResult(context, converted);
}

void GetDate(sqlite3_context *context, int, sqlite3_value **)
{
    // Registered without SQLITE_DETERMINISTIC, so SQLite evaluates it on every call instead of
    // treating it as constant.
    ResultText(context, CanonicalDateTime(QDateTime::currentDateTime()));
}

void HostName(sqlite3_context *context, int, sqlite3_value **)
{
    ResultText(context, QSysInfo::machineHostName());
}

void LeftRight(sqlite3_context *context, sqlite3_value **argv, bool left)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // A negative count is an error. A count beyond the text's length gives the whole text, because
    // QString::left and right clamp it.
    const qlonglong count = sqlite3_value_int64(argv[1]);
    if (count < 0) {
        ResultError(context, QStringLiteral("Invalid length parameter passed to the %1 function.")
                                 .arg(left ? QStringLiteral("left") : QStringLiteral("right")));
        return;
    }
    const QString text = Arg(argv[0]);
    ResultText(context, left ? text.left(count) : text.right(count));
}

void Left(sqlite3_context *context, int, sqlite3_value **argv)
{
    LeftRight(context, argv, true);
}
void Right(sqlite3_context *context, int, sqlite3_value **argv)
{
    LeftRight(context, argv, false);
}

void Len(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // Trailing blanks do not count but leading ones do: 'ab  ' gives 2 and '  ab' gives 4. The
    // length is counted in UTF-16 units.
    QString text = Arg(argv[0]);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    sqlite3_result_int64(context, text.size());
}

void CharIndex(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // charindex(needle, haystack[, start]) searches case-blind, and a start below 1 counts as 1.
    // The result is 1-based and 0 when nothing is found. charindex('b', 'abcb', 3) searches from
    // index 2 and gives 4.
    const int start = argc > 2 ? std::max(1, sqlite3_value_int(argv[2])) : 1;
    const qsizetype found = Arg(argv[1]).indexOf(Arg(argv[0]), start - 1, Qt::CaseInsensitive);
    sqlite3_result_int64(context, found < 0 ? 0 : found + 1);
}

void IsNumericFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    // Integers and floats are numeric, null and blob are not, and a text is numeric when
    // ParseNumber reads it.
    const int storage = sqlite3_value_type(argv[0]);
    if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
        sqlite3_result_int(context, 1);
        return;
    }
    if (storage != SQLITE_TEXT) {
        sqlite3_result_int(context, 0);
        return;
    }
    sqlite3_result_int(context, ParseNumber(Arg(argv[0]), true).has_value() ? 1 : 0);
}

// Quarter adds three months per unit and Week seven days per unit; DayOfYear and Weekday add days
// just as Day does.
QDateTime AddPart(const QDateTime &date, Part part, qlonglong n)
{
    switch (part) {
    case Part::Year: return date.addYears(int(n));
    case Part::Quarter: return date.addMonths(int(n * 3));
    case Part::Month: return date.addMonths(int(n));
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday: return date.addDays(n);
    case Part::Week: return date.addDays(n * 7);
    case Part::Hour: return date.addSecs(n * 3600);
    case Part::Minute: return date.addSecs(n * 60);
    case Part::Second: return date.addSecs(n);
    case Part::Millisecond: return date.addMSecs(n);
    case Part::None: break;
    }
    return date;
}

void DateAdd(sqlite3_context *context, int, sqlite3_value **argv)
{
    // The part is checked before the nulls, so an unknown part is an error even when the date is
    // null.
    const Part part = PartOf(Arg(argv[0]));
    if (part == Part::None) {
        ResultError(context, QStringLiteral("'%1' is not a recognized dateadd option.").arg(Arg(argv[0])));
        return;
    }
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL || sqlite3_value_type(argv[2]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const std::optional<QDateTime> date = DateArg(argv[2]);
    if (!date) {
        ResultError(context,
                    QStringLiteral("Conversion failed when converting date and/or time from character string."));
        return;
    }
    // The count is truncated toward zero: 2.9 adds 2 and -1.5 adds -1.
    const qlonglong n = qlonglong(std::trunc(sqlite3_value_double(argv[1])));
    ResultText(context, CanonicalDateTime(AddPart(*date, part, n)));
}

qlonglong PartValue(const QDateTime &date, Part part)
{
    switch (part) {
    case Part::Year: return date.date().year();
    case Part::Quarter: return (date.date().month() - 1) / 3 + 1;
    case Part::Month: return date.date().month();
    case Part::DayOfYear: return date.date().dayOfYear();
    case Part::Day: return date.date().day();
    case Part::Week: {
        // Week 1 holds 1 January; weeks start on Sunday.
        const QDate first(date.date().year(), 1, 1);
        // dayOfWeek gives 1 for Monday up to 7 for Sunday, so % 7 makes Sunday 0. In a year whose
        // first day is a Thursday (4), day 8 gives (7 + 4) / 7 + 1 = 2.
        const int firstWeekday = first.dayOfWeek() % 7; // Sunday 0
        return (date.date().dayOfYear() - 1 + firstWeekday) / 7 + 1;
    }
    // Sunday gives 1 and Saturday gives 7.
    case Part::Weekday: return date.date().dayOfWeek() % 7 + 1; // Sunday 1
    case Part::Hour: return date.time().hour();
    case Part::Minute: return date.time().minute();
    case Part::Second: return date.time().second();
    case Part::Millisecond: return date.time().msec();
    case Part::None: break;
    }
    return 0;
}

void DatePart(sqlite3_context *context, int, sqlite3_value **argv)
{
    const Part part = PartOf(Arg(argv[0]));
    if (part == Part::None) {
        ResultError(context, QStringLiteral("'%1' is not a recognized datepart option.").arg(Arg(argv[0])));
        return;
    }
    // The part is validated first, so only a known part lets a null date through as null.
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const std::optional<QDateTime> date = DateArg(argv[1]);
    if (!date) {
        ResultError(context,
                    QStringLiteral("Conversion failed when converting date and/or time from character string."));
        return;
    }
    sqlite3_result_int64(context, PartValue(*date, part));
}

void DateDiff(sqlite3_context *context, int, sqlite3_value **argv)
{
    const Part part = PartOf(Arg(argv[0]));
    if (part == Part::None) {
        ResultError(context, QStringLiteral("'%1' is not a recognized datediff option.").arg(Arg(argv[0])));
        return;
    }
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL || sqlite3_value_type(argv[2]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const std::optional<QDateTime> a = DateArg(argv[1]);
    const std::optional<QDateTime> b = DateArg(argv[2]);
    if (!a || !b) {
        ResultError(context,
                    QStringLiteral("Conversion failed when converting date and/or time from character string."));
        return;
    }
    // The number of boundaries of the part crossed between the two.
    const qint64 days = a->date().daysTo(b->date());
    qlonglong result = 0;
    switch (part) {
    // Only the year numbers count, so the last day of one year to the first day of the next gives
    // 1, and a full year within one calendar year gives 0.
    case Part::Year: result = b->date().year() - a->date().year(); break;
    case Part::Quarter:
        result = (b->date().year() - a->date().year()) * 4 + (b->date().month() - 1) / 3 - (a->date().month() - 1) / 3;
        break;
    case Part::Month:
        result = (b->date().year() - a->date().year()) * 12 + b->date().month() - a->date().month();
        break;
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday: result = days; break;
    case Part::Week: {
        // Each date is moved back to its own Sunday, so the count is the Sundays crossed: a
        // Saturday to the following Sunday gives 1. The difference of two Sundays is always a
        // multiple of 7.
        const qint64 aSunday = a->date().toJulianDay() - a->date().dayOfWeek() % 7;
        const qint64 bSunday = b->date().toJulianDay() - b->date().dayOfWeek() % 7;
        result = (bSunday - aSunday) / 7;
        break;
    }
    // Hours ignore minutes, so 10:59 to 11:00 on the same day gives 1. Minute and Second likewise
    // count only their own boundaries.
    case Part::Hour: result = days * 24 + b->time().hour() - a->time().hour(); break;
    case Part::Minute:
        result = (days * 24 + b->time().hour() - a->time().hour()) * 60 + b->time().minute() - a->time().minute();
        break;
    case Part::Second:
        result =
            ((days * 24 + b->time().hour() - a->time().hour()) * 60 + b->time().minute() - a->time().minute()) * 60 +
            b->time().second() - a->time().second();
        break;
    // Unlike the other parts, milliseconds are the full elapsed time.
    case Part::Millisecond: result = a->msecsTo(*b); break;
    case Part::None: break;
    }
    sqlite3_result_int64(context, result);
}

// ---- Arithmetic ------------------------------------------------------------------------------------------

// T-SQL's + - * / on numbers. Integers stay integers (and / divides them as integers); any other number is taken
// as the decimal its double stands for (see ExactDecimal), so that 0.10 + 0.20 is the double of 0.30 and
// compares equal to it, as money and decimal values do on the server.
enum class Operator { Add, Subtract, Multiply, Divide };

QString NotANumber(const QString &text)
{
    // The server-style message for a text operand that reads as no number.
    return QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(text);
}

QString Overflow()
{
    // The server-style message for 64-bit integer overflow in + - * /.
    return QStringLiteral("Arithmetic overflow error converting expression to data type bigint.");
}

// An operand as an exact decimal (integers at scale 0); *approx gets its double. A text is read as a number; a
// text that is no number gives an error.
bool OperandOf(sqlite3_value *value, std::optional<ExactDecimal> *exact, double *approx, bool *integer, QString *error)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        *exact = ExactDecimal{sqlite3_value_int64(value), 0};
        *approx = double(sqlite3_value_int64(value));
        *integer = true;
        return true;
    // A float keeps its double for the fallback and takes the exact decimal that DecimalOfDouble
    // derives from it; it never counts as an integer.
    case SQLITE_FLOAT:
        *approx = sqlite3_value_double(value);
        *exact = DecimalOfDouble(*approx);
        *integer = false;
        return true;
    // A text tries the exact decimal first, and a scale of 0 marks it integer, so '6' / '4'
    // divides as integers and gives 1. Failing that, a text ParseNumber reads is taken as a
    // non-integer double.
    default: {
        const QString text = Arg(value);
        *exact = ParseDecimal(text, false);
        if (*exact) {
            *approx = DecimalToDouble(**exact);
            *integer = (*exact)->scale == 0;
            return true;
        }
        if (const std::optional<double> number = ParseNumber(text, false)) {
            *approx = *number;
            *exact = DecimalOfDouble(*number);
            *integer = false;
            return true;
        }
        *error = NotANumber(text);
        return false;
    }
    }
}

// Two integers take a 64-bit path with overflow checks, and a canonical datetime plus or minus a
// number moves the datetime. Everything else goes through exact decimals, falling back to plain
// doubles when an operand or the result has no exact decimal.
void Arithmetic(sqlite3_context *context, sqlite3_value **argv, Operator op)
{
    const int a = sqlite3_value_type(argv[0]);
    const int b = sqlite3_value_type(argv[1]);
    if (a == SQLITE_NULL || b == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    if (a == SQLITE_INTEGER && b == SQLITE_INTEGER) {
        const qint64 x = sqlite3_value_int64(argv[0]);
        const qint64 y = sqlite3_value_int64(argv[1]);
        qint64 result = 0;
        bool overflow = false;
        switch (op) {
        // The GCC/Clang builtins store the wrapped result and return true on overflow, which is
        // then reported as an error.
        case Operator::Add: overflow = __builtin_add_overflow(x, y, &result); break;
        case Operator::Subtract: overflow = __builtin_sub_overflow(x, y, &result); break;
        case Operator::Multiply: overflow = __builtin_mul_overflow(x, y, &result); break;
        case Operator::Divide:
            if (y == 0) { // as SQLite's own division gave it
                sqlite3_result_null(context);
                return;
            }
            // The minimum value divided by -1 is the only integer division that overflows.
            overflow = x == std::numeric_limits<qint64>::min() && y == -1;
            result = overflow ? 0 : x / y;
            break;
        }
        if (overflow)
            ResultError(context, Overflow());
        else
            sqlite3_result_int64(context, result);
        return;
    }
    // A datetime and a number of days: the datetime moved by them.
    if ((op == Operator::Add || op == Operator::Subtract) && (a == SQLITE_TEXT || b == SQLITE_TEXT)) {
        for (int i = 0; i < 2; ++i) {
            // For Subtract only the left operand may be the datetime, so a number minus a datetime
            // is not treated as a date move.
            if (sqlite3_value_type(argv[i]) != SQLITE_TEXT || (op == Operator::Subtract && i == 1))
                continue;
            const char *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[i]));
            if (!IsCanonicalDateTime(text, sqlite3_value_bytes(argv[i])))
                continue;
            const int other = sqlite3_value_type(argv[1 - i]);
            // A datetime paired with neither an integer nor a float leaves the loop and goes on to
            // the decimal path.
            if (other != SQLITE_INTEGER && other != SQLITE_FLOAT)
                break;
            // Days convert to milliseconds: + 0.5 moves the datetime 12 hours forward, and - 2
            // moves it back two days.
            const double days = sqlite3_value_double(argv[1 - i]) * (op == Operator::Subtract ? -1 : 1);
            ResultText(context, CanonicalDateTime(FromCanonicalNaive(QString::fromLatin1(text, CanonicalDateTimeLength))
                                                      .addMSecs(qint64(std::llround(days * 86400000.0)))));
            return;
        }
    }
    std::optional<ExactDecimal> x;
    std::optional<ExactDecimal> y;
    double xApprox = 0;
    double yApprox = 0;
    bool xInteger = false;
    bool yInteger = false;
    QString error;
    if (!OperandOf(argv[0], &x, &xApprox, &xInteger, &error) || !OperandOf(argv[1], &y, &yApprox, &yInteger, &error)) {
        ResultError(context, error);
        return;
    }
    // Division by zero gives null whether the zero came as an integer, a decimal or a double.
    if (op == Operator::Divide && (y ? y->mantissa == 0 : yApprox == 0)) {
        sqlite3_result_null(context);
        return;
    }
    std::optional<ExactDecimal> result;
    if (x && y) {
        switch (op) {
        case Operator::Add: result = AddDecimals(*x, *y); break;
        case Operator::Subtract: result = AddDecimals(*x, ExactDecimal{-y->mantissa, y->scale}); break;
        case Operator::Multiply: result = MultiplyDecimals(*x, *y); break;
        case Operator::Divide:
            // Two integers (one of them written as a text) divide as integers.
            if (xInteger && yInteger)
                result = RoundDecimal(ExactDecimal{x->mantissa / y->mantissa, 0}, 0);
            else
                result = DivideDecimals(*x, *y);
            break;
        }
    }
    // The result is an int64 only when both operands were integers and it fits in 64 bits, so 7 /
    // 2 gives 3 and 7 / 2.0 gives 3.5. An empty result falls to the plain doubles below.
    if (result && xInteger && yInteger && result->scale == 0 &&
        result->mantissa >= std::numeric_limits<qint64>::min() &&
        result->mantissa <= std::numeric_limits<qint64>::max()) {
        sqlite3_result_int64(context, qint64(result->mantissa));
        return;
    }
    if (result) {
        sqlite3_result_double(context, DecimalToDouble(*result));
        return;
    }
    switch (op) {
    case Operator::Add: sqlite3_result_double(context, xApprox + yApprox); break;
    case Operator::Subtract: sqlite3_result_double(context, xApprox - yApprox); break;
    case Operator::Multiply: sqlite3_result_double(context, xApprox * yApprox); break;
    case Operator::Divide: sqlite3_result_double(context, xApprox / yApprox); break;
    }
}

// T-SQL's + when the translator cannot tell numbers from texts: two texts are joined.
void Add(sqlite3_context *context, int, sqlite3_value **argv)
{
    // Two texts are joined, so '1' + '2' gives '12'; any other pair goes to Arithmetic, so '1' + 2
    // gives 3.
    const int a = sqlite3_value_type(argv[0]);
    const int b = sqlite3_value_type(argv[1]);
    if (a == SQLITE_TEXT && b == SQLITE_TEXT) {
        ResultText(context, Arg(argv[0]) + Arg(argv[1]));
        return;
    }
    Arithmetic(context, argv, Operator::Add);
}

void Subtract(sqlite3_context *context, int, sqlite3_value **argv)
{
    Arithmetic(context, argv, Operator::Subtract);
}
void Multiply(sqlite3_context *context, int, sqlite3_value **argv)
{
    Arithmetic(context, argv, Operator::Multiply);
}
void Divide(sqlite3_context *context, int, sqlite3_value **argv)
{
    Arithmetic(context, argv, Operator::Divide);
}

// ---- Sums ------------------------------------------------------------------------------------------------

// sum() and avg() over the exact decimals of their values (see Arithmetic), as window functions too. A sum of
// integers stays an integer, as SQLite's own gives it.
struct SumState
{
    // SQLite aligns the state for 8 bytes only, short of the mantissa's 16: the total is copied in and out.
    unsigned char total[sizeof(ExactDecimal)];
    double approx; // the plain sum, for values beyond the exact decimals
    // Values added minus values removed by the window's inverse step; 0 gives a null result.
    qint64 count;
    qint64 fractional; // values that are not integers
    qint64 lost;       // values (or partial sums) that the exact decimals could not hold
};

void Accumulate(sqlite3_context *context, sqlite3_value *value, int sign)
{
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL)
        return;
    // SQLite zero-fills the state on its first allocation, so the counts and approx start at zero.
    // A null state means the allocation failed, and the value is skipped.
    auto *state = static_cast<SumState *>(sqlite3_aggregate_context(context, sizeof(SumState)));
    if (!state)
        return;
    std::optional<ExactDecimal> exact;
    double approx = 0;
    bool integer = false;
    QString error;
    if (!OperandOf(value, &exact, &approx, &integer, &error)) {
        // A text that is no number counts as SQLite's own sum counts it.
        approx = sqlite3_value_double(value);
        exact = DecimalOfDouble(approx);
        integer = false;
    }
    state->count += sign;
    state->approx += sign * approx;
    if (!integer)
        state->fractional += sign;
    // The signed value joins the exact total. A value with no exact decimal, or a sum that does
    // not fit, counts as lost.
    if (exact) {
        exact->mantissa *= sign;
        ExactDecimal total;
        std::memcpy(&total, state->total, sizeof total);
        if (const std::optional<ExactDecimal> sum = AddDecimals(total, *exact)) {
            std::memcpy(state->total, &*sum, sizeof total);
            return;
        }
    }
    // Only additions count as lost, so once a value is lost the result stays the double sum, even
    // after that value has left the window.
    state->lost += sign > 0 ? 1 : 0;
}

void SumStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    Accumulate(context, argv[0], 1);
}
void SumInverse(sqlite3_context *context, int, sqlite3_value **argv)
{
    Accumulate(context, argv[0], -1);
}

void SumResult(sqlite3_context *context, bool average)
{
    const auto *state = static_cast<const SumState *>(sqlite3_aggregate_context(context, 0));
    // No rows, or every row removed again, gives null, as sum() and avg() do.
    if (!state || state->count == 0) {
        sqlite3_result_null(context);
        return;
    }
    ExactDecimal total;
    std::memcpy(&total, state->total, sizeof total);
    // Any lost value switches the result to the plain double sum or mean.
    if (state->lost > 0) {
        sqlite3_result_double(context, average ? state->approx / double(state->count) : state->approx);
        return;
    }
    if (average) {
        // The mean divides the exact total by the count and is always a double, so avg of 2 and 4
        // gives 3.0. If the division fails, the double mean stands in.
        const std::optional<ExactDecimal> mean = DivideDecimals(total, ExactDecimal{state->count, 0});
        sqlite3_result_double(context, mean ? DecimalToDouble(*mean) : state->approx / double(state->count));
        return;
    }
    // A total from integers only stays an integer, so 1 + 2 + 3 gives 6 as int64. One fractional
    // value, such as 0.5, makes the sum a double.
    if (state->fractional == 0 && total.scale == 0 && total.mantissa >= std::numeric_limits<qint64>::min() &&
        total.mantissa <= std::numeric_limits<qint64>::max())
        sqlite3_result_int64(context, qint64(total.mantissa));
    else
        sqlite3_result_double(context, DecimalToDouble(total));
}

void SumValue(sqlite3_context *context)
{
    SumResult(context, false);
}
void AverageValue(sqlite3_context *context)
{
    SumResult(context, true);
}

// ---- LIKE ------------------------------------------------------------------------------------------------

// The next character of a UTF-8 text.
char32_t NextCharacter(const unsigned char *&p, const unsigned char *end)
{
    // Decodes one UTF-8 sequence and advances p. The lead byte's top bits give the count of
    // continuation bytes, and decoding stops early at end or at a byte that is not a continuation.
    // 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
    const unsigned char c = *p++;
    if (c < 0x80)
        return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t code = c & (0x3F >> extra);
    for (; extra > 0 && p < end && (*p & 0xC0) == 0x80; --extra)
        code = (code << 6) | (*p++ & 0x3F);
    return code;
}

// A character as the collation compares it: without regard to case, for every letter.
char32_t Folded(char32_t c)
{
    // ASCII folds only A–Z; every other character goes through Unicode case folding.
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    return QChar::toCaseFolded(c);
}

// % any run of characters, _ one character, the escape character before either the character itself.
bool LikeMatches(const unsigned char *pattern, const unsigned char *patternEnd, const unsigned char *text,
                 const unsigned char *textEnd, char32_t escape)
{
    const unsigned char *starPattern = nullptr; // just after the last %
    const unsigned char *starText = nullptr;    // where the text resumes when that % takes one more character
    // Literal characters and _ advance both sides. A % records where to resume; on a mismatch the
    // last % takes one more text character and matching restarts after it. 'a%c' against 'abc'
    // first fails 'c' against 'b', then resumes at 'c' and matches.
    while (text < textEnd) {
        if (pattern < patternEnd) {
            const unsigned char *next = pattern;
            char32_t p = NextCharacter(next, patternEnd);
            // An escape followed by a character matches that character literally, so with '!' as
            // escape '!%' matches only a '%'. An escape at the pattern's very end is compared as
            // an ordinary character.
            if (p == escape && next < patternEnd) {
                p = NextCharacter(next, patternEnd);
                const unsigned char *after = text;
                if (Folded(NextCharacter(after, textEnd)) == Folded(p)) {
                    pattern = next;
                    text = after;
                    continue;
                }
            } else if (p == U'%') {
                pattern = next;
                starPattern = next;
                starText = text;
                continue;
            } else {
                const unsigned char *after = text;
                const char32_t t = NextCharacter(after, textEnd);
                if (p == U'_' || Folded(t) == Folded(p)) {
                    pattern = next;
                    text = after;
                    continue;
                }
            }
        }
        // A mismatch, or a pattern used up while text is left, fails unless an earlier % can take
        // more of the text.
        if (!starPattern)
            return false;
        NextCharacter(starText, textEnd);
        text = starText;
        pattern = starPattern;
    }
    // Once the text is used up, only trailing %s may remain, so 'ab%%' matches 'ab'; when % is
    // itself the escape, they are not skipped.
    while (pattern < patternEnd && *pattern == '%' && escape != U'%')
        ++pattern;
    return pattern == patternEnd;
}

// like(pattern, text[, escape]): the text LIKE the pattern. As on the server, the text's trailing blanks do not
// count (a blank at the pattern's end does).
void Like(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    char32_t escape = 0;
    if (argc > 2) {
        if (sqlite3_value_type(argv[2]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
        const auto *e = static_cast<const unsigned char *>(sqlite3_value_text(argv[2]));
        const unsigned char *eEnd = e + sqlite3_value_bytes(argv[2]);
        escape = e < eEnd ? NextCharacter(e, eEnd) : 0;
        // The escape must be exactly one character; an empty text decodes to 0 and is refused.
        if (escape == 0 || e != eEnd) {
            ResultError(context,
                        QStringLiteral("The invalid escape character \"%1\" was specified in a LIKE predicate.")
                            .arg(Arg(argv[2])));
            return;
        }
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *pattern = static_cast<const unsigned char *>(sqlite3_value_text(argv[0]));
    const unsigned char *patternEnd = pattern + sqlite3_value_bytes(argv[0]);
    const auto *text = static_cast<const unsigned char *>(sqlite3_value_text(argv[1]));
    const unsigned char *textEnd = text + sqlite3_value_bytes(argv[1]);
    bool matches = LikeMatches(pattern, patternEnd, text, textEnd, escape);
    // Trailing blanks are trimmed only after a failed match, so 'a  ' LIKE 'a' is true through the
    // retry, while a pattern that ends in blanks can still match them on the first try.
    if (!matches && textEnd > text && textEnd[-1] == ' ') {
        while (textEnd > text && textEnd[-1] == ' ')
            --textEnd;
        matches = LikeMatches(pattern, patternEnd, text, textEnd, escape);
    }
    sqlite3_result_int(context, matches ? 1 : 0);
}

// norvane_fold(text): the text with each character as LIKE compares it (Folded), so that a text holds another as
// LIKE '%...%' finds it exactly when its folded form holds the other's folded form. Null stays null.
void Fold(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = static_cast<const unsigned char *>(sqlite3_value_text(argv[0]));
    const unsigned char *end = text + sqlite3_value_bytes(argv[0]);
    QByteArray folded;
    folded.reserve(end - text);
    while (text < end) {
        const char32_t c = Folded(NextCharacter(text, end));
        // ASCII is appended directly; any other folded code point is encoded back to UTF-8, so the
        // folded text may differ in byte length.
        if (c < 0x80) {
            folded.append(char(c));
        } else {
            const char32_t one[] = {c};
            folded.append(QString::fromUcs4(one, 1).toUtf8());
        }
    }
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

void ObjectNameFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    // Returns the part after the last dot, without its brackets: 'db.dbo.[tbX]' gives 'tbX', and a
    // name with no dots is returned as it is.
    const QString name = Arg(argv[0]);
    QString last = name.section(QLatin1Char('.'), -1);
    if (last.startsWith(QLatin1Char('[')) && last.endsWith(QLatin1Char(']')))
        last = last.mid(1, last.size() - 2);
    ResultText(context, last);
}

void ObjectDatabaseFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    // With two or more dots the first part names the database; otherwise the second argument does.
    // The result is unbracketed and upper-cased, so 'Sales..t' gives 'SALES'.
    const QString name = Arg(argv[0]);
    QString database = name.count(QLatin1Char('.')) >= 2 ? name.section(QLatin1Char('.'), 0, 0) : Arg(argv[1]);
    if (database.startsWith(QLatin1Char('[')) && database.endsWith(QLatin1Char(']')))
        database = database.mid(1, database.size() - 2);
    ResultText(context, database.toUpper());
}

void Define(sqlite3 *db, const char *name, int argc, void (*function)(sqlite3_context *, int, sqlite3_value **),
            bool deterministic = true)
{
    // SQLITE_DETERMINISTIC lets SQLite treat equal calls as equal results, so the clock and
    // host-name functions are registered with false. Registering one name with different argument
    // counts makes separate overloads, chosen by count.
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, name, argc, flags, nullptr, function, nullptr, nullptr, nullptr);
}

} // namespace

// Writes a datetime in the layouts of CONVERT's style numbers. A date style below 100 uses a
// two-digit year and its counterpart plus 100 uses four: 3 gives dd/mm/yy, 103 gives dd/mm/yyyy
// and 112 gives yyyymmdd. Any style not listed takes the default layout.
QString FormatDateTimeStyle(const QDateTime &value, int style)
{
    const QDate d = value.date();
    const QTime t = value.time();
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    auto three = [](int v) { return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')); };
    const QString yyyy = QString::number(d.year());
    const QString yy = two(d.year() % 100);
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // 12-hour clock: hour 0 shows as 12 AM and hour 13 as 1 PM.
    const QString hour12 = QString::number(t.hour() % 12 == 0 ? 12 : t.hour() % 12);
    const QString ampm = t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    const QString monthName = QLatin1String(months[d.month() - 1]);
    // The day is padded with a blank to two characters for the month-name layouts.
    const QString paddedDay = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char(' '));
    switch (style) {
    case 1: return two(d.month()) + QLatin1Char('/') + two(d.day()) + QLatin1Char('/') + yy;
    case 101: return two(d.month()) + QLatin1Char('/') + two(d.day()) + QLatin1Char('/') + yyyy;
    case 2: return yy + QLatin1Char('.') + two(d.month()) + QLatin1Char('.') + two(d.day());
    case 102: return yyyy + QLatin1Char('.') + two(d.month()) + QLatin1Char('.') + two(d.day());
    case 3: return two(d.day()) + QLatin1Char('/') + two(d.month()) + QLatin1Char('/') + yy;
    case 103: return two(d.day()) + QLatin1Char('/') + two(d.month()) + QLatin1Char('/') + yyyy;
    case 8:
    case 108: return two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second());
    case 9:
    case 109:
        // Styles 9 and 109 extend the default layout with seconds and three-digit milliseconds
        // before AM or PM.
        return monthName + QLatin1Char(' ') + paddedDay + QLatin1Char(' ') + yyyy + QLatin1Char(' ') +
               QStringLiteral("%1").arg(hour12, 2, QLatin1Char(' ')) + QLatin1Char(':') + two(t.minute()) +
               QLatin1Char(':') + two(t.second()) + QLatin1Char(':') + three(t.msec()) + ampm;
    case 10: return two(d.month()) + QLatin1Char('-') + two(d.day()) + QLatin1Char('-') + yy;
    case 110: return two(d.month()) + QLatin1Char('-') + two(d.day()) + QLatin1Char('-') + yyyy;
    case 11: return yy + QLatin1Char('/') + two(d.month()) + QLatin1Char('/') + two(d.day());
    case 111: return yyyy + QLatin1Char('/') + two(d.month()) + QLatin1Char('/') + two(d.day());
    case 12: return yy + two(d.month()) + two(d.day());
    case 112: return yyyy + two(d.month()) + two(d.day());
    case 14:
    case 114:
        return two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second()) +
               QLatin1Char(':') + three(t.msec());
    case 20:
    case 120:
        return yyyy + QLatin1Char('-') + two(d.month()) + QLatin1Char('-') + two(d.day()) + QLatin1Char(' ') +
               two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second());
    case 21:
    case 121: return CanonicalDateTime(value);
    case 23: return yyyy + QLatin1Char('-') + two(d.month()) + QLatin1Char('-') + two(d.day());
    default:
        // Styles 0 and 100: "Dec 13 2026 10:05AM".
        return monthName + QLatin1Char(' ') + paddedDay + QLatin1Char(' ') + yyyy + QLatin1Char(' ') +
               QStringLiteral("%1").arg(hour12, 2, QLatin1Char(' ')) + QLatin1Char(':') + two(t.minute()) + ampm;
    }
}

// The collation is registered under CollationName. Several functions are registered twice, under a
// norvane_ name and under the plain T-SQL name (getdate, len, dateadd, datediff, datepart).
// Defining 'like' with two and three arguments replaces SQLite's built-in LIKE, both without and
// with ESCAPE.
void RegisterFunctions(sqlite3 *db)
{
    sqlite3_create_collation_v2(db, CollationName, SQLITE_UTF8, nullptr, Collate, nullptr);
    Define(db, "norvane_store", 2, Store);
    Define(db, "norvane_convert", 2, Convert);
    Define(db, "norvane_convert", 3, Convert);
    Define(db, "norvane_getdate", 0, GetDate, false);
    Define(db, "getdate", 0, GetDate, false);
    Define(db, "norvane_host_name", 0, HostName, false);
    Define(db, "norvane_left", 2, Left);
    Define(db, "norvane_right", 2, Right);
    Define(db, "norvane_len", 1, Len);
    Define(db, "len", 1, Len);
    Define(db, "norvane_charindex", 2, CharIndex);
    Define(db, "norvane_charindex", 3, CharIndex);
    Define(db, "norvane_isnumeric", 1, IsNumericFunction);
    Define(db, "norvane_dateadd", 3, DateAdd);
    Define(db, "dateadd", 3, DateAdd);
    Define(db, "norvane_datediff", 3, DateDiff);
    Define(db, "datediff", 3, DateDiff);
    Define(db, "norvane_datepart", 2, DatePart);
    Define(db, "datepart", 2, DatePart);
    Define(db, "norvane_add", 2, Add);
    Define(db, "norvane_subtract", 2, Subtract);
    Define(db, "norvane_multiply", 2, Multiply);
    Define(db, "norvane_divide", 2, Divide);
    Define(db, "like", 2, Like);
    Define(db, "like", 3, Like);
    Define(db, "norvane_fold", 1, Fold);
    // sum and avg replace SQLite's aggregates as window functions. SumStep adds a row and
    // SumInverse removes one leaving the frame. One callback serves as both value and final, since
    // it reads the state without changing it.
    for (const char *name : {"sum", "avg"})
        sqlite3_create_window_function(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SumStep,
                                       std::strcmp(name, "sum") == 0 ? SumValue : AverageValue,
                                       std::strcmp(name, "sum") == 0 ? SumValue : AverageValue, SumInverse, nullptr);
    Define(db, "norvane_object_name", 1, ObjectNameFunction);
    Define(db, "norvane_object_db", 2, ObjectDatabaseFunction);
}

} // namespace db::standin
