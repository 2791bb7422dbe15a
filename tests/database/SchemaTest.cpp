#include "database/Schema.h"
#include "database/SchemaUpgrade.h"
#include "database/SqlError.h"
#include "database/Transaction.h"
#include "support/EngineTest.h"

#include <QSet>

using namespace zeb;
using namespace zeb::db;

namespace {

class SchemaOnEngine : public test::EngineTest {};

bool tableExists(Database& database, const QString& name) {
    QSqlQuery query = database.prepare(database.dialect().tableExistsQuery());
    query.bindValue(QStringLiteral(":NAME"), name);
    Database::exec(query);
    return Database::next(query);
}

TEST_P(SchemaOnEngine, CreatesEveryTableOnceAndRecordsTheVersion) {
    createOrUpgradeSchema(database());
    createOrUpgradeSchema(database());
    EXPECT_EQ(schemaVersion(database()), Schema::currentVersion);
    for (const Table& table : Schema::tables())
        EXPECT_TRUE(tableExists(database(), table.name)) << table.name.toStdString();
    QSqlQuery versions = database().prepare(QStringLiteral("SELECT COUNT(*) FROM SCHEMAVERSION"));
    Database::exec(versions);
    ASSERT_TRUE(Database::next(versions));
    EXPECT_EQ(versions.value(0).toInt(), Schema::currentVersion);
}

ZEB_INSTANTIATE_ON_ENGINES(SchemaOnEngine);

} // namespace
