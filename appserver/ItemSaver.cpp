/*
 * Validates the items a client adds to, changes in or removes from an operation before DeltaSaver
 * stores them in ITCAPAOPERABEM. Each change first passes openOperation(), which demands a pending
 * operation dated inside the period. Insert then checks the item number, and insert and modify
 * both go on to the asset and quantity, then to the recipient and invoice. Those last two checks
 * also fill columns through Values. Failures are thrown as Error, and a deleted item's dependent
 * rows are removed by its stored key.
 */
#include "ItemSaver.h"

#include "CallContext.h"
#include "SqlValue.h"
#include "core/Error.h"
#include "database/Database.h"
#include "database/Numerator.h"

#include <QRegularExpression>

namespace zeb::appserver {

namespace {

// Positions are used as indexes: keyOf() rewrites 1, and checkInsert() reads 0 to 2 for the
// operation and 3 for the item.
const QStringList kKey = {QStringLiteral("CDEMPRESA"), QStringLiteral("IDSIMULOPERABEM"),
                          QStringLiteral("NRSEQCAPAOPEBEM"), QStringLiteral("NRSEQITCAPAOPE")};

// What the client writes of an item; the rest (write-off number, results,
// recipient kind) is the server's.
const QStringList kWritable = {QStringLiteral("CDBEMATIVO"),
                               QStringLiteral("CDPATRIBEMATIVO"),
                               QStringLiteral("VRTAXDEPITCANTE"),
                               QStringLiteral("VRTAXDEPITCNOVO"),
                               QStringLiteral("CDGRUPOITCANTE"),
                               QStringLiteral("QTMESDEPBEM"),
                               QStringLiteral("QTMESDEPITCANTE"),
                               QStringLiteral("QTMESDEPITCNOVO"),
                               QStringLiteral("CDFILIALNF"),
                               QStringLiteral("NRLANCTONF"),
                               QStringLiteral("DSLOCALITCANTE"),
                               QStringLiteral("QTATUABEMATIVO"),
                               QStringLiteral("QTITCAPAOPEANTE"),
                               QStringLiteral("QTITCAPAOPENOVO"),
                               QStringLiteral("VRITCAPAOPERA"),
                               QStringLiteral("CDFILIALITCANTE"),
                               QStringLiteral("CDCENTCUITCANTE"),
                               QStringLiteral("CDSETORITCANTE"),
                               QStringLiteral("CDCLIENTE"),
                               QStringLiteral("NMFANTCLIE"),
                               QStringLiteral("IDTPIJURCLIE"),
                               QStringLiteral("NRINSJURCLIE"),
                               QStringLiteral("CDSERIENFITCAPA"),
                               QStringLiteral("NRNOTAFIITCAPA"),
                               QStringLiteral("NOTA"),
                               QStringLiteral("VRAQUIBEMATIVO"),
                               QStringLiteral("VRINIDEPBEM"),
                               QStringLiteral("VRJADEPBEMATIVO"),
                               QStringLiteral("VRFALTADEPBEM"),
                               QStringLiteral("DTINIDEPRECBEM"),
                               QStringLiteral("DTULTDEPBEM"),
                               QStringLiteral("DSOBSITCAPAOPER")};

QString plainNumber(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace

ItemSaver::ItemSaver(CallContext& call)
    : DeltaSaver(call, QStringLiteral("ITCAPAOPERABEM"), kKey, kWritable,
                 {QStringLiteral("DTINCITCAPA"), QStringLiteral("CDOPEINCITCAPA"),
                  QStringLiteral("DTATUITCAPA"), QStringLiteral("CDOPEATUITCAPA")}) {}

// The simulation column goes through OperationRules::simulationOr, so lookups use that result
// rather than the raw value in the row.
QVariantList ItemSaver::keyOf(const DeltaRow& row, bool original) const {
    QVariantList key = DeltaSaver::keyOf(row, original);
    key[1] = OperationRules::simulationOr(SqlValue::text(key[1]));
    return key;
}

// The gate shared by insert, modify and delete. The header has to be loaded first, since its
// status and date feed the two tests after it.
OperationHeader ItemSaver::openOperation(const QString& company, const QString& simulation,
                                         const QString& number) {
    const OperationHeader header = OperationRules::require(database(), company, simulation, number);
    OperationRules::requirePending(header);
    OperationRules::requireInPeriod(database(), company, header.date);
    return header;
}

// An item number must not exceed the company's counter for items, the one prxItCapaOperaBem()
// advances. With the counter at 57, 57 passes and 58 is refused; without a counter row the limit
// is 0.
void ItemSaver::checkNumber(const QString& company, const QString& number) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    // The limit of ten digits also keeps toLongLong() below within 64 bits.
    if (!digits.match(number).hasMatch())
        throw Error(QStringLiteral("Número de item inválido: \"%1\".").arg(number));
    QSqlQuery query = database().run(
        QStringLiteral("SELECT NRULTNUMERADOR FROM NUMERADOR WHERE CDEMPRESA = :CDEMPRESA "
                       "AND IDNUMERADOR = :IDNUMERADOR"),
        {{QStringLiteral(":CDEMPRESA"), company},
         {QStringLiteral(":IDNUMERADOR"), db::Numerator::item}});
    const qint64 last = db::Database::next(query) ? query.value(0).toLongLong() : 0;
    if (number.toLongLong() > last)
        throw Error(
            QStringLiteral("O número de item %1 não foi fornecido pelo servidor.").arg(number));
}

// The asset must exist, not be fully written off, have enough quantity, and appear neither twice
// in this operation nor in another pending one. The checks run in that order, and the first that
// fails gives the message.
void ItemSaver::checkAsset(const DeltaRow& row, Values& values) {
    const QString company = row.text(QStringLiteral("CDEMPRESA"));
    const QString asset = row.text(QStringLiteral("CDBEMATIVO"));
    const QString operation = row.text(QStringLiteral("NRSEQCAPAOPEBEM"));
    const QString item = row.text(QStringLiteral("NRSEQITCAPAOPE"));
    if (asset.isEmpty())
        throw Error(QStringLiteral("Bem deve ser informado."));
    QSqlQuery query = database().run(
        QStringLiteral("SELECT CDPATRIBEMATIVO, QTATUABEMATIVO, DTBAIXATOTABEMA FROM BEMATIVO "
                       "WHERE CDEMPRESA = :CDEMPRESA AND CDBEMATIVO = :CDBEMATIVO"),
        {{QStringLiteral(":CDEMPRESA"), company}, {QStringLiteral(":CDBEMATIVO"), asset}});
    if (!db::Database::next(query))
        throw Error(QStringLiteral("Bem não cadastrado."));
    const QString patrimony = SqlValue::text(query.value(0));
    const double current = SqlValue::number(query.value(1));
    // A date in DTBAIXATOTABEMA means nothing is left to write off; null is the normal case.
    if (!query.value(2).isNull())
        throw Error(QStringLiteral("O bem %1 já foi baixado totalmente.").arg(patrimony));
    // The client may leave the patrimony code empty and have it filled from the asset. If it sends
    // one, it must match, which catches a code and an asset that do not belong together.
    const QString typed = row.text(QStringLiteral("CDPATRIBEMATIVO"));
    if (typed.isEmpty())
        put(values, QStringLiteral("CDPATRIBEMATIVO"), patrimony);
    else if (typed != patrimony)
        throw Error(
            QStringLiteral("O código de patrimônio %1 não é o do bem %2.").arg(typed, asset));
    // The quantity must be above 0 and at most what the asset has now. With QTATUABEMATIVO at 10,
    // 10 passes, while 0 and 10.5 are refused.
    const double quantity = SqlValue::number(row.value(QStringLiteral("QTITCAPAOPENOVO")));
    if (quantity <= 0)
        throw Error(QStringLiteral("Quantidade a ser baixada deve ser maior que 0 (zero)."));
    if (quantity > current)
        throw Error(QStringLiteral("Quantidade à ser baixada não pode ser maior que %1.")
                        .arg(plainNumber(current)));
    // Kept without :ITEM for the second query, which has no such placeholder; the first one uses
    // the extended copy.
    const Binds binds = {{QStringLiteral(":CDEMPRESA"), company},
                         {QStringLiteral(":CDBEMATIVO"), asset},
                         {QStringLiteral(":NUMERO"), operation}};
    Binds self = binds;
    self.emplace_back(QStringLiteral(":ITEM"), item);
    // The item's own number is excluded, otherwise changing an item already stored would find
    // itself and be refused as a duplicate.
    if (database().exists(QStringLiteral("SELECT 1 FROM ITCAPAOPERABEM WHERE CDEMPRESA = "
                                         ":CDEMPRESA AND CDBEMATIVO = :CDBEMATIVO AND "
                                         "NRSEQCAPAOPEBEM = :NUMERO AND NRSEQITCAPAOPE <> :ITEM"),
                          self))
        throw Error(QStringLiteral("Bem já cadastrado na baixa atual."));
    // Looks in other operations only, as the query before it covered this one. Status '1' is
    // pending, so operations already processed do not block the asset. The message names the first
    // operation found.
    QSqlQuery pending = database().run(
        QStringLiteral("SELECT C.NRSEQCAPAOPEBEM FROM ITCAPAOPERABEM I JOIN CAPAOPERABEM C ON "
                       "C.CDEMPRESA = I.CDEMPRESA AND C.IDSIMULOPERABEM = I.IDSIMULOPERABEM AND "
                       "C.NRSEQCAPAOPEBEM = I.NRSEQCAPAOPEBEM WHERE I.CDEMPRESA = :CDEMPRESA AND "
                       "I.CDBEMATIVO = :CDBEMATIVO AND C.IDSITCAPAOPER = '1' AND "
                       "I.NRSEQCAPAOPEBEM <> :NUMERO"),
        binds);
    if (db::Database::next(pending))
        throw Error(QStringLiteral("Existe Baixa Pendente para o Bem Informado: operação %1.")
                        .arg(SqlValue::text(pending.value(0))));
}

// Recipient, series and invoice are each optional and checked only when filled in; what is filled
// in must exist.
void ItemSaver::checkFiscal(const DeltaRow& row, Values& values) {
    const QString company = row.text(QStringLiteral("CDEMPRESA"));
    const QString recipient = row.text(QStringLiteral("CDCLIENTE"));
    QString kind;
    // CLIENTE is tried before FORNECEDOR, so a code present in both tables is marked "C".
    if (!recipient.isEmpty()) {
        const Binds binds = {{QStringLiteral(":CODIGO"), recipient}};
        if (database().exists(QStringLiteral("SELECT 1 FROM CLIENTE WHERE CDCLIENTE = :CODIGO"),
                              binds))
            kind = QStringLiteral("C");
        else if (database().exists(
                     QStringLiteral("SELECT 1 FROM FORNECEDOR WHERE CDFORNECED = :CODIGO"), binds))
            kind = QStringLiteral("F");
        else
            throw Error(QStringLiteral("Destinatário não cadastrado."));
    }
    // Written even without a recipient, as null, so that clearing the recipient of a stored item
    // also clears its old kind. The item list relies on this mark to choose between CLIENTE and
    // FORNECEDOR.
    put(values, QStringLiteral("IDORIGDEST"), kind.isEmpty() ? QVariant() : QVariant(kind));
    const QString series = row.text(QStringLiteral("CDSERIENFITCAPA"));
    // Series are kept per company, so the same code may exist in one company and not in another.
    if (!series.isEmpty() &&
        !database().exists(
            QStringLiteral("SELECT 1 FROM SERIENF WHERE CDEMPRESA = :CDEMPRESA "
                           "AND CDSERIE = :CDSERIE"),
            {{QStringLiteral(":CDEMPRESA"), company}, {QStringLiteral(":CDSERIE"), series}}))
        throw Error(QStringLiteral("Série não cadastrada."));
    const QString invoice = row.text(QStringLiteral("NRNOTAFIITCAPA"));
    // Without an invoice number there is nothing to look up, so CDFILIALNF and NRLANCTONF are not
    // checked either.
    if (invoice.isEmpty())
        return;
    // The statement and its binds grow together below; each added placeholder needs its value.
    QString statement = QStringLiteral("SELECT 1 FROM NOTAFISCAL WHERE CDEMPRESA = :CDEMPRESA "
                                       "AND NRNOTAFISC = :NRNOTAFISC");
    Binds binds = {{QStringLiteral(":CDEMPRESA"), company},
                   {QStringLiteral(":NRNOTAFISC"), invoice}};
    const QString branch = row.text(QStringLiteral("CDFILIALNF"));
    const QString entry = row.text(QStringLiteral("NRLANCTONF"));
    // Filling in either field narrows the search by both, so a branch must come with its matching
    // entry number. With neither, any invoice of the company with that number is enough.
    if (!branch.isEmpty() || !entry.isEmpty()) {
        statement += QStringLiteral(" AND CDFILIAL = :CDFILIAL AND NRLANCTONF = :NRLANCTONF");
        binds.emplace_back(QStringLiteral(":CDFILIAL"), branch);
        binds.emplace_back(QStringLiteral(":NRLANCTONF"), entry);
    }
    if (!database().exists(statement, binds))
        throw Error(QStringLiteral("Nota Fiscal de Saída não cadastrada."));
}

// The operation is tested first, so an item for a closed one is refused before its own data is
// looked at. The key comes from keyOf() to have the simulation column already resolved.
void ItemSaver::checkInsert(const DeltaRow& row, Values& values) {
    const QVariantList key = keyOf(row, false);
    openOperation(SqlValue::text(key[0]), SqlValue::text(key[1]), SqlValue::text(key[2]));
    checkNumber(SqlValue::text(key[0]), SqlValue::text(key[3]));
    checkAsset(row, values);
    checkFiscal(row, values);
}

// The operation is taken from the stored row, so the test applies to the one the item really
// belongs to, whatever the client's row says. Asset and invoice are checked again in full, even if
// the client changed only one field, because the asset's quantity and the other pending operations
// may have changed since the insert.
void ItemSaver::checkModify(const DeltaRow& row, const QSqlRecord& stored, Values& values) {
    openOperation(storedText(stored, QStringLiteral("CDEMPRESA")),
                  storedText(stored, QStringLiteral("IDSIMULOPERABEM")),
                  storedText(stored, QStringLiteral("NRSEQCAPAOPEBEM")));
    checkAsset(row, values);
    checkFiscal(row, values);
}

// Only the operation matters here: the asset and invoice of an item being removed need not be
// valid any more.
void ItemSaver::checkDelete(const QSqlRecord& stored) {
    openOperation(storedText(stored, QStringLiteral("CDEMPRESA")),
                  storedText(stored, QStringLiteral("IDSIMULOPERABEM")),
                  storedText(stored, QStringLiteral("NRSEQCAPAOPEBEM")));
}

// Clears what hangs on this item alone. All four key columns are bound because dropping :ITEM
// would wipe the rows of every item of the operation.
void ItemSaver::removeDependents(const QSqlRecord& stored) {
    const Binds binds = {
        {QStringLiteral(":CDEMPRESA"), stored.value(QStringLiteral("CDEMPRESA"))},
        {QStringLiteral(":SIMUL"), stored.value(QStringLiteral("IDSIMULOPERABEM"))},
        {QStringLiteral(":NUMERO"), stored.value(QStringLiteral("NRSEQCAPAOPEBEM"))},
        {QStringLiteral(":ITEM"), stored.value(QStringLiteral("NRSEQITCAPAOPE"))}};
    // Table names cannot be bound as parameters, so they are inserted with arg() from this fixed
    // list. The row in ITCAPAOPERABEM itself is not touched here.
    for (const char* table : {"CTBLITCAPA", "ESPECITCAPA"})
        database().change(QStringLiteral("DELETE FROM %1 WHERE CDEMPRESA = :CDEMPRESA AND "
                                         "IDSIMULOPERABEM = :SIMUL AND NRSEQCAPAOPEBEM = :NUMERO "
                                         "AND NRSEQITCAPAOPE = :ITEM")
                              .arg(QLatin1String(table)),
                          binds);
}

} // namespace zeb::appserver
