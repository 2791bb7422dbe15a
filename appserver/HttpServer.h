#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

namespace zeb::appserver {

class RpcService;

struct HttpServerOptions {
    int threads = 64;
    std::size_t maxRequestBytes = 8 * 1024 * 1024;
    int keepAliveSeconds = 30;
    int readTimeoutSeconds = 30;
    // Run by each connection thread before it ends.
    std::function<void()> threadFarewell;
};

// The HTTP/1.1 side: POST /rpc (or /rpc/<server object>) with keep-alive,
// a pool of connection threads, a size limit on requests. stop() lets the
// calls in progress finish before serve() returns.
class HttpServer {
public:
    HttpServer(RpcService& service, const HttpServerOptions& options);
    ~HttpServer();

    // Returns the bound port (a free one when port is 0); throws zeb::Error.
    int bind(const QString& host, int port);
    void serve();
    void stop();
    bool isRunning() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zeb::appserver
