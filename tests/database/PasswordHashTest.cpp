/*
 * Checks password hashing against published PBKDF2 results, against its own output and against
 * damaged stored values. A stored hash is text in three parts separated by '$': the scheme, the
 * iteration count and the key in Base64, with the salt kept beside it. Since verify reads the
 * count from that text, hashes made at different costs can live side by side, and the tests can
 * use very low counts to stay quick.
 */
#include "database/PasswordHash.h"
#include "core/Error.h"

#include <gtest/gtest.h>

using namespace zeb;
using namespace zeb::db;

namespace {

// Builds a stored hash from a key printed in hexadecimal, as the published vectors give it,
// because verify expects the key in Base64.
QString stored(int iterations, const char* hexKey) {
    return QStringLiteral("pbkdf2-sha256$%1$%2")
        .arg(iterations)
        .arg(QString::fromLatin1(QByteArray::fromHex(hexKey).toBase64()));
}

// The salt too is stored as Base64, so the vectors' plain "salt" has to be encoded first.
const QString saltOfVectors = QString::fromLatin1(QByteArray("salt").toBase64());

// Published PBKDF2-HMAC-SHA256 vectors (password "password", salt "salt", 32 bytes).
TEST(PasswordHash, MatchesPublishedVectors) {
    // The same password and salt appear with 1, 2 and 4096 iterations, which shows that the count
    // in the text is really applied: a fixed cost could match one of them at most.
    EXPECT_TRUE(PasswordHash::verify(
        "password", saltOfVectors,
        stored(1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b")));
    EXPECT_TRUE(PasswordHash::verify(
        "password", saltOfVectors,
        stored(2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43")));
    EXPECT_TRUE(PasswordHash::verify(
        "password", saltOfVectors,
        stored(4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a")));
}

TEST(PasswordHash, VerifiesItsOwnHashesWithFreshSalts) {
    const PasswordHash first = PasswordHash::make("Senha forte ção", 50);
    const PasswordHash second = PasswordHash::make("Senha forte ção", 50);
    // Hashing one password twice must give two salts, and so two keys; otherwise equal passwords
    // could be recognised by their stored values.
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.hash, second.hash);
    EXPECT_TRUE(PasswordHash::verify("Senha forte ção", first.salt, first.hash));
    // The accents count: "cao" is not "ção". The next line pairs the right password with the other
    // salt, which must fail as well.
    EXPECT_FALSE(PasswordHash::verify("Senha forte cao", first.salt, first.hash));
    EXPECT_FALSE(PasswordHash::verify("Senha forte ção", second.salt, first.hash));
    EXPECT_TRUE(first.hash.startsWith("pbkdf2-sha256$50$"));
}

// A damaged or foreign stored value makes verify return false and not throw, so a bad row is
// simply a login that fails.
TEST(PasswordHash, RejectsStoredValuesOfAnyOtherShape) {
    const PasswordHash good = PasswordHash::make("abc", 5);
    // Everything after the second '$', which is the Base64 key. The rows below reuse this correct
    // key, so that each fails for the one part it changes.
    const QString key = good.hash.section('$', 2);
    // 99999999999 does not fit a 32-bit int, and the first 20 Base64 characters decode to 15 bytes
    // in place of the full 32, so a key cut short is refused and not compared over its length.
    const std::pair<QString, QString> broken[] = {
        {good.salt, ""},
        {good.salt, "abc"},
        {good.salt, "md5$5$" + key},
        {good.salt, "pbkdf2-sha256$0$" + key},
        {good.salt, "pbkdf2-sha256$-3$" + key},
        {good.salt, "pbkdf2-sha256$cinco$" + key},
        {good.salt, "pbkdf2-sha256$99999999999$" + key},
        {good.salt, "pbkdf2-sha256$5$" + key + "$x"},
        {good.salt, "pbkdf2-sha256$5$%%%"},
        {good.salt, "pbkdf2-sha256$5$" + key.left(20)},
        {"", good.hash},
        {"***", good.hash},
    };
    for (const auto& [salt, hash] : broken)
        EXPECT_FALSE(PasswordHash::verify("abc", salt, hash)) << hash.toStdString();
}

TEST(PasswordHash, RefusesAnEmptyPasswordAndAWrongCost) {
    // An empty password is refused at the default cost, and the next line refuses a cost of 0 for
    // a good password.
    EXPECT_THROW(PasswordHash::make(""), Error);
    EXPECT_THROW(PasswordHash::make("abc", 0), Error);
}

TEST(PasswordHash, ComparesWholeValues) {
    EXPECT_TRUE(PasswordHash::constantTimeEquals("abc", "abc"));
    EXPECT_TRUE(PasswordHash::constantTimeEquals("", ""));
    EXPECT_FALSE(PasswordHash::constantTimeEquals("abc", "abd"));
    // A shared beginning is not enough: values of different length are unequal.
    EXPECT_FALSE(PasswordHash::constantTimeEquals("abc", "abcd"));
    EXPECT_FALSE(PasswordHash::constantTimeEquals("abc", ""));
}

} // namespace
