#include "appserver/ServerCommand.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    // Without TZ the C library looks at /etc/localtime again at every local-time
    // conversion; naming it once spares a file lookup per date of every answer.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zeb-appserver"));
    if (qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN"))
        qSetMessagePattern(QStringLiteral(
            "%{time yyyy-MM-ddTHH:mm:ss.zzz} %{if-warning}warning %{endif}%{category} %{message}"));
    return zeb::appserver::ServerCommand::run(QCoreApplication::arguments());
}
