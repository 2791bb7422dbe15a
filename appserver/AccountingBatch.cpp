/*
 * Turns the accounting entries of an operation into a batch, and takes that batch away again.
 * Generating reads the entries from CTBLITCAPA, totals and compares both sides, writes the
 * LOTECTBL row, reads its number back and copies the entries under it into LANCLOTECTBL. The
 * checks come before the first write, and the status in CAPAOPERABEM changes last. Removing
 * deletes lines and batch and sets the status back to processed. Both directions find the
 * operation by company, simulation indicator and number.
 */
#include "AccountingBatch.h"

#include "CallDatabase.h"
#include "Money.h"
#include "RowStore.h"
#include "SqlValue.h"
#include "core/Error.h"
#include "database/Database.h"

#include <QLocale>

namespace zeb::appserver {

namespace {

// The names match the placeholders of the four statements below that look an operation up, so a
// renamed placeholder has to change here too.
Binds operationBinds(const OperationHeader& header) {
    return {{QStringLiteral(":CDEMPRESA"), header.company},
            {QStringLiteral(":SIMUL"), header.simulation},
            {QStringLiteral(":NUMERO"), header.number}};
}

// Formats a value for the error messages only, in Brazilian notation: 1234.5 becomes "1.234,50".
QString amount(double value) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value, 'f', 2);
}

// Key columns of CAPAOPERABEM, in the order in which both update calls list their key values.
const QStringList kHeaderKey = {QStringLiteral("CDEMPRESA"), QStringLiteral("IDSIMULOPERABEM"),
                                QStringLiteral("NRSEQCAPAOPEBEM")};

} // namespace

