#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace zeb::scenario {

// The command line of zeb-script.
struct DriverOptions {
    QStringList files;
    // An application server already running; empty: start one.
    QString serverHost;
    int serverPort = 0;
    // The company database; empty: a new temporary one with the demo data.
    QString databaseUrl;
    QString operatorCode = QStringLiteral("000000000001");
    std::optional<QDate> today;
    QString packagePath;   // empty: looked for beside zeb-script
    QString appServerPath; // empty: looked for beside zeb-script

    bool UsesOwnServer() const { return serverHost.isEmpty(); }

    // arguments[0] is the program. zeb::Error with a clear message for a
    // wrong option; help is set (and nothing else) for --help.
    static DriverOptions Parse(const QStringList& arguments, bool* help = nullptr);
    static QString Usage();
};

} // namespace zeb::scenario
