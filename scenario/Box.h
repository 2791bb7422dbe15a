#pragma once

#include <QString>

namespace zeb::scenario {

// A message box a screen showed.
struct Box {
    enum class Kind { Error, Info };

    Kind kind = Kind::Error;
    QString text;
    int line = 0; // the scenario line during which it was shown

    QString Describe() const;
};

} // namespace zeb::scenario
