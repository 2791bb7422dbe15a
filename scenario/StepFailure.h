#pragma once

#include "core/Error.h"

namespace zeb::scenario {

// A scenario line that cannot run: an unknown control, a control the user
// cannot reach, a question nobody answered. It stops the scenario.
class StepFailure : public Error {
public:
    using Error::Error;
};

} // namespace zeb::scenario
