#pragma once

#include "scenario/Step.h"

#include <optional>

namespace zeb::scenario {

// Reads one line of the scenario language (docs/scenarios.md). Blank and
// comment lines give nothing; a line that is not in the language throws
// zeb::Error saying what was expected.
class StepParser {
public:
    static std::optional<Step> Parse(const QString& line, int lineNumber);
};

} // namespace zeb::scenario
