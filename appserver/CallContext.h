#pragma once

#include "CallArguments.h"
#include "MethodResult.h"
#include "Session.h"

namespace zeb::appserver {

class CallDatabase;

// Everything a method handler sees of its call. The session is null only for
// the methods that need none; the database is the call's open transaction.
struct CallContext {
    QString method;
    const Session* session = nullptr;
    QString token;
    CallArguments& args;
    MethodResult& result;
    CallDatabase* database = nullptr;
};

} // namespace zeb::appserver
