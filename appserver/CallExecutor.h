#pragma once

namespace zeb::appserver {

struct CallContext;
struct MethodEntry;

// Runs a handler inside whatever the call needs around it (the database
// transaction). An exception leaves nothing of the call behind and passes on.
class CallExecutor {
public:
    virtual ~CallExecutor() = default;
    virtual void execute(const MethodEntry& method, CallContext& context) = 0;
};

// For methods that touch no database.
class DirectExecutor : public CallExecutor {
public:
    void execute(const MethodEntry& method, CallContext& context) override;
};

} // namespace zeb::appserver
