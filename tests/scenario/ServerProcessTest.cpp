/*
 * Runs ServerProcess against small shell scripts that play the server, so its start, stop and
 * error reporting are checked without the real program. Each test writes a script, passes its
 * path, a database URL and a log path to ServerProcess, then calls Start. The script is made
 * before the ServerProcess and so outlives it.
 */
#include "Printers.h"

#include "core/Error.h"
#include "scenario/ServerProcess.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using zeb::scenario::ServerProcess;

namespace {

// A stand-in for zeb-appserver: a shell script with the given body.
class FakeServer {
public:
    // Closing writes out the buffered text before the script is run; a file still open for writing
    // can be refused by the system.
    explicit FakeServer(const char* body) {
        path = dir.filePath(QStringLiteral("fake-appserver"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("#!/bin/sh\n") + body + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Log() const { return dir.filePath(QStringLiteral("server.log")); }

    // Holds both the script and the log, and deletes them when the FakeServer goes.
    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST(ServerProcess, ReadsTheAddressItListensOnAndStopsIt) {
    // A line on stderr comes before the address, and exec makes sleep take over the shell's
    // process, so stopping that process leaves no child behind.
    FakeServer fake("echo starting >&2\necho \"listening on 127.0.0.1:4242\"\nexec sleep 30");
    ServerProcess server(fake.path, QStringLiteral("sqlite:/x.db"), fake.Log());
    server.Start();
    EXPECT_TRUE(server.Running());
    EXPECT_EQ(server.Host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(server.Port(), 4242);
    server.Stop();
    EXPECT_FALSE(server.Running());
}

// The second script prints no usable address and nothing on stderr, so the message ends without a
// colon and reason.
TEST(ServerProcess, AServerThatDoesNotListenIsReportedInItsOwnWords) {
    const struct {
        const char* body;
        const char* message;
    } cases[] = {
        {"echo \"zeb-appserver: O banco de dados não tem o esquema atual\" >&2\nexit 1",
         "stopped before it listened: zeb-appserver: O banco de dados não tem o esquema atual"},
        {"echo 'listening somewhere'\nexit 0", "stopped before it listened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        FakeServer fake(c.body);
        ServerProcess server(fake.path, QStringLiteral("sqlite:/x.db"), fake.Log());
        try {
            server.Start();
            ADD_FAILURE() << "no error";
        } catch (const zeb::Error& error) {
            EXPECT_EQ(error.message(), QStringLiteral("the application server %1 %2")
                                           .arg(fake.path, QString::fromUtf8(c.message)));
        }
    }
}

TEST(ServerProcess, AProgramThatCannotRunIsReported) {
    ServerProcess server(QStringLiteral("/nonexistent/zeb-appserver"),
                         QStringLiteral("sqlite:/x.db"), QStringLiteral("/nonexistent/log"));
    EXPECT_THROW(server.Start(), zeb::Error);
    EXPECT_FALSE(server.Running());
}
