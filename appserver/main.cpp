#include "appserver/ServerCommand.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zeb-appserver"));
    if (qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN"))
        qSetMessagePattern(QStringLiteral(
            "%{time yyyy-MM-ddTHH:mm:ss.zzz} %{if-warning}warning %{endif}%{category} %{message}"));
    return zeb::appserver::ServerCommand::run(QCoreApplication::arguments());
}
