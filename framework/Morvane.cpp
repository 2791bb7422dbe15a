/*
 * Gives named access to entries of the shared zeb::Settings instance. Nothing is cached here, so a
 * changed setting is seen by the next call.
 */
#include "Morvane.h"

#include "core/Error.h"
#include "settings/Settings.h"

namespace Morvane {

QString Operador() {
    return zeb::Settings::instance().value(QStringLiteral("operator/code"));
}

void SetOperador(const QString& code) {
    zeb::Settings::instance().set(QStringLiteral("operator/code"), code);
}

// Without a server/host setting the local machine is used.
QString WebURL() {
    return zeb::Settings::instance().value(QStringLiteral("server/host"),
                                           QStringLiteral("127.0.0.1"));
}

// Without a server/port setting the port is 8211.
int WebPort() {
    return zeb::Settings::instance().intValue(QStringLiteral("server/port"), 8211);
}

QString SessionToken() {
    return zeb::Settings::instance().value(QStringLiteral("session/token"));
}

void SetSessionToken(const QString& token) {
    zeb::Settings::instance().set(QStringLiteral("session/token"), token);
}

QString ServerGUID() {
    return zeb::Settings::instance().value(QStringLiteral("server/class_id"));
}

// Only kind 2 has a mask, which the framework/account_mask setting can replace; any other kind
// throws instead of yielding an empty mask.
QString DBPict(int kind) {
    if (kind == 2)
        return zeb::Settings::instance().value(QStringLiteral("framework/account_mask"),
                                               QStringLiteral("9.9.9.99.9999;0;_"));
    throw zeb::Error(QStringLiteral("Tipo de máscara de código desconhecido: %1.").arg(kind));
}

} // namespace Morvane
