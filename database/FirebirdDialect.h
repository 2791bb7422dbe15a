/*
 * Declares the Firebird side of the Dialect interface. The shared rendering code in the base class
 * calls back into engine(), columnType() and indexesForeignKeys(), so these answers shape the
 * generated schema.
 */
#pragma once

#include "database/Dialect.h"

namespace zeb::db {

class FirebirdDialect : public Dialect {
public:
    Engine engine() const override { return Engine::Firebird; }

    QString columnType(const Column& column) const override;
    // Lets needsIndex() skip a non-unique index whose columns equal those of a foreign key.
    bool indexesForeignKeys() const override { return true; }
    QList<Routine> routines() const override;

    QString tableExistsQuery() const override;
    QString indexExistsQuery() const override;
    QString columnExistsQuery() const override;
    QString routineExistsQuery() const override;

    // The leading space lets the clause be appended directly to a finished SELECT.
    QString forUpdate() const override { return QStringLiteral(" WITH LOCK"); }
    QString limit(int rows) const override;
    QString upsert(const QString& table, const QStringList& columns,
                   const QStringList& keyColumns) const override;

    QString adaptScreenText(const QString& sql) const override;

    void beginTransaction(QSqlDatabase& connection, bool write) const override;
    void commit(QSqlDatabase& connection) const override;
    void rollback(QSqlDatabase& connection) const override;

    QVariant toSql(const QVariant& value) const override;
    QDateTime dateTimeFromSql(const QVariant& value) const override;

    bool isTransientError(const QSqlError& error) const override;
};

} // namespace zeb::db
