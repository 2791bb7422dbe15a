/*
 * Chooses the dialect object for an engine and renders the schema statements that both engines
 * share. Table creation and column addition both go through columnDefinition(), which in turn uses
 * literal() for defaults and the virtual columnType() for the type. Engine differences enter
 * through the virtual methods and a few tests of engine(). The methods only return text or a
 * decision; running the statements is left to the caller.
 */
#include "database/Dialect.h"

#include "database/FirebirdDialect.h"
#include "database/SqliteDialect.h"

namespace zeb::db {

std::unique_ptr<Dialect> Dialect::forEngine(Engine engine) {
    if (engine == Engine::SQLite)
        return std::make_unique<SqliteDialect>();
    // Every value other than SQLite ends here, so a new Engine member would silently get the
    // Firebird dialect until it has its own branch.
    return std::make_unique<FirebirdDialect>();
}

// Null is tested before the type because a null QString variant still has the QString type and
// would otherwise become ''. Text is quoted with inner quotes doubled, so O'Brien becomes
// 'O''Brien'; a number such as 5 stays bare.
QString Dialect::literal(const QVariant& value) const {
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString();
        text.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    return value.toString();
}

QString Dialect::columnDefinition(const Column& column, const Table& table) const {
    QString definition = column.name + QLatin1Char(' ') + columnType(column);
    // An identity that is the whole key is declared with the key (SQLite needs that).
    if (column.type == ColumnType::Identity && table.primaryKey == QStringList{column.name} &&
        engine() == Engine::SQLite)
        return definition;
    // DEFAULT has to come before NOT NULL, since Firebird's column grammar accepts them only in
    // that order.
    if (!column.defaultValue.isNull())
        definition += QStringLiteral(" DEFAULT ") + literal(column.defaultValue);
    if (column.required)
        definition += QStringLiteral(" NOT NULL");
    return definition;
}

QString Dialect::createTable(const Table& table) const {
    QStringList parts;
    // Columns newer than the table itself are left out: with a table since version 1, a column
    // since version 3 is skipped here and has to come from addColumn().
    for (const Column& column : table.columns)
        if (column.sinceVersion <= table.sinceVersion)
            parts << columnDefinition(column, table);
    // Null for a composite key, which therefore always gets a separate constraint.
    const Column* keyColumn =
        table.primaryKey.size() == 1 ? table.column(table.primaryKey.first()) : nullptr;
    const bool keyIsInline =
        keyColumn && keyColumn->type == ColumnType::Identity && engine() == Engine::SQLite;
    // When the identity column already carries the key in its own definition, a second PRIMARY KEY
    // clause would make SQLite reject the table.
    if (!keyIsInline)
        parts << QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY (%2)")
                     .arg(table.name, table.primaryKey.join(QStringLiteral(", ")));
    for (const ForeignKey& key : table.foreignKeys) {
        QString clause =
            QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)")
                .arg(key.name, key.columns.join(QStringLiteral(", ")), key.referencedTable,
                     key.referencedColumns.join(QStringLiteral(", ")));
        if (key.cascadeDelete)
            clause += QStringLiteral(" ON DELETE CASCADE");
        parts << clause;
    }
    return QStringLiteral("CREATE TABLE %1 (\n    %2\n)")
        .arg(table.name, parts.join(QStringLiteral(",\n    ")));
}

QString Dialect::createIndex(const Table& table, const Index& index) const {
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), index.name, table.name,
             index.columns.join(QStringLiteral(", ")));
}

// A unique index is always needed because it enforces a rule besides speeding up reads. Otherwise
// the column lists must match in order too: with a foreign key on (A, B), an index on (A, B) is
// dropped but one on (B, A) is kept.
bool Dialect::needsIndex(const Table& table, const Index& index) const {
    if (index.unique || !indexesForeignKeys())
        return true;
    return std::none_of(table.foreignKeys.begin(), table.foreignKeys.end(),
                        [&](const ForeignKey& key) { return key.columns == index.columns; });
}

QString Dialect::addColumn(const Table& table, const Column& column) const {
    return QStringLiteral("ALTER TABLE %1 ADD %2").arg(table.name, columnDefinition(column, table));
}

} // namespace zeb::db
