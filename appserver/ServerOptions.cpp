/*
 * Starts from the defaults declared in the struct and passes each one as the fallback for its own
 * key, so settings need to name only what differs.
 */
#include "ServerOptions.h"

#include "settings/Settings.h"

namespace zeb::appserver {

ServerOptions ServerOptions::fromSettings(const Settings& settings) {
    ServerOptions options;
    options.host = settings.value(QStringLiteral("server/host"), options.host);
    options.port = settings.intValue(QStringLiteral("server/port"), options.port);
    // No fallback is passed here, unlike the other keys, because the struct declares no default
    // database.
    options.databaseUrl = settings.value(QStringLiteral("database/url"));
    options.sessionIdle = std::chrono::seconds(settings.intValue(
        QStringLiteral("server/session_idle_seconds"), int(options.sessionIdle.count())));
    HttpServerOptions& http = options.http;
    http.threads = settings.intValue(QStringLiteral("server/threads"), http.threads);
    // Settings are read as int, so the byte limit passes through int both ways.
    http.maxRequestBytes = static_cast<std::size_t>(
        settings.intValue(QStringLiteral("server/max_request_bytes"), int(http.maxRequestBytes)));
    http.keepAliveSeconds =
        settings.intValue(QStringLiteral("server/keepalive_seconds"), http.keepAliveSeconds);
    http.readTimeoutSeconds =
        settings.intValue(QStringLiteral("server/read_timeout_seconds"), http.readTimeoutSeconds);
    return options;
}

} // namespace zeb::appserver
