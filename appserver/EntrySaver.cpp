/*
 * Saves accounting entries from a delta, adding the entry rules to the common save. DeltaSaver's
 * insert, modify and remove call the overrides here: keyOf reads the key from the LOCATE field,
 * and checkInsert and checkModify both lead to checkRow, which tests the row as it will be against
 * the reference tables. The engine assigns the key of a new entry, so an insert has no key to look
 * up, and the clash that matters is one of order and type within the item. The operation item must
 * pass OperationItem::requireOpen before an entry is added, changed or deleted.
 */
#include "EntrySaver.h"

#include "CallContext.h"
#include "OperationItem.h"
#include "SqlValue.h"
#include "core/Error.h"
#include "database/Database.h"

namespace zeb::appserver {

namespace {

const QStringList kWritable = {QStringLiteral("NRSEQCTBLITCAPA"), QStringLiteral("IDTIPOOPERCONT"),
                               QStringLiteral("CDCONTCTBL"),      QStringLiteral("VRCONTCTBLITC"),
                               QStringLiteral("CDHISTPADR"),      QStringLiteral("CDFILIAL"),
                               QStringLiteral("CDCENTCUST")};
// The columns that tie an entry to its item. They are kept out of kWritable because they are
// written once, by checkInsert, and checkModify refuses a change to them.
const QStringList kItem = {QStringLiteral("CDEMPRESA"), QStringLiteral("NRSEQCAPAOPEBEM"),
                           QStringLiteral("NRSEQITCAPAOPE")};

} // namespace

EntrySaver::EntrySaver(CallContext& call)
    : DeltaSaver(call, QStringLiteral("CTBLITCAPA"), {QStringLiteral("IDCTBLITCAPA")}, kWritable,
                 {QStringLiteral("DTINCCTBLITC"), QStringLiteral("CDOPEINCCTBLITC"),
                  QStringLiteral("DTATUOPECTBLITC"), QStringLiteral("CDOPEATUCTBLITC")}) {}

// On an insert LOCATE is passed through unparsed, since with clientKeyed false the base class
// neither looks it up nor writes it. For a modify or delete its text must be a whole number:
// "1523" gives the key 1523, while empty text is refused. Old and new keys go through the same
// parse, so modify compares numbers.
QVariantList EntrySaver::keyOf(const DeltaRow& row, bool original) const {
    const QVariant locate =
        original ? row.oldValue(QStringLiteral("LOCATE")) : row.newValue(QStringLiteral("LOCATE"));
    if (row.op() == data::ChangeOp::Insert)
        return {locate};
    bool ok = false;
    const qlonglong id = SqlValue::text(locate).toLongLong(&ok);
    if (!ok)
        throw Error(QStringLiteral("Lançamento contábil sem a chave LOCATE fornecida pelo "
                                   "servidor."));
    return {id};
}

// self is the IDCTBLITCAPA of the row being modified, or null for an insert; it matters only to
// the search for a duplicate order at the end. The tests run from the item down to the details,
// and the first one that fails gives the message the user sees.
void EntrySaver::checkRow(const DeltaRow& row, const QVariant& self) {
    const QString company = row.text(QStringLiteral("CDEMPRESA"));
    const QString operation = row.text(QStringLiteral("NRSEQCAPAOPEBEM"));
    const QString item = row.text(QStringLiteral("NRSEQITCAPAOPE"));
    // Must come first: the header found here supplies the operation type that the account and
    // history lookups below depend on.
    const OperationHeader header =
        OperationItem::requireOpen(database(), company, OperationRules::real, operation, item);
    const QString order = row.text(QStringLiteral("NRSEQCTBLITCAPA")).trimmed();
    const QString type = row.text(QStringLiteral("IDTIPOOPERCONT"));
    const QString account = row.text(QStringLiteral("CDCONTCTBL"));
    const QString history = row.text(QStringLiteral("CDHISTPADR"));
    const QString branch = row.text(QStringLiteral("CDFILIAL"));
    const QString centre = row.text(QStringLiteral("CDCENTCUST"));
    if (order.isEmpty())
        throw Error(QStringLiteral("Ordem deve ser informada."));
    if (type != QLatin1String("C") && type != QLatin1String("D"))
        throw Error(QStringLiteral("Tipo de Conta deve ser informado."));
    if (account.isEmpty())
        throw Error(QStringLiteral("Conta Contábil deve ser informada."));
    const Binds typeBinds = {{QStringLiteral(":CDEMPRESA"), company},
                             {QStringLiteral(":CDTIPOOPERBEM"), header.type},
                             {QStringLiteral(":TIPO"), type},
                             {QStringLiteral(":CONTA"), account}};
    // Being in CONTCTBL is not enough. The account must be linked to this operation type for this
    // very entry type, so one allowed for "D" alone is refused on a "C" entry, and its IDTIPOCONT
    // must be 'A'.
    if (!database().exists(QStringLiteral("SELECT 1 FROM CONTCTBLTIPOOPER T JOIN CONTCTBL A ON "
                                          "A.CDCONTCTBL = T.CDCONTCTBL WHERE T.CDEMPRESA = "
                                          ":CDEMPRESA AND T.CDTIPOOPERBEM = :CDTIPOOPERBEM AND "
                                          "T.IDTIPOOPERCONT = :TIPO AND T.CDCONTCTBL = :CONTA "
                                          "AND A.IDTIPOCONT = 'A'"),
                           typeBinds))
        throw Error(QStringLiteral("Conta Contábil não cadastrada."));
    // Null and zero are told apart: a missing value is refused, 0 is accepted and -0.01 is not.
    const QVariant value = row.value(QStringLiteral("VRCONTCTBLITC"));
    if (value.isNull())
        throw Error(QStringLiteral("Valor deve ser informado"));
    if (value.toDouble() < 0)
        throw Error(QStringLiteral("O valor do lançamento não pode ser negativo."));
    if (history.isEmpty())
        throw Error(QStringLiteral("Histórico Padrão deve ser informado."));
    // The history is looked up with the same company, operation type, entry type and account, so
    // one allowed for another account does not pass.
    Binds historyBinds = typeBinds;
    historyBinds.emplace_back(QStringLiteral(":HISTORICO"), history);
    if (!database().exists(QStringLiteral("SELECT 1 FROM HISTPADRTIPOOPER WHERE CDEMPRESA = "
                                          ":CDEMPRESA AND CDTIPOOPERBEM = :CDTIPOOPERBEM AND "
                                          "IDTIPOOPERCONT = :TIPO AND CDCONTCTBL = :CONTA AND "
                                          "CDHISTPADR = :HISTORICO"),
                           historyBinds))
        throw Error(QStringLiteral("Histórico Padrão não cadastrado."));
    if (branch.isEmpty())
        throw Error(QStringLiteral("Filial deve ser informada."));
    if (!database().exists(
            QStringLiteral("SELECT 1 FROM FILIAL WHERE CDEMPRESA = :CDEMPRESA "
                           "AND CDFILIAL = :CDFILIAL"),
            {{QStringLiteral(":CDEMPRESA"), company}, {QStringLiteral(":CDFILIAL"), branch}}))
        throw Error(QStringLiteral("Filial não cadastrada."));
    if (centre.isEmpty())
        throw Error(QStringLiteral("Centro custo deve ser informado."));
    // The centre has to belong to the entry's own branch, which was checked against the company
    // just above.
    if (!database().exists(
            QStringLiteral("SELECT 1 FROM CENTCUSTFIL WHERE CDFILIAL = :CDFILIAL "
                           "AND CDCENTCUST = :CDCENTCUST"),
            {{QStringLiteral(":CDFILIAL"), branch}, {QStringLiteral(":CDCENTCUST"), centre}}))
        throw Error(QStringLiteral("Centro de Custo não cadastrado"));
    QSqlQuery same = database().run(
        QStringLiteral("SELECT IDCTBLITCAPA FROM CTBLITCAPA WHERE CDEMPRESA = :CDEMPRESA AND "
                       "IDSIMULOPERABEM = :SIMUL AND NRSEQCAPAOPEBEM = :NUMERO AND "
                       "NRSEQITCAPAOPE = :ITEM AND NRSEQCTBLITCAPA = :ORDEM AND "
                       "IDTIPOOPERCONT = :TIPO"),
        {{QStringLiteral(":CDEMPRESA"), company},
         {QStringLiteral(":SIMUL"), OperationRules::real},
         {QStringLiteral(":NUMERO"), operation},
         {QStringLiteral(":ITEM"), item},
         {QStringLiteral(":ORDEM"), order},
         {QStringLiteral(":TIPO"), type}});
    // On a modify the search can find the row itself, which is no clash: with self 12, a found 12
    // passes and a found 15 is refused. On an insert self is null and would convert to 0, so the
    // isNull test makes whatever row is found a clash.
    while (db::Database::next(same))
        if (same.value(0).toLongLong() != self.toLongLong() || self.isNull())
            throw Error(QStringLiteral("Ordem %1 já cadastrada para o tipo %2.").arg(order, type));
}

void EntrySaver::checkInsert(const DeltaRow& row, Values& values) {
    checkRow(row, QVariant());
    for (const QString& column : kItem)
        put(values, column, row.newValue(column));
    put(values, QStringLiteral("IDSIMULOPERABEM"), OperationRules::real);
}

void EntrySaver::checkModify(const DeltaRow& row, const QSqlRecord& stored, Values&) {
    for (const QString& column : kItem)
        if (row.changed(column))
            throw Error(QStringLiteral("Um lançamento contábil não pode mudar de item."));
    // The id comes from the stored row, so the comparison in checkRow uses the table's own key and
    // not the client's text.
    checkRow(row, stored.value(QStringLiteral("IDCTBLITCAPA")));
}

// A delete is judged by the item recorded in the stored row, not by what the delta says, and
// IDSIMULOPERABEM is likewise read from the row.
void EntrySaver::checkDelete(const QSqlRecord& stored) {
    OperationItem::requireOpen(database(), storedText(stored, QStringLiteral("CDEMPRESA")),
                               storedText(stored, QStringLiteral("IDSIMULOPERABEM")),
                               storedText(stored, QStringLiteral("NRSEQCAPAOPEBEM")),
                               storedText(stored, QStringLiteral("NRSEQITCAPAOPE")));
}

} // namespace zeb::appserver
