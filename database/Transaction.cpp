/*
 * Ties a database transaction to an object's lifetime, with open_ recording whether the destructor
 * still has to roll back.
 */
#include "database/Transaction.h"

#include <QLoggingCategory>

namespace zeb::db {

namespace {
Q_LOGGING_CATEGORY(lcTransaction, "zeb.db.transaction")
}

Transaction::Transaction(Database& database, Mode mode)
    : database_(database)
    , connection_(database.connection()) {
    // If this throws, construction fails and the destructor never runs, so nothing is rolled back.
    database_.dialect().beginTransaction(connection_, mode == Mode::Write);
    open_ = true;
}

Transaction::~Transaction() {
    if (!open_)
        return;
    // An exception escaping a destructor would end the program, so a refused rollback is only
    // logged.
    try {
        database_.dialect().rollback(connection_);
    } catch (const SqlError& error) {
        qCWarning(lcTransaction) << "rollback failed:" << error.message();
    }
}

void Transaction::commit() {
    if (!open_)
        throw Error(QStringLiteral("A transação já foi encerrada."));
    // Stays open when the commit fails, so the destructor rolls it back.
    database_.dialect().commit(connection_);
    open_ = false;
}

} // namespace zeb::db
