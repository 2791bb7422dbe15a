#pragma once

#include <QString>

namespace zeb::desktop {

// The host's login on the application server named by the settings
// (server/host, server/port): the operator's code becomes the framework's
// operator and the server's token the session's.
class HostSession {
public:
    // zeb::Error with the server's text when refused or unreachable.
    static void Login(const QString& operatorCode, const QString& password);
    // "HOST:PORT" of the application server.
    static QString ServerText();
    // The company database as the settings name it, without its password.
    static QString DatabaseText();
};

} // namespace zeb::desktop
