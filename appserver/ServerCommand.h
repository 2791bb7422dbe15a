#pragma once

#include <QStringList>

namespace zeb::appserver {

// The command line of zeb-appserver: create the demo database, or serve.
class ServerCommand {
public:
    // Returns the process exit code.
    static int run(const QStringList& arguments);
};

} // namespace zeb::appserver
