/*
 * Holds the parameters of one call, checks them against the signature and hands them out
 * converted. The constructor accepts any parameters; check is the step that rejects a wrong count,
 * kind or length. The typed readers go through expect, so each read tests the kind again.
 */
#include "CallArguments.h"

#include "RpcError.h"
#include "net/WireDateTime.h"

namespace zeb::appserver {

CallArguments::CallArguments(QString method, Signature signature, nlohmann::json params)
    : method_(std::move(method))
    , signature_(std::move(signature))
    , params_(std::move(params)) {
    refs_.resize(params_.size());
    // Bounded by both sizes because check has not run yet and the counts may differ. Positions of
    // by-value parameters stay null in refs_.
    for (std::size_t i = 0; i < params_.size() && i < signature_.size(); ++i)
        if (isByReference(signature_[i].kind))
            refs_[i] = params_[i];
}

void CallArguments::check() const {
    // Must come before the loop, which reads one parameter for each entry of the signature.
    if (params_.size() != signature_.size())
        throw RpcError::invalidParams(QStringLiteral("%1 espera %2 parâmetro(s), recebeu %3.")
                                          .arg(method_)
                                          .arg(signature_.size())
                                          .arg(params_.size()));
    for (std::size_t i = 0; i < signature_.size(); ++i) {
        const Param& param = signature_[i];
        const nlohmann::json& value = expect(static_cast<int>(i), param.kind);
        // The length is counted on the QString, not on the UTF-8 bytes: "ação" counts as 4
        // although it takes 6 bytes.
        if (param.maxLength > 0 && value.is_string() &&
            QString::fromStdString(value.get<std::string>()).size() > param.maxLength)
            throw RpcError::invalidParams(
                QStringLiteral("O parâmetro %1 de %2 aceita no máximo %3 caracteres.")
                    .arg(i + 1)
                    .arg(method_)
                    .arg(param.maxLength));
    }
}

// An index past the end throws from at(), not as an RpcError. Messages count parameters from 1, so
// index 0 is reported as parameter 1.
const nlohmann::json& CallArguments::expect(int index, ArgKind kind) const {
    const nlohmann::json& value = params_.at(static_cast<std::size_t>(index));
    if (!accepts(kind, value))
        throw RpcError::invalidParams(QStringLiteral("O parâmetro %1 de %2 deve ser %3.")
                                          .arg(index + 1)
                                          .arg(method_, describe(kind)));
    return value;
}

bool CallArguments::holds(int index, ArgKind kind) const {
    return accepts(kind, params_.at(static_cast<std::size_t>(index)));
}

// Also works for a TextRef, which has the same test, but an AnyText value that looks like a
// date-time is refused.
QString CallArguments::text(int index) const {
    return QString::fromStdString(expect(index, ArgKind::Text).get<std::string>());
}

QDateTime CallArguments::date(int index) const {
    const auto& value = expect(index, ArgKind::Date);
    // The dereference relies on expect, which has already parsed the same string successfully.
    return *net::WireDateTime::parse(QString::fromStdString(value.get<std::string>()));
}

int CallArguments::integer(int index) const {
    return expect(index, ArgKind::Integer).get<int>();
}

const nlohmann::json& CallArguments::delta(int index) const {
    return expect(index, ArgKind::Delta);
}

// No kind check: the caller must test the value, for example with holds.
const nlohmann::json& CallArguments::raw(int index) const {
    return params_.at(static_cast<std::size_t>(index));
}

void CallArguments::setRef(int index, nlohmann::json value) {
    refs_.at(static_cast<std::size_t>(index)) = std::move(value);
}

} // namespace zeb::appserver
