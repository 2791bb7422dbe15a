#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace zeb::scenario {

// An application server of the driver's own: zeb-appserver serving a
// database on a free loopback port. Its log goes to a file, since nothing
// reads a pipe while a screen waits for a call. Stopped when destroyed, also
// after a failure.
class ServerProcess {
public:
    ServerProcess(QString program, QString databaseUrl, QString logPath,
                  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts the server (on the port it had before, once it had one) and
    // waits for it to listen; zeb::Error with the server's own words when it
    // does not.
    void Start();
    void Stop();
    bool Running() const { return process_.state() != QProcess::NotRunning; }

    const QString& Host() const { return host_; }
    int Port() const { return port_; }

private:
    QString Failure(const QString& what);

    QString program_;
    QString databaseUrl_;
    QString logPath_;
    QProcess process_;
    QString host_ = QStringLiteral("127.0.0.1");
    int port_ = 0;
};

} // namespace zeb::scenario
