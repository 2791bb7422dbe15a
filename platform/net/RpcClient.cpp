/*
 * Sends JSON-RPC requests over HTTP and turns each answer into a result object or an exception.
 * call() and invoke() both go through send(), which builds the request, and readResponse(), which
 * checks the answer; invoke() has split() take the packet out in between. The connection is made
 * on first use and dropped when the transport fails or an answer makes no sense, so the next call
 * starts on a new one. The session token is kept apart from the connection and outlives it.
 */
#include "RpcClient.h"

#include "PacketSplitter.h"
#include "RpcArgumentEncoder.h"
#include "RpcFault.h"
#include "RpcProtocol.h"

#include <httplib.h>

namespace zeb::net {

class RpcClient::Connection {
public:
    Connection(const QString& host, int port, const RpcClientOptions& options)
        : client(host.toStdString(), port) {
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        const auto connect = std::chrono::milliseconds(options.connectTimeoutMs);
        const auto read = std::chrono::milliseconds(options.readTimeoutMs);
        client.set_connection_timeout(connect);
        client.set_read_timeout(read);
        // There is no separate write timeout; sending may wait as long as reading.
        client.set_write_timeout(read);
    }

    httplib::Client client;
};

RpcClient::RpcClient(QString host, int port, RpcClientOptions options)
    : host_(std::move(host))
    , port_(port)
    , options_(options) {}

// Defined here because the unique_ptr needs the complete Connection type to delete it.
RpcClient::~RpcClient() = default;

void RpcClient::setEndpoint(const QString& host, int port) {
    if (host == host_ && port == port_)
        return;
    host_ = host;
    port_ = port;
    // connection() builds a client only when there is none, so without this the old endpoint would
    // stay in use.
    disconnect();
}

void RpcClient::disconnect() {
    connection_.reset();
}

QString RpcClient::endpointText() const {
    return QStringLiteral("%1:%2").arg(host_).arg(port_);
}

RpcClient::Connection& RpcClient::connection() {
    if (!connection_)
        connection_ = std::make_unique<Connection>(host_, port_, options_);
    return *connection_;
}

void RpcClient::login(const QString& operatorCode, const QString& password) {
    // Cleared first, so the login request carries no Authorization header and a refused login
    // leaves no earlier session behind.
    token_.clear();
    const nlohmann::json result =
        call(QString::fromLatin1(protocol::kLoginMethod),
             nlohmann::json::array({operatorCode.toStdString(), password.toStdString()}));
    // contains() has to come before result["token"]: indexing a const json object with a key it
    // lacks is undefined.
    if (result.value("status", "") != "ok" || !result.contains("token") ||
        !result["token"].is_string())
        throw Error(QString::fromStdString(result.value("message", "Login recusado.")));
    token_ = QString::fromStdString(result["token"].get<std::string>());
}

void RpcClient::logout() {
    if (token_.isEmpty())
        return;
    // The token must still be set here, since send() puts it in the header. If the call throws,
    // the token stays.
    call(QStringLiteral("Logout"), nlohmann::json::array());
    token_.clear();
}

nlohmann::json RpcClient::call(const QString& method, const QVariantList& arguments) {
    const Answer answer = send(method, RpcArgumentEncoder::encode(arguments));
    return readResponse(answer.status, answer.body, answer.id);
}

RpcClient::Answer RpcClient::send(const QString& method, const std::string& params) {
    // Goes back in the Answer, so that readResponse() can match the reply to this request.
    const long long id = nextId_++;
    // Written by hand so that the parameters (a delta, often) are not copied
    // into a JSON tree only to be written out again.
    std::string request = R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":)" +
                          nlohmann::json(method.toStdString()).dump() + R"(,"params":)";
    request += params;
    request += '}';
    httplib::Headers headers;
    if (!token_.isEmpty())
        headers.emplace("Authorization", "Bearer " + token_.toStdString());
    const httplib::Result response =
        connection().client.Post(protocol::kPath, headers, request, "application/json");
    // False only when no HTTP answer arrived; an answer with an error status goes on to
    // readResponse().
    if (!response) {
        const httplib::Error error = response.error();
        disconnect();
        // A Read error comes while waiting for the answer, so it is reported as no reply rather
        // than as no connection.
        if (error == httplib::Error::Read)
            throw Error(QStringLiteral("O servidor de aplicação %1 não respondeu à chamada %2.")
                            .arg(endpointText(), method));
        throw Error(QStringLiteral("Não foi possível conectar ao servidor de aplicação %1.")
                        .arg(endpointText()));
    }
    return {response->status, response->body, id};
}

nlohmann::json RpcClient::call(const QString& method, const nlohmann::json& params) {
    const Answer answer = send(method, params.dump());
    return readResponse(answer.status, answer.body, answer.id);
}

RpcClient::Reply RpcClient::invoke(const QString& method, const QVariantList& arguments) {
    return split(send(method, RpcArgumentEncoder::encode(arguments)));
}

RpcClient::Reply RpcClient::invoke(const QString& method, const nlohmann::json& params) {
    return split(send(method, params.dump()));
}

// A body that cannot be split goes whole to readResponse(), which reports it with the HTTP status.
// Otherwise the envelope must pass the same checks as in call() before the packet is handed over.
RpcClient::Reply RpcClient::split(const Answer& answer) {
    std::optional<PacketSplitter::Parts> parts = PacketSplitter::split(answer.body);
    if (!parts)
        return {readResponse(answer.status, answer.body, answer.id), QByteArray()};
    return {readResponse(answer.status, parts->envelope, answer.id), std::move(parts->packet)};
}

nlohmann::json RpcClient::readResponse(int status, const std::string& body, long long id) {
    // With exceptions off, a text that does not parse gives a discarded value, which is not an
    // object and so fails the first check below.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    const QString invalid =
        QStringLiteral("Resposta inválida do servidor de aplicação %1 (HTTP %2).")
            .arg(endpointText())
            .arg(status);
    if (!reply.is_object()) {
        disconnect();
        throw Error(invalid);
    }
    // Looked at before the id, so a refusal is reported whatever id it carries. The connection is
    // kept, because the server did answer. An "error" of null is no object and falls through to
    // the result.
    if (const auto error = reply.find("error"); error != reply.end() && error->is_object()) {
        const int code = error->value("code", 0);
        const std::string message = error->value("message", "");
        throw RpcFault(code,
                       QStringLiteral("Servidor de aplicação recusou a chamada: %1 (código %2).")
                           .arg(QString::fromStdString(message))
                           .arg(code));
    }
    const auto result = reply.find("result");
    // Ids count up from 1, so the -1 standing in for an absent id does not match. A reply to
    // another request, say id 6 when 7 was sent, means the exchange is out of step, and the
    // connection is dropped.
    if (result == reply.end() || !result->is_object() || reply.value("id", -1LL) != id) {
        disconnect();
        throw Error(invalid);
    }
    return *result;
}

} // namespace zeb::net
