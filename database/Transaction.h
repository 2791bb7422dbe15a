#pragma once

#include "database/Database.h"
#include "database/SqlError.h"

#include <QRandomGenerator>
#include <QThread>

namespace zeb::db {

// A transaction on this thread's connection: rolled back when it goes out of scope
// without commit(), so an exception can never leave it open.
class Transaction {
public:
    // Write takes SQLite's write lock at the start (BEGIN IMMEDIATE) so that two
    // writers queue instead of one failing halfway.
    enum class Mode { Read, Write };

    explicit Transaction(Database& database, Mode mode = Mode::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    bool isOpen() const { return open_; }
    Database& database() const { return database_; }

private:
    Database& database_;
    QSqlDatabase connection_;
    bool open_ = false;
};

// Runs work(transaction) and commits. When the engine reports a lock conflict or a
// busy database (Firebird's update conflict, SQLite's busy), everything is rolled
// back and the work runs again, up to `attempts` times; so work must not have
// effects outside the database.
template <typename Work>
auto inTransaction(Database& database, Transaction::Mode mode, Work&& work, int attempts = 30) {
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction transaction(database, mode);
            if constexpr (std::is_void_v<decltype(work(transaction))>) {
                work(transaction);
                transaction.commit();
                return;
            } else {
                auto result = work(transaction);
                transaction.commit();
                return result;
            }
        } catch (const SqlError& error) {
            if (attempt >= attempts ||
                !(error.isTransient() || database.isTransient(error.sqlError())))
                throw;
            QThread::msleep(QRandomGenerator::global()->bounded(1, 5 + 5 * attempt));
        }
    }
}

} // namespace zeb::db
