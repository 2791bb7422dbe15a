/*
 * Supplies the SQLite side of the dialect: column types, catalogue queries, upserts, transaction
 * statements, and the conversion of dates to and from text. toSql() and dateTimeFromSql() must
 * agree on one fixed-width local-time format, because SQLite has no date type and compares these
 * values as strings. The transaction methods issue plain SQL through execute(), which turns a
 * refusal into SqlError; isTransientError() later tells retry code whether such an error came from
 * a lock.
 */
#include "database/SqliteDialect.h"

#include "database/OrderByNames.h"
#include "database/SqlError.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace zeb::db {

namespace {

// Transactions go through here because QSqlDatabase::transaction() offers no way to ask for BEGIN
// IMMEDIATE.
void execute(QSqlDatabase& connection, const QString& statement) {
    QSqlQuery query(connection);
    if (!query.exec(statement))
        throw SqlError(query.lastError(), statement);
}

} // namespace

QString SqliteDialect::columnType(const Column& column) const {
    switch (column.type) {
    case ColumnType::String:
        return QStringLiteral("VARCHAR(%1)").arg(column.size);
    // SQLite integers hold up to 64 bits whatever the declared width, so both types share one
    // name.
    case ColumnType::Integer:
    case ColumnType::BigInt:
        return QStringLiteral("INTEGER");
    case ColumnType::Real:
        return QStringLiteral("REAL");
    case ColumnType::DateTime:
        // ISO text, "YYYY-MM-DDTHH:MM:SS.zzz", which sorts and compares as the date does.
        return QStringLiteral("TEXT");
    // The primary key is part of this type text, since SQLite accepts AUTOINCREMENT only directly
    // after INTEGER PRIMARY KEY. A separate PRIMARY KEY clause in the same table would be a second
    // key, which SQLite rejects.
    case ColumnType::Identity:
        // AUTOINCREMENT: a deleted row's number is never handed out again.
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    return {};
}

QString SqliteDialect::tableExistsQuery() const {
    return QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :NAME");
}

QString SqliteDialect::indexExistsQuery() const {
    return QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = :NAME");
}

QString SqliteDialect::columnExistsQuery() const {
    return QStringLiteral("SELECT 1 FROM pragma_table_info(:TABLE_NAME) WHERE name = :NAME");
}

// Gives no row for any non-null name, so a routine always counts as absent. :NAME still appears
// because the caller binds it in every existence query.
QString SqliteDialect::routineExistsQuery() const {
    // instr() is built in; there are no stored routines.
    return QStringLiteral("SELECT 1 WHERE :NAME IS NULL");
}

// The leading space lets the clause be appended straight to a statement.
QString SqliteDialect::limit(int rows) const {
    return QStringLiteral(" LIMIT %1").arg(rows);
}

// For table T with columns A, B and key A this gives INSERT INTO T (A, B) VALUES (:A, :B) ON
// CONFLICT (A) DO UPDATE SET B = excluded.B. Placeholders carry the column names, so values are
// bound by name. SQLite requires a primary key or unique index on exactly the key columns.
QString SqliteDialect::upsert(const QString& table, const QStringList& columns,
                              const QStringList& keyColumns) const {
    QStringList parameters;
    QStringList updates;
    for (const QString& column : columns) {
        parameters << QLatin1Char(':') + column;
        if (!keyColumns.contains(column))
            updates << QStringLiteral("%1 = excluded.%1").arg(column);
    }
    QString statement =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO ")
            .arg(table, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", ")),
                 keyColumns.join(QStringLiteral(", ")));
    // When every column belongs to the key there is nothing to update, and an empty SET list would
    // be a syntax error.
    statement += updates.isEmpty()
                     ? QStringLiteral("NOTHING")
                     : QStringLiteral("UPDATE SET ") + updates.join(QStringLiteral(", "));
    return statement;
}

QString SqliteDialect::adaptScreenText(const QString& sql) const {
    return orderByNamesAsPositions(sql);
}

void SqliteDialect::beginTransaction(QSqlDatabase& connection, bool write) const {
    // IMMEDIATE takes the write lock now, waiting out busy_timeout; a deferred
    // transaction that reads and then writes can fail at once instead.
    execute(connection, write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

void SqliteDialect::commit(QSqlDatabase& connection) const {
    execute(connection, QStringLiteral("COMMIT"));
}

void SqliteDialect::rollback(QSqlDatabase& connection) const {
    execute(connection, QStringLiteral("ROLLBACK"));
}

QVariant SqliteDialect::toSql(const QVariant& value) const {
    if (value.isNull())
        return value;
    // Written from the fields, without asking the time zone (which costs a system
    // call per value in bulk loads).
    const auto text = [](const QDate& date, const QTime& time) {
        return date.toString(Qt::ISODate) + QLatin1Char('T') +
               time.toString(QStringLiteral("HH:mm:ss.zzz"));
    };
    // A bare date gets midnight, 2024-03-05T00:00:00.000, so it has the same length as a date with
    // time and sorts correctly beside it.
    if (value.typeId() == QMetaType::QDate)
        return text(value.toDate(), QTime(0, 0));
    if (value.typeId() == QMetaType::QDateTime) {
        QDateTime local = value.toDateTime();
        // The stored text carries no offset, so a UTC or other zoned value must become local time
        // before its fields are read.
        if (local.timeSpec() != Qt::LocalTime)
            local = local.toLocalTime();
        return text(local.date(), local.time());
    }
    return value;
}

// Text without an offset is read as local time, matching toSql(). Null and unparseable text both
// give an invalid QDateTime.
QDateTime SqliteDialect::dateTimeFromSql(const QVariant& value) const {
    if (value.isNull())
        return {};
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

bool SqliteDialect::isTransientError(const QSqlError& error) const {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended result codes keep the primary code in the low byte: 517 & 0xff is 5, a busy error.
    // Text that is not a number leaves ok false and is not transient.
    const int primary = code & 0xff;
    return ok && (primary == 5 || primary == 6); // SQLITE_BUSY, SQLITE_LOCKED
}

} // namespace zeb::db
