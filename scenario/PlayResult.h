#pragma once

#include <QStringList>

namespace zeb::scenario {

// The outcome of playing one or more scenarios.
struct PlayResult {
    int passed = 0;
    int failed = 0;       // failed checks, and lines that could not run
    QStringList failures; // "file:line: what went wrong"

    bool Succeeded() const { return failed == 0; }
    PlayResult& operator+=(const PlayResult& other);
};

} // namespace zeb::scenario
