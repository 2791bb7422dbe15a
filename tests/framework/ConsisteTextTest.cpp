/*
 * Checks the pure text and number helpers of Consiste and the TMessages table, none of which needs
 * an application, form or dialog. Most tests are tables of input and expected output. A message
 * table is built from "key|text" lines, looked up by key and then formatted with arguments.
 */
#include "core/Error.h"
#include "framework/Consiste.h"
#include "framework/TMessages.h"

#include <gtest/gtest.h>

// The code is trimmed and, if numeric, filled with zeros on the left: " 7 " at width 6 gives
// "000007". A longer code is not cut, so "123" at width 2 stays as it is; "A1" gets no zeros, and
// a blank code gives empty text instead of zeros.
TEST(Consiste, AjustaBringsNumericCodesToTheirWidth) {
    struct Case {
        const char* code;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"1", 2, "01"}, {"01", 2, "01"},   {" 7 ", 6, "000007"}, {"", 4, ""},
        {"   ", 4, ""}, {"123", 2, "123"}, {"A1", 4, "A1"},      {"12", 12, "000000000012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Consiste::Ajusta(c.code, c.width), c.expected) << '"' << c.code << '"';
}

TEST(Consiste, TextHelpers) {
    EXPECT_TRUE(Consiste::EmptyString(""));
    EXPECT_TRUE(Consiste::EmptyString("   "));
    EXPECT_FALSE(Consiste::EmptyString(" x "));
    EXPECT_EQ(Consiste::AllTrim("  a b  "), "a b");
    EXPECT_EQ(Consiste::RemoveCaracteres("123.456.789-09"), "12345678909");
    EXPECT_EQ(Consiste::RemoveCaracteres("11.222.333/0001-81"), "11222333000181");
    EXPECT_EQ(Consiste::PictPess("F"), "999.999.999-99;0;_");
    EXPECT_EQ(Consiste::PictPess("j"), "99.999.999/9999-99;0;_");
    // An unknown person type gives an empty mask, while F and J are accepted in either case.
    EXPECT_EQ(Consiste::PictPess("X"), "");
    EXPECT_EQ(Consiste::DateMask(), "!99/99/9999;1;_");
}

TEST(Consiste, RoundDecRoundsHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // 0.285 is stored slightly below its decimal value, so multiplying by 100 gives just under
    // 28.5 and plain rounding would end at 0.28. The expected 0.29 needs a correction for that,
    // and the negative case must mirror it.
    const Case cases[] = {{0.004, 2, 0.0},    {0.005, 2, 0.01},  {0.285, 2, 0.29},
                          {-0.285, 2, -0.29}, {150.5, 2, 150.5}, {-80.0, 2, -80.0},
                          {1.23456, 3, 1.235}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Consiste::RoundDec(c.value, c.decimals), c.expected) << c.value;
}

TEST(TMessages, FindsTheFirstLineOfAKeyIgnoringCase) {
    // BEM_N_CAD appears twice to show that the first line wins.
    const TMessages table({"erroData|primeiro %s", "BEM_N_CAD|Não há Bens cadastrados.",
                           "BEM_N_CAD|Bem não cadastrado.", "VAZIO|"});
    EXPECT_EQ(table.Msg("ErroData"), "primeiro %s");
    EXPECT_EQ(table.Msg("bem_n_cad"), "Não há Bens cadastrados.");
    // A key with empty text is found and returns that text; only a missing key throws.
    EXPECT_EQ(table.Msg("VAZIO"), "");
    EXPECT_FALSE(table.Contains("BEM_N"));
    // The start of a key is not enough for a match.
    EXPECT_THROW(table.Msg("BEM_N"), zeb::Error);
    EXPECT_EQ(TMessages::Format(table.Msg("ERRODATA"), {"x"}), "primeiro x");
    // Two placeholders with one argument are an error, not a partly filled text.
    EXPECT_THROW(TMessages::Format("%s %s", {"x"}), zeb::Error);
}

TEST(TMessages, RefusesLinesWithoutKey) {
    // The constructor itself refuses a line without a bar, or with nothing before it.
    EXPECT_THROW(TMessages({"SEM BARRA"}), zeb::Error);
    EXPECT_THROW(TMessages({"|texto"}), zeb::Error);
}
