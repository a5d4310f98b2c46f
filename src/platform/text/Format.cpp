/*
 * Turns numbers, currency amounts, dates and texts into text by a pattern. A number pattern splits
 * at unquoted ";" into sections for positive, negative and zero values. The chosen section is
 * scanned into digit placeholders and literals, and the value, held as an exact Decimal, is
 * rounded to the section's fraction places and written digit by digit. A date pattern is cut into
 * DateElements by runs of letters, with "m" and "mm" re-read as minutes beside an hour or a
 * second, and each element is filled from the QDateTime using C-locale names. A text is formatted
 * as a number when the numeric test accepts it, else as a date when CDate reads it, else returned
 * as it is.
 */
#include "platform/text/Format.h"

#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Decimal.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <vector>

namespace text {

namespace {

// ---- patterns ------------------------------------------------------------------------------------------

// Splits a pattern at the ";" that are not quoted or escaped.
QStringList Sections(const QString &pattern)
{
    // Starts with one empty section, so an empty pattern yields one empty section and last() is
    // always valid. Quote marks and backslashes stay in the section for ReadQuoted to read later:
    // 0;"a;b"0 gives the sections 0 and "a;b"0.
    QStringList sections(QString{});
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
        if (c == u'\\' && i + 1 < pattern.size()) {
            sections.last().append(pattern[++i]);
        } else if (c == u'"') {
            // An unclosed quote runs to the end of the pattern.
            while (++i < pattern.size()) {
                sections.last().append(pattern[i]);
                if (pattern[i] == u'"')
                    break;
            }
        }
    }
    return sections;
}

// Reads an escaped character or a quoted text at pattern[i] into literal; false when there is none there.
bool ReadQuoted(const QString &pattern, qsizetype &i, QString &literal)
{
    // On return i is on the last character read (the escaped one or the closing quote), so the
    // caller's loop step moves past it; a trailing backslash adds nothing.
    if (pattern[i] == u'\\') {
        if (i + 1 < pattern.size())
            literal += pattern[++i];
        return true;
    }
    if (pattern[i] == u'"') {
        while (++i < pattern.size() && pattern[i] != u'"')
            literal += pattern[i];
        return true;
    }
    return false;
}

// ---- numbers -------------------------------------------------------------------------------------------

enum class NumberPart { Zero, Hash, Point, Literal };

struct NumberElement
{
    NumberPart part;
    QString text;
};

QString FormatSection(Decimal value, const QString &section, bool writeSign)
{
    std::vector<NumberElement> elements;
    bool grouping = false;
    bool percent = false;
    bool seenPoint = false;
    bool seenIntegerPlaceholder = false;
    // Adjacent literals merge into one element.
    const auto literal = [&](const QString &text) {
        if (!elements.empty() && elements.back().part == NumberPart::Literal)
            elements.back().text += text;
        else
            elements.push_back({NumberPart::Literal, text});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        QString quoted;
        if (ReadQuoted(section, i, quoted)) {
            literal(quoted);
        } else if (c == u'0' || c == u'#') {
            elements.push_back({c == u'0' ? NumberPart::Zero : NumberPart::Hash, {}});
            seenIntegerPlaceholder = seenIntegerPlaceholder || !seenPoint;
        } else if (c == u'.' && !seenPoint) {
            elements.push_back({NumberPart::Point, {}});
            seenPoint = true;
        } else if (c == u',' && !seenPoint && seenIntegerPlaceholder) {
            grouping = true;
        } else {
            // A "%" is written where it stands and also scales the value by 100.
            if (c == u'%')
                percent = true;
            literal(QString(c));
        }
    }

    // integerCount counts integer placeholders, firstZero is the index of the first "0" among
    // them, and fraction keeps the fraction placeholders in order.
    int integerCount = 0;
    int firstZero = -1;
    std::vector<NumberPart> fraction;
    bool inFraction = false;
    for (const NumberElement &e : elements) {
        if (e.part == NumberPart::Point) {
            inFraction = true;
        } else if (e.part != NumberPart::Literal) {
            if (inFraction) {
                fraction.push_back(e.part);
            } else {
                if (e.part == NumberPart::Zero && firstZero < 0)
                    firstZero = integerCount;
                ++integerCount;
            }
        }
    }

    // Scaling comes before rounding: 0.1234 with "0.0%" becomes 12.34, then 12.3, written "12.3%".
    if (percent)
        value = value.shifted(2);
    const int fractionCount = static_cast<int>(fraction.size());
    // value is a magnitude here, so half away from zero rounds 2.345 to 2.35 for either sign.
    value = value.rounded(fractionCount, Decimal::Rounding::HalfAwayFromZero);

    std::string integer = value.integerDigits();
    // Every integer place from the first "0" rightward is always shown, padded with zeros. "#0.00"
    // has integerCount 2 and firstZero 1, so one digit is forced and 0.5 gives "0.50", while
    // "#.##" gives ".5".
    const int forced = firstZero < 0 ? 0 : integerCount - firstZero;
    if (static_cast<int>(integer.size()) < forced)
        integer.insert(0, static_cast<std::size_t>(forced) - integer.size(), '0');
    const int length = static_cast<int>(integer.size());

    const std::string digits = value.fractionDigits(fractionCount);
    int fractionShown = 0;
    // fractionShown ends after the last fraction place holding a "0" placeholder or a nonzero
    // digit, so trailing "#" places drop zeros: 1.5 with "0.0#" has digits "50" and shows "1.5".
    for (int j = 0; j < fractionCount; ++j) {
        if (fraction[static_cast<std::size_t>(j)] == NumberPart::Zero || digits[static_cast<std::size_t>(j)] != '0')
            fractionShown = j + 1;
    }

    QString out;
    // The sign follows the rounded value, so -0.001 with "0.00" gives "0.00" rather than "-0.00".
    if (writeSign && !value.isZero())
        out += u'-';
    // Writes the integer digit at position q, counted from the right starting at 1.
    const auto writeDigit = [&](int q) {
        out += QLatin1Char(integer[static_cast<std::size_t>(length - q)]);
        // A comma follows each digit that has a multiple of three digits to its right: 1234567
        // gives "1,234,567".
        if (grouping && q > 1 && (q - 1) % 3 == 0)
            out += u',';
    };
    int integerIndex = 0;
    int fractionIndex = 0;
    inFraction = false;
    for (const NumberElement &e : elements) {
        switch (e.part) {
        case NumberPart::Literal: out += e.text; break;
        case NumberPart::Point:
            // With no integer placeholder, all integer digits go before the point: ".00" writes
            // 12.5 as "12.50". A section with neither a point nor a placeholder writes only its
            // literals.
            if (integerCount == 0) {
                for (int q = length; q >= 1; --q)
                    writeDigit(q);
            }
            out += u'.';
            inFraction = true;
            break;
        case NumberPart::Zero:
        case NumberPart::Hash:
            if (inFraction) {
                if (fractionIndex < fractionShown)
                    out += QLatin1Char(digits[static_cast<std::size_t>(fractionIndex)]);
                ++fractionIndex;
            } else {
                // position counts from the right, and the first integer placeholder first writes
                // every digit beyond integerCount, so "0" shows 1234 in full.
                const int position = integerCount - integerIndex;
                if (integerIndex == 0) {
                    for (int q = length; q > position; --q)
                        writeDigit(q);
                }
                // A "#" left of the available digits writes nothing; "0" places always have a
                // digit because of the forced padding.
                if (position <= length)
                    writeDigit(position);
                ++integerIndex;
            }
            break;
        }
    }
    return out;
}

// The pattern of a named number format; *general is set for the plain text.
QString ResolveNumberPattern(const QString &pattern, bool *general)
{
    *general = pattern.isEmpty() || pattern.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0;
    // The names compare without case, and any other text is used as the pattern itself.
    if (pattern.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0.00");
    if (pattern.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("#,##0.00");
    return pattern;
}

QString FormatDecimal(const Decimal &value, const QString &pattern)
{
    const QStringList sections = Sections(pattern);
    qsizetype index = 0;
    // A negative value uses the second section when it is not empty, and a zero value the third.
    // The test is on the unrounded value, so 0.001 with 0;-0;"zero" uses the first section and
    // gives "0".
    if (value.negative && sections.size() >= 2 && !sections[1].isEmpty())
        index = 1;
    else if (value.isZero() && sections.size() >= 3 && !sections[2].isEmpty())
        index = 2;
    Decimal magnitude = value;
    magnitude.negative = false;
    // Every section formats the magnitude, and only the first section writes a minus, so -5 with
    // "0;(0)" shows as "(5)".
    return FormatSection(magnitude, sections[index], value.negative && index == 0);
}

// ---- dates ---------------------------------------------------------------------------------------------

enum class DatePart {
    Literal,
    Day,
    Day2,
    DayAbbr,
    DayName,
    ShortDate,
    LongDate,
    Weekday,
    Week,
    Month,
    Month2,
    MonthAbbr,
    MonthName,
    Quarter,
    DayOfYear,
    Year2,
    Year4,
    Hour,
    Hour2,
    Minute,
    Minute2,
    Second,
    Second2,
    LongTime,
    General,
    AmPm
};

struct DateElement
{
    DatePart part;
    QString text; // the literal, or the AM/PM token as written
};

qsizetype RunLength(const QString &pattern, qsizetype i)
{
    // Counts how many times the letter at i repeats, in any case: "Dd" is a run of 2.
    const QChar c = pattern[i].toLower();
    qsizetype end = i;
    while (end < pattern.size() && pattern[end].toLower() == c)
        ++end;
    return end - i;
}

std::vector<DateElement> ParseDatePattern(const QString &pattern)
{
    std::vector<DateElement> elements;
    const auto add = [&](DatePart part, const QString &text = {}) {
        if (part == DatePart::Literal && !elements.empty() && elements.back().part == DatePart::Literal)
            elements.back().text += text;
        else
            elements.push_back({part, text});
    };
    // Takes a run of one letter greedily in the lengths it knows, longest first.
    const auto takeRun = [&](qsizetype &i, std::initializer_list<std::pair<int, DatePart>> lengths) {
        // Splits the run greedily, longest length first: seven d's give LongDate then Day, and
        // "yyy" gives Year2 then DayOfYear. Each list ends with length 1, so the loop always ends.
        qsizetype run = RunLength(pattern, i);
        while (run > 0) {
            for (const auto &[length, part] : lengths) {
                if (run >= length) {
                    add(part);
                    run -= length;
                    i += length;
                    break;
                }
            }
        }
        // Leaves i on the run's last letter for the caller's loop step.
        --i;
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QString quoted;
        if (ReadQuoted(pattern, i, quoted)) {
            add(DatePart::Literal, quoted);
            continue;
        }
        const QChar c = pattern[i].toLower();
        const auto startsWith = [&](QLatin1String token) {
            return pattern.mid(i, token.size()).compare(token, Qt::CaseInsensitive) == 0;
        };
        if (c == u'd') {
            takeRun(i, {{6, DatePart::LongDate},
                        {5, DatePart::ShortDate},
                        {4, DatePart::DayName},
                        {3, DatePart::DayAbbr},
                        {2, DatePart::Day2},
                        {1, DatePart::Day}});
        } else if (c == u'm') {
            takeRun(i,
                    {{4, DatePart::MonthName}, {3, DatePart::MonthAbbr}, {2, DatePart::Month2}, {1, DatePart::Month}});
        } else if (c == u'y') {
            takeRun(i, {{4, DatePart::Year4}, {2, DatePart::Year2}, {1, DatePart::DayOfYear}});
        } else if (c == u'h') {
            takeRun(i, {{2, DatePart::Hour2}, {1, DatePart::Hour}});
        } else if (c == u'n') {
            takeRun(i, {{2, DatePart::Minute2}, {1, DatePart::Minute}});
        } else if (c == u's') {
            takeRun(i, {{2, DatePart::Second2}, {1, DatePart::Second}});
        } else if (c == u'w') {
            takeRun(i, {{2, DatePart::Week}, {1, DatePart::Weekday}});
        } else if (c == u'q') {
            // Each "q" and each "c" is one element on its own, so "qq" writes the quarter twice.
            add(DatePart::Quarter);
        } else if (c == u'c') {
            add(DatePart::General);
        } else if (c == u't' && RunLength(pattern, i) >= 5) {
            add(DatePart::LongTime);
            i += 4;
        } else if (startsWith(QLatin1String("am/pm")) || startsWith(QLatin1String("ampm")) ||
                   startsWith(QLatin1String("a/p"))) {
            // The AM/PM token is kept as written so the output can follow its case.
            const qsizetype length = startsWith(QLatin1String("am/pm")) ? 5 : startsWith(QLatin1String("ampm")) ? 4 : 3;
            add(DatePart::AmPm, pattern.mid(i, length));
            i += length - 1;
        } else {
            // Any other character, including letters with no meaning here, is copied.
            add(DatePart::Literal, QString(pattern[i]));
        }
    }

    // "m" and "mm" are minutes next to an hour before them or a second after them.
    for (std::size_t k = 0; k < elements.size(); ++k) {
        DateElement &e = elements[k];
        if (e.part != DatePart::Month && e.part != DatePart::Month2)
            continue;
        std::size_t before = k;
        while (before > 0 && elements[before - 1].part == DatePart::Literal)
            --before;
        std::size_t after = k + 1;
        while (after < elements.size() && elements[after].part == DatePart::Literal)
            ++after;
        const bool hourBefore =
            before > 0 && (elements[before - 1].part == DatePart::Hour || elements[before - 1].part == DatePart::Hour2);
        const bool secondAfter = after < elements.size() && (elements[after].part == DatePart::Second ||
                                                             elements[after].part == DatePart::Second2);
        if (hourBefore || secondAfter)
            e.part = e.part == DatePart::Month ? DatePart::Minute : DatePart::Minute2;
    }
    return elements;
}

QString Two(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString FormatDateElements(const QDateTime &value, const std::vector<DateElement> &elements)
{
    const QDate date = value.date();
    const QTime time = value.time();
    const QLocale c = QLocale::c();
    bool twelveHour = false;
    for (const DateElement &e : elements)
        twelveHour = twelveHour || e.part == DatePart::AmPm;
    // Any AM/PM token anywhere in the pattern switches every hour to 12-hour form: 0 and 12 show
    // as 12, and 13 as 1.
    const int hour = twelveHour ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();
    const bool morning = time.hour() < 12;
    // QDate numbers Monday 1 to Sunday 7, and the modulo moves Sunday to 1.
    const int weekday = date.dayOfWeek() % 7 + 1; // Sunday 1 to Saturday 7

    QString out;
    for (const DateElement &e : elements) {
        switch (e.part) {
        case DatePart::Literal: out += e.text; break;
        case DatePart::Day: out += QString::number(date.day()); break;
        case DatePart::Day2: out += Two(date.day()); break;
        // Names come from the C locale, so they are English whatever the system locale.
        case DatePart::DayAbbr: out += c.dayName(date.dayOfWeek(), QLocale::ShortFormat); break;
        case DatePart::DayName: out += c.dayName(date.dayOfWeek(), QLocale::LongFormat); break;
        // The short and long dates reuse Format with fixed patterns; "m" there has no hour beside
        // it and stays the month.
        case DatePart::ShortDate: out += Format(date, QStringLiteral("m/d/yyyy")); break;
        case DatePart::LongDate: out += Format(date, QStringLiteral("dddd, mmmm d, yyyy")); break;
        case DatePart::Weekday: out += QString::number(weekday); break;
        case DatePart::Week: {
            // Weeks start on Sunday, and week 1 holds January 1. When January 1 is a Wednesday,
            // januaryFirst is 3, and January 5, the next Sunday, falls in week (4 + 3) / 7 + 1 =
            // 2.
            const int januaryFirst = QDate(date.year(), 1, 1).dayOfWeek() % 7; // days before it in its week
            out += QString::number((date.dayOfYear() - 1 + januaryFirst) / 7 + 1);
            break;
        }
        case DatePart::Month: out += QString::number(date.month()); break;
        case DatePart::Month2: out += Two(date.month()); break;
        case DatePart::MonthAbbr: out += c.monthName(date.month(), QLocale::ShortFormat); break;
        case DatePart::MonthName: out += c.monthName(date.month(), QLocale::LongFormat); break;
        case DatePart::Quarter: out += QString::number((date.month() - 1) / 3 + 1); break;
        case DatePart::DayOfYear: out += QString::number(date.dayOfYear()); break;
        // yy takes the last two digits of the year; yyyy pads it to four.
        case DatePart::Year2: out += Two(date.year() % 100); break;
        case DatePart::Year4: out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')); break;
        case DatePart::Hour: out += QString::number(hour); break;
        case DatePart::Hour2: out += Two(hour); break;
        case DatePart::Minute: out += QString::number(time.minute()); break;
        case DatePart::Minute2: out += Two(time.minute()); break;
        case DatePart::Second: out += QString::number(time.second()); break;
        case DatePart::Second2: out += Two(time.second()); break;
        // The long time pads minutes and seconds but not the hour: "9:05:07 AM".
        case DatePart::LongTime: out += Format(value, QStringLiteral("h:nn:ss AM/PM")); break;
        case DatePart::General: out += CStr(value); break;
        case DatePart::AmPm:
            // AMPM always writes capitals. "am/pm" gives "am" or "pm" and "A/P" gives "A" or "P",
            // each half as written.
            if (e.text.size() == 4) // AMPM
                out += morning ? QStringLiteral("AM") : QStringLiteral("PM");
            else if (e.text.size() == 5) // AM/PM as written
                out += morning ? e.text.left(2) : e.text.mid(3, 2);
            else // A/P as written
                out += morning ? e.text.left(1) : e.text.mid(2, 1);
            break;
        }
    }
    return out;
}

} // namespace

QString Format(double value, const QString &pattern)
{
    bool general = false;
    const QString resolved = ResolveNumberPattern(pattern, &general);
    // Non-finite values skip Decimal::FromDouble, which takes finite doubles only, and go to CStr
    // like the general format.
    if (general || !std::isfinite(value))
        return CStr(value);
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 becomes exactly 0.3 before rounding.
    return FormatDecimal(Decimal::FromDouble(value, 15), resolved);
}

QString Format(Currency value, const QString &pattern)
{
    bool general = false;
    const QString resolved = ResolveNumberPattern(pattern, &general);
    if (general)
        return CStr(value);
    // The raw value carries four decimal places, so the amount converts exactly with no double in
    // between.
    return FormatDecimal(Decimal::FromScaled(value.raw(), 4), resolved);
}

QString Format(const QDateTime &value, const QString &pattern)
{
    // An invalid date-time gives the empty text, and an empty pattern gives the general date.
    if (!value.isValid())
        return {};
    if (pattern.isEmpty())
        return CStr(value);
    return FormatDateElements(value, ParseDatePattern(pattern));
}

QString Format(const QDate &value, const QString &pattern)
{
    // A bare date stands at midnight, so the general date shows only the date and time parts show
    // zero.
    return value.isValid() ? Format(QDateTime(value, QTime(0, 0)), pattern) : QString();
}

QString Format(const QString &value, const QString &pattern)
{
    // An empty text stays empty.
    if (value.isEmpty())
        return value;
    bool numeric = false;
    // The numeric reading is tried before the date reading; a text that passes neither comes back
    // unchanged, and the pattern is ignored.
    const double number = ToNumber(value, &numeric);
    if (numeric)
        return Format(number, pattern);
    const QDateTime date = CDate(value);
    if (date.isValid())
        return Format(date, pattern);
    return value;
}

QString FormatNumber(double value)
{
    // Two decimals with grouping: 1234.5 gives "1,234.50".
    return Format(value, QStringLiteral("#,##0.00"));
}

QString FormatNumber(Currency value)
{
    return Format(value, QStringLiteral("#,##0.00"));
}

} // namespace text
