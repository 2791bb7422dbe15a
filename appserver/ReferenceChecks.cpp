/*
 * Checks that the codes given for a row exist, with one bound query per check, and throws an Error
 * carrying the user's message when no row is found. Types are looked up within a company and
 * reasons within a company and type, so the same code elsewhere does not count.
 */
#include "ReferenceChecks.h"

#include "CallDatabase.h"
#include "SqlValue.h"
#include "core/Error.h"
#include "database/Database.h"

namespace zeb::appserver {

void ReferenceChecks::company(CallDatabase& database, const QString& company) {
    if (!database.exists(QStringLiteral("SELECT 1 FROM EMPRESA WHERE CDEMPRESA = :CDEMPRESA"),
                         {{QStringLiteral(":CDEMPRESA"), company}}))
        throw Error(QStringLiteral("Empresa não cadastrada."));
}

QString ReferenceChecks::operationType(CallDatabase& database, const QString& company,
                                       const QString& type) {
    // Only identifiers 04 and 05 are accepted; a type registered with another one gets the same
    // refusal as a missing type. The caller receives the identifier, not the code it passed in.
    QSqlQuery query = database.run(
        QStringLiteral("SELECT IDTIPOOPERBEM FROM TIPOOPERBEM WHERE CDEMPRESA = :CDEMPRESA "
                       "AND CDTIPOOPERBEM = :CDTIPOOPERBEM AND IDTIPOOPERBEM IN ('04','05')"),
        {{QStringLiteral(":CDEMPRESA"), company}, {QStringLiteral(":CDTIPOOPERBEM"), type}});
    if (!db::Database::next(query))
        throw Error(QStringLiteral("Tipo operação não cadastrado."));
    return SqlValue::text(query.value(0));
}

void ReferenceChecks::reason(CallDatabase& database, const QString& company, const QString& type,
                             const QString& reason) {
    // All three codes must match one row: a reason registered for another type of the same company
    // is refused.
    if (!database.exists(QStringLiteral("SELECT 1 FROM MOTIVOOPER WHERE CDEMPRESA = :CDEMPRESA "
                                        "AND CDTIPOOPERBEM = :CDTIPOOPERBEM "
                                        "AND CDMOTIVOOPER = :CDMOTIVOOPER"),
                         {{QStringLiteral(":CDEMPRESA"), company},
                          {QStringLiteral(":CDTIPOOPERBEM"), type},
                          {QStringLiteral(":CDMOTIVOOPER"), reason}}))
        throw Error(QStringLiteral("Motivo operação não cadastrado."));
}

void ReferenceChecks::activeOperator(CallDatabase& database, const QString& code) {
    // An operator who exists but is not marked 'A' is refused as if not registered.
    if (!database.exists(QStringLiteral("SELECT 1 FROM OPERADOR WHERE CDOPERADOR = :CDOPERADOR "
                                        "AND IDOPERATIVO = 'A'"),
                         {{QStringLiteral(":CDOPERADOR"), code}}))
        throw Error(QStringLiteral("Responsável não cadastrado."));
}

} // namespace zeb::appserver
