/*
 * Runs the application server as a child process and learns its address from its standard output.
 * Start launches the program and reads lines until one announces the address, which it stores in
 * host_ and port_; a later Start passes the same pair again, so the address survives a stop. A
 * failed start throws an Error that ends with the last line of the log, if there is one.
 */
#include "scenario/ServerProcess.h"

#include "core/Error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>

namespace zeb::scenario {

namespace {

constexpr int kStartSeconds = 30;
constexpr int kStopMilliseconds = 5000;

} // namespace

ServerProcess::ServerProcess(QString program, QString databaseUrl, QString logPath,
                             QProcessEnvironment environment)
    : program_(std::move(program))
    , databaseUrl_(std::move(databaseUrl))
    , logPath_(std::move(logPath)) {
    process_.setProcessEnvironment(environment);
    // Append keeps the output of earlier starts when the server is restarted.
    process_.setStandardErrorFile(logPath_, QIODevice::Append);
    // The server ends with the driver even when the driver cannot stop it
    // (a crash, a kill by a test runner's timeout).
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

ServerProcess::~ServerProcess() {
    Stop();
}

void ServerProcess::Start() {
    if (Running())
        return;
    process_.start(program_,
                   {QStringLiteral("--database"), databaseUrl_, QStringLiteral("--listen"),
                    QStringLiteral("%1:%2").arg(host_).arg(port_)});
    if (!process_.waitForStarted())
        throw Error(
            Failure(QStringLiteral("could not be started: %1").arg(process_.errorString())));
    // For "listening on localhost:4000" the captures are localhost and 4000; the greedy first
    // group splits at the last colon, and \s* takes the line end.
    static const QRegularExpression listening(QStringLiteral("^listening on (.+):(\\d+)\\s*$"));
    const QDeadlineTimer deadline(kStartSeconds * 1000);
    while (!deadline.hasExpired()) {
        // A complete line may already be buffered, so canReadLine comes before the wait. A false
        // result means that time ran out or the server ended; Running tells which.
        if (!process_.canReadLine() && !process_.waitForReadyRead(int(deadline.remainingTime()))) {
            if (!Running())
                throw Error(Failure(QStringLiteral("stopped before it listened")));
            continue;
        }
        while (process_.canReadLine()) {
            const QString line = QString::fromUtf8(process_.readLine());
            const QRegularExpressionMatch match = listening.match(line);
            if (match.hasMatch()) {
                host_ = match.captured(1);
                port_ = match.captured(2).toInt();
                return;
            }
        }
    }
    Stop();
    throw Error(Failure(QStringLiteral("did not listen within %1 s").arg(kStartSeconds)));
}

void ServerProcess::Stop() {
    if (!Running())
        return;
    process_.terminate();
    // terminate asks for an orderly end; after five seconds without one, kill forces it.
    if (!process_.waitForFinished(kStopMilliseconds)) {
        process_.kill();
        process_.waitForFinished(kStopMilliseconds);
    }
}

QString ServerProcess::Failure(const QString& what) {
    QString message = QStringLiteral("the application server %1 %2").arg(program_, what);
    QFile log(logPath_);
    if (log.open(QIODevice::ReadOnly)) {
        // split gives at least one element even for an empty log, so last() is valid.
        const QStringList lines = QString::fromUtf8(log.readAll()).trimmed().split(u'\n');
        if (!lines.last().isEmpty())
            message += QStringLiteral(": ") + lines.last();
    }
    return message;
}

} // namespace zeb::scenario
