/*
 * Hands out consecutive numbers from counter rows in NUMERADOR and lifts a counter past numbers
 * assigned elsewhere. Both operations try an UPDATE first and look at the affected row count,
 * inserting the row only when it turns out not to exist. All statements run on the database of the
 * caller's transaction, so a rollback also undoes the raise and the same number can come out
 * again.
 */
#include "database/Numerator.h"

#include "database/Transaction.h"

namespace zeb::db {

namespace {

void checkArguments(const QString& company, const QString& kind) {
    if (company.isEmpty() || kind.isEmpty())
        throw Error(QStringLiteral("Empresa e tipo do numerador devem ser informados."));
}

} // namespace

qint64 Numerator::next(Transaction& transaction, const QString& company, const QString& kind) {
    checkArguments(company, kind);
    // Without an open transaction, the UPDATE and the SELECT below would not be tied together, and
    // another caller could raise the counter between them.
    if (!transaction.isOpen())
        throw Error(QStringLiteral("O numerador só pode ser usado dentro de uma transação."));
    Database& database = transaction.database();
    // Raising before reading is what keeps numbers distinct: the UPDATE takes the lock, so the
    // later SELECT sees this caller's own value. A counter at 41 becomes 42, and 42 is returned.
    QSqlQuery raise = database.prepare(
        QStringLiteral("UPDATE NUMERADOR SET NRULTNUMERADOR = NRULTNUMERADOR + 1 "
                       "WHERE CDEMPRESA = :CDEMPRESA AND IDNUMERADOR = :IDNUMERADOR"));
    raise.bindValue(QStringLiteral(":CDEMPRESA"), company);
    raise.bindValue(QStringLiteral(":IDNUMERADOR"), kind);
    Database::exec(raise);
    // No row was touched, so this company and kind have no counter yet; it is created already at
    // 1, the number returned.
    if (raise.numRowsAffected() == 0) {
        QSqlQuery create = database.prepare(
            QStringLiteral("INSERT INTO NUMERADOR (CDEMPRESA, IDNUMERADOR, NRULTNUMERADOR) "
                           "VALUES (:CDEMPRESA, :IDNUMERADOR, 1)"));
        create.bindValue(QStringLiteral(":CDEMPRESA"), company);
        create.bindValue(QStringLiteral(":IDNUMERADOR"), kind);
        // Executed directly, not through Database::exec(), so that this failure can be thrown with
        // its own last argument.
        if (!create.exec())
            // Another caller created the row first; the retry finds it.
            throw SqlError(create.lastError(), create.lastQuery(), true);
        return 1;
    }
    QSqlQuery read = database.prepare(
        QStringLiteral("SELECT NRULTNUMERADOR FROM NUMERADOR "
                       "WHERE CDEMPRESA = :CDEMPRESA AND IDNUMERADOR = :IDNUMERADOR"));
    read.bindValue(QStringLiteral(":CDEMPRESA"), company);
    read.bindValue(QStringLiteral(":IDNUMERADOR"), kind);
    Database::exec(read);
    if (!Database::next(read))
        throw Error(QStringLiteral("Numerador %1 da empresa %2 desapareceu.").arg(kind, company));
    return read.value(0).toLongLong();
}

// With the counter at 50, asking for 80 sets it to 80, while asking for 30 leaves it at 50. With
// no row, one is inserted holding the requested number.
void Numerator::reserveUpTo(Transaction& transaction, const QString& company, const QString& kind,
                            qint64 number) {
    checkArguments(company, kind);
    Database& database = transaction.database();
    QSqlQuery raise = database.prepare(
        QStringLiteral("UPDATE NUMERADOR SET NRULTNUMERADOR = :NUMERO "
                       "WHERE CDEMPRESA = :CDEMPRESA AND IDNUMERADOR = :IDNUMERADOR "
                       "AND NRULTNUMERADOR < :NUMERO"));
    // The placeholder occurs twice in the statement, and one bind by name fills both places.
    raise.bindValue(QStringLiteral(":NUMERO"), number);
    raise.bindValue(QStringLiteral(":CDEMPRESA"), company);
    raise.bindValue(QStringLiteral(":IDNUMERADOR"), kind);
    Database::exec(raise);
    if (raise.numRowsAffected() > 0)
        return;
    // Zero affected rows has two meanings: the counter is already at or above the number, or it
    // does not exist. This query tells them apart, and only the second case goes on to the insert.
    QSqlQuery find = database.prepare(
        QStringLiteral("SELECT 1 FROM NUMERADOR "
                       "WHERE CDEMPRESA = :CDEMPRESA AND IDNUMERADOR = :IDNUMERADOR"));
    find.bindValue(QStringLiteral(":CDEMPRESA"), company);
    find.bindValue(QStringLiteral(":IDNUMERADOR"), kind);
    Database::exec(find);
    if (Database::next(find))
        return;
    QSqlQuery create = database.prepare(
        QStringLiteral("INSERT INTO NUMERADOR (CDEMPRESA, IDNUMERADOR, NRULTNUMERADOR) "
                       "VALUES (:CDEMPRESA, :IDNUMERADOR, :NUMERO)"));
    create.bindValue(QStringLiteral(":CDEMPRESA"), company);
    create.bindValue(QStringLiteral(":IDNUMERADOR"), kind);
    create.bindValue(QStringLiteral(":NUMERO"), number);
    if (!create.exec())
        throw SqlError(create.lastError(), create.lastQuery(), true);
}

} // namespace zeb::db
