#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <string>

namespace zeb::appserver {

class CallExecutor;
class MethodRouter;
class SessionStore;

struct RpcReply {
    int httpStatus = 200;
    std::string body;
};

// One JSON-RPC 2.0 request in, one answer out: parses and checks the envelope,
// finds the method, checks the session and the arguments, runs the method
// through the executor and writes one log line. Nothing here throws: every
// failure becomes a JSON-RPC error or an error inside the result.
class RpcService {
public:
    RpcService(const MethodRouter& router, SessionStore& sessions, CallExecutor& executor);

    RpcReply handle(const std::string& body, const std::string& authorization);

    // An answer for a request refused before it reached the service.
    static RpcReply fault(int httpStatus, int code, const QString& message);

private:
    const MethodRouter& router_;
    SessionStore& sessions_;
    CallExecutor& executor_;
};

} // namespace zeb::appserver
