#pragma once

#include "scenario/Step.h"

#include <QString>

#include <vector>

namespace zeb::scenario {

struct LineError {
    int line = 0;
    QString message;

    bool operator==(const LineError&) const = default;
};

// A scenario file read whole: its steps and every line that is not in the
// language, so a file with mistakes is reported at once and nothing runs.
class Scenario {
public:
    static Scenario Parse(const QString& text, const QString& name);
    // zeb::Error when the file cannot be read or is not UTF-8 text.
    static Scenario Load(const QString& path);

    const QString& Name() const { return name_; }
    const std::vector<Step>& Steps() const { return steps_; }
    const std::vector<LineError>& Errors() const { return errors_; }

private:
    QString name_;
    std::vector<Step> steps_;
    std::vector<LineError> errors_;
};

} // namespace zeb::scenario
