/*
 * Guards changes to whatever hangs below an operation's item by checking from the outside in:
 * header found, pending, dated in the open period, then the item row itself. The first check that
 * fails throws; otherwise the header goes back to the caller.
 */
#include "OperationItem.h"

#include "CallDatabase.h"
#include "core/Error.h"

namespace zeb::appserver {

OperationHeader OperationItem::requireOpen(CallDatabase& database, const QString& company,
                                           const QString& simulation, const QString& operation,
                                           const QString& item) {
    const OperationHeader header =
        OperationRules::require(database, company, simulation, operation);
    OperationRules::requirePending(header);
    OperationRules::requireInPeriod(database, company, header.date);
    // Binds header.simulation, not the argument: an empty argument has already become "R" there,
    // and the raw empty text would not match an "R" row.
    if (!database.exists(QStringLiteral("SELECT 1 FROM ITCAPAOPERABEM WHERE CDEMPRESA = "
                                        ":CDEMPRESA AND IDSIMULOPERABEM = :SIMUL AND "
                                        "NRSEQCAPAOPEBEM = :NUMERO AND NRSEQITCAPAOPE = :ITEM"),
                         {{QStringLiteral(":CDEMPRESA"), company},
                          {QStringLiteral(":SIMUL"), header.simulation},
                          {QStringLiteral(":NUMERO"), operation},
                          {QStringLiteral(":ITEM"), item}}))
        throw Error(QStringLiteral("Item %1 da operação %2 não encontrado.").arg(item, operation));
    return header;
}

} // namespace zeb::appserver
