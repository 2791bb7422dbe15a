/*
 * Runs the server executable as a user would and judges it by exit code, output and the data it
 * serves. run handles invocations that end by themselves, such as help, refusals and creating the
 * demo database. The last test creates that database first and then keeps a ServerProcess on it,
 * logs in over RPC and measures how the process stops.
 */
#include "FixtureData.h"
#include "ServerProcess.h"
#include "net/RpcClient.h"
#include "support/TemporaryDatabase.h"

#include "database/SchemaUpgrade.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

using namespace zeb::test;

namespace {

struct Finished {
    int exitCode;
    QString out;
    QString err;
};

// Runs the executable to its end with the given "NAME=value" pairs on top of the cleaned
// environment.
Finished run(const QStringList& arguments, const QStringList& environment = {}) {
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Names a file in a new, empty directory, which replaces any ZEB_SETTINGS inherited from the
    // machine that runs the tests.
    env.insert(QStringLiteral("ZEB_SETTINGS"), home.filePath(QStringLiteral("none.ini")));
    // Removed so that a value set on the machine cannot satisfy the case that expects it to be
    // missing. The loop below runs afterwards and can put it back.
    env.remove(QStringLiteral("ZEB_DEMO_PASSWORD"));
    // Splits at the first equals sign, so "A=b=c" sets A to "b=c" and a value may contain the sign
    // itself.
    for (const QString& pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.start(ServerProcess::executable(), arguments);
    // Blocks for at most two minutes, which leaves room for creating the demo database.
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(CommandLine, HelpListsTheOptions) {
    const Finished help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--database", "--create-demo", "--listen"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
}

TEST(CommandLine, RefusalsNameWhatIsWrong) {
    QTemporaryDir directory;
    // The test puts no schema here, which is what the "no schema" case relies on. The cases can
    // share the path because every one of them must end in a refusal.
    const QString empty = QStringLiteral("sqlite:") + directory.filePath(QStringLiteral("e.db"));
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList environment;
        QString message;
    };
    // Each message is the option, variable or engine name that the user has to correct. Port 0
    // lets the system choose a free port, so an address in use cannot cause the refusal.
    const Case cases[] = {
        {"no database",
         {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")},
         {},
         QStringLiteral("--database")},
        {"unknown engine",
         {QStringLiteral("--database"), QStringLiteral("oracle:x")},
         {},
         QStringLiteral("oracle")},
        {"no port",
         {QStringLiteral("--database"), empty, QStringLiteral("--listen"),
          QStringLiteral("localhost")},
         {},
         QStringLiteral("--listen")},
        {"no schema",
         {QStringLiteral("--database"), empty, QStringLiteral("--listen"),
          QStringLiteral("127.0.0.1:0")},
         {},
         QStringLiteral("--create-demo")},
        {"demo without password",
         {QStringLiteral("--database"), empty, QStringLiteral("--create-demo")},
         {},
         QStringLiteral("ZEB_DEMO_PASSWORD")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Finished refused = run(c.arguments, c.environment);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.contains(c.message)) << refused.err.toStdString();
    }
}

TEST(CommandLine, DemoDatabaseServesItsOperatorsAndStopsOnSigterm) {
    QTemporaryDir directory;
    const QString url = QStringLiteral("sqlite:") + directory.filePath(QStringLiteral("demo.db"));
    const QString password = QStringLiteral("senha-demo");
    const Finished created =
        run({QStringLiteral("--database"), url, QStringLiteral("--create-demo")},
            {QStringLiteral("ZEB_DEMO_PASSWORD=") + password});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    // Repeating the command on the same file must succeed and say that the database is there, so a
    // start script can run it every time.
    const Finished again = run({QStringLiteral("--database"), url, QStringLiteral("--create-demo")},
                               {QStringLiteral("ZEB_DEMO_PASSWORD=") + password});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains(QStringLiteral("already")));

    // SQLite has no database login, so the password is empty here; the demo password belongs to
    // the operator and is used in login.
    ServerProcess server(url, QString());
    zeb::net::RpcClient client(QStringLiteral("127.0.0.1"), server.port());
    client.login(QStringLiteral("000000000001"), password);
    // The range covers a century, so the check does not depend on the dates in the demo data.
    const auto headers =
        client.call(QStringLiteral("GetCapaOperaBem"),
                    nlohmann::json::array({"01", "2000-01-01T00:00:00", "2100-01-01T00:00:00"}));
    EXPECT_EQ(headers["status"], "ok");
    EXPECT_FALSE(headers["packet"]["rows"].empty());
    // The idle keep-alive connection of the client must not hold the shutdown up.
    const auto start = std::chrono::steady_clock::now();
    // The client is still in scope with its connection open, which is the situation being tested.
    // An exit code of 0 means the process ended in order.
    EXPECT_EQ(server.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(server.log().contains(QStringLiteral("stopped")));
    // Read after the process has ended, so the log also covers the login and the shutdown.
    EXPECT_FALSE(server.log().contains(password));
}

} // namespace