void AccountingBatch::generate(CallDatabase& database, const OperationHeader& header,
                               const QString& operatorCode) {
    // The columns are read by position further down (2 is the entry type, 4 the value), so the
    // select list must keep its order. The ORDER BY decides the numbering of the batch lines.
    QSqlQuery query = database.run(
        QStringLiteral("SELECT NRSEQITCAPAOPE, NRSEQCTBLITCAPA, IDTIPOOPERCONT, CDCONTCTBL, "
                       "VRCONTCTBLITC, CDHISTPADR, CDFILIAL, CDCENTCUST FROM CTBLITCAPA "
                       "WHERE CDEMPRESA = :CDEMPRESA AND IDSIMULOPERABEM = :SIMUL AND "
                       "NRSEQCAPAOPEBEM = :NUMERO "
                       "ORDER BY NRSEQITCAPAOPE, NRSEQCTBLITCAPA, IDTIPOOPERCONT"),
        operationBinds(header));
    // The records are kept because they are needed twice: for the totals now, and for the lines
    // once the batch has a number.
    QList<QSqlRecord> entries;
    double debits = 0;
    double credits = 0;
    while (db::Database::next(query)) {
        entries.append(query.record());
        // Only "D" counts as a debit; any other type is added to the credits.
        const double value = SqlValue::number(query.value(4));
        (SqlValue::text(query.value(2)) == QLatin1String("D") ? debits : credits) += value;
    }
    // Without this check an operation with no entries would pass the comparison as 0 = 0 and get a
    // batch without lines.
    if (entries.isEmpty())
        throw Error(
            QStringLiteral("A operação %1 não tem lançamentos contábeis.").arg(header.number));
    // Sums of doubles drift (0.1 + 0.2 gives 0.30000000000000004), so both totals go through cents
    // before the exact comparison. The same adjusted totals are stored in the batch.
    debits = cents(debits);
    credits = cents(credits);
    if (debits != credits)
        throw Error(QStringLiteral("Os débitos (%1) e os créditos (%2) da operação %3 não "
                                   "conferem; a contabilização não foi gerada.")
                        .arg(amount(debits), amount(credits), header.number));
    RowStore(database, QStringLiteral("LOTECTBL"), {QStringLiteral("NRLOTECTBL")})
        .insert({{QStringLiteral("CDEMPRESA"), header.company},
                 {QStringLiteral("IDSIMULOPERABEM"), header.simulation},
                 {QStringLiteral("NRSEQCAPAOPEBEM"), header.number},
                 {QStringLiteral("DTLOTECTBL"), header.date},
                 {QStringLiteral("VRTOTDEBLOTE"), debits},
                 {QStringLiteral("VRTOTCRELOTE"), credits},
                 {QStringLiteral("CDOPEINCLOTE"), operatorCode}});
    // The insert supplies no NRLOTECTBL, so the number is read back through the operation's key;
    // the lines need it as their link to the batch.
    QSqlQuery batch = database.run(
        QStringLiteral("SELECT NRLOTECTBL FROM LOTECTBL WHERE CDEMPRESA = :CDEMPRESA AND "
                       "IDSIMULOPERABEM = :SIMUL AND NRSEQCAPAOPEBEM = :NUMERO"),
        operationBinds(header));
    if (!db::Database::next(batch))
        throw Error(
            QStringLiteral("O lote contábil da operação %1 não foi gravado.").arg(header.number));
    const qlonglong number = batch.value(0).toLongLong();
    RowStore lines(database, QStringLiteral("LANCLOTECTBL"), {QStringLiteral("IDLANCLOTECTBL")});
    // Incremented before use, so the lines of a batch are numbered 1, 2, 3 in the order of the
    // first query.
    int sequence = 0;
    for (const QSqlRecord& entry : std::as_const(entries))
        lines.insert({{QStringLiteral("NRLOTECTBL"), number},
                      {QStringLiteral("NRSEQLANCLOTE"), ++sequence},
                      {QStringLiteral("CDEMPRESA"), header.company},
                      {QStringLiteral("NRSEQITCAPAOPE"), entry.value(0)},
                      {QStringLiteral("NRSEQCTBLITCAPA"), entry.value(1)},
                      {QStringLiteral("IDTIPOOPERCONT"), entry.value(2)},
                      {QStringLiteral("CDCONTCTBL"), entry.value(3)},
                      {QStringLiteral("VRLANCLOTE"), entry.value(4)},
                      {QStringLiteral("CDHISTPADR"), entry.value(5)},
                      {QStringLiteral("CDFILIAL"), entry.value(6)},
                      {QStringLiteral("CDCENTCUST"), entry.value(7)}});
    RowStore(database, QStringLiteral("CAPAOPERABEM"), kHeaderKey)
        .update({header.company, header.simulation, header.number},
                {{QStringLiteral("IDSITCAPAOPER"), OperationRules::batchGenerated}});
}

// The lines go first because they are found through the batch number in LOTECTBL; with that row
// gone the subselect would match nothing and the lines would stay. The numbers of deleted rows are
// not looked at, so an operation without a batch passes both deletes and still has its status set.
void AccountingBatch::remove(CallDatabase& database, const OperationHeader& header) {
    const Binds binds = operationBinds(header);
    database.change(QStringLiteral("DELETE FROM LANCLOTECTBL WHERE NRLOTECTBL IN (SELECT "
                                   "NRLOTECTBL FROM LOTECTBL WHERE CDEMPRESA = :CDEMPRESA AND "
                                   "IDSIMULOPERABEM = :SIMUL AND NRSEQCAPAOPEBEM = :NUMERO)"),
                    binds);
    database.change(QStringLiteral("DELETE FROM LOTECTBL WHERE CDEMPRESA = :CDEMPRESA AND "
                                   "IDSIMULOPERABEM = :SIMUL AND NRSEQCAPAOPEBEM = :NUMERO"),
                    binds);
    RowStore(database, QStringLiteral("CAPAOPERABEM"), kHeaderKey)
        .update({header.company, header.simulation, header.number},
                {{QStringLiteral("IDSITCAPAOPER"), OperationRules::processed}});
}

} // namespace zeb::appserver
