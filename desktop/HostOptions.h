#pragma once

#include <QString>
#include <QStringList>

namespace zeb::desktop {

// The host's command line. Passwords never come from it: an automatic login
// reads the setting demo/password (ZEB_DEMO_PASSWORD).
struct HostOptions {
    QString operatorCode;
    bool autoLogin = false;
    bool openDisposal = false;
    QString scriptFile;
    QString server; // HOST:PORT
    QString database;
    bool help = false;
    // Only tells whether there is a display (exit status 0 or 2).
    bool checkDisplay = false;

    // zeb::Error for an unknown option or a missing or malformed value.
    static HostOptions Parse(const QStringList& arguments);
    static QString Usage();
    // Puts server and database into the process's settings.
    void ApplyToSettings() const;
};

} // namespace zeb::desktop
