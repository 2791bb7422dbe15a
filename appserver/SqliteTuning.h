#pragma once

namespace zeb::appserver {

// Process-wide SQLite settings, applied before the first connection opens.
// SQLite counts every allocation under one process-wide mutex unless told
// not to; with a connection per thread, that mutex made concurrent readers
// wait for one another.
class SqliteTuning {
public:
    // False when SQLite was already in use (the setting then cannot change).
    static bool apply();
};

} // namespace zeb::appserver
