#pragma once

#include "RpcClientOptions.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <nlohmann/json.hpp>

#include <memory>

namespace zeb::net {

// The screens' connection to the application server: JSON-RPC over one
// keep-alive HTTP connection. call() returns the result object as the server
// sent it (its "status" is for the caller's result check); a failure of the
// call itself throws zeb::Error, or RpcFault when the server refused it.
// Not thread-safe; after a failure the next call connects again.
class RpcClient {
public:
    RpcClient(QString host, int port, RpcClientOptions options = RpcClientOptions::fromSettings());
    ~RpcClient();
    RpcClient(const RpcClient&) = delete;
    RpcClient& operator=(const RpcClient&) = delete;

    // Host and port may change between connects; the next call uses them.
    void setEndpoint(const QString& host, int port);
    QString host() const { return host_; }
    int port() const { return port_; }

    // Opens a session; a refused login throws zeb::Error with the server's message.
    void login(const QString& operatorCode, const QString& password);
    void logout();
    QString token() const { return token_; }
    void setToken(const QString& token) { token_ = token; }

    nlohmann::json call(const QString& method, const QVariantList& arguments);
    nlohmann::json call(const QString& method, const nlohmann::json& params);

    // The same call, with the data packet handed over as the text the server
    // sent (for ClientDataSet::SetData) instead of inside the result, which
    // spares parsing it into JSON and writing it out again.
    struct Reply {
        nlohmann::json result; // without "packet"
        QByteArray packet;     // empty when the method returns none
    };
    Reply invoke(const QString& method, const QVariantList& arguments);
    Reply invoke(const QString& method, const nlohmann::json& params);

    // Drops the connection; the next call opens a new one.
    void disconnect();

private:
    class Connection;

    QString endpointText() const;
    Connection& connection();
    struct Answer {
        int status;
        std::string body;
        long long id;
    };
    // params: the JSON text of the parameter list.
    Answer send(const QString& method, const std::string& params);
    nlohmann::json readResponse(int status, const std::string& body, long long id);
    Reply split(const Answer& answer);

    QString host_;
    int port_;
    RpcClientOptions options_;
    QString token_;
    long long nextId_ = 1;
    std::unique_ptr<Connection> connection_;
};

} // namespace zeb::net
