#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zeb::test {

// zeb-appserver run as a process on a port the OS chooses, its log in a file
// (a pipe nobody drains would stall a busy server).
class ServerProcess {
public:
    ServerProcess(const QString& databaseUrl, const QString& databasePassword,
                  const QStringList& settings = {});
    ~ServerProcess();

    int port() const { return port_; }
    // SIGTERM, then the exit code once the process ended.
    int terminate();
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    QString log() const;

    static QString executable();

private:
    QTemporaryDir directory_;
    QProcess process_;
    int port_ = 0;
};

} // namespace zeb::test
