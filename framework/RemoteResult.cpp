/*
 * Reads the parts of a server answer out of the JSON held by RemoteResult. IsError, Packet and
 * AsString share malformed, which turns an unusable shape into one zeb::Error wording, while
 * Message gives way to an empty text. Nothing is cached: each call looks at the JSON again.
 */
#include "RemoteResult.h"

#include "core/Error.h"

namespace {

[[noreturn]] void malformed(const QString& why) {
    throw zeb::Error(QStringLiteral("Resposta inválida do servidor de aplicação: %1.").arg(why));
}

} // namespace

// The comparison is exact, so "OK" counts as an unknown status and throws instead of passing for
// success.
bool RemoteResult::IsError() const {
    if (!json_.is_object())
        malformed(QStringLiteral("não é um objeto"));
    const auto status = json_.find("status");
    if (status == json_.end() || !status->is_string())
        malformed(QStringLiteral("sem situação (status)"));
    if (*status == "ok")
        return false;
    if (*status == "error")
        return true;
    malformed(QStringLiteral("situação desconhecida \"%1\"")
                  .arg(QString::fromStdString(status->get<std::string>())));
}

// A missing or non-text message gives an empty string, so reporting a server error does not fail
// on its own wording.
QString RemoteResult::Message() const {
    if (!json_.is_object())
        return {};
    const auto message = json_.find("message");
    return message != json_.end() && message->is_string()
               ? QString::fromStdString(message->get<std::string>())
               : QString();
}

QByteArray RemoteResult::Packet() const {
    if (!json_.is_object())
        malformed(QStringLiteral("não é um objeto"));
    const auto packet = json_.find("packet");
    // A missing packet and a null one both mean no data; another non-object, such as a list, is
    // refused.
    if (packet == json_.end() || packet->is_null())
        return {};
    if (!packet->is_object())
        malformed(QStringLiteral("o pacote de dados não é um objeto"));
    return QByteArray::fromStdString(packet->dump());
}

QString RemoteResult::AsString() const {
    const auto number = json_.is_object() ? json_.find("number") : json_.end();
    if (!json_.is_object() || number == json_.end())
        malformed(QStringLiteral("sem número"));
    // 42 and "42" both give "42", whereas 42.0 is a floating-point value and is refused.
    if (number->is_number_integer())
        return QString::number(number->get<long long>());
    if (number->is_string())
        return QString::fromStdString(number->get<std::string>());
    malformed(QStringLiteral("o número não é um inteiro nem um texto"));
}
