/*
 * Checks that WireDateTime reads one exact text form, without zone, fraction or surrounding
 * spaces, and writes the same form.
 */
#include "net/WireDateTime.h"

#include <gtest/gtest.h>

using zeb::net::WireDateTime;

TEST(WireDateTime, ReadsOnlyTheExactFormOfARealMoment) {
    struct Case {
        const char* text;
        bool valid;
    };
    // February 29 is valid in 2024, a leap year, and refused in 2026. Hour 24 is refused although
    // its digits fit the pattern.
    const Case cases[] = {
        {"2026-12-18T00:00:00", true},
        {"2024-02-29T23:59:59", true},
        {"2026-02-29T00:00:00", false},
        {"2026-12-18T24:00:00", false},
        {"2026-12-18", false},
        {"18/12/2026", false},
        {"2026-12-18 00:00:00", false},
        {"2026-12-18T00:00:00Z", false},
        {"2026-12-18T00:00:00.000", false},
        {"", false},
        {" 2026-12-18T00:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WireDateTime::parse(QString::fromLatin1(c.text)).has_value(), c.valid);
    }
}

TEST(WireDateTime, WritesWhatItReads) {
    // Single-digit month, day and time parts show that each is padded to two digits.
    const QDateTime moment(QDate(2026, 3, 9), QTime(7, 5, 4));
    EXPECT_EQ(WireDateTime::format(moment), QStringLiteral("2026-03-09T07:05:04"));
    EXPECT_EQ(WireDateTime::format(QDate(2026, 3, 9)), QStringLiteral("2026-03-09T00:00:00"));
    EXPECT_EQ(*WireDateTime::parse(WireDateTime::format(moment)), moment);
}
