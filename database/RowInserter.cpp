/*
 * Inserts many rows through one prepared statement. The constructor builds the SQL with one
 * placeholder per column and prepares it; each insert() rebinds the values by position and
 * executes. The Database is held by reference, so it must outlive the inserter.
 */
#include "database/RowInserter.h"

#include "core/Error.h"
#include "database/Database.h"

namespace zeb::db {

namespace {

QString insertStatement(const QString& table, const QStringList& columns) {
    QStringList placeholders;
    for (const QString& column : columns)
        placeholders << QLatin1Char(':') + column;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
}

} // namespace

RowInserter::RowInserter(Database& database, const QString& table, const QStringList& columns)
    : database_(database)
    , table_(table)
    , columnCount_(columns.size())
    , query_(database.prepare(insertStatement(table, columns))) {}

void RowInserter::insert(const QVariantList& values) {
    // Checked before binding, because the query is reused: with too few values, the last columns
    // would keep those of the previous row.
    if (values.size() != columnCount_)
        throw Error(QStringLiteral("%1: %2 valores para %3 colunas.")
                        .arg(table_)
                        .arg(values.size())
                        .arg(columnCount_));
    for (qsizetype i = 0; i < values.size(); ++i)
        query_.bindValue(static_cast<int>(i), database_.dialect().toSql(values[i]));
    Database::exec(query_);
}

} // namespace zeb::db
