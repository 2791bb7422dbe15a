/*
 * Turns a database URL into its parts and back. parse() refuses a malformed text through refuse(),
 * which throws with the reason, so a DatabaseUrl it returns has a path, and a remote one also has
 * a user, a host and a valid port. An empty host is what marks Firebird as embedded.
 */
#include "database/DatabaseUrl.h"

#include "core/Error.h"

#include <QRegularExpression>

namespace zeb::db {

namespace {

// The text as it may be shown: a password someone put in it is masked.
QString shown(QString text) {
    static const QRegularExpression password(QStringLiteral("^([A-Za-z]+://[^@/:]*):[^@/]*@"));
    return text.replace(password, QStringLiteral("\\1:***@"));
}

[[noreturn]] void refuse(const QString& text, const QString& reason) {
    throw Error(
        QStringLiteral("URL de banco de dados inválida \"%1\": %2.").arg(shown(text), reason));
}

const QString usage = QStringLiteral(
    "use sqlite:ARQUIVO, firebird:ARQUIVO ou firebird://USUARIO@SERVIDOR:PORTA/ARQUIVO");

} // namespace

DatabaseUrl DatabaseUrl::parse(const QString& text) {
    DatabaseUrl url;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        refuse(text, QStringLiteral("está vazia; ") + usage);
    if (trimmed != text)
        refuse(text, QStringLiteral("tem espaços nas pontas"));

    // Splits at the first colon only, so sqlite:C:/x.db keeps C:/x.db as its path. The scheme is
    // compared in lower case, while the path keeps its case.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString scheme = colon < 0 ? QString() : text.left(colon).toLower();
    const QString rest = colon < 0 ? QString() : text.mid(colon + 1);
    if (scheme == QLatin1String("sqlite")) {
        url.engine_ = Engine::SQLite;
        if (rest.startsWith(QLatin1String("//")))
            refuse(text, QStringLiteral("SQLite não usa servidor; ") + usage);
        url.path_ = rest;
    } else if (scheme == QLatin1String("firebird")) {
        url.engine_ = Engine::Firebird;
        if (!rest.startsWith(QLatin1String("//"))) {
            url.path_ = rest;
            url.user_ = QStringLiteral("SYSDBA");
        } else {
            // The groups are user, colon with password, host, port and path. From
            // //ana@srv:3051//dados/x.fdb come ana, nothing, srv, 3051 and /dados/x.fdb: one slash
            // ends the server part and the next belongs to the path.
            static const QRegularExpression remote(
                QStringLiteral("^//([^@/:]*)(:[^@/]*)?@([^/:]*)(?::([^/]*))?/(.*)$"));
            const QRegularExpressionMatch match = remote.match(rest);
            if (!match.hasMatch())
                refuse(text, QStringLiteral("forma esperada firebird://USUARIO@SERVIDOR:PORTA/"
                                            "ARQUIVO"));
            if (match.capturedLength(2) > 0)
                refuse(text, QStringLiteral("a senha não pode estar na URL; use a configuração "
                                            "database/password ou ZEB_DATABASE_PASSWORD"));
            url.user_ = match.captured(1);
            url.host_ = match.captured(3);
            url.path_ = match.captured(5);
            if (url.user_.isEmpty())
                refuse(text, QStringLiteral("falta o usuário"));
            if (url.host_.isEmpty())
                refuse(text, QStringLiteral("falta o servidor"));
            url.port_ = defaultFirebirdPort;
            // The start is -1 when there is no port part, and the default stays. In srv:/x the
            // part exists but is empty, so toInt() fails and the text is refused.
            if (match.capturedStart(4) >= 0) {
                bool ok = false;
                url.port_ = match.captured(4).toInt(&ok);
                if (!ok || url.port_ < 1 || url.port_ > 65535)
                    refuse(text, QStringLiteral("porta inválida \"%1\"").arg(match.captured(4)));
            }
        }
    } else {
        refuse(text, QStringLiteral("tipo de banco desconhecido; ") + usage);
    }
    if (url.path_.isEmpty())
        refuse(text, QStringLiteral("falta o arquivo do banco"));
    return url;
}

// Writes a form that parse() accepts. The port is spelled out even when it was left out of the
// parsed text, so srv/x becomes srv:3050/x.
QString DatabaseUrl::toString() const {
    if (engine_ == Engine::SQLite)
        return QStringLiteral("sqlite:") + path_;
    if (isEmbedded())
        return QStringLiteral("firebird:") + path_;
    return QStringLiteral("firebird://%1@%2:%3/%4").arg(user_, host_).arg(port_).arg(path_);
}

} // namespace zeb::db
