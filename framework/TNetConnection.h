#pragma once

#include "TAppServer.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

namespace zeb::net {
class RpcClient;
}

// The connection of a screen to the application server. Every connect runs
// BeforeConnect first (where the screen sets Host and Port) and asks the
// server who it is. With ThrowException false a failed connect only leaves
// Connected() false; the next remote call connects again and reports the
// failure. Calls carry the framework's session token (Morvane::SessionToken).
class TNetConnection {
public:
    using Event = std::function<void(TNetConnection& sender)>;

    TNetConnection();
    ~TNetConnection();
    TNetConnection(const TNetConnection&) = delete;
    TNetConnection& operator=(const TNetConnection&) = delete;

    // The server object expected behind Host:Port; empty accepts any.
    QString ServerName;
    // The class identifier of the server object, kept for the host; the
    // wire names objects by ServerName only.
    QString ServerGUID;
    bool ThrowException = true;
    Event BeforeConnect;

    const QString& Host() const { return host_; }
    void SetHost(const QString& host) { host_ = host; }
    int Port() const { return port_; }
    void SetPort(int port) { port_ = port; }

    bool Connected() const { return connected_; }
    // Connecting when connected (or disconnecting when not) does nothing.
    void SetConnected(bool connected);
    // The last connect's failure, "" after a successful one.
    const QString& LastError() const { return lastError_; }

    TAppServer& AppServer() { return appServer_; }

    // Opens a session for the operator and keeps its token as the framework's
    // (Morvane::SetSessionToken, Morvane::SetOperador). zeb::Error with the
    // server's message when refused.
    void Login(const QString& operatorCode, const QString& password);

private:
    friend class TAppServer;

    // Connects first when needed; a transport failure leaves the connection
    // closed so that the next call connects again.
    nlohmann::json Invoke(const QString& method, const QVariantList& arguments);
    void Connect(bool throwOnFailure);
    void Probe();
    template <class Work> auto Guarded(const Work& work);

    QString host_;
    int port_ = 0;
    bool connected_ = false;
    QString lastError_;
    std::unique_ptr<zeb::net::RpcClient> client_;
    TAppServer appServer_{*this};
};
