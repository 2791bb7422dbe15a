/*
 * Registers the session calls with the router. Login looks the operator up in OPERADOR, verifies
 * the password and opens a session in the store, whose token goes back in the result; Logout
 * closes the session of the token it was called with. A login is refused with one and the same
 * text whatever the reason, so the answer does not tell whether the code or the password was
 * wrong. The handlers keep a pointer to the store rather than to this object, so the store must
 * outlive the router's use of them.
 */
#include "SessionMethods.h"

#include "CallContext.h"
#include "CallDatabase.h"
#include "MethodRouter.h"
#include "SessionStore.h"
#include "SqlValue.h"
#include "database/Database.h"
#include "database/PasswordHash.h"
#include "net/RpcProtocol.h"

namespace zeb::appserver {

namespace {

const QString kRefused = QStringLiteral("Operador ou senha inválidos.");

// Checked against when the operator is unknown, so that a wrong code takes as
// long as a wrong password.
const db::PasswordHash& decoy() {
    // Made once, on first use, from a random token; later calls pay only for the verification.
    static const db::PasswordHash hash = db::PasswordHash::make(SessionStore::newToken());
    return hash;
}

} // namespace

SessionMethods::SessionMethods(SessionStore& sessions)
    : sessions_(sessions) {}

void SessionMethods::registerIn(MethodRouter& router) {
    router.add({QString::fromLatin1(net::protocol::kLoginMethod),
                {ArgKind::AnyText, ArgKind::AnyText},
                [sessions = &sessions_](CallContext& call) {
                    const QString code =
                        QString::fromStdString(call.args.raw(0).get<std::string>()).trimmed();
                    // A longer code cannot match the column, and Firebird would answer the
                    // comparison with a truncation error instead of an empty result.
                    if (code.size() > width::operatorCode) {
                        call.result.fail(kRefused);
                        return;
                    }
                    QSqlQuery query = call.database->run(
                        QStringLiteral("SELECT CDOPERADOR, IDOPERATIVO, DSSALTSENHA, DSHASHSENHA "
                                       "FROM OPERADOR WHERE CDOPERADOR = :CDOPERADOR"),
                        {{QStringLiteral(":CDOPERADOR"), code}});
                    const QString password =
                        QString::fromStdString(call.args.raw(1).get<std::string>());
                    if (!db::Database::next(query)) {
                        db::PasswordHash::verify(password, decoy().salt, decoy().hash);
                        call.result.fail(kRefused);
                        return;
                    }
                    const bool active = SqlValue::text(query.value(1)) == QLatin1String("A");
                    // Verified before the active flag is looked at, so an inactive operator costs
                    // the same time as an active one.
                    const bool matches = db::PasswordHash::verify(
                        password, SqlValue::text(query.value(2)), SqlValue::text(query.value(3)));
                    if (!active || !matches) {
                        call.result.fail(kRefused);
                        return;
                    }
                    // The session keeps the code as the database returned it, which is what
                    // SessionOperator later compares with.
                    const QString token = sessions->open(Session{SqlValue::text(query.value(0))});
                    call.result.setField("token", token.toStdString());
                },
                Access::Public});
    // Work::None runs the handler without a transaction, so it must not use call.database.
    router.add({QStringLiteral("Logout"),
                {},
                [sessions = &sessions_](CallContext& call) { sessions->close(call.token); },
                Access::Session,
                Work::None});
    router.add({QStringLiteral("GetServerInfo"),
                {},
                [](CallContext& call) {
                    call.result.setField("server", net::protocol::kServerObject);
                    call.result.setField("version", "1");
                },
                Access::Public,
                Work::None});
}

} // namespace zeb::appserver
