#pragma once

#include "ArgKind.h"

#include <QString>

#include <functional>

namespace zeb::appserver {

struct CallContext;

enum class Access { Public, Session };
// None: the method touches no database, so no transaction is opened for it.
enum class Work { None, Read, Write };

// One remote method: its name, its declared signature (checked before the
// handler runs), who may call it and whether it writes.
struct MethodEntry {
    QString name;
    Signature signature;
    std::function<void(CallContext&)> handler;
    Access access = Access::Session;
    Work work = Work::Read;
};

} // namespace zeb::appserver
