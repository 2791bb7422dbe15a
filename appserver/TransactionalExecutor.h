#pragma once

#include "CallExecutor.h"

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
    void execute(const MethodSpec& method, CallContext& context) override;

private:
    db::Database& database_;
};

} // namespace zeb::appserver
