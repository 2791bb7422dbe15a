/*
 * Tells the checking lines of a scenario from those that act or answer.
 */
#include "scenario/Step.h"

namespace zeb::scenario {

bool Step::IsCheck() const {
    switch (kind) {
    case StepKind::ExpectMessage:
    case StepKind::ExpectInfo:
    case StepKind::ExpectNoMessage:
    case StepKind::ExpectNoCall:
    case StepKind::ExpectEnabled:
    case StepKind::ExpectText:
    case StepKind::ExpectFocus:
    case StepKind::ExpectPage:
    case StepKind::ExpectCurrent:
    case StepKind::ExpectState:
    case StepKind::ExpectCount:
    case StepKind::ExpectField:
    case StepKind::ExpectCall:
    case StepKind::ExpectScreens:
        return true;
    // A new expect kind must be added to the list above, or it ends up here and is not counted as
    // a check.
    default:
        return false;
    }
}

} // namespace zeb::scenario
