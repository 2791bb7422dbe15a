/*
 * Runs the real application server as a child process on a freshly loaded SQLite demo database and
 * talks to it through a TNetConnection. SetUp builds the database, starts the process, reads the
 * port it announces and stores host and port in the settings. The BeforeConnect hook asks Morvane
 * for the address at connect time, so the settings must be written before the first login or call.
 * TearDown disconnects, stops the process and clears the settings. Without ZEB_APPSERVER_EXE one
 * skipped test takes the place of these.
 */
#include "FrameworkFixture.h"

#include "core/Abort.h"
#include "core/Error.h"
#include "database/Database.h"
#include "database/DemoData.h"
#include "database/SchemaUpgrade.h"
#include "framework/Consiste.h"
#include "framework/Morvane.h"
#include "framework/TNetConnection.h"
#include "settings/Settings.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace fwtest {
namespace {

#ifdef ZEB_APPSERVER_EXE

// The real application server on the demo database, reached as the disposal
// screen reaches it.
class AppServerSession : public FrameworkTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        const QString url = "sqlite:" + directory.filePath("demo.db");
        {
            // The inner block destroys this Database before the server process opens the same
            // file.
            zeb::db::Database database(zeb::db::DatabaseUrl::parse(url));
            zeb::db::createOrUpgradeSchema(database);
            zeb::db::DemoOptions options;
            options.password = password;
            options.passwordIterations = 1000;
            zeb::db::loadDemoData(database, options);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Nothing here creates none.ini, so the child is pointed at an absent file in the fresh
        // directory instead of a settings path inherited from the environment.
        environment.insert("ZEB_SETTINGS", directory.filePath("none.ini"));
        server.setProcessEnvironment(environment);
        server.setStandardErrorFile(directory.filePath("server.log"));
        // Port 0 lets the system choose a free port, so the number is only known from the server's
        // output.
        server.start(ZEB_APPSERVER_EXE, {"--database", url, "--listen", "127.0.0.1:0"});
        ASSERT_TRUE(server.waitForStarted(10000));
        // Output can arrive in pieces, so the loop waits for a whole line; each wait is limited to
        // 20 seconds.
        while (!server.canReadLine())
            ASSERT_TRUE(server.waitForReadyRead(20000)) << "the server did not listen";
        static const QRegularExpression listening("^listening on .*:(\\d+)\\s*$");
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(server.readLine()));
        ASSERT_TRUE(match.hasMatch());
        zeb::Settings::instance().set("server/host", "127.0.0.1");
        zeb::Settings::instance().set("server/port", match.captured(1));
        net.ServerName = "Zeb00500.rdmBaixaBem";
        net.ThrowException = false;
        net.BeforeConnect = [](TNetConnection& sender) {
            sender.SetHost(Morvane::WebURL());
            sender.SetPort(Morvane::WebPort());
        };
    }
    void TearDown() override {
        net.SetConnected(false);
        server.terminate();
        server.waitForFinished(20000);
        // The settings instance is shared by the whole test process, so values left here would
        // reach later tests. Two of the keys are not set by SetUp but are cleared as well.
        for (const char* key : {"server/host", "server/port", "session/token", "operator/code"})
            zeb::Settings::instance().unset(key);
    }

    // Declared before the process, so the directory is removed only after the QProcess object is
    // destroyed.
    QTemporaryDir directory;
    const QString password = "senha-de-teste";
    QProcess server;
    TNetConnection net;
};

TEST_F(AppServerSession, LoadsHeadersAndShowsARefusalThroughTheResultCheck) {
    net.SetConnected(true);
    ASSERT_TRUE(net.Connected()) << net.LastError().toStdString();
    net.Login("000000000001", password);

    zeb::data::ClientDataSet headers("cdsCapaOperaBem");
    const QDate today = QDate::currentDate();
    headers.SetData(Consiste::CheckResultServ(
        net.AppServer().Call("GetCapaOperaBem", {"01", today.addDays(-30), today}), true, 0));
    EXPECT_GT(headers.RecordCount(), 0);
    EXPECT_NE(headers.FindField("NRSEQCAPAOPEBEM"), nullptr);

    bool ok = false;
    net.AppServer().Call("PrxCapaOperaBem", {"01", "R"}).AsString().toInt(&ok);
    EXPECT_TRUE(ok);

    // The refusal for company 99 comes back as an ordinary result; it is CheckResultServ that
    // shows the box and throws Abort.
    EXPECT_THROW(
        Consiste::CheckResultServ(net.AppServer().Call("PrxCapaOperaBem", {"99", "R"}), true, 0),
        zeb::Abort);
    EXPECT_EQ(Boxes(BoxKind::Error), QStringList({"Empresa não cadastrada."}));
}

TEST_F(AppServerSession, AWrongPasswordOrNoSessionIsAClearError) {
    EXPECT_THROW(net.Login("000000000001", "errada"), zeb::Error);
    Morvane::SetSessionToken("");
    EXPECT_THROW(net.AppServer().Call("PrxCapaOperaBem", {"01", "R"}), zeb::Error);
    // The test never connects explicitly, so the connection was opened along the way and both
    // errors left it open.
    EXPECT_TRUE(net.Connected());
}

#else

TEST(AppServerSession, NeedsTheApplicationServer) {
    GTEST_SKIP() << "zeb-appserver is not built here";
}

#endif

} // namespace
} // namespace fwtest
