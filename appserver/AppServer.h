#pragma once

#include "HttpServer.h"
#include "MethodRouter.h"
#include "RpcService.h"
#include "ServerOptions.h"
#include "SessionStore.h"
#include "TransactionalExecutor.h"

namespace zeb::db {
class Database;
}

namespace zeb::appserver {

// The server object "Zeb00500.rdmBaixaBem" on HTTP: every remote method,
// the sessions and the transport, over one company database.
class AppServer {
public:
    AppServer(db::Database& database, const ServerOptions& options);

    // Every remote method, into a router (also for a service without HTTP).
    static void registerMethods(MethodRouter& router, SessionStore& sessions);

    int bind(const QString& host, int port);
    void serve() { http_.serve(); }
    void stop() { http_.stop(); }
    bool isRunning() const { return http_.isRunning(); }

private:
    SessionStore sessions_;
    MethodRouter router_;
    TransactionalExecutor executor_;
    RpcService service_;
    HttpServer http_;
};

} // namespace zeb::appserver
