/*
 * Runs a call's statements on the database of its transaction. Everything goes through run, which
 * prepares, binds and executes; change and exists only interpret the outcome.
 */
#include "CallDatabase.h"

#include "database/Database.h"
#include "database/Dialect.h"
#include "database/Transaction.h"

namespace zeb::appserver {

CallDatabase::CallDatabase(db::Transaction& transaction, QDateTime now)
    : transaction_(transaction)
    , now_(std::move(now)) {}

db::Database& CallDatabase::database() {
    return transaction_.database();
}

const db::Dialect& CallDatabase::dialect() {
    return database().dialect();
}

QSqlQuery CallDatabase::run(const QString& statement, const Binds& binds) {
    QSqlQuery query = database().prepare(statement);
    // Each value passes through the dialect first, so callers can bind dates without knowing the
    // engine's format.
    for (const auto& [name, value] : binds)
        query.bindValue(name, dialect().toSql(value));
    db::Database::exec(query);
    return query;
}

int CallDatabase::change(const QString& statement, const Binds& binds) {
    return run(statement, binds).numRowsAffected();
}

bool CallDatabase::exists(const QString& statement, const Binds& binds) {
    QSqlQuery query = run(statement, binds);
    // Only the first row is fetched; its contents do not matter.
    return db::Database::next(query);
}

} // namespace zeb::appserver
