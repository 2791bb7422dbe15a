/*
 * Applies a client's delta to one table, with the rules particular to that table supplied by a
 * subclass. decode turns a call argument into a delta, and apply hands each change to insert,
 * modify or remove. Modify and remove first find the stored row and compare it with what the
 * client read; all three then call the subclass's check before they write through store_. Refusals
 * are exceptions, so the first one ends the loop and no later change is tried.
 */
#include "DeltaSaver.h"

#include "CallContext.h"
#include "RpcError.h"
#include "SessionOperator.h"
#include "SqlValue.h"
#include "core/Error.h"
#include "dataset/DataPacket.h"

namespace zeb::appserver {

namespace {

const QString kChanged = QStringLiteral("Registro alterado por outro usuário.");
const QString kDeleted = QStringLiteral("Registro excluído por outro usuário.");

} // namespace

// Members are initialised in the order they are declared, so store_ reads table and key before the
// lines below it move them away. store_ must stay declared ahead of table_ and key_.
DeltaSaver::DeltaSaver(CallContext& call, QString table, QStringList key, QStringList writable,
                       SaveStamps stamps)
    : call_(call)
    , store_(*call.database, table, key)
    , table_(std::move(table))
    , key_(std::move(key))
    , writable_(std::move(writable))
    , stamps_(std::move(stamps)) {}

data::Delta DeltaSaver::decode(const CallContext& call, int index) {
    const std::string text = call.args.delta(index).dump();
    try {
        return data::DataPacket::DecodeDelta(QByteArray::fromStdString(text));
    } catch (const Error& error) {
        throw RpcError::invalidParams(
            QStringLiteral("O parâmetro %1 de %2 não é um delta válido: %3")
                .arg(index + 1)
                .arg(call.method, error.message()));
    }
}

CallDatabase& DeltaSaver::database() {
    return *call_.database;
}

QString DeltaSaver::duplicateMessage() const {
    return QStringLiteral("Registro já cadastrado em %1.").arg(table_);
}

QString DeltaSaver::storedText(const QSqlRecord& record, const QString& column) {
    return SqlValue::text(record.value(column));
}

QVariantList DeltaSaver::keyOf(const DeltaRow& row, bool original) const {
    QVariantList key;
    for (const QString& field : key_)
        key << (original ? row.oldValue(field) : row.newValue(field));
    return key;
}

void DeltaSaver::requireKeyFields(const data::Delta& delta) const {
    // Without this check a missing key field would read as an invalid value and be searched for as
    // if it were a key. When clientKeyed is false nothing is required here.
    const QStringList needed = clientKeyed() ? key_ : QStringList{};
    for (const QString& field : needed) {
        const bool present = std::any_of(delta.fields.begin(), delta.fields.end(),
                                         [&](const data::FieldDef& f) { return f.name == field; });
        if (!present)
            throw Error(
                QStringLiteral("O delta enviado não traz o campo %1 de %2.").arg(field, table_));
    }
}

void DeltaSaver::apply(const data::Delta& delta) {
    requireKeyFields(delta);
    for (const data::DeltaChange& change : delta.changes) {
        const DeltaRow row(delta, change);
        switch (change.op) {
        case data::ChangeOp::Insert:
            insert(row);
            break;
        case data::ChangeOp::Modify:
            modify(row);
            break;
        case data::ChangeOp::Delete:
            remove(row);
            break;
        }
    }
}

// A name sent by the client is only put to SessionOperator::require; the operator returned for the
// stamp comes from the session in either case.
QString DeltaSaver::operatorFrom(const DeltaRow& row, const QString& field) const {
    const QString named = row.text(field).trimmed();
    if (!named.isEmpty())
        SessionOperator::require(call_, named);
    return SessionOperator::of(call_);
}

void DeltaSaver::insert(const DeltaRow& row) {
    const QVariantList key = keyOf(row, false);
    if (clientKeyed() && store_.find(key))
        throw Error(duplicateMessage());
    Values values;
    if (clientKeyed())
        for (int i = 0; i < key_.size(); ++i)
            put(values, key_[i], key[i]);
    // Only the writable columns the delta carries are copied, so a stamp or unknown field sent by
    // the client is not taken over from here.
    for (const QString& column : writable_)
        if (row.has(column))
            put(values, column, row.newValue(column));
    const QString creator = operatorFrom(row, stamps_.createdBy);
    const QString updater = operatorFrom(row, stamps_.updatedBy);
    checkInsert(row, values);
    put(values, stamps_.createdAt, database().now());
    put(values, stamps_.createdBy, creator);
    put(values, stamps_.updatedAt, database().now());
    put(values, stamps_.updatedBy, updater);
    store_.insert(values);
}

void DeltaSaver::requireUnchanged(const QSqlRecord& stored, const DeltaRow& row,
                                  const QStringList& fields) const {
    // A field the stored row does not have cannot be compared and is passed over.
    for (const QString& field : fields)
        if (stored.contains(field) && !SqlValue::same(stored.value(field), row.oldValue(field)))
            throw Error(kChanged);
}

void DeltaSaver::modify(const DeltaRow& row) {
    const QVariantList key = keyOf(row, true);
    if (keyOf(row, false) != key)
        throw Error(
            QStringLiteral("A chave de um registro de %1 não pode ser alterada.").arg(table_));
    const std::optional<QSqlRecord> current = store_.find(key);
    if (!current)
        throw Error(kDeleted);
    const QStringList changed = row.changedFields();
    // Only the fields this client changed are compared. If one user changed column X and another
    // then saves a change to column Y of the same row, both are kept; if both changed X, the
    // second is refused.
    requireUnchanged(*current, row, changed);
    if (changed.contains(stamps_.createdBy))
        throw Error(QStringLiteral("O operador de inclusão de um registro não pode ser alterado."));
    const QString updater = operatorFrom(row, stamps_.updatedBy);
    Values values;
    for (const QString& column : writable_)
        if (changed.contains(column))
            put(values, column, row.newValue(column));
    checkModify(row, *current, values);
    put(values, stamps_.updatedAt, database().now());
    put(values, stamps_.updatedBy, updater);
    store_.update(key, values);
}

void DeltaSaver::remove(const DeltaRow& row) {
    const QVariantList key = keyOf(row, true);
    const std::optional<QSqlRecord> current = store_.find(key);
    if (!current)
        throw Error(kDeleted);
    // A delete has no changed fields; whatever the client can write must still
    // be as it was read.
    QStringList read;
    // The update time is added so that a later save by someone else is noticed when the delta
    // carries that column, even if the writable columns look the same.
    for (const QString& column : writable_ + QStringList{stamps_.updatedAt})
        if (row.has(column))
            read << column;
    requireUnchanged(*current, row, read);
    checkDelete(*current);
    // Dependents go before the row itself, and only once checkDelete has let the delete through.
    removeDependents(*current);
    store_.remove(key);
}

} // namespace zeb::appserver
