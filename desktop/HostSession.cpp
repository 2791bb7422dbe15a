/*
 * Logs an operator in over a connection that lives just for that call, and turns the server and
 * database settings into text for display.
 */
#include "HostSession.h"

#include "framework/Morvane.h"
#include "framework/TNetConnection.h"
#include "settings/Settings.h"

#include <QRegularExpression>

namespace zeb::desktop {

void HostSession::Login(const QString& operatorCode, const QString& password) {
    TNetConnection connection;
    connection.ServerName = QStringLiteral("Zeb00500.rdmBaixaBem");
    // Host and port are read when the connection is about to open, not when it is created.
    connection.BeforeConnect = [](TNetConnection& sender) {
        sender.SetHost(Morvane::WebURL());
        sender.SetPort(Morvane::WebPort());
    };
    connection.Login(operatorCode, password);
}

QString HostSession::ServerText() {
    return QStringLiteral("%1:%2").arg(Morvane::WebURL()).arg(Morvane::WebPort());
}

QString HostSession::DatabaseText() {
    QString url = Settings::instance().value(QStringLiteral("database/url"));
    // A URL may carry user:password@; only the user is shown.
    static const QRegularExpression credentials(QStringLiteral("(//[^:/@]*):[^@]*@"));
    // The group keeps "//" and the user; the colon and what follows, up to the "@", are dropped.
    url.replace(credentials, QStringLiteral("\\1@"));
    return url.isEmpty() ? QStringLiteral("—") : url;
}

} // namespace zeb::desktop
