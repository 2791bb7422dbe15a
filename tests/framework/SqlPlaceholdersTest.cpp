/*
 * Feeds SQL texts to SqlPlaceholders::Parse and compares the statement it rewrites with ? marks
 * against the names it collected, then checks name lookup and the refusal of texts that end too
 * early.
 */
#include "framework/SqlPlaceholders.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlPlaceholders, FindsNamesOutsideLiteralsQuotedNamesAndComments) {
    struct Case {
        const char* sql;
        const char* statement;
        QStringList occurrences;
    };
    // Names come back in upper case, with one entry for each ? so values can be bound by position:
    // the second row gives P_A, P_B, P_A for its three marks. The doubled quote in 'it''s :P_Y'
    // does not end the literal, and A::TEXT holds no placeholder.
    const Case cases[] = {
        {"SELECT 1", "SELECT 1", {}},
        {"WHERE A = :P_A AND (B = :p_b OR :P_A = 'T')",
         "WHERE A = ? AND (B = ? OR ? = 'T')",
         {"P_A", "P_B", "P_A"}},
        {"WHERE A = ':P_X' AND B = 'it''s :P_Y' AND C=:P_Z",
         "WHERE A = ':P_X' AND B = 'it''s :P_Y' AND C=?",
         {"P_Z"}},
        {"SELECT \"A:B\" FROM T WHERE X = :X1", "SELECT \"A:B\" FROM T WHERE X = ?", {"X1"}},
        {"SELECT 1 -- :NOT\nWHERE A = :YES", "SELECT 1 -- :NOT\nWHERE A = ?", {"YES"}},
        {"SELECT /* :NOT */ :YES$1", "SELECT /* :NOT */ ?", {"YES$1"}},
        {"SELECT A::TEXT, B FROM T WHERE C = :C", "SELECT A::TEXT, B FROM T WHERE C = ?", {"C"}},
        {"SELECT ': ' || :P FROM T", "SELECT ': ' || ? FROM T", {"P"}},
        {"PARAM(:P_CDEMPRESA) CDEMPRESA WHERE X = CDEMPRESA.PARAM AND Y = :P_CDEMPRESA",
         "PARAM(?) CDEMPRESA WHERE X = CDEMPRESA.PARAM AND Y = ?",
         {"P_CDEMPRESA", "P_CDEMPRESA"}},
    };
    for (const Case& c : cases) {
        const SqlPlaceholders parsed = SqlPlaceholders::Parse(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.Statement(), QString::fromUtf8(c.statement)) << c.sql;
        EXPECT_EQ(parsed.Occurrences(), c.occurrences) << c.sql;
    }
}

TEST(SqlPlaceholders, ListsEachNameOnceAndIgnoresCase) {
    const SqlPlaceholders parsed = SqlPlaceholders::Parse("A = :Beta OR B = :ALFA OR C = :beta");
    // Order of first appearance counts, not the alphabet; :beta folds into the BETA already
    // listed.
    EXPECT_EQ(parsed.Names(), QStringList({"BETA", "ALFA"}));
    EXPECT_TRUE(parsed.Contains("alfa"));
    EXPECT_FALSE(parsed.Contains("GAMA"));
}

TEST(SqlPlaceholders, RefusesUnterminatedText) {
    for (const char* sql : {"WHERE A = 'open", "SELECT \"A FROM T", "SELECT 1 /* open"})
        EXPECT_THROW(SqlPlaceholders::Parse(sql), zeb::Error) << sql;
}

} // namespace
