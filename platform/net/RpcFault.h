#pragma once

#include "core/Error.h"

namespace zeb::net {

// The server refused the call itself (unknown method, wrong arguments, no
// session...): a JSON-RPC error, as opposed to an error inside a result.
class RpcFault : public Error {
public:
    RpcFault(int code, const QString& message)
        : Error(message)
        , code_(code) {}

    int code() const noexcept { return code_; }

private:
    int code_;
};

} // namespace zeb::net
