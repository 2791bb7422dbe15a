#pragma once

#include "database/Engine.h"
#include "database/SchemaTypes.h"

#include <QDateTime>
#include <QSqlError>

#include <memory>

class QSqlDatabase;

namespace zeb::db {

// What differs between the engines, in one place: column types, identity columns,
// schema catalogue, upsert, row locks, row limits, stored routines, transactions
// and which errors are worth a retry.
class Dialect {
public:
    virtual ~Dialect() = default;

    static std::unique_ptr<Dialect> forEngine(Engine engine);

    virtual Engine engine() const = 0;

    // Schema rendering.
    virtual QString columnType(const Column& column) const = 0;
    QString columnDefinition(const Column& column, const Table& table) const;
    QString createTable(const Table& table) const;
    QString createIndex(const Table& table, const Index& index) const;
    // False for an index the engine already keeps for a foreign key.
    bool needsIndex(const Table& table, const Index& index) const;
    QString addColumn(const Table& table, const Column& column) const;
    QString literal(const QVariant& value) const;

    // Whether the engine indexes the columns of a foreign key by itself, so an
    // index declared on exactly those columns would be a duplicate.
    virtual bool indexesForeignKeys() const = 0;

    // Stored routines the screens' SQL relies on (name, creation statement).
    struct Routine {
        QString name;
        QString createStatement;
    };
    virtual QList<Routine> routines() const = 0;

    // Catalogue queries; each takes :NAME (and :TABLE_NAME for columns) and yields a
    // row when the object exists. Names are upper case.
    virtual QString tableExistsQuery() const = 0;
    virtual QString indexExistsQuery() const = 0;
    virtual QString columnExistsQuery() const = 0;
    virtual QString routineExistsQuery() const = 0;

    // Statement pieces.
    // Appended to a SELECT that reads rows the transaction is about to change.
    // " WITH LOCK" on Firebird; "" on SQLite, where a write transaction already
    // holds the database's write lock.
    virtual QString forUpdate() const = 0;
    // Appended to a SELECT to return at most `rows` rows.
    virtual QString limit(int rows) const = 0;
    // INSERT that updates the row instead when its key exists. Parameters are the
    // columns' names prefixed with ':'.
    virtual QString upsert(const QString& table, const QStringList& columns,
                           const QStringList& keyColumns) const = 0;

    // A text written for Oracle or InterBase (the screens' lookups), as this engine
    // must be given it. Firebird takes the texts as they are; SQLite needs an ORDER BY
    // name that two joined tables share turned into its column position.
    virtual QString adaptScreenText(const QString& sql) const = 0;

    // Transactions. A write transaction takes the engine's write lock at its start
    // where the engine needs that to avoid failing later (SQLite).
    virtual void beginTransaction(QSqlDatabase& connection, bool write) const = 0;
    virtual void commit(QSqlDatabase& connection) const = 0;
    virtual void rollback(QSqlDatabase& connection) const = 0;

    // Values. Date-time columns hold local time; SQLite keeps it as ISO text
    // ("YYYY-MM-DDTHH:MM:SS.zzz", what Qt writes for a local QDateTime), so it
    // sorts and compares like the date. Bind dates through toSql() (a QDate
    // becomes midnight) and read them back through dateTimeFromSql().
    virtual QVariant toSql(const QVariant& value) const = 0;
    virtual QDateTime dateTimeFromSql(const QVariant& value) const = 0;

    // A lock conflict or busy database: the whole transaction may be retried.
    virtual bool isTransientError(const QSqlError& error) const = 0;
};

} // namespace zeb::db
