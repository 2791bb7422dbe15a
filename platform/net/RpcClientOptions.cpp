/*
 * Reads the timeouts from the settings, passing each member's default as the fallback, so a key
 * that is absent or not a whole number leaves the default in place.
 */
#include "RpcClientOptions.h"

#include "settings/Settings.h"

namespace zeb::net {

RpcClientOptions RpcClientOptions::fromSettings(const Settings& settings) {
    RpcClientOptions options;
    options.connectTimeoutMs =
        settings.intValue(QStringLiteral("net/connect_timeout_ms"), options.connectTimeoutMs);
    options.readTimeoutMs =
        settings.intValue(QStringLiteral("net/read_timeout_ms"), options.readTimeoutMs);
    return options;
}

RpcClientOptions RpcClientOptions::fromSettings() {
    return fromSettings(Settings::instance());
}

} // namespace zeb::net
