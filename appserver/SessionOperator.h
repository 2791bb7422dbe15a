#pragma once

#include <QString>

namespace zeb::appserver {

struct CallContext;

// An operator named by a call (an argument or a delta's operator field) must
// be the one who logged in.
class SessionOperator {
public:
    static void require(const CallContext& call, const QString& operatorCode);
    static QString of(const CallContext& call);
};

} // namespace zeb::appserver
