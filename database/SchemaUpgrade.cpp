/*
 * Brings a database up to the program's schema version, one version at a time. For each version
 * above the recorded one it creates the tables, columns and indexes introduced there, then the
 * routines for version 1, and finally inserts the version row. Every creation is preceded by a
 * catalogue query from the dialect, so work left by an interrupted run is skipped. The row must
 * come last: written earlier, it would make the next run pass over whatever was still missing.
 */
#include "database/SchemaUpgrade.h"

#include "database/Database.h"
#include "database/DatabaseFile.h"
#include "database/Schema.h"
#include "database/SqlError.h"

#include <QDateTime>

namespace zeb::db {

namespace {

// True when the query returns at least one row. Only the column query has a :TABLE_NAME
// placeholder, so that value is bound only when a table is given.
bool exists(Database& database, const QString& query, const QString& name,
            const QString& table = {}) {
    QSqlQuery check = database.prepare(query);
    check.bindValue(QStringLiteral(":NAME"), name);
    if (!table.isEmpty())
        check.bindValue(QStringLiteral(":TABLE_NAME"), table);
    Database::exec(check);
    return Database::next(check);
}

void createMissing(Database& database, const Table& table, int version) {
    const Dialect& dialect = database.dialect();
    // A table introduced in this version is created whole; an older one only gains the columns
    // marked with this version. With version 2, a table of version 1 takes the second path and a
    // table of version 3 is left for later.
    if (table.sinceVersion == version) {
        if (!exists(database, dialect.tableExistsQuery(), table.name))
            database.execute(dialect.createTable(table));
    } else if (table.sinceVersion < version) {
        for (const Column& column : table.columns)
            if (column.sinceVersion == version &&
                !exists(database, dialect.columnExistsQuery(), column.name, table.name))
                database.execute(dialect.addColumn(table, column));
    }
    if (table.sinceVersion > version)
        return;
    for (const Index& index : table.indexes) {
        // An index cannot precede its table: index version 1 on a table of version 3 gives 3.
        const int since = std::max(index.sinceVersion, table.sinceVersion);
        if (since == version && dialect.needsIndex(table, index) &&
            !exists(database, dialect.indexExistsQuery(), index.name))
            database.execute(dialect.createIndex(table, index));
    }
}

} // namespace

int schemaVersion(Database& database) {
    // Checked first because selecting from an absent table would be an error, while a new database
    // must simply count as version 0.
    if (!exists(database, database.dialect().tableExistsQuery(), QStringLiteral("SCHEMAVERSION")))
        return 0;
    QSqlQuery query = database.prepare(QStringLiteral("SELECT MAX(NRVERSAO) FROM SCHEMAVERSION"));
    Database::exec(query);
    // MAX over an empty table still returns one row, holding NULL, which toInt() turns into 0. A
    // run that stopped before recording version 1 is therefore repeated from the start.
    return Database::next(query) ? query.value(0).toInt() : 0;
}

void createOrUpgradeSchema(Database& database) {
    // Each statement commits on its own: Firebird cannot use a table in the
    // transaction that created it, and a rerun picks up where a failed run stopped.
    createDatabaseIfMissing(database);
    const int recorded = schemaVersion(database);
    if (recorded > Schema::currentVersion)
        throw Error(QStringLiteral("O banco de dados está na versão %1 do esquema, mais nova que "
                                   "a versão %2 deste programa.")
                        .arg(recorded)
                        .arg(Schema::currentVersion));
    // With 0 recorded and a current version of 1, the body runs once; with 1 recorded, it does not
    // run.
    for (int version = recorded + 1; version <= Schema::currentVersion; ++version) {
        for (const Table& table : Schema::tables())
            createMissing(database, table, version);
        if (version == 1)
            for (const Dialect::Routine& routine : database.dialect().routines())
                if (!exists(database, database.dialect().routineExistsQuery(), routine.name))
                    database.execute(routine.createStatement);
        QSqlQuery record = database.prepare(
            QStringLiteral("INSERT INTO SCHEMAVERSION (NRVERSAO, DTAPLICVERSAO) VALUES (:V, :D)"));
        record.bindValue(QStringLiteral(":V"), version);
        record.bindValue(QStringLiteral(":D"), QDateTime::currentDateTime());
        Database::exec(record);
    }
}

} // namespace zeb::db
