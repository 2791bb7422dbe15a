/*
 * Starts the server as a child process and learns its port from the first line it prints. The
 * constructor returns only once that line has arrived, so a caller can connect at once; on any
 * failure before that it throws, with the server's log where there may be one. Destruction ends
 * the process if it is still running.
 */
#include "ServerProcess.h"

#include "core/Error.h"

#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>

namespace zeb::test {

QString ServerProcess::executable() {
    return QStringLiteral(ZEB_APPSERVER_EXE);
}

ServerProcess::ServerProcess(const QString& databaseUrl, const QString& databasePassword,
                             const QStringList& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZEB_SETTINGS"),
                       directory_.filePath(QStringLiteral("none.ini")));
    environment.insert(QStringLiteral("ZEB_DATABASE_PASSWORD"), databasePassword);
    // Split at the first '=', so a value may contain more of them: "A=b=c" sets A to "b=c".
    // Inserted last, a setting can replace the variables above.
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    process_.setProcessEnvironment(environment);
    process_.setStandardErrorFile(directory_.filePath(QStringLiteral("server.log")));
    // A test that dies (killed, a broken pipe) takes its server along.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(executable(), {QStringLiteral("--database"), databaseUrl,
                                  QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
    if (!process_.waitForStarted(10000))
        throw Error(QStringLiteral("zeb-appserver did not start: %1").arg(process_.errorString()));
    static const QRegularExpression listening(QStringLiteral("^listening on .*:(\\d+)\\s*$"));
    // Output may arrive in pieces, so this waits for a complete line. The 20 seconds apply to each
    // wait, not to the whole start.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(20000))
            throw Error(QStringLiteral("zeb-appserver did not listen: %1").arg(log()));
    }
    const QString line = QString::fromUtf8(process_.readLine());
    const QRegularExpressionMatch match = listening.match(line);
    if (!match.hasMatch())
        throw Error(QStringLiteral("unexpected first line \"%1\": %2").arg(line, log()));
    port_ = match.captured(1).toInt();
}

ServerProcess::~ServerProcess() {
    // Gives the server 20 seconds to end by itself before killing it; the last wait collects the
    // ended process.
    if (isRunning()) {
        process_.terminate();
        if (!process_.waitForFinished(20000))
            process_.kill();
    }
    process_.waitForFinished(5000);
}

int ServerProcess::terminate() {
    process_.terminate();
    process_.waitForFinished(30000);
    // -1 stands for a process that crashed or was ended by a signal, which has no exit code of its
    // own.
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QString ServerProcess::log() const {
    QFile file(directory_.filePath(QStringLiteral("server.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace zeb::test
