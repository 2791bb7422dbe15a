/*
 * Keeps one shared database for the process, created from the settings when first asked for unless
 * Use has supplied one.
 */
#include "DBGeral.h"

#include "core/Error.h"
#include "database/Database.h"
#include "settings/Settings.h"

namespace {

std::shared_ptr<zeb::db::Database>& current() {
    static std::shared_ptr<zeb::db::Database> database;
    return database;
}

} // namespace

zeb::db::Database& DBGeral::Connection() {
    std::shared_ptr<zeb::db::Database>& database = current();
    if (!database) {
        const QString url = zeb::Settings::instance().value(QStringLiteral("database/url"));
        // Throws before anything is stored, so a later call reads the settings again.
        if (url.trimmed().isEmpty())
            throw zeb::Error(QStringLiteral("O banco de dados da empresa não está configurado "
                                            "(database/url)."));
        database = std::make_shared<zeb::db::Database>(zeb::db::DatabaseUrl::parse(url));
    }
    return *database;
}

void DBGeral::Use(std::shared_ptr<zeb::db::Database> database) {
    // Replaces the held pointer; a reference obtained from Connection() stays valid only while
    // some owner keeps the old database.
    current() = std::move(database);
}

void DBGeral::Reset() {
    current().reset();
}
