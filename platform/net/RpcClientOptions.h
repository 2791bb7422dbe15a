#pragma once

namespace zeb {
class Settings;
}

namespace zeb::net {

// Timeouts of the connection to the application server, in milliseconds.
struct RpcClientOptions {
    int connectTimeoutMs = 5000;
    int readTimeoutMs = 60000;

    // Keys net/connect_timeout_ms and net/read_timeout_ms.
    static RpcClientOptions fromSettings(const Settings& settings);
    static RpcClientOptions fromSettings();
};

} // namespace zeb::net
