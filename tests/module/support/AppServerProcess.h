#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zeb::test {

// A zeb-appserver process of the test's own, on a fresh SQLite database with
// the demo data, listening on a free loopback port. Stopped on destruction.
// Failures to start throw std::runtime_error with what the server printed.
class AppServerProcess {
public:
    // The password of the demo operators (ZEB_DEMO_PASSWORD, set here to a
    // test value when the environment has none).
    static QString DemoPassword();
    // The demo operator that may log in.
    static QString DemoOperator() { return QStringLiteral("000000000001"); }

    AppServerProcess();
    ~AppServerProcess();
    AppServerProcess(const AppServerProcess&) = delete;
    AppServerProcess& operator=(const AppServerProcess&) = delete;

    QString Host() const { return QStringLiteral("127.0.0.1"); }
    int Port() const { return port_; }
    bool Running() const;
    // "sqlite:PATH" of the company database the server holds.
    QString DatabaseUrl() const;
    // What the server logged (its standard error).
    QString LogPath() const;

    // Ends the process as SIGTERM does; the port is free again.
    void Stop();
    // Ends it at once, as a crash does.
    void Kill();
    // Starts it again on the same port and database (its sessions are gone).
    void Restart();

private:
    void Listen(int port);

    QTemporaryDir directory_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
};

} // namespace zeb::test
