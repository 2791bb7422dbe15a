/*
 * Checks login, logout and the call log against a running server, through real clients. Login
 * gives a client a token that its later calls carry; the tests swap tokens between clients to show
 * that access depends on the token and not on the client object. The log is read back to see what
 * each call leaves there.
 */
#include "AppServerTest.h"

#include "net/RpcFault.h"
#include "net/RpcProtocol.h"

using namespace zeb::test;
namespace protocol = zeb::net::protocol;

namespace {

class SessionTest : public AppServerTest {};

TEST_P(SessionTest, OnlyAnActiveOperatorWithItsPasswordGetsAToken) {
    struct Case {
        const char* name;
        QString operatorCode;
        QString password;
        bool admitted;
    };
    const Case cases[] = {
        {"right password", FixtureData::bruno, FixtureData::password, true},
        {"blanks around the code", QStringLiteral(" ") + FixtureData::bruno, FixtureData::password,
         true},
        {"wrong password", FixtureData::bruno, QStringLiteral("senha-errada"), false},
        {"password of other case", FixtureData::bruno, FixtureData::password.toUpper(), false},
        {"empty password", FixtureData::bruno, QString(), false},
        {"unknown operator", QStringLiteral("000000000077"), FixtureData::password, false},
        {"inactive operator", FixtureData::inactive, FixtureData::password, false},
        {"sql in the code", QStringLiteral("' OR '1'='1"), FixtureData::password, false},
        {"sql in the password", FixtureData::bruno, QStringLiteral("' OR '1'='1"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client for each case, so no token from an earlier login can help a later one.
        zeb::net::RpcClient other(QStringLiteral("127.0.0.1"), server().port());
        if (c.admitted) {
            other.login(c.operatorCode, c.password);
            EXPECT_EQ(other.token().size(), 64);
            EXPECT_TRUE(accepted(callWith(other, "GetCapaOperaBem", {"01", day(1), day(31)})));
        } else {
            try {
                other.login(c.operatorCode, c.password);
                ADD_FAILURE() << "admitted";
            } catch (const zeb::Error& error) {
                // One message for all the failed logins, so the reply does not reveal whether the
                // code, the password or the operator's state was the cause.
                EXPECT_EQ(error.message().toStdString(), "Operador ou senha inválidos.");
            }
        }
    }
}

TEST_P(SessionTest, CallsWithoutALiveTokenAreRefusedBeforeAnythingRuns) {
    zeb::net::RpcClient anonymous(QStringLiteral("127.0.0.1"), server().port());
    // Returns 0 when the call goes through, which matches no expected code; exceptions other than
    // RpcFault escape and fail the test.
    const auto refusedCode = [&](zeb::net::RpcClient& client) {
        try {
            callWith(client, "PrxCapaOperaBem", {"01", "R"});
        } catch (const zeb::net::RpcFault& fault) {
            return fault.code();
        }
        return 0;
    };
    EXPECT_EQ(refusedCode(anonymous), protocol::Unauthenticated);
    // Has the length of a real token but was never issued.
    anonymous.setToken(QString(64, QLatin1Char('a')));
    EXPECT_EQ(refusedCode(anonymous), protocol::Unauthenticated);
    // Logout ends one session: with the token of client() put in, the same object can call again.
    // Below, the token is saved before logout and put back, to show that the server itself has
    // dropped it.
    auto leaving = login(FixtureData::bruno);
    callWith(*leaving, "Logout", {});
    leaving->setToken(client().token());
    EXPECT_TRUE(accepted(callWith(*leaving, "GetCapaOperaBem", {"01", day(1), day(31)})));
    auto gone = login(FixtureData::bruno);
    const QString token = gone->token();
    gone->logout();
    gone->setToken(token);
    EXPECT_EQ(refusedCode(*gone), protocol::Unauthenticated);
    // This client still carries the made-up token, yet GetServerInfo answers, as it needs no
    // session.
    EXPECT_EQ(callWith(anonymous, "GetServerInfo", {})["server"], protocol::kServerObject);
    // No row here means that the refused PrxCapaOperaBem calls left nothing behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NUMERADOR")).toInt(), 0);
}

TEST_P(SessionTest, LogHasOneLinePerCallAndNoSecrets) {
    call("GetCapaOperaBem", {"01", day(1), day(31)});
    call("PrxCapaOperaBem", {"01", "R"});
    const QString log = server().log();
    EXPECT_FALSE(log.contains(FixtureData::password));
    EXPECT_FALSE(log.contains(client().token()));
    EXPECT_TRUE(log.contains(QStringLiteral("Login ")));
    // The blank after the name keeps a longer method name from being counted.
    EXPECT_EQ(log.count(QStringLiteral("GetCapaOperaBem ")), 1);
    EXPECT_TRUE(log.contains(QRegularExpression(
        QStringLiteral("PrxCapaOperaBem [0-9.]+ ms ok op=%1").arg(FixtureData::ana))));
}

ZEB_INSTANTIATE_ON_ENGINES(SessionTest);

} // namespace
