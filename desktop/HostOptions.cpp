/*
 * Turns the command line into a HostOptions value and later copies its server and database into
 * the process's settings. Parse reads the arguments in one pass and then checks the rules that
 * span options, so ApplyToSettings can rely on a server that has passed the check. Errors are
 * thrown as Error with a message for the user.
 */
#include "HostOptions.h"

#include "core/Error.h"
#include "settings/Settings.h"

namespace zeb::desktop {

namespace {

// Moves i onto the value, so the loop in Parse does not read it again as an option. A following
// word that starts with "--" counts as a missing value: "--operator --open" is refused.
QString ValueOf(const QStringList& arguments, int& i) {
    if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1String("--")))
        throw Error(QStringLiteral("A opção %1 precisa de um valor.").arg(arguments[i]));
    return arguments[++i];
}

void CheckServer(const QString& server) {
    // With "srv:8080" the last colon is at 3 and the port is 8080. A missing colon, or one at
    // position 0 with no host before it, leaves ok false and is refused, as is port 70000.
    const int colon = server.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int port = colon > 0 ? server.mid(colon + 1).toInt(&ok) : 0;
    if (!ok || port <= 0 || port > 65535)
        throw Error(QStringLiteral("Servidor inválido \"%1\": use HOST:PORTA.").arg(server));
}

} // namespace

QString HostOptions::Usage() {
    return QStringLiteral(
        "Uso: zeb-host [opções]\n"
        "  --operator CÓDIGO   operador do login\n"
        "  --auto-login        entra sem perguntar, com a senha da configuração demo/password\n"
        "                      (ZEB_DEMO_PASSWORD)\n"
        "  --open              abre a Baixa do Bem ao iniciar\n"
        "  --server HOST:PORTA servidor de aplicação (server/host, server/port)\n"
        "  --database URL      banco de dados da empresa (database/url)\n"
        "  --script ARQUIVO    executa os passos do arquivo (capturas de tela)\n"
        "  --check-display     só diz se há tela (saída 0) ou não (saída 2)\n");
}

HostOptions HostOptions::Parse(const QStringList& arguments) {
    HostOptions options;
    // Argument 0 is the program's name. When an option is repeated, its last value wins.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--operator"))
            options.operatorCode = ValueOf(arguments, i);
        else if (argument == QLatin1String("--auto-login"))
            options.autoLogin = true;
        else if (argument == QLatin1String("--open"))
            options.openDisposal = true;
        else if (argument == QLatin1String("--script"))
            options.scriptFile = ValueOf(arguments, i);
        else if (argument == QLatin1String("--server"))
            options.server = ValueOf(arguments, i);
        else if (argument == QLatin1String("--database"))
            options.database = ValueOf(arguments, i);
        else if (argument == QLatin1String("--check-display"))
            options.checkDisplay = true;
        else if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            options.help = true;
        else
            throw Error(QStringLiteral("Opção desconhecida: %1").arg(argument));
    }
    // Checked after the loop, so the options may come in any order, such as --auto-login before
    // --operator.
    if (!options.server.isEmpty())
        CheckServer(options.server);
    if (options.autoLogin && options.operatorCode.isEmpty())
        throw Error(QStringLiteral("--auto-login precisa de --operator."));
    return options;
}

void HostOptions::ApplyToSettings() const {
    Settings& settings = Settings::instance();
    // An option that was not given leaves the existing setting as it is.
    if (!server.isEmpty()) {
        // Splits at the same last colon that CheckServer tested, so the port stored is the one
        // that was checked.
        const int colon = server.lastIndexOf(QLatin1Char(':'));
        settings.set(QStringLiteral("server/host"), server.left(colon));
        settings.set(QStringLiteral("server/port"), server.mid(colon + 1));
    }
    if (!database.isEmpty())
        settings.set(QStringLiteral("database/url"), database);
}

} // namespace zeb::desktop
