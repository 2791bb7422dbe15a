#pragma once

namespace zeb::db {

class Database;

// Creates the database when it is not there yet: SQLite makes its file on first
// open; Firebird gets CREATE DATABASE (UTF8, 16 KiB pages).
void createDatabaseIfMissing(Database& database);

// Removes the database with everything in it. Closes this thread's connection
// first; no other thread may still be using it.
void dropDatabase(Database& database);

} // namespace zeb::db
