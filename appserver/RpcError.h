#pragma once

#include "net/RpcProtocol.h"

#include <QString>

#include <stdexcept>

namespace zeb::appserver {

// A refusal of the call itself (JSON-RPC error object), never of its content:
// the transaction is rolled back and the answer carries the code and message.
class RpcError : public std::runtime_error {
public:
    RpcError(int code, const QString& message)
        : std::runtime_error(message.toStdString())
        , code_(code)
        , message_(message) {}

    int code() const noexcept { return code_; }
    const QString& message() const noexcept { return message_; }

    static RpcError invalidParams(const QString& message) {
        return RpcError(net::protocol::InvalidParams, message);
    }

private:
    int code_;
    QString message_;
};

} // namespace zeb::appserver
