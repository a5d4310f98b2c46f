// How the stand-in reads and stores values as the server's types do.

#include "platform/db/sqlite/StandinValues.h"

#include <QDateTime>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace db::standin;

// Each text goes through ParseDateParts and, when it parses, through CanonicalDateTime, so one
// table checks both which forms are accepted and the text they are stored as. For example,
// "12/13/26" gives the year 2026, and "22:10" with no date gets the day 1900-01-01.
TEST(StandinValues, ReadsTheDateFormsTheServerReads)
{
    const struct
    {
        const char *text;
        // A canonical of "" marks a text that must be refused: an impossible day, an hour past 23,
        // an unknown meridian, or a day written before the month as in "13/01/2026".
        const char *canonical; // empty: not a date
    } cases[] = {
        {"12/13/2026", "2026-12-13 00:00:00.000"},
        {" 1/5/2024 8:30:00 AM ", "2024-01-05 08:30:00.000"},
        {"12/13/2026 12:05PM", "2026-12-13 12:05:00.000"}, // the stock cards' form
        {"12/13/2026 12:05 am", "2026-12-13 00:05:00.000"},
        {"01/05/2024 08:30:00", "2024-01-05 08:30:00.000"},
        {"12/13/26", "2026-12-13 00:00:00.000"},
        {"2026-12-13", "2026-12-13 00:00:00.000"},
        {"2026-12-13T22:10:05.5", "2026-12-13 22:10:05.500"},
        {"2026-12-13 22:10:05.123", "2026-12-13 22:10:05.123"},
        {"20261213", "2026-12-13 00:00:00.000"},
        {"Dec 13 2026 10:05AM", "2026-12-13 10:05:00.000"},
        {"December 3, 2026", "2026-12-03 00:00:00.000"},
        {"22:10", "1900-01-01 22:10:00.000"},
        {"2/30/2026", ""},
        {"13/01/2026", ""},
        {"12/13/2026 25:00", ""},
        {"12/13/2026 1:00 XM", ""},
        {"OR0001", ""},
        {"12345", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        const std::optional<DateParts> parts = ParseDateParts(QString::fromLatin1(c.text));
        // A refused text is turned into a null QString so that it can match a canonical of "". The
        // input text is printed when a case fails.
        EXPECT_EQ(parts ? CanonicalDateTime(*parts) : QString(), QString::fromLatin1(c.canonical)) << c.text;
    }
}

TEST(StandinValues, ConvertAsTheServerDoes)
{
    const struct
    {
        QVariant value;
        const char *type;
        Conversion conversion;
        // An invalid expected value means the value is refused. A null input is the exception: it
        // must come back invalid with no error set.
        QVariant expected; // invalid: refused
    } cases[] = {
        {QStringLiteral("True"), "bit", Conversion::Column, qlonglong(1)},
        {QStringLiteral("false"), "bit", Conversion::Column, qlonglong(0)},
        {QStringLiteral("2"), "bit", Conversion::Column, qlonglong(1)},
        {QStringLiteral("yes"), "bit", Conversion::Column, QVariant()},
        {QStringLiteral(" 12 "), "int", Conversion::Column, qlonglong(12)},
        {QStringLiteral(""), "int", Conversion::Parameter, qlonglong(0)},
        {QStringLiteral("12.5"), "int", Conversion::Column, QVariant()},
        {12.9, "smallint", Conversion::Column, qlonglong(12)},
        {QStringLiteral("1,234.50"), "money", Conversion::Column, 1234.5},
        {QStringLiteral("0.123456"), "money", Conversion::Parameter, 0.1235},
        {QStringLiteral(""), "money", Conversion::Column, 0.0},
        {QStringLiteral(""), "decimal(10,2)", Conversion::Column, QVariant()},
        {QStringLiteral("2.345"), "decimal(10,2)", Conversion::Column, 2.35},
        {QStringLiteral(""), "datetime", Conversion::Column, QStringLiteral("1900-01-01 00:00:00.000")},
        {qlonglong(1), "datetime", Conversion::Column, QStringLiteral("1900-01-02 00:00:00.000")},
        {QStringLiteral("ABCDEFGHIJK"), "varchar(10)", Conversion::Parameter, QStringLiteral("ABCDEFGHIJ")},
        {QStringLiteral("ABCDEFGHIJ   "), "varchar(10)", Conversion::Column, QStringLiteral("ABCDEFGHIJ")},
        {QStringLiteral("ABCDEFGHIJK"), "varchar(10)", Conversion::Column, QVariant()},
        {12.5, "varchar(10)", Conversion::Column, QStringLiteral("12.5")},
        {QVariant(), "int", Conversion::Column, QVariant()},
    };
    for (const auto &c : cases) {
        QString error;
        const QVariant converted =
            ConvertToType(c.value, ParseTypeSpec(QString::fromLatin1(c.type)), c.conversion, &error);
        const std::string what = c.value.toString().toStdString() + " as " + c.type;
        // A refusal is checked only by the error text being set, and the converted value is not
        // compared. A null input skips this branch, so it must convert without any error.
        if (!c.expected.isValid() && !c.value.isNull()) {
            EXPECT_FALSE(error.isEmpty()) << what;
            continue;
        }
        EXPECT_TRUE(error.isEmpty()) << what << ": " << error.toStdString();
        EXPECT_EQ(converted, c.expected) << what;
    }
}

} // namespace

