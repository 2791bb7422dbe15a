/*
 * Checks how Tokenizer cuts a line into words, quoted texts and KEY="text" pairs, and which column
 * it names when a line is malformed. Tokens are compared with their positions, so a shifted column
 * fails even if the content is right.
 */
#include "scenario/Tokenizer.h"

#include "Printers.h"
#include "core/Error.h"

#include <gtest/gtest.h>

using zeb::scenario::Token;
using zeb::scenario::Tokenizer;

namespace {

// Columns count from 1 and end is the token's last character, so "click" at the start of a line
// spans 1 to 5.
Token Word(const char* text, int column, int end) {
    return {Token::Kind::Word, {}, QString::fromUtf8(text), column, end};
}
// The span includes both quotes, though the text leaves them out: "01" opening at column 19 ends
// at 22.
Token Text(const char* text, int column, int end) {
    return {Token::Kind::Text, {}, QString::fromUtf8(text), column, end};
}
// Runs from the key's first letter to the closing quote: CDEMPRESA="02" from column 6 ends at 19.
Token Pair(const char* key, const char* text, int column, int end) {
    return {Token::Kind::Pair, QString::fromUtf8(key), QString::fromUtf8(text), column, end};
}

struct SplitCase {
    const char* name;
    const char* line;
    std::vector<Token> tokens;
};

} // namespace

// Positions follow the line as written, not the decoded text: a"b\c has 5 characters but fills
// columns 3 to 11 with its quotes and escapes. An accented letter counts as one column, not as its
// UTF-8 bytes.
TEST(Tokenizer, SplitsWordsTextsAndPairs) {
    const SplitCase cases[] = {
        {"blank", "   \t ", {}},
        {"comment only", "  # open", {}},
        {"words", "click  sbtIncluir", {Word("click", 1, 5), Word("sbtIncluir", 8, 17)}},
        {"text",
         R"(type medCdEmpresa "01")",
         {Word("type", 1, 4), Word("medCdEmpresa", 6, 17), Text("01", 19, 22)}},
        {"empty text", R"(set edt "")", {Word("set", 1, 3), Word("edt", 5, 7), Text("", 9, 10)}},
        {"escaped quote and backslash",
         R"(x "a\"b\\c")",
         {Word("x", 1, 1), Text(R"(a"b\c)", 3, 11)}},
        {"hash and blanks inside a text", R"(x " # a ")", {Word("x", 1, 1), Text(" # a ", 3, 9)}},
        {"comment after a text", R"(x "a" # note)", {Word("x", 1, 1), Text("a", 3, 5)}},
        {"comment right after a word", "dump# note", {Word("dump", 1, 4)}},
        {"pair", R"(pick CDEMPRESA="02")", {Word("pick", 1, 4), Pair("CDEMPRESA", "02", 6, 19)}},
        {"accented text",
         "x \"Empresa não cadastrada.\"",
         {Word("x", 1, 1), Text("Empresa não cadastrada.", 3, 27)}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tokenizer::Split(QString::fromUtf8(c.line)), c.tokens);
    }
}

// An unclosed text is reported at its opening quote, a bad escape at its backslash, and a missing
// blank at the character where the blank should have been.
TEST(Tokenizer, MalformedLinesNameTheColumn) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {R"(type x "01)", "column 8: the text has no closing quote"},
        {R"(type x "01\)", "column 8: the text has no closing quote"},
        {R"(type x "a\nb")", R"(column 10: unknown escape \n (only \" and \\ are known))"},
        {R"(type x"01")", "column 7: a text must be separated from the word before it"},
        {R"(pick ="01")", "column 7: a text must be separated from the word before it"},
        {R"(type x "01"y)", "column 12: a text must be followed by a blank"},
        {R"(x "a""b")", "column 6: a text must be followed by a blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            Tokenizer::Split(QString::fromUtf8(c.line));
            ADD_FAILURE() << "no error";
        } catch (const zeb::Error& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
    }
}
