#pragma once

#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace zeb::db {
class Database;
class Dialect;
class Transaction;
} // namespace zeb::db

namespace zeb::appserver {

using Binds = std::vector<std::pair<QString, QVariant>>;

// The database as one call sees it: its transaction, statements run with
// bound values only, and one time stamp for everything the call writes.
class CallDatabase {
public:
    CallDatabase(db::Transaction& transaction, QDateTime now);

    db::Transaction& transaction() { return transaction_; }
    db::Database& database();
    const db::Dialect& dialect();
    const QDateTime& now() const { return now_; }

    // Prepares, binds each ":NAME" (dates as the engine stores them) and
    // executes; throws db::SqlError.
    QSqlQuery run(const QString& statement, const Binds& binds = {});
    // Runs a statement that changes rows and returns how many it changed.
    int change(const QString& statement, const Binds& binds = {});
    // True when the query yields a row.
    bool exists(const QString& statement, const Binds& binds = {});

private:
    db::Transaction& transaction_;
    QDateTime now_;
};

} // namespace zeb::appserver
