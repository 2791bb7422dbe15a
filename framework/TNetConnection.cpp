/*
 * Opens the link to the application server on demand and routes remote calls through it. Invoke
 * and Login both run inside Guarded, which connects when needed and marks the link closed after a
 * transport failure. Connect builds or redirects the client and has Probe confirm the server
 * before connected_ turns true. The session token is shared through Morvane, not held per
 * connection.
 */
#include "TNetConnection.h"

#include "Morvane.h"
#include "core/Error.h"
#include "net/RpcClient.h"
#include "net/RpcFault.h"

TNetConnection::TNetConnection() = default;
TNetConnection::~TNetConnection() = default;

void TNetConnection::SetConnected(bool connected) {
    if (connected == connected_)
        return;
    if (connected) {
        Connect(ThrowException);
        return;
    }
    if (client_)
        client_->disconnect();
    connected_ = false;
}

void TNetConnection::Connect(bool throwOnFailure) {
    // Runs before the address check because the handler may be what sets the host and port.
    if (BeforeConnect)
        BeforeConnect(*this);
    try {
        if (host_.trimmed().isEmpty() || port_ <= 0 || port_ > 65535)
            throw zeb::Error(
                QStringLiteral("Endereço do servidor de aplicação inválido: \"%1:%2\".")
                    .arg(host_)
                    .arg(port_));
        // An existing client is pointed at the current address, which the handler may have
        // changed.
        if (client_)
            client_->setEndpoint(host_, port_);
        else
            client_ = std::make_unique<zeb::net::RpcClient>(host_, port_);
        Probe();
    } catch (const zeb::Error& error) {
        // The error text is kept even when the failure is swallowed, so LastError can explain a
        // false Connected.
        connected_ = false;
        lastError_ = error.message();
        if (client_)
            client_->disconnect();
        if (throwOnFailure)
            throw;
        return;
    }
    connected_ = true;
    lastError_.clear();
}

void TNetConnection::Probe() {
    const nlohmann::json info =
        client_->call(QStringLiteral("GetServerInfo"), nlohmann::json::array());
    const auto server = info.find("server");
    const QString served = server != info.end() && server->is_string()
                               ? QString::fromStdString(server->get<std::string>())
                               : QString();
    if (info.value("status", nlohmann::json()) != "ok")
        throw zeb::Error(QStringLiteral("O servidor de aplicação %1:%2 não se identificou.")
                             .arg(host_)
                             .arg(port_));
    // An answer without a server name leaves served empty, which fails here whenever a ServerName
    // is expected.
    if (!ServerName.isEmpty() && served.compare(ServerName, Qt::CaseInsensitive) != 0)
        throw zeb::Error(QStringLiteral("O servidor de aplicação %1:%2 serve \"%3\", não \"%4\".")
                             .arg(host_)
                             .arg(port_)
                             .arg(served, ServerName));
}

template <class Work> auto TNetConnection::Guarded(const Work& work) {
    // Passes true whatever ThrowException says, since work cannot run without a connection.
    if (!connected_)
        Connect(true);
    try {
        return work();
    } catch (const zeb::net::RpcFault&) {
        throw; // the server refused this call; the connection itself is fine
    } catch (const zeb::Error&) {
        // Makes the next call go through Connect again; the failed one is not repeated.
        connected_ = false;
        throw;
    }
}

nlohmann::json TNetConnection::Invoke(const QString& method, const QVariantList& arguments) {
    return Guarded([&] {
        // Read afresh for each call, so a login made through another connection takes effect here
        // too.
        client_->setToken(Morvane::SessionToken());
        return client_->call(method, arguments);
    });
}

void TNetConnection::Login(const QString& operatorCode, const QString& password) {
    Guarded([&] {
        // Comes first so that a refused login leaves the shared token and operator unchanged.
        client_->login(operatorCode, password);
        Morvane::SetSessionToken(client_->token());
        Morvane::SetOperador(operatorCode);
    });
}
