/*
 * Reads the arguments from left to right into a DriverOptions, throwing Error at the first one it
 * can't accept. Parse draws on a small reader that hands out each argument once, and an option
 * with a value takes the argument after it. A repeated option keeps its last value, while file
 * names add up in the order given. Required values are checked only after the loop, so options and
 * files may be mixed freely.
 */
#include "scenario/DriverOptions.h"

#include "core/Error.h"

namespace zeb::scenario {

namespace {

struct OptionReader {
    const QStringList& arguments;
    // Starts at 1 to step over the program name.
    qsizetype at = 1;

    bool More() const { return at < arguments.size(); }
    // Needs More() to be true, as there is no range check here.
    const QString& Next() { return arguments[at++]; }
    // Takes the next argument whatever it looks like: after `--package`, even `--help` is read as
    // the path.
    QString ValueOf(const QString& option) {
        if (!More())
            throw Error(QStringLiteral("%1 needs a value").arg(option));
        return Next();
    }
};

void ParseServer(const QString& text, DriverOptions& options) {
    // The last colon splits the text, so "::1:8080" gives host "::1" and port 8080. With no colon,
    // or only a leading one as in ":8080", ok stays false and the text is refused.
    const qsizetype colon = text.lastIndexOf(u':');
    bool ok = false;
    const int port = colon > 0 ? text.mid(colon + 1).toInt(&ok) : 0;
    if (!ok || port < 1 || port > 65535)
        throw Error(QStringLiteral("--server wants HOST:PORT, not \"%1\"").arg(text));
    options.serverHost = text.left(colon);
    options.serverPort = port;
}

QDate ParseDate(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // The length check refuses anything that trails the ten characters of the date.
    if (!date.isValid() || text.size() != 10)
        throw Error(QStringLiteral("--today wants a date as YYYY-MM-DD, not \"%1\"").arg(text));
    return date;
}

} // namespace

DriverOptions DriverOptions::Parse(const QStringList& arguments, bool* help) {
    DriverOptions options;
    OptionReader reader{arguments};
    if (help)
        *help = false;
    while (reader.More()) {
        const QString argument = reader.Next();
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Help returns at once, before the checks for a file and an operator, so `--help`
            // works alone.
            if (help)
                *help = true;
            return options;
        }
        if (argument == QLatin1String("--server"))
            ParseServer(reader.ValueOf(argument), options);
        else if (argument == QLatin1String("--database"))
            options.databaseUrl = reader.ValueOf(argument);
        else if (argument == QLatin1String("--operator"))
            options.operatorCode = reader.ValueOf(argument);
        else if (argument == QLatin1String("--today"))
            options.today = ParseDate(reader.ValueOf(argument));
        else if (argument == QLatin1String("--package"))
            options.packagePath = reader.ValueOf(argument);
        else if (argument == QLatin1String("--appserver"))
            options.appServerPath = reader.ValueOf(argument);
        else if (argument.startsWith(QLatin1String("--")))
            throw Error(QStringLiteral("unknown option %1").arg(argument));
        else
            options.files << argument;
    }
    if (options.files.isEmpty())
        throw Error(QStringLiteral("no scenario file given"));
    // The default code passes, so this fails only when an empty value was given explicitly.
    if (options.operatorCode.isEmpty())
        throw Error(QStringLiteral("--operator wants an operator code"));
    return options;
}

QString DriverOptions::Usage() {
    return QStringLiteral(
        "usage: zeb-script [options] FILE...\n"
        "Plays scenario files against the disposal screen with no window.\n"
        "\n"
        "  --server HOST:PORT  use a running application server (default: start one)\n"
        "  --database URL      the company database (default: a new temporary SQLite\n"
        "                      database with the demo data)\n"
        "  --operator CODE     the operator who logs in (default 000000000001)\n"
        "  --today YYYY-MM-DD  the date the screens take as today\n"
        "  --package PATH      the PKG_ZEB00500 library (default: found beside zeb-script)\n"
        "  --appserver PATH    the zeb-appserver program (default: found beside zeb-script)\n"
        "\n"
        "The demo operators' password is ZEB_DEMO_PASSWORD (or the setting\n"
        "operator/password). The language: docs/scenarios.md.\n");
}

} // namespace zeb::scenario
