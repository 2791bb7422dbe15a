/*
 * Runs the server program from its command line: blocks the stop signals, reads options and
 * settings, opens the database, then either prepares the demo data or serves until told to stop.
 * Options given on the command line win over the settings. An Error from any step after the
 * options are parsed is printed to stderr and gives exit code 1.
 */
#include "ServerCommand.h"

#include "AppServer.h"
#include "AppServerLog.h"
#include "ServerOptions.h"
#include "SqliteTuning.h"
#include "core/Error.h"
#include "database/Database.h"
#include "database/DemoData.h"
#include "database/Schema.h"
#include "database/SchemaUpgrade.h"
#include "net/RpcProtocol.h"
#include "settings/Settings.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <csignal>
#include <pthread.h>
#include <thread>

namespace zeb::appserver {

namespace {

struct Endpoint {
    QString host;
    int port = 0;
};

Endpoint parseEndpoint(const QString& text) {
    // Splitting at the last colon leaves colons in the host alone: "::1:8080" gives host "::1" and
    // port 8080. A text without a host, such as ":8080", has its colon at 0 and is refused.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int port = colon > 0 ? text.mid(colon + 1).toInt(&ok) : 0;
    if (!ok || port < 0 || port > 65535)
        throw Error(
            QStringLiteral("Endereço inválido em --listen: \"%1\" (use HOST:PORTA).").arg(text));
    return {text.left(colon), port};
}

// SIGTERM and SIGINT are taken by one thread that stops the server; the
// calls in progress finish before serve() returns. They are blocked before
// any other thread exists (database client libraries start their own), so
// that no other thread receives them.
class ShutdownSignals {
public:
    // The mask applies to the calling thread and is inherited by threads it starts later, so this
    // object must be created first. sigwait() also needs the signals blocked.
    ShutdownSignals() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGTERM);
        sigaddset(&signals_, SIGINT);
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }
    // The thread keeps a reference to the server, so finish() has to join it before the server is
    // destroyed.
    void stopOnSignal(AppServer& server) {
        waiter_ = std::thread([this, &server] {
            int received = 0;
            // A signal that arrived since the constructor ran is still pending and is taken at
            // once.
            sigwait(&signals_, &received);
            qCInfo(lcAppServer) << "stopping on signal" << received;
            server.stop();
        });
    }
    // After serve() returned for any other reason, wakes the waiting thread.
    void finish() {
        if (!waiter_.joinable())
            return;
        // Sent to the waiting thread alone, not to the process. It wakes as if asked to stop, so
        // stop() may be called after serve() has already returned.
        pthread_kill(waiter_.native_handle(), SIGTERM);
        waiter_.join();
    }

private:
    sigset_t signals_;
    std::thread waiter_;
};

int serve(db::Database& database, ServerOptions options, const Endpoint& endpoint,
          ShutdownSignals& shutdown) {
    // Only an older schema is refused, and serving does not upgrade it.
    if (db::schemaVersion(database) < db::Schema::currentVersion)
        throw Error(QStringLiteral("O banco de dados %1 não tem o esquema atual; crie-o com "
                                   "--create-demo.")
                        .arg(database.url().toString()));
    AppServer server(database, options);
    // bind() returns the port really in use, so with port 0 the line below shows the one that was
    // picked. That line is flushed at once, so a program waiting on the output can read it.
    const int port = server.bind(endpoint.host, endpoint.port);
    QTextStream(stdout) << "listening on " << endpoint.host << ':' << port << Qt::endl;
    qCInfo(lcAppServer).noquote() << "serving" << net::protocol::kServerObject << "on"
                                  << endpoint.host + QLatin1Char(':') + QString::number(port);
    // Must come before serve(), which holds this thread until the server stops.
    shutdown.stopOnSignal(server);
    server.serve();
    shutdown.finish();
    qCInfo(lcAppServer) << "stopped";
    return 0;
}

} // namespace

int ServerCommand::run(const QStringList& arguments) {
    // Has to stay the first statement, ahead of anything that may start a thread.
    ShutdownSignals shutdown;
    SqliteTuning::apply();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Application server of the asset-disposal module (server object %1).")
            .arg(QLatin1String(net::protocol::kServerObject)));
    parser.addHelpOption();
    const QCommandLineOption databaseOption(
        QStringLiteral("database"),
        QStringLiteral("Company database: sqlite:PATH or firebird://USER@HOST:PORT/PATH "
                       "(password from database/password or ZEB_DATABASE_PASSWORD). "
                       "Default: the setting database/url."),
        QStringLiteral("URL"));
    const QCommandLineOption demoOption(
        QStringLiteral("create-demo"),
        QStringLiteral("Create or upgrade the schema, load the demo data and exit. The demo "
                       "operators' password is read from ZEB_DEMO_PASSWORD."));
    const QCommandLineOption listenOption(
        QStringLiteral("listen"),
        QStringLiteral("Serve on HOST:PORT (port 0 picks a free one; the first output line is "
                       "\"listening on HOST:PORT\"). Default: server/host and server/port."),
        QStringLiteral("HOST:PORT"));
    parser.addOptions({databaseOption, demoOption, listenOption});
    // Ends the process itself for --help or an unknown option, so the code below sees only options
    // that were accepted.
    parser.process(arguments);

    try {
        const ServerOptions options = ServerOptions::fromSettings(Settings::instance());
        const QString url =
            parser.isSet(databaseOption) ? parser.value(databaseOption) : options.databaseUrl;
        if (url.isEmpty())
            throw Error(QStringLiteral("Informe o banco de dados com --database URL ou na "
                                       "configuração database/url."));
        db::Database database(db::DatabaseUrl::parse(url));
        // Takes precedence over --listen: with both given, the data is prepared and nothing is
        // served. The schema comes first because the data needs its tables, and finding the data
        // already there still counts as success.
        if (parser.isSet(demoOption)) {
            db::createOrUpgradeSchema(database);
            const bool loaded = db::loadDemoData(database);
            QTextStream(stdout) << (loaded ? "demo data loaded into " : "demo data already in ")
                                << database.url().toString() << Qt::endl;
            return 0;
        }
        // Only the command line text goes through parseEndpoint(); host and port from the settings
        // are used as they were read.
        const Endpoint endpoint = parser.isSet(listenOption)
                                      ? parseEndpoint(parser.value(listenOption))
                                      : Endpoint{options.host, options.port};
        return serve(database, options, endpoint, shutdown);
    } catch (const Error& error) {
        QTextStream(stderr) << "zeb-appserver: " << error.message() << Qt::endl;
        return 1;
    }
}

} // namespace zeb::appserver
