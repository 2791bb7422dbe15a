/*
 * Puts the server together: sessions, method table, executor, RPC service and HTTP transport,
 * built in the order the members are declared. The method table is filled in the constructor body,
 * so it is complete before bind or serve can be called.
 */
#include "AppServer.h"

#include "AccountingMethods.h"
#include "AssetMethods.h"
#include "CheckMethods.h"
#include "FiscalMethods.h"
#include "HeaderMethods.h"
#include "ItemAttributeMethods.h"
#include "ItemMethods.h"
#include "ProcessingMethods.h"
#include "SessionMethods.h"
#include "database/Database.h"

namespace zeb::appserver {

namespace {

// The hook captures the database by reference, so the database must outlive every thread that may
// still run it. It releases the connection of the thread that calls it.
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
    registerMethods(router_, sessions_);
}

void AppServer::registerMethods(MethodRouter& router, SessionStore& sessions) {
    SessionMethods(sessions).registerIn(router);
    HeaderMethods::registerIn(router);
    ItemMethods::registerIn(router);
    AssetMethods::registerIn(router);
    FiscalMethods::registerIn(router);
    ItemAttributeMethods::registerIn(router);
    AccountingMethods::registerIn(router);
    ProcessingMethods::registerIn(router);
    CheckMethods::registerIn(router);
}

int AppServer::bind(const QString& host, int port) {
    return http_.bind(host, port);
}

} // namespace zeb::appserver
