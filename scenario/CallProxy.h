#pragma once

#include "scenario/CallLog.h"

#include <QString>

#include <functional>
#include <memory>

namespace zeb::scenario {

// Stands between the screens and the application server on a loopback port
// of its own: forwards every request as it is and reports each call with its
// arguments and outcome before the answer goes back. Stopping it is the
// server going down for the screens (their connects are refused) while the
// server and its sessions live on.
class CallProxy {
public:
    using Recorder = std::function<void(const RemoteCall& call)>;

    CallProxy(QString serverHost, int serverPort, Recorder recorder);
    ~CallProxy();
    CallProxy(const CallProxy&) = delete;
    CallProxy& operator=(const CallProxy&) = delete;

    // Listens (on the same port as before, once it had one); zeb::Error when
    // the port cannot be had.
    void Start();
    void Stop();
    bool Running() const;
    int Port() const { return port_; }

    // How a JSON-RPC request and its answer read in a transcript.
    static RemoteCall Describe(const QByteArray& request, int status, const QByteArray& answer);

private:
    class Impl;

    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

} // namespace zeb::scenario
