/*
 * Validates and completes the operation header rows a client sends for CAPAOPERABEM before they
 * are stored. The constructor gives DeltaSaver the table, key and writable columns, and the
 * overrides hold the rules for insert, modify and delete, each refusing a row by throwing Error.
 * Insert judges what the client sent; modify and delete first judge the stored row, so a changed
 * value in the row cannot get round the status or period test. Columns the client may not write
 * are added through the Values argument.
 */
#include "HeaderSaver.h"

#include "CallContext.h"
#include "OperationRules.h"
#include "ReferenceChecks.h"
#include "SqlValue.h"
#include "core/Error.h"
#include "database/Database.h"
#include "database/Numerator.h"

#include <QRegularExpression>

namespace zeb::appserver {

namespace {

// The order matters: keyOf() rewrites position 1, so IDSIMULOPERABEM must stay second.
const QStringList kKey = {QStringLiteral("CDEMPRESA"), QStringLiteral("IDSIMULOPERABEM"),
                          QStringLiteral("NRSEQCAPAOPEBEM")};
// IDSITCAPAOPER and IDIDENTCAPAOPER are left out on purpose: the server sets them with put(), the
// first on insert and the second whenever the codes are checked.
const QStringList kWritable = {QStringLiteral("DTCAPAOPEBEM"), QStringLiteral("CDTIPOOPERBEM"),
                               QStringLiteral("CDMOTIVOOPER"), QStringLiteral("CDOPERESPOPERA")};

// Taken from the stored record, not from the client's row, so the deletes hit exactly the
// operation that checkDelete() looked at.
Binds operationBinds(const QSqlRecord& stored) {
    return {{QStringLiteral(":CDEMPRESA"), stored.value(QStringLiteral("CDEMPRESA"))},
            {QStringLiteral(":SIMUL"), stored.value(QStringLiteral("IDSIMULOPERABEM"))},
            {QStringLiteral(":NUMERO"), stored.value(QStringLiteral("NRSEQCAPAOPEBEM"))}};
}

} // namespace

HeaderSaver::HeaderSaver(CallContext& call)
    : DeltaSaver(call, QStringLiteral("CAPAOPERABEM"), kKey, kWritable,
                 {QStringLiteral("DTINCCAPAOPER"), QStringLiteral("CDOPEINCCAPA"),
                  QStringLiteral("DTATUCAPAOPER"), QStringLiteral("CDOPEATUCAPA")}) {}

// The key can differ from what the row carries, because the simulation column goes through
// OperationRules::simulationOr.
QVariantList HeaderSaver::keyOf(const DeltaRow& row, bool original) const {
    QVariantList key = DeltaSaver::keyOf(row, original);
    key[1] = OperationRules::simulationOr(SqlValue::text(key[1]));
    return key;
}

// Accepts a number only up to the company's last one in NUMERADOR. With NRULTNUMERADOR at 120, 120
// passes and 121 is refused; with no counter row the limit is 0, so any number above 0 is refused.
void HeaderSaver::checkNumber(const QString& company, const QString& number) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    // Ten digits at most also keeps the toLongLong() below from overflowing, since 9999999999 fits
    // easily in 64 bits.
    if (!digits.match(number).hasMatch())
        throw Error(QStringLiteral("Número de operação inválido: \"%1\".").arg(number));
    QSqlQuery query = database().run(
        QStringLiteral("SELECT NRULTNUMERADOR FROM NUMERADOR WHERE CDEMPRESA = :CDEMPRESA "
                       "AND IDNUMERADOR = :IDNUMERADOR"),
        {{QStringLiteral(":CDEMPRESA"), company},
         {QStringLiteral(":IDNUMERADOR"), db::Numerator::operation}});
    const qint64 last = db::Database::next(query) ? query.value(0).toLongLong() : 0;
    if (number.toLongLong() > last)
        throw Error(
            QStringLiteral("O número de operação %1 não foi fornecido pelo servidor.").arg(number));
}

// The type comes first because the reason is checked against it. The identifier returned comes
// from the type check, and the callers store it in IDIDENTCAPAOPER.
QString HeaderSaver::checkCodes(const DeltaRow& row) {
    const QString company = row.text(QStringLiteral("CDEMPRESA"));
    const QString type = row.text(QStringLiteral("CDTIPOOPERBEM"));
    if (type.isEmpty())
        throw Error(QStringLiteral("Tipo operação deve ser informado."));
    const QString identifier = ReferenceChecks::operationType(database(), company, type);
    const QString reason = row.text(QStringLiteral("CDMOTIVOOPER"));
    if (reason.isEmpty())
        throw Error(QStringLiteral("Motivo operação deve ser informado."));
    ReferenceChecks::reason(database(), company, type, reason);
    const QString responsible = row.text(QStringLiteral("CDOPERESPOPERA"));
    if (responsible.isEmpty())
        throw Error(QStringLiteral("Responsável deve ser informado."));
    ReferenceChecks::activeOperator(database(), responsible);
    return identifier;
}

