/*
 * Turns a call with typed arguments into a plain value list for the connection, then copies the
 * returned refs into the caller's variables. The result itself goes back unjudged, even with an
 * error status.
 */
#include "TAppServer.h"

#include "TNetConnection.h"
#include "core/Error.h"

RemoteResult TAppServer::Call(const QString& method,
                              std::initializer_list<RemoteArgument> arguments) {
    return Call(method, std::vector<RemoteArgument>(arguments));
}

RemoteResult TAppServer::Call(const QString& method, const std::vector<RemoteArgument>& arguments) {
    QVariantList values;
    values.reserve(qsizetype(arguments.size()));
    for (const RemoteArgument& argument : arguments)
        values.append(argument.Value());
    RemoteResult result = connection_.Invoke(method, values);
    const nlohmann::json& json = result.Json();
    const auto refs = json.is_object() ? json.find("refs") : json.end();
    if (!json.is_object() || refs == json.end() || refs->is_null())
        return result;
    if (!refs->is_array())
        throw zeb::Error(
            QStringLiteral("Resposta inválida do servidor de aplicação a %1: refs não é uma lista.")
                .arg(method));
    // Matched by position up to the shorter list: three arguments and two refs handle the first
    // two. If WriteBack throws, earlier variables keep their new values.
    for (std::size_t i = 0; i < arguments.size() && i < refs->size(); ++i)
        arguments[i].WriteBack((*refs)[i], int(i));
    return result;
}
