#pragma once

#include <QString>

#include <functional>
#include <mutex>

namespace zeb::scenario {

// What a scenario run prints: each line played, then what happened beneath it
// (boxes, remote calls, failures), indented so a person can follow the run.
// Lines may come from the call tracer's thread too.
class Transcript {
public:
    using Sink = std::function<void(const QString& line)>;

    explicit Transcript(Sink sink)
        : sink_(std::move(sink)) {}

    // A line of the scenario as played.
    void Step(int line, const QString& source);
    // Something that happened while a line ran.
    void Event(const QString& text);
    // A line of its own, for headings and totals.
    void Plain(const QString& text);

private:
    void Write(const QString& line);

    Sink sink_;
    std::mutex mutex_;
};

} // namespace zeb::scenario
