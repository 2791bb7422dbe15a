/*
 * Adds another outcome's counts and failure lines to this one, keeping their order.
 */
#include "scenario/PlayResult.h"

namespace zeb::scenario {

PlayResult& PlayResult::operator+=(const PlayResult& other) {
    passed += other.passed;
    failed += other.failed;
    failures += other.failures;
    return *this;
}

} // namespace zeb::scenario
