/*
 * Creates and checks salted password hashes. make() draws a random salt, derives a key from
 * password and salt, and packs scheme, iteration count and key into one string. verify() unpacks
 * that string, derives again with the stored count and compares the two keys, so both paths depend
 * on derive() giving the same bytes for the same input.
 */
#include "database/PasswordHash.h"

#include "core/Error.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace zeb::db {

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;
constexpr int maximumIterations = 10'000'000;

// PBKDF2 (RFC 8018) with HMAC-SHA256; the key is one hash long, so one block.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray block = mac.result();
    // The key starts as the first block, and each further round XORs in the HMAC of the previous
    // block. With one iteration the loop does not run, so callers must pass at least 1.
    QByteArray key = block;
    for (int i = 1; i < iterations; ++i) {
        // reset() drops the message but keeps the password as the HMAC key.
        mac.reset();
        mac.addData(block);
        block = mac.result();
        for (int b = 0; b < keyBytes; ++b)
            key[b] = static_cast<char>(key[b] ^ block[b]);
    }
    return key;
}

} // namespace

PasswordHash PasswordHash::make(const QString& password, int iterations) {
    if (password.isEmpty())
        throw Error(QStringLiteral("A senha não pode ser vazia."));
    if (iterations < 1 || iterations > maximumIterations)
        throw Error(
            QStringLiteral("Número de iterações inválido para a senha: %1.").arg(iterations));
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    PasswordHash stored;
    stored.salt = QString::fromLatin1(salt.toBase64());
    // Base64 has no '$', so splitting at '$' gives back exactly three parts.
    stored.hash = QStringLiteral("%1$%2$%3")
                      .arg(scheme)
                      .arg(iterations)
                      .arg(QString::fromLatin1(derive(password, salt, iterations).toBase64()));
    return stored;
}

bool PasswordHash::verify(const QString& password, const QString& salt, const QString& hash) {
    const QStringList parts = hash.split(QLatin1Char('$'));
    if (parts.size() != 3 || parts[0] != scheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // The upper bound also limits how long a stored row can keep verify() busy.
    if (!ok || iterations < 1 || iterations > maximumIterations)
        return false;
    const auto decodedSalt =
        QByteArray::fromBase64Encoding(salt.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto decodedKey = QByteArray::fromBase64Encoding(parts[2].toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
    if (!decodedSalt || !decodedKey || decodedSalt.decoded.isEmpty() ||
        decodedKey.decoded.size() != keyBytes)
        return false;
    return constantTimeEquals(derive(password, decodedSalt.decoded, iterations),
                              decodedKey.decoded);
}

bool PasswordHash::constantTimeEquals(const QByteArray& a, const QByteArray& b) {
    // Different lengths already count as a difference; the loop then covers only the common part,
    // so it stays inside both arrays.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const qsizetype length = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace zeb::db
