#pragma once

#include "database/Database.h"

#include <memory>

namespace zeb::test {

// A fresh, empty company database for one test or suite, removed again afterwards.
// SQLite: a file in a temporary directory. Firebird: a new .fdb beside the database
// named by ZEB_TEST_FIREBIRD_URL (password ZEB_TEST_FIREBIRD_PASSWORD), on the
// server scripts/firebird.sh started.
class TemporaryDatabase {
public:
    explicit TemporaryDatabase(db::Engine engine);
    ~TemporaryDatabase();
    TemporaryDatabase(const TemporaryDatabase&) = delete;
    TemporaryDatabase& operator=(const TemporaryDatabase&) = delete;

    db::Database& database() { return *database_; }
    // The URL in text form, for another process (e.g. --database).
    QString url() const;
    // The password a process needs for url(); empty for SQLite.
    QString password() const { return password_; }

    // Whether `engine` can be reached here; if not, why (for a skip message).
    static bool isAvailable(db::Engine engine, QString* reason = nullptr);

private:
    struct Location;
    std::unique_ptr<Location> location_;
    QString password_;
    std::unique_ptr<db::Database> database_;
};

// Qt's SQL drivers want an application object; tests that have none get one here.
void ensureCoreApplication();

} // namespace zeb::test
