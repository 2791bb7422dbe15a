/*
 * Pins down how numbers and dates are written and read with a decimal comma, a thousands dot and
 * slashes in dates. Most tests run tables of values, tracing each case by its text so that a
 * failure names it. The separators are shared by the whole process, so the test that changes them
 * has to put them back.
 */
#include "Fixtures.h"

#include "core/Error.h"
#include "dataset/Locale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zeb::data::test {
namespace {

TEST(Locale, FormatFloatIsTheShortestGeneralText) {
    struct Case {
        double value;
        const char* text;
    };
    // Fifteen significant digits are kept: 0.1 + 0.2 is stored as 0.30000000000000004 and still
    // gives "0,3", while a third shows fifteen threes. Negative zero loses its sign.
    const Case cases[] = {
        {150.5, "150,5"},
        {2.0, "2"},
        {0.1 + 0.2, "0,3"},
        {-0.0, "0"},
        {1234567.891, "1234567,891"},
        {-12.75, "-12,75"},
        {1.0 / 3.0, "0,333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e20, "1E20"},
        {1.5e-5, "1,5E-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Locale::FormatFloat(c.value), QString::fromUtf8(c.text));
    }
}

TEST(Locale, FormatDisplay) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // The double nearest 2.675 lies slightly below it, so rounding the binary value would give
    // 2,67 instead of 2,68. A negative that rounds to zero drops its minus, as -0.001 does.
    // Semicolons split a format into positive, negative and zero sections; the negative one
    // supplies its own sign, so -5 becomes "(5,00)".
    const Case cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {0, "#,##0.00", "0,00"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {-0.001, "#,##0.00", "0,00"},
        {2.675, "0.00", "2,68"}, // rounds the value as written
        {0.285, "0.00", "0,29"},
        {999.995, "#,##0.00", "1.000,00"},
        {1234.5, "#,##0", "1.235"},
        {0.5, "#.00", ",50"},
        {1.5, "0.0#", "1,5"},
        {1.257, "0.0#", "1,26"},
        {7, "000", "007"},
        {12.5, "R$ #,##0.00", "R$ 12,50"},
        {12.5, "0.00 'un.'", "12,50 un."},
        {-5, "0.00;(0.00)", "(5,00)"},
        {0, "0.00;(0.00);zero", "zero"},
        {1e15, "#,##0", "1.000.000.000.000.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.text);
        EXPECT_EQ(Locale::FormatDisplay(c.value, QString::fromUtf8(c.format)),
                  QString::fromUtf8(c.text));
    }
}

TEST(Locale, MalformedDisplayFormatsAreRefused) {
    // Drawing a value and checking the format alone must refuse the same texts, among them a
    // second decimal point, a fourth section and an unclosed quote.
    for (const char* format : {"abc", "#.0.0", "0.#0", "0 x 0", "0.00;0;0;0", "'0.00", "0.,0"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW(Locale::FormatDisplay(1, QString::fromUtf8(format)), Error);
        EXPECT_THROW(Locale::CheckDisplayFormat(QString::fromUtf8(format)), Error);
    }
}

TEST(Locale, ParseFloat) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.234,5", 1234.5}, {"1234,5", 1234.5}, {"-0,5", -0.5},           {",5", 0.5},
        {"+3", 3},           {" 42 ", 42},       {"12.345.678", 12345678}, {"1,5E3", 1500},
        {"2e-2", 0.02},      {"0,1", 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = Locale::TryParseFloat(QString::fromUtf8(c.text));
        ASSERT_TRUE(value.has_value());
        // Exact equality is intended: the parsed double must be the same one the compiler makes
        // from the literal.
        EXPECT_EQ(*value, c.value);
    }
    // A dot counts only as a thousands separator with three digits after it and one to three
    // before the first, so "1.5", "1.2345" and "1234.567" all fail. "1e400" is beyond the range of
    // a double.
    for (const char* text :
         {"", "abc", "1.5", "1.2345", "1..234", "1,2,3", "-", "1e", "1e400", "12a", "1234.567"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Locale::TryParseFloat(QString::fromUtf8(text)).has_value());
    }
    EXPECT_THROW(Locale::ParseFloat("x"), Error);
}

TEST(Locale, ParseFloatReadsBackEveryFormattedValue) {
    for (const double value : {150.5, 0.1, -2.25, 1e20, 1.5e-5, 123456789012345.0}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Locale::ParseFloat(Locale::FormatFloat(value)), value);
    }
}

TEST(Locale, Dates) {
    EXPECT_EQ(Locale::FormatDate(QDate(2026, 1, 5)), "05/01/2026");
    // A time of exactly midnight is left out; one second later the full time appears.
    EXPECT_EQ(Locale::FormatDateTime(QDateTime(QDate(2026, 1, 5), QTime(0, 0))), "05/01/2026");
    EXPECT_EQ(Locale::FormatDateTime(QDateTime(QDate(2026, 1, 5), QTime(0, 0, 1))),
              "05/01/2026 00:00:01");
    EXPECT_EQ(Locale::FormatDateTime(QDateTime()), "");
    EXPECT_EQ(Locale::ParseDateTime("29/02/2024 23:59:59"),
              QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
    // 29 February is refused for 2026 but accepted above for 2024, a leap year. Days, months and
    // minutes need two digits, and the year four.
    for (const char* text : {"29/02/2026", "32/01/2026", "01/13/2026", "1/1/26", "01-01-2026",
                             "01/01/2026 25:00", "01/01/2026 10:5", "01/01/2026x", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Locale::TryParseDateTime(QString::fromUtf8(text)).has_value());
    }
}

TEST(Locale, SeparatorsCanBeChangedForTheWholeProcess) {
    // The arguments are the decimal, thousands and date separators, in that order.
    Locale::SetSeparators(u'.', u',', u'-');
    EXPECT_EQ(Locale::FormatFloat(150.5), "150.5");
    EXPECT_EQ(Locale::FormatDisplay(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(Locale::ParseFloat("1,234.5"), 1234.5);
    EXPECT_EQ(Locale::FormatDate(QDate(2026, 12, 18)), "18-12-2026");
    // Later tests in the same process expect the defaults. A failed EXPECT does not leave the
    // test, so this line is still reached.
    Locale::Reset();
    EXPECT_EQ(Locale::DecimalSeparator(), u',');
}

} // namespace
} // namespace zeb::data::test
