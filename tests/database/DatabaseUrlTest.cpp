/*
 * Parses database addresses from tables of examples and checks the parts read, the text written
 * back and the reason given for a refusal. SQLite addresses carry just a file, while Firebird ones
 * may also carry a user, a host and a port. Both tests walk their whole table and print the text
 * at fault, so one bad row does not hide the others.
 */
#include "database/DatabaseUrl.h"
#include "core/Error.h"

#include <gtest/gtest.h>

using namespace zeb;
using namespace zeb::db;

namespace {

struct Parsed {
    const char* text;
    Engine engine;
    const char* path;
    const char* user;
    const char* host;
    int port;
};

TEST(DatabaseUrl, ReadsEveryForm) {
    // After the host one slash ends the server part and the rest is the path:
    // "//srv/zeb/empresa.fdb" gives the absolute "/srv/zeb/empresa.fdb", while "/empresa" gives
    // plain "empresa". Without a host the port is 0, and a Firebird address then takes SYSDBA as
    // its user.
    const Parsed cases[] = {
        {"sqlite:/var/zeb/empresa.db", Engine::SQLite, "/var/zeb/empresa.db", "", "", 0},
        {"sqlite:empresa.db", Engine::SQLite, "empresa.db", "", "", 0},
        {"SQLITE:dados/x.db", Engine::SQLite, "dados/x.db", "", "", 0},
        {"firebird://SYSDBA@127.0.0.1:3051//srv/zeb/empresa.fdb", Engine::Firebird,
         "/srv/zeb/empresa.fdb", "SYSDBA", "127.0.0.1", 3051},
        {"firebird://zeb@db.interno/empresa", Engine::Firebird, "empresa", "zeb", "db.interno",
         DatabaseUrl::defaultFirebirdPort},
        {"firebird:/srv/zeb/empresa.fdb", Engine::Firebird, "/srv/zeb/empresa.fdb", "SYSDBA", "",
         0},
    };
    for (const Parsed& c : cases) {
        const DatabaseUrl url = DatabaseUrl::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(url.engine(), c.engine) << c.text;
        EXPECT_EQ(url.path(), QString::fromUtf8(c.path)) << c.text;
        EXPECT_EQ(url.user(), QString::fromUtf8(c.user)) << c.text;
        EXPECT_EQ(url.host(), QString::fromUtf8(c.host)) << c.text;
        EXPECT_EQ(url.port(), c.port) << c.text;
        EXPECT_EQ(url.isEmbedded(), url.host().isEmpty()) << c.text;
        // The written form is compared with itself after a second parse, not with the input,
        // because parsing may normalise: "SQLITE:" is accepted in capitals.
        EXPECT_EQ(DatabaseUrl::parse(url.toString()).toString(), url.toString()) << c.text;
    }
}

TEST(DatabaseUrl, RefusesMalformedTextsSayingWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "vazia"},
        {"  sqlite:x.db", "espaços"},
        {"x.db", "tipo de banco desconhecido"},
        {"postgres://u@h/db", "tipo de banco desconhecido"},
        {"sqlite:", "falta o arquivo"},
        {"sqlite://host/x.db", "não usa servidor"},
        {"firebird:", "falta o arquivo"},
        {"firebird://SYSDBA:segredo@h:3050//x.fdb", "senha não pode estar"},
        {"firebird://@h:3050//x.fdb", "falta o usuário"},
        {"firebird://SYSDBA@:3050//x.fdb", "falta o servidor"},
        {"firebird://SYSDBA@h:porta//x.fdb", "porta inválida"},
        {"firebird://SYSDBA@h:70000//x.fdb", "porta inválida"},
        {"firebird://SYSDBA@h:3050", "forma esperada"},
        {"firebird://SYSDBA@h:3050/", "falta o arquivo"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            DatabaseUrl::parse(QString::fromUtf8(text));
            // Records the failure and goes on to the next text, where FAIL would leave the test.
            ADD_FAILURE() << "accepted " << text;
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(reason)))
                << text << ": " << error.message().toStdString();
            // The password typed into one of the addresses must not reappear in the error, which
            // may end up on a screen or in a log.
            EXPECT_FALSE(error.message().contains(QLatin1String("segredo"))) << text;
        }
    }
}

} // namespace
