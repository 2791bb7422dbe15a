#include "HttpServer.h"

#include "ConnectionPool.h"
#include "RpcService.h"
#include "core/Error.h"
#include "net/RpcProtocol.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace zeb::appserver {

namespace protocol = net::protocol;

namespace {

// The library waits out the keep-alive time of an idle connection before a
// stopped server's threads end. Shutting the reading side of every accepted
// connection (local port = ours, peer connected) ends those waits at once,
// while a call in progress still writes its answer.
void endIdleConnections(int port) {
    DIR* descriptors = ::opendir("/proc/self/fd");
    if (!descriptors)
        return;
    while (const dirent* entry = ::readdir(descriptors)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0')
            continue;
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        if (::getsockname(int(fd), reinterpret_cast<sockaddr*>(&local), &length) != 0)
            continue;
        int localPort = -1;
        if (local.ss_family == AF_INET)
            localPort = ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port);
        else if (local.ss_family == AF_INET6)
            localPort = ntohs(reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
        sockaddr_storage peer{};
        length = sizeof peer;
        if (localPort == port &&
            ::getpeername(int(fd), reinterpret_cast<sockaddr*>(&peer), &length) == 0)
            ::shutdown(int(fd), SHUT_RD);
    }
    ::closedir(descriptors);
}

} // namespace

// The library listens with a backlog of 5; a burst of clients connecting at
// once would overflow it and wait out SYN retries. Listening again on the
// bound socket widens the queue.
class WideBacklogServer : public httplib::Server {
public:
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

class HttpServer::Impl {
public:
    Impl(RpcService& service, const HttpServerOptions& options)
        : options(options) {
        server.new_task_queue = [options] {
            return new ConnectionPool(options.threads, options.threadFarewell);
        };
        server.set_tcp_nodelay(true);
        server.set_keep_alive_max_count(1000000);
        server.set_keep_alive_timeout(options.keepAliveSeconds);
        server.set_read_timeout(options.readTimeoutSeconds, 0);
        server.set_payload_max_length(options.maxRequestBytes);
        const auto handler = [&service](const httplib::Request& request,
                                        httplib::Response& response) {
            write(response,
                  service.handle(request.body, request.get_header_value("Authorization")));
        };
        server.Post(protocol::kPath, handler);
        server.Post(protocol::kObjectPath, handler);
        server.set_error_handler([this](const httplib::Request&, httplib::Response& response) {
            if (response.status == 413)
                write(response, RpcService::fault(413, protocol::InvalidRequest,
                                                  QStringLiteral("Requisição maior que o limite de "
                                                                 "%1 bytes.")
                                                      .arg(this->options.maxRequestBytes)));
            else if (response.body.empty())
                write(response,
                      RpcService::fault(
                          response.status, protocol::InvalidRequest,
                          QStringLiteral("Use POST em %1.").arg(QLatin1String(protocol::kPath))));
        });
    }

    static void write(httplib::Response& response, const RpcReply& reply) {
        response.status = reply.httpStatus;
        response.set_content(reply.body, "application/json");
    }

    HttpServerOptions options;
    WideBacklogServer server;
    int port = 0;
};

HttpServer::HttpServer(RpcService& service, const HttpServerOptions& options)
    : impl_(std::make_unique<Impl>(service, options)) {}

HttpServer::~HttpServer() = default;

int HttpServer::bind(const QString& host, int port) {
    const std::string address = host.toStdString();
    const int bound = port == 0 ? impl_->server.bind_to_any_port(address)
                                : (impl_->server.bind_to_port(address, port) ? port : -1);
    if (bound <= 0)
        throw Error(QStringLiteral("Não foi possível escutar em %1:%2.").arg(host).arg(port));
    impl_->server.widenBacklog();
    impl_->port = bound;
    return bound;
}

void HttpServer::serve() {
    impl_->server.listen_after_bind();
}

void HttpServer::stop() {
    impl_->server.stop();
}

bool HttpServer::isRunning() const {
    return impl_->server.is_running();
}

} // namespace zeb::appserver
