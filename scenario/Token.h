#pragma once

#include <QString>

namespace zeb::scenario {

// One word of a scenario line.
struct Token {
    enum class Kind {
        Word, // a bare word: command, control, field, number
        Text, // "a text", escapes resolved
        Pair, // NAME="a text": the name in key, the text in text
    };

    Kind kind = Kind::Word;
    QString key;
    QString text;
    int column = 0; // 1-based, where the token starts
    int end = 0;    // 1-based, its last character

    bool operator==(const Token&) const = default;
};

} // namespace zeb::scenario
