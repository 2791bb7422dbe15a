/*
 * Builds the surroundings of a run in its constructor: password, database, server, call proxy and
 * login, in that order, since later steps use what earlier ones set up. databaseUrl_ and password_
 * are settled first and then feed the demo data, the server process and the login. The proxy sits
 * between the screens and the server, reports calls to the log, and is also the switch that
 * SetServerUp turns. The destructor takes things down in the reverse direction.
 */
#include "scenario/Session.h"

#include "core/Error.h"
#include "database/Database.h"
#include "database/DemoData.h"
#include "database/SchemaUpgrade.h"
#include "framework/DBGeral.h"
#include "framework/Morvane.h"
#include "framework/TNetConnection.h"
#include "net/RpcClient.h"
#include "net/RpcProtocol.h"
#include "scenario/CallLog.h"
#include "settings/Settings.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace zeb::scenario {

namespace {

// The demo database lives only for the run: a cheap password hash will do.
constexpr int kDemoPasswordIterations = 1000;

// Each number has at most 13 digits in base 36, so the password has up to 52 characters; there is
// no padding, so its length varies.
QString GeneratedPassword() {
    QString password;
    for (int i = 0; i < 4; ++i)
        password += QString::number(QRandomGenerator::system()->generate64(), 36);
    return password;
}

QString FirstExisting(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        // An option or environment variable that was not given arrives here as an empty string and
        // is passed over.
        if (!candidate.isEmpty() && QFileInfo(candidate).isExecutable())
            return candidate;
    }
    return {};
}

} // namespace

Session::Session(const DriverOptions& options, const QDate& demoDay, CallLog& calls,
                 const QString& programDir) {
    password_ = qEnvironmentVariable("ZEB_DEMO_PASSWORD");
    if (password_.isEmpty())
        password_ = Settings::instance().value(QStringLiteral("operator/password"));
    databaseUrl_ = options.databaseUrl;
    // A server of someone else's: its database as the settings name it, if they do.
    if (databaseUrl_.isEmpty() && !options.UsesOwnServer())
        databaseUrl_ = Settings::instance().value(QStringLiteral("database/url"));
    // A new demo database needs both an empty URL and an own server. Only here may the password be
    // generated, because CreateDemo gives the demo data the same one that Login uses later; a
    // given database needs a given password.
    if (databaseUrl_.isEmpty() && options.UsesOwnServer()) {
        if (password_.isEmpty())
            password_ = GeneratedPassword();
        CreateDemo(demoDay);
    }
    if (password_.isEmpty())
        throw Error(QStringLiteral("no password for the operators: set ZEB_DEMO_PASSWORD"));
    OpenDatabase();
    if (options.UsesOwnServer()) {
        StartServer(AppServerProgram(options, programDir));
        StartTracer(server_->Host(), server_->Port(), calls);
    } else {
        StartTracer(options.serverHost, options.serverPort, calls);
    }
    Login(options.operatorCode);
}

Session::~Session() {
    // The proxy goes before the server it forwards to. DBGeral is reset before this object drops
    // its own reference to the database; the temporary directory, declared first, is destroyed
    // last, after the users of its files.
    proxy_.reset();
    server_.reset();
    DBGeral::Reset();
    database_.reset();
}

void Session::OpenDatabase() {
    // With no URL database_ stays null, which RunSql reports when a statement needs it.
    if (databaseUrl_.isEmpty())
        return;
    database_ = std::make_shared<db::Database>(db::DatabaseUrl::parse(databaseUrl_));
    DBGeral::Use(database_);
    Settings::instance().set(QStringLiteral("database/url"), databaseUrl_);
}

void Session::StartServer(const QString& program) {
    server_ = std::make_unique<ServerProcess>(program, databaseUrl_,
                                              WorkFile(QStringLiteral("appserver.log")));
    server_->Start();
}

void Session::StartTracer(const QString& host, int port, CallLog& calls) {
    // The real server is tried directly first, so a failure names its address and not the proxy's,
    // and the probe is not recorded.
    CheckAnswers(host, port);
    // The callback keeps a reference to calls, so the log must outlive the proxy.
    proxy_ = std::make_unique<CallProxy>(host, port,
                                         [&calls](const RemoteCall& call) { calls.Record(call); });
    proxy_->Start();
    Settings::instance().set(QStringLiteral("server/host"), QStringLiteral("127.0.0.1"));
    Settings::instance().set(QStringLiteral("server/port"), QString::number(proxy_->Port()));
}

QString Session::WorkFile(const QString& name) {
    // The directory is removed with the session, so paths returned here must not be used after it.
    if (!workDir_) {
        workDir_.emplace();
        if (!workDir_->isValid())
            throw Error(QStringLiteral("cannot make a temporary directory: %1")
                            .arg(workDir_->errorString()));
    }
    return workDir_->filePath(name);
}

void Session::CreateDemo(const QDate& demoDay) {
    databaseUrl_ = QStringLiteral("sqlite:") + WorkFile(QStringLiteral("demo.db"));
    db::Database database(db::DatabaseUrl::parse(databaseUrl_));
    db::createOrUpgradeSchema(database);
    db::DemoOptions demo;
    demo.password = password_;
    demo.today = demoDay;
    demo.passwordIterations = kDemoPasswordIterations;
    db::loadDemoData(database, demo);
    database.releaseThreadConnection();
}

QString Session::AppServerProgram(const DriverOptions& options, const QString& programDir) const {
    // The order is the preference: the option, then ZEB_APPSERVER, then the places near the
    // driver's own program.
    const QString found = FirstExisting({
        options.appServerPath,
        qEnvironmentVariable("ZEB_APPSERVER"),
        programDir + QStringLiteral("/zeb-appserver"),
        programDir + QStringLiteral("/../appserver/zeb-appserver"),
    });
    if (found.isEmpty())
        throw Error(QStringLiteral("zeb-appserver not found beside %1 or in ../appserver: give "
                                   "--appserver PATH")
                        .arg(programDir));
    return found;
}

void Session::CheckAnswers(const QString& host, int port) {
    try {
        // The reply is ignored: it is enough that the call does not throw.
        net::RpcClient(host, port).call(QStringLiteral("GetServerInfo"), nlohmann::json::array());
    } catch (const Error& error) {
        throw Error(QStringLiteral("the application server %1:%2 does not answer: %3")
                        .arg(host)
                        .arg(port)
                        .arg(error.message()));
    }
}

void Session::Login(const QString& operatorCode) {
    TNetConnection connection;
    connection.ServerName = QString::fromLatin1(net::protocol::kServerObject);
    connection.SetHost(Morvane::WebURL());
    connection.SetPort(Morvane::WebPort());
    try {
        connection.Login(operatorCode, password_);
    } catch (const Error& error) {
        throw Error(
            QStringLiteral("operator %1 cannot log in: %2").arg(operatorCode, error.message()));
    }
}

void Session::RunSql(const QString& statement) {
    if (!database_)
        throw Error(QStringLiteral("no company database to run SQL on: give --database URL"));
    database_->execute(statement);
}

// Only the proxy is started or stopped; a server process of the session's own runs on.
void Session::SetServerUp(bool up) {
    if (up)
        proxy_->Start();
    else
        proxy_->Stop();
}

} // namespace zeb::scenario