namespace {

TEST(StandinValues, NumbersReadToTheSameDoubleAsTheGeneralConversion)
{
    for (const char *text : {"0",
                             "-0",
                             "-0.00",
                             "5.",
                             ".5",
                             "+.5",
                             "-12",
                             "150.00",
                             "0.1",
                             "0.3",
                             "2.675",
                             "1.005",
                             "00012.3400",
                             "123456789.123456",
                             "999999999999999",
                             "9007199254740993",
                             "0.000000000000001",
                             "12345678901234567890",
                             "1.7976931348623157",
                             "1e3",
                             "-2.5E-3"}) {
        const std::optional<double> parsed = ParseNumber(QString::fromLatin1(text), false);
        bool ok = false;
        const double expected = QStringView(QString::fromLatin1(text)).toDouble(&ok);
        ASSERT_TRUE(ok) << text;
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(std::memcmp(&*parsed, &expected, sizeof expected), 0) << text << " " << *parsed << " " << expected;
    }
    // A text with no digits, a second point, a comma, a trailing letter or a bare exponent must
    // give no value. "1,5" shows that a comma is not taken as a decimal point here, even though
    // "1,234.50" converts as money.
    for (const char *text : {"", ".", "-", "1.2.3", "1,5", "12a", "e5"})
        EXPECT_FALSE(ParseNumber(QString::fromLatin1(text), false).has_value()) << text;
}

// The year is padded to at least four digits and the milliseconds to three: 900 becomes "0900" and
// 7 ms becomes ".007". A five-digit year is written as it stands, and the QDateTime overload gives
// the same layout.
TEST(StandinValues, CanonicalTextOfDateParts)
{
    EXPECT_EQ(CanonicalDateTime(DateParts{2026, 12, 3, 8, 5, 9, 7}), QStringLiteral("2026-12-03 08:05:09.007"));
    EXPECT_EQ(CanonicalDateTime(DateParts{900, 1, 1, 0, 0, 0, 0}), QStringLiteral("0900-01-01 00:00:00.000"));
    EXPECT_EQ(CanonicalDateTime(DateParts{12026, 1, 1, 0, 0, 0, 0}), QStringLiteral("12026-01-01 00:00:00.000"));
    EXPECT_EQ(CanonicalDateTime(QDateTime(QDate(1999, 2, 28), QTime(23, 59, 58, 999))),
              QStringLiteral("1999-02-28 23:59:58.999"));
}

} // namespace
