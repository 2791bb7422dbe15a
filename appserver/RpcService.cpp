/*
 * Takes one request body through a fixed chain of checks (JSON, envelope, method, session,
 * arguments) and then runs the method. A failed check throws RpcError, which handle() turns into
 * an error answer, while an Error raised by the method becomes a failed result in a normal answer.
 * The id is picked up early so that later refusals can carry it. Along the way an Outcome gathers
 * what the single log line reports.
 */
#include "RpcService.h"

#include "AppServerLog.h"
#include "CallContext.h"
#include "CallExecutor.h"
#include "MethodRouter.h"
#include "RpcError.h"
#include "SessionStore.h"
#include "core/Error.h"

#include <QElapsedTimer>

namespace zeb::appserver {

namespace protocol = net::protocol;

namespace {

constexpr int kHttpOk = 200;
constexpr int kHttpUnauthorized = 401;

// Invalid UTF-8 is replaced instead of throwing, so an odd byte in a text cannot stop the answer.
// The output is compact, without spaces or line breaks, and resultBody relies on that.
std::string dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json errorObject(int code, const QString& message) {
    return {{"code", code}, {"message", message.toStdString()}};
}

std::string errorBody(const nlohmann::json& id, int code, const QString& message) {
    return dump({{"jsonrpc", "2.0"}, {"id", id}, {"error", errorObject(code, message)}});
}

// The packet text is spliced in as it stands rather than parsed and written
// again. Object keys are written sorted, so "result" is the envelope's last
// member and the body ends with the result's "}" and the envelope's "}".
std::string resultBody(const nlohmann::json& id, const MethodResult& result,
                       const std::vector<nlohmann::json>* refs) {
    std::string body = dump({{"jsonrpc", "2.0"}, {"id", id}, {"result", result.toJson(refs)}});
    if (const auto& packet = result.packet()) {
        // The text goes in before the last two characters: {"result":{"a":1}} becomes
        // {"result":{"a":1,"packet":P}}. The leading comma requires that the result already has a
        // member.
        std::string member = ",\"packet\":";
        member.append(packet->constData(), static_cast<std::size_t>(packet->size()));
        body.insert(body.size() - 2, member);
    }
    return body;
}

// A fraction such as 1.5, a null or an object does not count as an id.
bool validId(const nlohmann::json& id) {
    return id.is_string() || id.is_number_integer();
}

QString bearerToken(const std::string& authorization) {
    static const std::string prefix = "Bearer ";
    // The scheme is matched exactly, capital letter and single space included; anything else gives
    // an empty token.
    if (authorization.compare(0, prefix.size(), prefix) != 0)
        return {};
    return QString::fromStdString(authorization.substr(prefix.size())).trimmed();
}

// What one call did, for its log line.
struct Outcome {
    // Stays "?" in the log when the call fails before the router has found its method.
    QString method = QStringLiteral("?");
    QString operatorCode;
    QString text = QStringLiteral("ok");
};

void logCall(const Outcome& outcome, const QElapsedTimer& timer) {
    // Nanoseconds to milliseconds: 1250000 ns is logged as 1.25 ms. The text and the operator are
    // filled in by one arg() call, so a "%4" within an error message is not taken for a
    // placeholder.
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    qCInfo(lcAppServer).noquote() << QStringLiteral("%1 %2 ms %3%4")
                                         .arg(outcome.method)
                                         .arg(ms, 0, 'f', 2)
                                         .arg(outcome.text,
                                              outcome.operatorCode.isEmpty()
                                                  ? QString()
                                                  : QStringLiteral(" op=") + outcome.operatorCode);
}

} // namespace

RpcService::RpcService(const MethodRouter& router, SessionStore& sessions, CallExecutor& executor)
    : router_(router)
    , sessions_(sessions)
    , executor_(executor) {}

RpcReply RpcService::fault(int httpStatus, int code, const QString& message) {
    // The id is null because the body was not read.
    return {httpStatus, errorBody(nullptr, code, message)};
}

RpcReply RpcService::handle(const std::string& body, const std::string& authorization) {
    QElapsedTimer timer;
    timer.start();
    Outcome outcome;
    // Declared outside the try block so that the catch blocks can answer with whatever id was
    // found by then.
    nlohmann::json id = nullptr;
    RpcReply reply;
    try {
        // With exceptions turned off, malformed text gives a discarded value, which is tested
        // next.
        const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
        if (request.is_discarded())
            throw RpcError(protocol::ParseError,
                           QStringLiteral("O corpo da requisição não é um JSON válido."));
        if (!request.is_object())
            throw RpcError(protocol::InvalidRequest,
                           QStringLiteral("A requisição deve ser um objeto JSON-RPC 2.0 "
                                          "(lotes não são aceitos)."));
        // Read before the version is checked, so that a refusal for a wrong version still carries
        // the client's id. An unusable id leaves null here and is refused further down.
        if (const auto it = request.find("id"); it != request.end() && validId(*it))
            id = *it;
        // A missing member compares as null and the number 2.0 is not the text "2.0", so both are
        // refused.
        if (request.value("jsonrpc", nlohmann::json()) != "2.0")
            throw RpcError(protocol::InvalidRequest,
                           QStringLiteral("A requisição deve declarar \"jsonrpc\": \"2.0\"."));
        if (id.is_null())
            throw RpcError(protocol::InvalidRequest,
                           QStringLiteral("A requisição deve ter um \"id\" (texto ou número "
                                          "inteiro)."));
        const auto method = request.find("method");
        if (method == request.end() || !method->is_string())
            throw RpcError(protocol::InvalidRequest,
                           QStringLiteral("A requisição deve ter um \"method\" de texto."));
        // Absent parameters count as an empty list, but an explicit null does not and is refused
        // below.
        nlohmann::json params = request.value("params", nlohmann::json::array());
        if (params.is_object())
            throw RpcError::invalidParams(
                QStringLiteral("Parâmetros nomeados não são aceitos; use parâmetros posicionais."));
        if (!params.is_array())
            throw RpcError(protocol::InvalidRequest,
                           QStringLiteral("\"params\" deve ser uma lista de parâmetros."));

        const MethodEntry* entry = router_.find(method->get<std::string>());
        // The name comes from the client, so at most 80 characters of it are repeated in the
        // answer and the log.
        if (!entry)
            throw RpcError(protocol::MethodNotFound,
                           QStringLiteral("Método desconhecido: %1.")
                               .arg(QString::fromStdString(method->get<std::string>()).left(80)));
        outcome.method = entry->name;

        std::optional<Session> session;
        const QString token = bearerToken(authorization);
        // Other kinds of access skip the lookup and run with a null session; the token is still
        // handed to the context.
        if (entry->access == Access::Session) {
            session = sessions_.find(token);
            if (!session)
                throw RpcError(protocol::Unauthenticated,
                               QStringLiteral("Sessão inválida ou expirada: faça o login "
                                              "novamente."));
            outcome.operatorCode = session->operatorCode;
        }

        // Built only after the session check, so a caller without a session learns nothing about
        // its arguments. The parameters are moved in and must not be read from here on.
        CallArguments args(entry->name, entry->signature, std::move(params));
        args.check();
        MethodResult result;
        CallContext context{entry->name, session ? &*session : nullptr, token, args, result};
        // Only Error is caught here. An RpcError, such as updBem's refusal of a wrong kind, passes
        // on to the outer handler and becomes an error answer.
        try {
            executor_.execute(*entry, context);
        } catch (const Error& error) {
            result.fail(error.message());
        }
        if (!result.ok())
            outcome.text = QStringLiteral("error: ") + result.message();
        // The login answer is built without the by-reference values.
        const bool withRefs = entry->name != QLatin1String(protocol::kLoginMethod);
        reply.body = resultBody(id, result, withRefs ? &args.refs() : nullptr);
    } catch (const RpcError& error) {
        outcome.text = QStringLiteral("fault %1: %2").arg(error.code()).arg(error.message());
        // Only a missing session changes the HTTP status, to 401; other refusals answer 200 with
        // the error in the body.
        reply.httpStatus = error.code() == protocol::Unauthenticated ? kHttpUnauthorized : kHttpOk;
        reply.body = errorBody(id, error.code(), error.message());
    } catch (const std::exception& error) {
        // The detail goes to the log alone; the client gets a general message.
        outcome.text = QStringLiteral("fault %1: %2")
                           .arg(protocol::InternalError)
                           .arg(QString::fromLocal8Bit(error.what()));
        reply.body = errorBody(id, protocol::InternalError,
                               QStringLiteral("Erro interno do servidor de aplicação."));
    }
    logCall(outcome, timer);
    return reply;
}

} // namespace zeb::appserver
