#include "AppServer.h"

#include "HeaderMethods.h"
#include "SessionMethods.h"
#include "database/Database.h"

namespace zeb::appserver {

namespace {

HttpServerOptions withConnectionRelease(HttpServerOptions options, db::Database& database) {
    options.threadFarewell = [&database] {
        database.releaseThreadConnection();
    };
    return options;
}

} // namespace

AppServer::AppServer(db::Database& database, const ServerOptions& options)
    : sessions_(options.sessionIdle)
    , executor_(database)
    , service_(router_, sessions_, executor_)
    , http_(service_, withConnectionRelease(options.http, database)) {
    SessionMethods(sessions_).registerIn(router_);
    HeaderMethods::registerIn(router_);
}

int AppServer::bind(const QString& host, int port) {
    return http_.bind(host, port);
}

} // namespace zeb::appserver
