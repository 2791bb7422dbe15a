#pragma once

#include "scenario/Token.h"

#include <vector>

namespace zeb::scenario {

// Splits one scenario line into tokens. Words are separated by blanks; a text
// is in double quotes with \" and \\ as its only escapes; NAME="text" is one
// token; "#" outside a text starts a comment. A malformed line throws
// zeb::Error naming the column.
class Tokenizer {
public:
    static std::vector<Token> Split(const QString& line);
};

} // namespace zeb::scenario
