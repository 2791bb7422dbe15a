#pragma once

#include "database/DatabaseUrl.h"
#include "database/Dialect.h"

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <optional>

namespace zeb::db {

// The company database. QSqlDatabase connections belong to the thread that opened
// them, so each thread gets its own, opened and configured on first use:
// SQLite in WAL mode with a busy timeout and foreign keys on; Firebird in UTF8.
class Database {
public:
    // Without a password, Firebird over TCP reads it from the settings key
    // database/password (or ZEB_DATABASE_PASSWORD).
    explicit Database(DatabaseUrl url, std::optional<QString> password = std::nullopt);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const DatabaseUrl& url() const { return url_; }
    Engine engine() const { return url_.engine(); }
    const Dialect& dialect() const { return *dialect_; }

    // This thread's connection; throws zeb::Error when it cannot be opened.
    QSqlDatabase connection();
    // Closes this thread's connection; a pool thread calls it before it ends.
    void releaseThreadConnection();

    // A statement prepared on this thread's connection; throws SqlError.
    QSqlQuery prepare(const QString& statement);
    // Runs a statement without parameters; throws SqlError.
    void execute(const QString& statement);

    // Runs a prepared query; throws SqlError.
    static void exec(QSqlQuery& query);
    // Moves to the next row. Firebird over TCP may report an execution error only
    // when rows are fetched, so the end of the rows is checked for an error.
    static bool next(QSqlQuery& query);

    bool isTransient(const QSqlError& error) const { return dialect_->isTransientError(error); }

    // The password given or read from the settings; empty for SQLite.
    QString password() const;
    // What the Firebird client attaches to: "HOST/PORT:PATH", or the path when embedded.
    QString firebirdTarget() const;

private:
    QSqlDatabase openConnection(const QString& name);
    void configure(QSqlDatabase& connection);

    DatabaseUrl url_;
    std::optional<QString> password_;
    std::unique_ptr<Dialect> dialect_;
    QString connectionPrefix_;
    QMutex mutex_;
    QHash<Qt::HANDLE, QString> connectionNames_;
};

} // namespace zeb::db
