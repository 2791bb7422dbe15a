#pragma once

#include <QStringList>

namespace zeb::scenario {

// zeb-script: reads the options and the scenario files, sets up the session
// and the package, plays every file and prints the transcript and totals.
class Driver {
public:
    // 0 when every check passed; 1 when a check failed or a line could not
    // run; 2 for a wrong command line or a session that could not start.
    static int Run(const QStringList& arguments);
};

} // namespace zeb::scenario
