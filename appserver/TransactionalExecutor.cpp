/*
 * Runs a method's handler inside a transaction and turns its outcome into a commit or a rollback.
 * The transaction body may run more than once, so each run starts from the original arguments, an
 * empty result and a new CallDatabase. A failure reported in the result leaves by a private
 * exception that stops here, so the caller still finds the reason in the result; other exceptions
 * travel on.
 */
#include "TransactionalExecutor.h"

#include "CallContext.h"
#include "CallDatabase.h"
#include "MethodEntry.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "database/Database.h"
#include "database/Transaction.h"

namespace zeb::appserver {

namespace {

// Leaves the transaction without committing, after the result said why.
struct RefusedInResult {};

QDateTime callTime() {
    const QDateTime now = Clock::Now();
    return QDateTime(now.date(),
                     QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

} // namespace

TransactionalExecutor::TransactionalExecutor(db::Database& database)
    : database_(database) {}

void TransactionalExecutor::execute(const MethodEntry& method, CallContext& context) {
    if (method.work == Work::None) {
        method.handler(context);
        return;
    }
    const auto mode =
        method.work == Work::Write ? db::Transaction::Mode::Write : db::Transaction::Mode::Read;
    // A handler may change its arguments, and a rerun must see them as they were sent.
    const CallArguments pristine = context.args;
    // Locked before the transaction begins and released after it has ended, reruns included.
    std::unique_lock<std::mutex> writer(sqliteWriters_, std::defer_lock);
    if (method.work == Work::Write && database_.engine() == db::Engine::SQLite)
        writer.lock();
    try {
        db::inTransaction(database_, mode, [&](db::Transaction& transaction) {
            context.args = pristine;
            context.result = MethodResult();
            CallDatabase database(transaction, callTime());
            // Points to a local of this run, so every way out has to clear it again.
            context.database = &database;
            method.handler(context);
            context.database = nullptr;
            if (!context.result.ok())
                throw RefusedInResult();
        });
    } catch (const RefusedInResult&) {
        context.database = nullptr;
    } catch (const db::SqlError& error) {
        context.database = nullptr;
        // Firebird refuses a text longer than the column it is compared with.
        if (error.sqlError().databaseText().contains(QLatin1String("truncation"),
                                                     Qt::CaseInsensitive))
            throw Error(QStringLiteral("Um dos valores informados é maior do que o campo do "
                                       "banco de dados aceita."));
        throw;
    } catch (...) {
        context.database = nullptr;
        throw;
    }
}

} // namespace zeb::appserver
