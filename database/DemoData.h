#pragma once

#include "database/PasswordHash.h"

#include <QDate>
#include <QString>

namespace zeb::db {

class Database;

// How much demo data: the same shape at any size.
struct DemoSize {
    int companies = 2;          // "01", "02", …  (at most 99)
    int branchesPerCompany = 3; // branch codes are unique across companies
    int assetsPerCompany = 150;
    int operationsPerCompany = 6; // cycles pending, processed and batch-generated ones
    int clients = 15;
    int suppliers = 12;
};

struct DemoOptions {
    DemoSize size;
    // The demo operators' password; empty means the environment variable
    // ZEB_DEMO_PASSWORD, which must then be set.
    QString password;
    // The day the demo is built around (open period, depreciation, operation dates);
    // empty means today.
    QDate today;
    int passwordIterations = PasswordHash::defaultIterations;
};

// True when the database already holds companies (demo or not).
bool demoDataPresent(Database& database);

// Loads the demo data unless the database already holds companies; true when it
// loaded. The schema must exist (createOrUpgradeSchema).
bool loadDemoData(Database& database, const DemoOptions& options = {});

// Writes the demo data in one transaction, batched; refuses a database that
// already holds companies.
void generateDemo(Database& database, const DemoOptions& options);

} // namespace zeb::db
