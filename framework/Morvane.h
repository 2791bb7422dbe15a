#pragma once

#include <QString>

// The session's framework settings: who is working and where the
// application server is.
namespace Morvane {

// The current operator's code.
QString Operador();
void SetOperador(const QString& code);

// Host and port of the application server, read again at every call.
QString WebURL();
int WebPort();

// The session token of the application server (setting session/token), set
// by the host or the driver after a login. A secret: never logged or shown.
QString SessionToken();
void SetSessionToken(const QString& token);

// The class identifier of the server object (setting server/class_id).
QString ServerGUID();

// The code mask of a picture kind; kind 2 is the account code.
QString DBPict(int kind);

} // namespace Morvane
