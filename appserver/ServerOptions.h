#pragma once

#include "HttpServer.h"

#include <QString>

#include <chrono>

namespace zeb {
class Settings;
}

namespace zeb::appserver {

// What the server reads from the settings (keys in docs/appserver.md); the
// command line may override host, port and database afterwards.
struct ServerOptions {
    QString host = QStringLiteral("127.0.0.1");
    int port = 8211;
    QString databaseUrl;
    std::chrono::seconds sessionIdle{1800};
    HttpServerOptions http;

    static ServerOptions fromSettings(const Settings& settings);
};

} // namespace zeb::appserver
