/*
 * Runs the server executable twice for each object: once with --create-demo, which fills a new
 * SQLite file and exits, then with --listen, left running until Stop, Kill or the destructor. Both
 * runs share one environment and append their standard error to one log in the temporary
 * directory. The port is read from the first line the server prints, and Restart hands it back to
 * Listen so that clients keep their address. A failed start goes through Fail, which throws with
 * the output.
 */
#include "AppServerProcess.h"

#include "support/TemporaryDatabase.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace zeb::test {

namespace {

const char* const kTestPassword = "senha-dos-testes";

QProcessEnvironment ServerEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZEB_DEMO_PASSWORD"), AppServerProcess::DemoPassword());
    // The server reads no settings file of the developer's.
    environment.insert(QStringLiteral("ZEB_SETTINGS"), QStringLiteral("/dev/null"));
    return environment;
}

// Kills the process before reading, so that nothing more is written while the message is put
// together. A log that cannot be opened adds nothing to the text, and the exception is thrown all
// the same.
[[noreturn]] void Fail(QProcess& process, const QString& what, const QString& logPath) {
    process.kill();
    process.waitForFinished(5000);
    QFile log(logPath);
    const QByteArray logged = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    throw std::runtime_error(
        (what + QStringLiteral(": ") + QString::fromUtf8(process.readAllStandardOutput() + logged))
            .toStdString());
}

} // namespace

QString AppServerProcess::DemoPassword() {
    // An empty variable counts as unset. ServerEnvironment and the tests' login both take the
    // password from here, so the two agree.
    if (!qEnvironmentVariableIsEmpty("ZEB_DEMO_PASSWORD"))
        return qEnvironmentVariable("ZEB_DEMO_PASSWORD");
    return QString::fromLatin1(kTestPassword);
}

AppServerProcess::AppServerProcess() {
    ensureCoreApplication();
    if (!directory_.isValid())
        throw std::runtime_error("no temporary directory for the application server");
    QProcess demo;
    demo.setProcessEnvironment(ServerEnvironment());
    demo.setStandardErrorFile(LogPath(), QIODevice::Append);
    demo.start(QStringLiteral(ZEB_APPSERVER_PATH),
               {QStringLiteral("--database"), DatabaseUrl(), QStringLiteral("--create-demo")});
    // waitForFinished also returns false when the program could not be started, so a wrong path
    // ends here as well as a run of over two minutes.
    if (!demo.waitForFinished(120000) || demo.exitCode() != 0)
        Fail(demo, QStringLiteral("zeb-appserver --create-demo failed"), LogPath());
    // Port 0 lets the system pick a free port; Listen stores the real one in port_.
    Listen(0);
}

AppServerProcess::~AppServerProcess() {
    Stop();
}

QString AppServerProcess::DatabaseUrl() const {
    return QStringLiteral("sqlite:") + directory_.filePath(QStringLiteral("empresa.db"));
}

QString AppServerProcess::LogPath() const {
    return directory_.filePath(QStringLiteral("appserver.log"));
}

bool AppServerProcess::Running() const {
    return process_ && process_->state() == QProcess::Running;
}

void AppServerProcess::Listen(int port) {
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(ServerEnvironment());
    // Its log goes to a file, so that a full pipe never stalls it.
    process_->setStandardErrorFile(LogPath(), QIODevice::Append);
    process_->start(QStringLiteral(ZEB_APPSERVER_PATH),
                    {QStringLiteral("--database"), DatabaseUrl(), QStringLiteral("--listen"),
                     QStringLiteral("127.0.0.1:%1").arg(port)});
    if (!process_->waitForStarted(10000))
        Fail(*process_, QStringLiteral("zeb-appserver did not start"), LogPath());
    static const QRegularExpression listening(QStringLiteral("^listening on [^:]+:(\\d+)"));
    // The line may arrive in pieces, so this waits for a whole one. The 30 seconds apply to each
    // wait, not to the loop as a whole.
    while (!process_->canReadLine()) {
        if (!process_->waitForReadyRead(30000))
            Fail(*process_, QStringLiteral("zeb-appserver did not say where it listens"),
                 LogPath());
    }
    const QString line = QString::fromUtf8(process_->readLine()).trimmed();
    const QRegularExpressionMatch match = listening.match(line);
    if (!match.hasMatch())
        Fail(*process_, QStringLiteral("unexpected first line \"%1\"").arg(line), LogPath());
    port_ = match.captured(1).toInt();
}

void AppServerProcess::Stop() {
    // Also true before the first Listen and after a crash, so Stop may be called repeatedly.
    if (!Running())
        return;
    process_->terminate();
    if (!process_->waitForFinished(10000)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

void AppServerProcess::Kill() {
    if (!Running())
        return;
    process_->kill();
    process_->waitForFinished(5000);
}

void AppServerProcess::Restart() {
    Stop();
    Listen(port_);
}

} // namespace zeb::test
