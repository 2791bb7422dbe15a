/*
 * Lists the supported database engines and gives the display name of each.
 */
#pragma once

#include <QString>

namespace zeb::db {

enum class Engine { SQLite, Firebird };

inline QString engineName(Engine engine) {
    return engine == Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("Firebird");
}

} // namespace zeb::db
