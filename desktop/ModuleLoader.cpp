#include "ModuleLoader.h"

#include "core/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zeb::desktop {

ModuleLoader::ModuleLoader(QString configured)
    : configured_(std::move(configured)) {}

QStringList ModuleLoader::Candidates() const {
    const QString file = QStringLiteral("lib%1.so").arg(kLibraryName);
    const QString here = QCoreApplication::applicationDirPath();
    QStringList candidates;
    if (!configured_.isEmpty())
        candidates << configured_;
    // Beside the host, in an installed lib directory, and in the build tree.
    candidates << QDir(here).filePath(file) << QDir(here).filePath(QStringLiteral("../lib/") + file)
               << QDir(here).filePath(QStringLiteral("../module/") + file);
    return candidates;
}

void ModuleLoader::Load() {
    if (entry_)
        return;
    const QStringList candidates = Candidates();
    QString path;
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate)) {
            path = QFileInfo(candidate).absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty())
        throw Error(QStringLiteral("O pacote %1 não foi encontrado (procurado em: %2).")
                        .arg(kLibraryName, candidates.join(QStringLiteral(", "))));
    library_.setFileName(path);
    // Every symbol is bound now, so that a package built against other layers
    // fails here with a message instead of stopping the host at its first call.
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library_.load())
        throw Error(QStringLiteral("O pacote %1 não pôde ser carregado: %2")
                        .arg(path, library_.errorString()));
    entry_ = reinterpret_cast<Entry>(library_.resolve(kEntryName));
    if (!entry_)
        throw Error(QStringLiteral("O pacote %1 não tem a entrada %2.")
                        .arg(path, QLatin1String(kEntryName)));
}

void ModuleLoader::IniProc() {
    Load();
    entry_();
}

} // namespace zeb::desktop
