#pragma once

#include <QDate>
#include <QString>

namespace zeb::db {
class Database;
}

namespace zeb::test {

// A small company database the server tests know by heart: companies 01 and
// 02 (01 with the open period December 2026), three operators (the third
// inactive), two operation types that dispose ("04", "05") and one that does
// not, assets with whole, partial and no depreciation, one already written
// off, and the accounts, histories, series and invoices around them.
struct FixtureData {
    static inline const QString password = QStringLiteral("senha-de-teste");
    static inline const QString ana = QStringLiteral("000000000001");
    static inline const QString bruno = QStringLiteral("000000000002");
    static inline const QString inactive = QStringLiteral("000000000009");
    static inline const QDate periodStart{2026, 12, 1};
    static inline const QDate periodEnd{2026, 12, 31};

    // Empties every table of the schema (which must exist) and loads the fixture.
    static void load(db::Database& database);
};

} // namespace zeb::test
