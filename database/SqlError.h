#pragma once

#include "core/Error.h"

#include <QSqlError>

namespace zeb::db {

// A statement the engine refused. Carries the driver's error and the statement
// text (never the bound values, which may be secret).
class SqlError : public Error {
public:
    SqlError(const QSqlError& error, const QString& statement, bool transient = false)
        : Error(QStringLiteral("Erro no banco de dados: %1").arg(describe(error)))
        , error_(error)
        , statement_(statement)
        , transient_(transient) {}

    const QSqlError& sqlError() const { return error_; }
    const QString& statement() const { return statement_; }
    // Set by a thrower that knows the failure came from a concurrent writer.
    bool isTransient() const { return transient_; }

private:
    static QString describe(const QSqlError& error) {
        const QString database = error.databaseText().trimmed();
        const QString driver = error.driverText().trimmed();
        if (database.isEmpty())
            return driver;
        if (driver.isEmpty())
            return database;
        return driver + QStringLiteral(" (") + database + QLatin1Char(')');
    }

    QSqlError error_;
    QString statement_;
    bool transient_ = false;
};

} // namespace zeb::db
