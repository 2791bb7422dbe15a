/*
 * Runs edit masks over small examples: text put into a mask, text taken back out for storage,
 * single characters tried at a position, and masks that do not parse. The middle part of a mask
 * decides what is stored, 0 dropping the literals and 1 keeping them, and the last part is the
 * blank shown where a character is missing.
 */
#include "core/EditMask.h"
#include "core/Error.h"

#include <gtest/gtest.h>

using zeb::EditMask;

TEST(EditMask, FormatsValuesIntoTheirMask) {
    struct Case {
        const char* mask;
        const char* value;
        const char* formatted;
    };
    const Case cases[] = {
        {"999.999.999-99;0;_", "12345678909", "123.456.789-09"},
        {"99.999.999/9999-99;0;_", "11222333000181", "11.222.333/0001-81"},
        {"999.999.999-99;0;_", "123", "123.___.___-__"},
        {"!99/99/9999;1;_", "18/12/2026", "18/12/2026"},
        {"!99/99/9999;1;_", "18122026", "18/12/2026"},
        {"9\\.9;0; ", "12", "1.2"},
        {"", "abc", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zeb::FormatMaskText(c.mask, c.value), QString::fromUtf8(c.formatted)) << c.mask;
}

TEST(EditMask, StoresWithOrWithoutLiterals) {
    const EditMask cpf = EditMask::Parse("999.999.999-99;0;_");
    EXPECT_EQ(cpf.StoredValue("123.456.789-09"), "12345678909");
    const EditMask date = EditMask::Parse("!99/99/9999;1;_");
    EXPECT_EQ(date.StoredValue("18/12/2026"), "18/12/2026");
    // A mask still full of blanks stores null, not its two bare slashes.
    EXPECT_TRUE(date.StoredValue("__/__/____").isNull());
    EXPECT_TRUE(date.Accepts(0, '1'));
    EXPECT_FALSE(date.Accepts(0, 'x'));
    EXPECT_TRUE(date.Accepts(2, '/'));
}

TEST(EditMask, MalformedMasksAreRefused) {
    for (const char* mask : {"99;2;_", "99;1;__", "99;1;_;x", "99\\", "!;1;_"})
        EXPECT_THROW(EditMask::Parse(mask), zeb::Error) << mask;
}
