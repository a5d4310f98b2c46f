// A field's value into a typed variable: the conversions and the runtime errors the settings loads rely on.

#include "main/FieldValues.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(FieldValues, ConvertNumbersBooleansAndNumericTexts)
{
    EXPECT_DOUBLE_EQ(FieldNumber(12.5), 12.5);
    // Surrounding spaces and the thousands comma are accepted in numeric text: " 1,500.00 " reads
    // as 1500.
    EXPECT_DOUBLE_EQ(FieldNumber(QStringLiteral(" 1,500.00 ")), 1500);
    EXPECT_DOUBLE_EQ(FieldNumber(true), 1);

    EXPECT_TRUE(FieldBoolean(QStringLiteral(" tRUE ")));
    EXPECT_FALSE(FieldBoolean(QStringLiteral("False")));
    EXPECT_FALSE(FieldBoolean(QStringLiteral("0")));
    // Any nonzero number is true, so -1 reads as true.
    EXPECT_TRUE(FieldBoolean(qlonglong(-1)));

    // FieldInteger rounds halves to the even neighbour, so "1.5" becomes 2 and 2.5 also becomes 2;
    // -32768 is kept, while 32768 overflows.
    EXPECT_EQ(FieldInteger(QStringLiteral("1.5")), 2);
    EXPECT_EQ(FieldInteger(2.5), 2); // halves to even
    EXPECT_EQ(FieldInteger(-32768), -32768);
}

TEST(FieldValues, WhatCannotBeConvertedRaisesTheRuntimesError)
{
    // Each case pairs a conversion that must throw with the expected error Number and Description;
    // for example, "32767.5" rounds half to even to 32768, which is beyond 16 bits and gives
    // Overflow, number 6.
    const struct
    {
        const char *what;
        std::function<void()> convert;
        long number;
        const char *description;
    } cases[] = {
        {"null number", [] { FieldNumber(QVariant()); }, 94, "Invalid use of Null"},
        {"null Boolean", [] { FieldBoolean(QVariant()); }, 94, "Invalid use of Null"},
        {"text number", [] { FieldNumber(QStringLiteral("Y")); }, 13, "Type mismatch"},
        {"text Boolean", [] { FieldBoolean(QStringLiteral("Maybe")); }, 13, "Type mismatch"},
        {"empty text", [] { FieldInteger(QString()); }, 13, "Type mismatch"},
        {"beyond 16 bits", [] { FieldInteger(32768); }, 6, "Overflow"},
        {"rounds beyond", [] { FieldInteger(QStringLiteral("32767.5")); }, 6, "Overflow"},
    };
    for (const auto &c : cases) {
        try {
            c.convert();
            // ADD_FAILURE rather than FAIL lets the loop go on to the remaining cases when one
            // conversion wrongly succeeds.
            ADD_FAILURE() << c.what;
        } catch (const db::DbError &error) {
            EXPECT_EQ(error.Number, c.number) << c.what;
            EXPECT_EQ(error.Description, QLatin1String(c.description)) << c.what;
        }
    }
}

} // namespace
