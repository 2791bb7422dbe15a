/*
 * Carries RPC calls over HTTP with the httplib library, on a pool of connection threads. The order
 * of calls is bind(), then serve(), which blocks its thread until stop() is called from another
 * one. Each POST goes through one handler that marks its connection busy, hands body and
 * Authorization header to RpcService and writes the reply as JSON. The busy marks, shared under
 * busyMutex, tell stop() which connections it must not cut while it ends the idle ones.
 */
#include "HttpServer.h"

#include "ConnectionPool.h"
#include "RpcService.h"
#include "core/Error.h"
#include "net/RpcProtocol.h"

#include <httplib.h>

#include <mutex>
#include <set>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace zeb::appserver {

namespace protocol = net::protocol;

namespace {

// The library waits out the keep-alive time of an idle connection before a
// stopped server's threads end. Shutting the reading side of each idle
// accepted connection (local port = ours, peer not in a call) ends those
// waits at once. A connection in a call is left alone: it writes its answer
// and then ends, since the server has stopped.
void endIdleConnections(int port, const std::multiset<int>& busyPeers) {
    // The process's own descriptor table serves as the list of connections, so no separate record
    // of accepted sockets is kept.
    DIR* descriptors = ::opendir("/proc/self/fd");
    if (!descriptors)
        return;
    while (const dirent* entry = ::readdir(descriptors)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Skips the entries "." and "..", which are not numbers.
        if (end == entry->d_name || *end != '\0')
            continue;
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        // Fails for descriptors that are not sockets, such as files and the directory being read,
        // which drops them here.
        if (::getsockname(int(fd), reinterpret_cast<sockaddr*>(&local), &length) != 0)
            continue;
        int localPort = -1;
        if (local.ss_family == AF_INET)
            localPort = ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port);
        else if (local.ss_family == AF_INET6)
            localPort = ntohs(reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
        if (localPort != port)
            continue;
        sockaddr_storage peer{};
        length = sizeof peer;
        // A listening socket has our local port but no peer, so it is passed over here.
        if (::getpeername(int(fd), reinterpret_cast<sockaddr*>(&peer), &length) != 0)
            continue;
        const int peerPort = peer.ss_family == AF_INET
                                 ? ntohs(reinterpret_cast<sockaddr_in*>(&peer)->sin_port)
                                 : ntohs(reinterpret_cast<sockaddr_in6*>(&peer)->sin6_port);
        // Only the reading side is shut: a waiting read ends at once, while a reply still being
        // sent can go out.
        if (!busyPeers.count(peerPort))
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
    // Needs a socket that is already bound, so bind() calls it only after the port was obtained. A
    // subclass is used because svr_sock_ is not public in the library.
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

class HttpServer::Impl {
public:
    Impl(RpcService& service, const HttpServerOptions& options)
        : options(options) {
        // The options are captured by value because the library runs this later, when it starts
        // listening, and the constructor's argument may be gone by then.
        server.new_task_queue = [options] {
            return new ConnectionPool(options.threads, options.threadFarewell);
        };
        server.set_tcp_nodelay(true);
        server.set_keep_alive_max_count(1000000);
        server.set_keep_alive_timeout(options.keepAliveSeconds);
        server.set_read_timeout(options.readTimeoutSeconds, 0);
        server.set_payload_max_length(options.maxRequestBytes);
        // The service is captured by reference and must outlive the server.
        const auto handler = [this, &service](const httplib::Request& request,
                                              httplib::Response& response) {
            const InCall inCall(*this, request.remote_port);
            write(response,
                  service.handle(request.body, request.get_header_value("Authorization")));
        };
        server.Post(protocol::kPath, handler);
        server.Post(protocol::kObjectPath, handler);
        // Called by the library for error statuses. A fault the handler already wrote has a body
        // and is kept, except for 413, which is always replaced by the size message; an empty one,
        // such as for an unknown path, gets a hint on how to call.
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

    // Marks the connection of a call as busy while the call runs.
    struct InCall {
        InCall(Impl& impl, int peer)
            : impl(impl)
            , peer(peer) {
            const std::lock_guard lock(impl.busyMutex);
            impl.busyPeers.insert(peer);
        }
        ~InCall() {
            const std::lock_guard lock(impl.busyMutex);
            // Erases one entry by iterator. Erasing by value would drop every equal port,
            // including that of another call still running.
            impl.busyPeers.erase(impl.busyPeers.find(peer));
        }
        Impl& impl;
        int peer;
    };

    HttpServerOptions options;
    WideBacklogServer server;
    int port = 0;
    std::mutex busyMutex;
    // A multiset because only the port is kept: two clients on different hosts can both call from
    // port 50000 and need two entries.
    std::multiset<int> busyPeers;
};

HttpServer::HttpServer(RpcService& service, const HttpServerOptions& options)
    : impl_(std::make_unique<Impl>(service, options)) {}

// Defined here, where Impl is complete, as unique_ptr needs the full type to delete it.
HttpServer::~HttpServer() = default;

int HttpServer::bind(const QString& host, int port) {
    const std::string address = host.toStdString();
    // Both ways end in one result: a port above 0, or a value the next test rejects. Asking for
    // 8080 gives 8080 or -1; asking for 0 gives whatever port was free.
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
    // The server stops first, so that threads woken by the shutdown end instead of waiting for
    // another request. The lock is then held through the whole sweep, so no call can start or end
    // its mark while the set is being read.
    impl_->server.stop();
    const std::lock_guard lock(impl_->busyMutex);
    endIdleConnections(impl_->port, impl_->busyPeers);
}

bool HttpServer::isRunning() const {
    return impl_->server.is_running();
}

} // namespace zeb::appserver
