/*
 * Creates or removes the database behind a Database object: SQLite through its file, Firebird
 * through FirebirdClient with the target, user and password that the object supplies.
 */
#include "database/DatabaseFile.h"

#include "core/Error.h"
#include "database/Database.h"
#include "database/FirebirdClient.h"

#include <QFile>

namespace zeb::db {

void createDatabaseIfMissing(Database& database) {
    if (database.engine() == Engine::SQLite) {
        // Opening is enough: it makes the folder, the file and the WAL setting.
        database.connection();
        return;
    }
    const QString user = database.url().user();
    const QString password = database.password();
    if (!FirebirdClient::exists(database.firebirdTarget(), user, password))
        FirebirdClient::create(database.firebirdTarget(), user, password);
}

void dropDatabase(Database& database) {
    database.releaseThreadConnection();
    if (database.engine() == Engine::Firebird) {
        FirebirdClient::drop(database.firebirdTarget(), database.url().user(), database.password());
        return;
    }
    const QString path = database.url().path();
    // WAL mode keeps two side files next to the main one. Those that do not exist are skipped, and
    // the first that cannot be removed stops the loop.
    for (const QString& file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
        if (QFile::exists(file) && !QFile::remove(file))
            throw Error(QStringLiteral("Não foi possível apagar o arquivo %1.").arg(file));
}

} // namespace zeb::db
