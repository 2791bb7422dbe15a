/*
 * Ties a call to its logged-in operator: a call without a session counts as having an empty code,
 * and a mismatch throws.
 */
#include "SessionOperator.h"

#include "CallContext.h"
#include "core/Error.h"

namespace zeb::appserver {

QString SessionOperator::of(const CallContext& call) {
    return call.session ? call.session->operatorCode : QString();
}

void SessionOperator::require(const CallContext& call, const QString& operatorCode) {
    // Only the given code is trimmed, and the comparison is case-sensitive.
    if (operatorCode.trimmed() != of(call))
        throw Error(QStringLiteral("O operador %1 não é o operador desta sessão (%2).")
                        .arg(operatorCode.trimmed(), of(call)));
}

} // namespace zeb::appserver