// The company is checked before the number, since the number is looked up in that company's
// counter.
void HeaderSaver::checkInsert(const DeltaRow& row, Values& values) {
    const QString company = row.text(QStringLiteral("CDEMPRESA"));
    ReferenceChecks::company(database(), company);
    checkNumber(company, row.text(QStringLiteral("NRSEQCAPAOPEBEM")));
    const QDateTime date = SqlValue::moment(row.newValue(QStringLiteral("DTCAPAOPEBEM")));
    if (!date.isValid())
        throw Error(QStringLiteral("Data da Operação deve ser informada."));
    OperationRules::requireInPeriod(database(), company, date);
    put(values, QStringLiteral("IDIDENTCAPAOPER"), checkCodes(row));
    // Set here whatever the client sent, so a new header starts in the state that checkModify()
    // and checkDelete() require.
    put(values, QStringLiteral("IDSITCAPAOPER"), OperationRules::pending);
}

// Status and period are judged on the stored row. Without the test of the stored date, a header
// dated outside the period could be pulled into it by sending a new date.
void HeaderSaver::checkModify(const DeltaRow& row, const QSqlRecord& stored, Values& values) {
    if (storedText(stored, QStringLiteral("IDSITCAPAOPER")) != OperationRules::pending)
        throw Error(QStringLiteral("A operação %1 não está pendente e não pode ser alterada.")
                        .arg(storedText(stored, QStringLiteral("NRSEQCAPAOPEBEM"))));
    const QString company = storedText(stored, QStringLiteral("CDEMPRESA"));
    OperationRules::requireInPeriod(database(), company,
                                    SqlValue::moment(stored.value(QStringLiteral("DTCAPAOPEBEM"))));
    // A changed date has to pass as well, so both the old and the new date must lie in the period.
    if (row.changed(QStringLiteral("DTCAPAOPEBEM"))) {
        const QDateTime date = SqlValue::moment(row.newValue(QStringLiteral("DTCAPAOPEBEM")));
        if (!date.isValid())
            throw Error(QStringLiteral("Data da Operação deve ser informada."));
        OperationRules::requireInPeriod(database(), company, date);
    }
    // One changed code has all three checked again, because a reason valid for the old type may
    // not be valid for the new one, and the identifier has to follow the type.
    const bool codesChanged = row.changed(QStringLiteral("CDTIPOOPERBEM")) ||
                              row.changed(QStringLiteral("CDMOTIVOOPER")) ||
                              row.changed(QStringLiteral("CDOPERESPOPERA"));
    if (codesChanged)
        put(values, QStringLiteral("IDIDENTCAPAOPER"), checkCodes(row));
}

void HeaderSaver::checkDelete(const QSqlRecord& stored) {
    if (storedText(stored, QStringLiteral("IDSITCAPAOPER")) != OperationRules::pending)
        throw Error(QStringLiteral("A operação %1 não está pendente e não pode ser excluída.")
                        .arg(storedText(stored, QStringLiteral("NRSEQCAPAOPEBEM"))));
    OperationRules::requireInPeriod(database(), storedText(stored, QStringLiteral("CDEMPRESA")),
                                    SqlValue::moment(stored.value(QStringLiteral("DTCAPAOPEBEM"))));
}

// The items go last, after CTBLITCAPA and ESPECITCAPA, whose rows carry the item number. The table
// name is put in with arg() because SQL cannot bind identifiers; the names are fixed literals,
// never client input.
void HeaderSaver::removeDependents(const QSqlRecord& stored) {
    const Binds binds = operationBinds(stored);
    for (const char* table : {"CTBLITCAPA", "ESPECITCAPA", "BAIXABEM", "ITCAPAOPERABEM"})
        database().change(QStringLiteral("DELETE FROM %1 WHERE CDEMPRESA = :CDEMPRESA AND "
                                         "IDSIMULOPERABEM = :SIMUL AND NRSEQCAPAOPEBEM = :NUMERO")
                              .arg(QLatin1String(table)),
                          binds);
}

} // namespace zeb::appserver
