#pragma once

#include <QString>

namespace zeb::db {

// The few calls of the Firebird client library that Qt's driver does not offer:
// creating and dropping a database file. The library is the one the driver loads
// (libfbclient), opened at run time so nothing links against it.
class FirebirdClient {
public:
    // `target` is what the client library attaches to: "HOST/PORT:PATH" or, for the
    // embedded engine, the path alone. Errors throw zeb::Error with the engine's text.
    static bool exists(const QString& target, const QString& user, const QString& password);
    static void create(const QString& target, const QString& user, const QString& password);
    static void drop(const QString& target, const QString& user, const QString& password);
};

} // namespace zeb::db
