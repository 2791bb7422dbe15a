#pragma once

#include <QByteArray>
#include <QString>

namespace zeb::db {

// An operator's password as stored: a random salt (OPERADOR.DSSALTSENHA) and the
// PBKDF2-HMAC-SHA256 key derived from it (OPERADOR.DSHASHSENHA, written as
// "pbkdf2-sha256$ITERATIONS$KEY" so the cost can grow without breaking old rows).
struct PasswordHash {
    static constexpr int defaultIterations = 60000;

    QString salt;
    QString hash;

    // Throws zeb::Error for an empty password or a cost below one iteration.
    static PasswordHash make(const QString& password, int iterations = defaultIterations);
    // False for a wrong password and for a stored hash that is not in the form above.
    static bool verify(const QString& password, const QString& salt, const QString& hash);
    // Compares without stopping at the first difference, so the time taken does not
    // tell how much of a guess was right.
    static bool constantTimeEquals(const QByteArray& a, const QByteArray& b);
};

} // namespace zeb::db
