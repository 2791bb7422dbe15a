#pragma once

#include <QString>

namespace zeb::appserver {

// Who a call runs for: the operator that logged in with the call's token.
struct Session {
    QString operatorCode;
};

} // namespace zeb::appserver
