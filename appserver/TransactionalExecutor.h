#pragma once

#include "CallExecutor.h"

#include <mutex>

namespace zeb::db {
class Database;
}

namespace zeb::appserver {

// One database transaction per call: committed when the method succeeds,
// rolled back when it fails or reports an error inside its result. A lock
// conflict runs the whole method again on a fresh transaction.
class TransactionalExecutor : public CallExecutor {
public:
    explicit TransactionalExecutor(db::Database& database);
    void execute(const MethodEntry& method, CallContext& context) override;

private:
    db::Database& database_;
    // SQLite lets one writer in at a time and makes the others poll with
    // growing sleeps; queueing the server's own writers here instead keeps a
    // waiting save from sleeping past the moment the lock is free.
    std::mutex sqliteWriters_;
};

} // namespace zeb::appserver
