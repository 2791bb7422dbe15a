#pragma once

#include <memory>

namespace zeb::db {
class Database;
}

// The company database the screens' queries read: opened on first use from
// the settings database/url (and database/password), or the one handed over
// by a host, the scenario driver or a test.
class DBGeral {
public:
    // Throws zeb::Error when no database is configured or the URL is malformed.
    static zeb::db::Database& Connection();
    static void Use(std::shared_ptr<zeb::db::Database> database);
    // Forgets the database; the next Connection() reads the settings again.
    static void Reset();
};
