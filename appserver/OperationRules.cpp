/*
 * Reads an operation's header and tests it against the rules for changing it. Callers get the
 * header from find or require, then hand it to requirePending and its date to requireInPeriod. A
 * missing operation is nullopt from find but an Error from require, and the two later checks
 * return quietly or throw.
 */
#include "OperationRules.h"

#include "CallDatabase.h"
#include "SqlValue.h"
#include "core/Error.h"
#include "database/Database.h"
#include "database/Dialect.h"

namespace zeb::appserver {

std::optional<OperationHeader> OperationRules::find(CallDatabase& database, const QString& company,
                                                    const QString& simulation,
                                                    const QString& number) {
    // Without the forUpdate suffix, the situation read here could change between the check and the
    // write that relies on it.
    QSqlQuery query = database.run(
        QStringLiteral("SELECT DTCAPAOPEBEM, CDTIPOOPERBEM, IDSITCAPAOPER FROM CAPAOPERABEM "
                       "WHERE CDEMPRESA = :CDEMPRESA AND IDSIMULOPERABEM = :SIMUL "
                       "AND NRSEQCAPAOPEBEM = :NUMERO") +
            database.dialect().forUpdate(),
        {{QStringLiteral(":CDEMPRESA"), company},
         {QStringLiteral(":SIMUL"), simulationOr(simulation)},
         {QStringLiteral(":NUMERO"), number}});
    if (!db::Database::next(query))
        return std::nullopt;
    // Carries the resolved simulation, so queries built from the header reach the same row even
    // when the caller passed an empty one.
    return OperationHeader{company,
                           simulationOr(simulation),
                           number,
                           SqlValue::moment(query.value(0)),
                           SqlValue::text(query.value(1)),
                           SqlValue::text(query.value(2))};
}

OperationHeader OperationRules::require(CallDatabase& database, const QString& company,
                                        const QString& simulation, const QString& number) {
    if (auto header = find(database, company, simulation, number))
        return *header;
    throw Error(QStringLiteral("Operação %1 da empresa %2 não encontrada.").arg(number, company));
}

void OperationRules::requirePending(const OperationHeader& header) {
    // Anything but "1" is refused, so a processed "2", a batch-generated "4" and an empty
    // situation all throw.
    if (header.situation != pending)
        throw Error(QStringLiteral("A operação %1 não está pendente e não pode ser alterada.")
                        .arg(header.number));
}

void OperationRules::requireInPeriod(CallDatabase& database, const QString& company,
                                     const QDateTime& date) {
    QSqlQuery query =
        database.run(QStringLiteral("SELECT DTINIINTCONTZEB, DTFININTCONTZEB FROM PARAMZEB "
                                    "WHERE CDEMPRESA = :CDEMPRESA"),
                     {{QStringLiteral(":CDEMPRESA"), company}});
    if (!db::Database::next(query))
        return;
    // Dropping the time keeps the last day open to its end: with a period ending 31 March 00:00,
    // an operation at 31 March 15:30 still passes.
    const QDate day = date.date();
    if (day < SqlValue::moment(query.value(0)).date() ||
        day > SqlValue::moment(query.value(1)).date())
        throw Error(QStringLiteral("Data fora do periodo parametrizado Gestão de Ativos"));
}

QString OperationRules::simulationOr(const QString& simulation) {
    return simulation.isEmpty() ? real : simulation;
}

} // namespace zeb::appserver
