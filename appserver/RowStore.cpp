/*
 * Builds and runs the SQL for single rows of one table. Inserts and updates first pass through
 * check(), which compares the values with the schema, and then bind them under names derived from
 * their columns, while the key is bound by position. Column names become part of the SQL text, so
 * the schema lookup also ensures that only known columns get there.
 */
#include "RowStore.h"

#include "SqlValue.h"
#include "core/Error.h"
#include "database/Database.h"
#include "database/Dialect.h"
#include "database/Schema.h"

namespace zeb::appserver {

namespace {

// Both date types take one path, a plain date being turned into a date with time first; other
// values are bound unchanged.
QVariant bindable(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return SqlValue::bindable(value.toDateTime());
    return value;
}

// The prefix keeps new values apart from the key's :K0, :K1, so an update can change a key column
// while still finding the row by its old value: SET A = :V_A WHERE A = :K0.
QString valueParameter(const QString& column) {
    return QStringLiteral(":V_") + column;
}

} // namespace

void put(Values& values, const QString& column, QVariant value) {
    for (auto& [name, current] : values)
        if (name == column) {
            // Replaced in place, since a second entry would name the column twice in the
            // statement.
            current = std::move(value);
            return;
        }
    values.emplace_back(column, std::move(value));
}

// The table and key names go into the SQL text as given, so they must be fixed names and not
// input. Key values are later passed in the order of this list.
RowStore::RowStore(CallDatabase& database, QString table, QStringList key)
    : database_(database)
    , table_(std::move(table))
    , key_(std::move(key)) {}

// A key of A and B gives "A = :K0 AND B = :K1"; bindKey must number its parameters the same way.
QString RowStore::keyCondition() const {
    QStringList terms;
    for (int i = 0; i < key_.size(); ++i)
        terms << QStringLiteral("%1 = :K%2").arg(key_[i]).arg(i);
    return terms.join(QStringLiteral(" AND "));
}

void RowStore::bindKey(Binds& binds, const QVariantList& key) const {
    // value(i) yields an empty QVariant when the caller passes too few key parts, instead of
    // reading past the end.
    for (int i = 0; i < key_.size(); ++i)
        binds.emplace_back(QStringLiteral(":K%1").arg(i), bindable(key.value(i)));
}

void RowStore::check(const Values& values, bool inserting) const {
    const db::Table& table = db::Schema::table(table_);
    for (const auto& [name, value] : values) {
        const db::Column* column = table.column(name);
        if (!column)
            throw Error(QStringLiteral("Campo desconhecido em %1: %2.").arg(table_, name));
        // The limit is inclusive: with size 10, ten characters pass and eleven are refused.
        if (column->type == db::ColumnType::String && SqlValue::text(value).size() > column->size)
            throw Error(QStringLiteral("O campo %1 aceita no máximo %2 caracteres.")
                            .arg(name)
                            .arg(column->size));
        // An empty value is refused only where the column is required and has no default.
        if (column->required && column->defaultValue.isNull() && SqlValue::text(value).isEmpty())
            throw Error(QStringLiteral("O campo %1 deve ser informado.").arg(name));
    }
    if (!inserting)
        return;
    // An insert must also name the required columns that nothing else fills; defaults and identity
    // columns are exempt. An update skips this, as columns it leaves out keep their stored values.
    for (const db::Column& column : table.columns) {
        if (!column.required || !column.defaultValue.isNull() ||
            column.type == db::ColumnType::Identity)
            continue;
        const bool given = std::any_of(values.begin(), values.end(), [&](const auto& value) {
            return value.first == column.name;
        });
        if (!given)
            throw Error(QStringLiteral("O campo %1 deve ser informado.").arg(column.name));
    }
}

std::optional<QSqlRecord> RowStore::find(const QVariantList& key) {
    Binds binds;
    bindKey(binds, key);
    QSqlQuery query =
        database_.run(QStringLiteral("SELECT * FROM %1 WHERE %2%3")
                          .arg(table_, keyCondition(), database_.dialect().forUpdate()),
                      binds);
    if (!db::Database::next(query))
        return std::nullopt;
    return query.record();
}

void RowStore::insert(const Values& values) {
    check(values, true);
    QStringList columns;
    QStringList parameters;
    Binds binds;
    for (const auto& [name, value] : values) {
        columns << name;
        parameters << valueParameter(name);
        binds.emplace_back(valueParameter(name), bindable(value));
    }
    database_.change(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table_, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))),
        binds);
}

void RowStore::update(const QVariantList& key, const Values& values) {
    // Without values the SET list would be empty and the statement invalid.
    if (values.empty())
        return;
    check(values, false);
    QStringList assignments;
    Binds binds;
    for (const auto& [name, value] : values) {
        assignments << QStringLiteral("%1 = %2").arg(name, valueParameter(name));
        binds.emplace_back(valueParameter(name), bindable(value));
    }
    bindKey(binds, key);
    database_.change(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                         .arg(table_, assignments.join(QStringLiteral(", ")), keyCondition()),
                     binds);
}

void RowStore::remove(const QVariantList& key) {
    Binds binds;
    bindKey(binds, key);
    database_.change(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table_, keyCondition()), binds);
}

} // namespace zeb::appserver
