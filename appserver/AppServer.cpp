#include "AppServer.h"

#include "AccountingMethods.h"
#include "AssetMethods.h"
#include "CheckMethods.h"
#include "FiscalMethods.h"
#include "HeaderMethods.h"
#include "ItemMethods.h"
#include "ProcessingMethods.h"
#include "SessionMethods.h"
#include "SpecificationMethods.h"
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
    ItemMethods::registerIn(router_);
    AssetMethods::registerIn(router_);
    FiscalMethods::registerIn(router_);
    SpecificationMethods::registerIn(router_);
    AccountingMethods::registerIn(router_);
    ProcessingMethods::registerIn(router_);
    CheckMethods::registerIn(router_);
}

int AppServer::bind(const QString& host, int port) {
    return http_.bind(host, port);
}

} // namespace zeb::appserver
