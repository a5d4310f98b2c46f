/*
 * Parses a date and time text in two stages. Tokenize splits it into ASCII numbers, ASCII words,
 * colons, "/" or "-" separators and runs of blanks, where a comma counts as a blank; a single pass
 * over the tokens then collects date numbers, at most one month name and at most one time.
 * ResolveNumbers or ResolveWithMonth then turns what was collected into a QDate. An unexpected
 * token or order makes the whole result an invalid QDateTime, which IsDate reports as false. CStr
 * formats back as M/D/YYYY h:mm:ss AM/PM, leaving out the time at midnight and the date on
 * ZeroDate.
 */
#include "platform/text/Dates.h"

#include <QLocale>
#include <QTime>

#include <optional>
#include <vector>

namespace text {

namespace {

enum class Kind { Number, Word, Colon, DateSeparator, Blank };

struct Token
{
    Kind kind;
    QString text;
};

std::optional<std::vector<Token>> Tokenize(const QString &text)
{
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        qsizetype end = i + 1;
        Kind kind;
        // Only ASCII digits count; other Unicode digits fall to the else branch and make the text
        // invalid.
        if (c.isDigit() && c.unicode() < 128) {
            while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
                ++end;
            kind = Kind::Number;
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            while (end < text.size() &&
                   ((text[end] >= u'a' && text[end] <= u'z') || (text[end] >= u'A' && text[end] <= u'Z')))
                ++end;
            kind = Kind::Word;
        } else if (c == u':') {
            kind = Kind::Colon;
        } else if (c == u'/' || c == u'-') {
            kind = Kind::DateSeparator;
        } else if (c == u' ' || c == u'\t' || c == u',') {
            while (end < text.size() && (text[end] == u' ' || text[end] == u'\t' || text[end] == u','))
                ++end;
            kind = Kind::Blank;
        } else {
            // Any other character, such as the "." in "1.2.2020", rejects the whole text.
            return std::nullopt;
        }
        tokens.push_back({kind, text.mid(i, end - i)});
        i = end;
    }
    return tokens;
}

// 1 to 12 for a month name or its first three letters (and "Sept"), 0 otherwise.
int MonthOf(const QString &word)
{
    const QLocale c = QLocale::c();
    for (int m = 1; m <= 12; ++m) {
        // The C locale gives English names whatever the system locale, so "September", "sep" and,
        // through the special case, "Sept" all give 9.
        const QString name = c.monthName(m, QLocale::LongFormat);
        if (word.compare(name, Qt::CaseInsensitive) == 0 || word.compare(name.left(3), Qt::CaseInsensitive) == 0)
            return m;
    }
    return word.compare(QLatin1String("Sept"), Qt::CaseInsensitive) == 0 ? 9 : 0;
}

bool IsWeekday(const QString &word)
{
    const QLocale c = QLocale::c();
    for (int d = 1; d <= 7; ++d) {
        const QString name = c.dayName(d, QLocale::LongFormat);
        if (word.compare(name, Qt::CaseInsensitive) == 0 || word.compare(name.left(3), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// 0 for AM, 12 for PM, nothing for any other word.
std::optional<int> MeridiemOf(const QString &word)
{
    const QString w = word.toUpper();
    // Single letters are accepted, so "10 p" is 22:00.
    if (w == u"AM" || w == u"A")
        return 0;
    if (w == u"PM" || w == u"P")
        return 12;
    return std::nullopt;
}

struct DateNumber
{
    int value;
    int length;
    // "05" (length 2, value 5) is not a year; "2020" and "45" (above 31) are.
    bool yearLike() const { return length >= 3 || value > 31; }
};

int YearOf(DateNumber n)
{
    // Two-digit years use a window: 29 gives 2029 and 30 gives 1930; a single digit 5 gives 2005.
    if (n.length <= 2)
        return n.value < 30 ? 2000 + n.value : 1900 + n.value;
    return n.value;
}

QDate MakeDate(int year, int month, int day)
{
    // A three-digit "099" is year 99 and is rejected here, as are years above 9999.
    if (year < 100 || year > 9999)
        return {};
    return QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
}

QDate ResolveNumbers(const std::vector<DateNumber> &n)
{
    const int thisYear = QDate::currentDate().year();
    if (n.size() == 3) {
        // With three numbers, a year first means Y-M-D; otherwise M-D-Y is tried, falling back to
        // D-M-Y, so "13/5/2020" is 13 May 2020.
        if (n[0].yearLike())
            return MakeDate(YearOf(n[0]), n[1].value, n[2].value);
        const int year = YearOf(n[2]);
        const QDate monthFirst = MakeDate(year, n[0].value, n[1].value);
        return monthFirst.isValid() ? monthFirst : MakeDate(year, n[1].value, n[0].value);
    }
    if (n.size() == 2) {
        // Two numbers with a year mean the first of the month ("5/2020" is 2020-05-01); otherwise
        // they are M/D, then D/M, in the current year.
        if (n[1].yearLike())
            return MakeDate(YearOf(n[1]), n[0].value, 1);
        if (n[0].yearLike())
            return MakeDate(YearOf(n[0]), n[1].value, 1);
        const QDate monthFirst = MakeDate(thisYear, n[0].value, n[1].value);
        return monthFirst.isValid() ? monthFirst : MakeDate(thisYear, n[1].value, n[0].value);
    }
    // A single number, or more than three, is no date.
    return {};
}

QDate ResolveWithMonth(int month, const std::vector<DateNumber> &n)
{
    if (n.size() == 2) {
        // "Jan 2020 5" takes the year first; otherwise the day comes first, so "5 Jan 2020" is
        // 2020-01-05 and "Jan 5, 20" is 2020-01-05.
        if (n[0].yearLike() && !n[1].yearLike())
            return MakeDate(YearOf(n[0]), month, n[1].value);
        return MakeDate(YearOf(n[1]), month, n[0].value);
    }
    if (n.size() == 1) {
        if (n[0].yearLike())
            return MakeDate(YearOf(n[0]), month, 1);
        // "Jan 5" falls in the current year.
        return MakeDate(QDate::currentDate().year(), month, n[0].value);
    }
    return {};
}

QDateTime Parse(const QString &text)
{
    const auto tokens = Tokenize(text);
    if (!tokens)
        return {};
    const std::vector<Token> &t = *tokens;
    const auto nextSignificant = [&](std::size_t from) {
        while (from < t.size() && t[from].kind == Kind::Blank)
            ++from;
        return from;
    };

    std::vector<DateNumber> numbers;
    int month = 0;
    std::optional<QTime> time;
    bool dateBeforeTime = false;
    bool dateAfterTime = false;
    bool separatorPending = false;
    bool lastWasDateElement = false;

    for (std::size_t i = nextSignificant(0); i < t.size(); i = nextSignificant(i)) {
        const Token &token = t[i];
        // A number starts a time when a colon follows it directly, with no blank allowed in
        // between, or when an AM/PM word follows after blanks.
        const bool timeHere = token.kind == Kind::Number &&
                              ((i + 1 < t.size() && t[i + 1].kind == Kind::Colon) ||
                               (nextSignificant(i + 1) < t.size() && t[nextSignificant(i + 1)].kind == Kind::Word &&
                                MeridiemOf(t[nextSignificant(i + 1)].text)));
        if (timeHere) {
            // Only one time is allowed, and never right after a date separator, as in "5/ 10:00".
            if (time || separatorPending)
                return {};
            int parts[3] = {0, 0, 0};
            int count = 0;
            std::size_t j = i;
            for (;;) {
                // Each part of the time has at most two digits.
                if (t[j].text.size() > 2)
                    return {};
                parts[count++] = t[j].text.toInt();
                // Collects up to three parts; a colon that is left over or not followed by a
                // number makes the text invalid.
                if (count < 3 && j + 2 < t.size() && t[j + 1].kind == Kind::Colon && t[j + 2].kind == Kind::Number) {
                    j += 2;
                    continue;
                }
                if (j + 1 < t.size() && t[j + 1].kind == Kind::Colon)
                    return {};
                break;
            }
            i = j + 1;
            int hour = parts[0];
            const std::size_t k = nextSignificant(i);
            if (k < t.size() && t[k].kind == Kind::Word && MeridiemOf(t[k].text)) {
                // With AM/PM the hour must be at most 12: 12 AM gives 0, 12 PM gives 12, 1 PM
                // gives 13.
                if (hour > 12)
                    return {};
                hour = hour % 12 + *MeridiemOf(t[k].text);
                i = k + 1;
            } else if (count == 1) {
                return {};
            }
            if (hour > 23 || parts[1] > 59 || parts[2] > 59)
                return {};
            time = QTime(hour, parts[1], parts[2]);
            lastWasDateElement = false;
            continue;
        }

        bool dateElement = false;
        if (token.kind == Kind::Number) {
            // A date number has at most four digits.
            if (token.text.size() > 4)
                return {};
            numbers.push_back({token.text.toInt(), static_cast<int>(token.text.size())});
            dateElement = true;
        } else if (token.kind == Kind::Word && MonthOf(token.text) != 0) {
            if (month != 0)
                return {};
            month = MonthOf(token.text);
            dateElement = true;
        } else if (token.kind == Kind::Word && IsWeekday(token.text)) {
            // A weekday is allowed only before any date part, and it is otherwise ignored, as in
            // "Monday, Jan 5 2020".
            if (!numbers.empty() || month != 0 || separatorPending)
                return {};
        } else if (token.kind == Kind::DateSeparator) {
            // A separator must follow a number or a month, so "/5" and "5//6" fail.
            if (!lastWasDateElement)
                return {};
            separatorPending = true;
            lastWasDateElement = false;
            ++i;
            continue;
        } else {
            return {};
        }
        ++i;
        if (dateElement) {
            (time ? dateAfterTime : dateBeforeTime) = true;
            if (dateBeforeTime && dateAfterTime)
                return {};
        } else if (separatorPending) {
            return {};
        }
        separatorPending = false;
        lastWasDateElement = dateElement;
    }
    // A trailing separator, as in "5/6/", makes the text invalid.
    if (separatorPending)
        return {};

    QDate date;
    if (month != 0)
        date = ResolveWithMonth(month, numbers);
    else if (!numbers.empty())
        date = ResolveNumbers(numbers);
    else if (time)
        date = ZeroDate();
    if (!date.isValid())
        return {};
    // A text with a date only is taken at midnight.
    return QDateTime(date, time.value_or(QTime(0, 0)));
}

} // namespace

QDate ZeroDate()
{
    // The date a time-only value carries; CStr shows such a value as its time alone.
    return QDate(1899, 12, 30);
}

bool IsDate(const QString &text)
{
    return Parse(text).isValid();
}

QDateTime CDate(const QString &text)
{
    return Parse(text);
}

QString CStr(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    // Hour 0 shows as 12 AM and hour 13 as 1 PM.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString timeText = QStringLiteral("%1:%2:%3 %4")
                                 .arg(hour12)
                                 .arg(time.minute(), 2, 10, QLatin1Char('0'))
                                 .arg(time.second(), 2, 10, QLatin1Char('0'))
                                 .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    // ZeroDate at midnight gives "12:00:00 AM", not an empty text.
    if (date == ZeroDate())
        return timeText;
    const QString dateText =
        QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year(), 4, 10, QLatin1Char('0'));
    // At midnight only the date is written, so a date-only text comes back the same.
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return dateText;
    return dateText + u' ' + timeText;
}

QString CStr(const QDate &value)
{
    // Goes through midnight, so only the date is written, except ZeroDate, which gives "12:00:00
    // AM".
    return value.isValid() ? CStr(QDateTime(value, QTime(0, 0))) : QString();
}

} // namespace text
