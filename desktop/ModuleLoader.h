#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

namespace zeb::desktop {

// Loads the package PKG_ZEB00500 at run time and calls its entry IniProc,
// as any host does. The library is looked for in the places Candidates()
// lists, the first that exists winning.
class ModuleLoader {
public:
    using Entry = void (*)();

    // configured: the path from the settings (host/module); may be empty.
    explicit ModuleLoader(QString configured = {});

    // zeb::Error naming the paths tried when the library or its entry is missing.
    void Load();
    // Loads if needed and calls IniProc; what IniProc throws passes on.
    void IniProc();

    QStringList Candidates() const;

    static inline const QString kLibraryName = QStringLiteral("PKG_ZEB00500");
    static inline const char* kEntryName = "IniProc";

private:
    QString configured_;
    QLibrary library_;
    Entry entry_ = nullptr;
};

} // namespace zeb::desktop
