#pragma once

#include "database/Engine.h"

#include <QString>

namespace zeb::db {

// Where the company database lives:
//   sqlite:PATH                              a file, created on first use
//   firebird://USER@HOST[:PORT]/PATH         a Firebird server (PATH as the server sees it;
//                                            an absolute path gives two slashes)
//   firebird:PATH                            Firebird embedded in this process
// The password never appears here: it comes from the settings (database/password)
// or the environment (ZEB_DATABASE_PASSWORD).
class DatabaseUrl {
public:
    static constexpr int defaultFirebirdPort = 3050;

    // Throws zeb::Error naming what is wrong with a malformed text.
    static DatabaseUrl parse(const QString& text);

    Engine engine() const { return engine_; }
    const QString& path() const { return path_; }
    const QString& user() const { return user_; }
    const QString& host() const { return host_; }
    int port() const { return port_; }
    bool isEmbedded() const { return host_.isEmpty(); }

    QString toString() const;

private:
    DatabaseUrl() = default;

    Engine engine_ = Engine::SQLite;
    QString path_;
    QString user_;
    QString host_;
    int port_ = 0;
};

} // namespace zeb::db
