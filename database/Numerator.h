#pragma once

#include <QString>

namespace zeb::db {

class Transaction;

// Numbers of operations, items and write-offs: one counter row per company and kind
// in NUMERADOR, raised by one inside the caller's transaction. The counter only
// grows, so a number is never handed out twice, not even after its row is deleted.
//
// Concurrency: on SQLite the caller's write transaction holds the database's write
// lock (BEGIN IMMEDIATE), so callers queue. On Firebird the UPDATE locks the counter
// row; a concurrent caller waits and then fails with an update conflict, which
// inTransaction() retries with a fresh transaction. So call it only inside
// inTransaction(..., Transaction::Mode::Write, ...), and hand the number to the
// client only after the commit.
class Numerator {
public:
    static inline const QString operation = QStringLiteral("CAPAOPERABEM");
    static inline const QString item = QStringLiteral("ITCAPAOPERABEM");
    static inline const QString writeOff = QStringLiteral("BAIXABEM");

    static qint64 next(Transaction& transaction, const QString& company, const QString& kind);
    // Raises the counter to at least `number` (rows numbered by other means).
    static void reserveUpTo(Transaction& transaction, const QString& company, const QString& kind,
                            qint64 number);
};

} // namespace zeb::db
