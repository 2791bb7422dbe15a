#pragma once

namespace zeb::db {

class Database;

// Brings the database to Schema::currentVersion: creates what is missing of each
// version not yet recorded in SCHEMAVERSION, then records it. Running it again,
// or after an interrupted run, creates nothing twice.
void createOrUpgradeSchema(Database& database);

// The version recorded in SCHEMAVERSION; 0 for a database without the schema.
int schemaVersion(Database& database);

} // namespace zeb::db
