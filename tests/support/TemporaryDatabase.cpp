/*
 * Creates a uniquely named database for a test and removes it in the destructor. SQLite uses a
 * file in its own temporary folder; Firebird uses a new file next to the one named in the
 * environment, created through FirebirdClient. The URL is kept so that another process can open
 * the same database.
 */
#include "support/TemporaryDatabase.h"

#include "core/Error.h"
#include "database/DatabaseFile.h"
#include "database/FirebirdClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <iostream>

namespace zeb::test {

namespace {

const char* firebirdUrlVariable = "ZEB_TEST_FIREBIRD_URL";
const char* firebirdPasswordVariable = "ZEB_TEST_FIREBIRD_PASSWORD";

// The process id and 64 random bits, as 16 hex digits padded with zeros, keep parallel test runs
// from choosing the same name.
QString uniqueName() {
    return QStringLiteral("zeb-test-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

} // namespace

struct TemporaryDatabase::Location {
    QTemporaryDir directory; // SQLite only
    QString url;
};

void ensureCoreApplication() {
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does;
    // hence the statics.
    static int argc = 1;
    static char name[] = "zeb-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// For Firebird this only looks at whether the variable is set; it does not try to connect.
bool TemporaryDatabase::isAvailable(db::Engine engine, QString* reason) {
    if (engine == db::Engine::SQLite)
        return true;
    if (qEnvironmentVariableIsEmpty(firebirdUrlVariable)) {
        if (reason)
            *reason = QStringLiteral("%1 is not set: start a server with "
                                     "eval \"$(scripts/firebird.sh start)\"")
                          .arg(QLatin1String(firebirdUrlVariable));
        return false;
    }
    return true;
}

TemporaryDatabase::TemporaryDatabase(db::Engine engine)
    : location_(std::make_unique<Location>()) {
    ensureCoreApplication();
    if (engine == db::Engine::SQLite) {
        if (!location_->directory.isValid())
            throw Error(QStringLiteral("Não foi possível criar uma pasta temporária."));
        location_->url = QStringLiteral("sqlite:") +
                         location_->directory.filePath(uniqueName() + QStringLiteral(".db"));
        database_ = std::make_unique<db::Database>(db::DatabaseUrl::parse(location_->url));
        return;
    }
    QString reason;
    if (!isAvailable(engine, &reason))
        throw Error(reason);
    const db::DatabaseUrl server =
        db::DatabaseUrl::parse(qEnvironmentVariable(firebirdUrlVariable));
    password_ = qEnvironmentVariable(firebirdPasswordVariable);
    const QString path =
        QFileInfo(server.path()).dir().filePath(uniqueName() + QStringLiteral(".fdb"));
    // The password is left out of the URL and handed over separately.
    location_->url = server.isEmbedded() ? QStringLiteral("firebird:") + path
                                         : QStringLiteral("firebird://%1@%2:%3/%4")
                                               .arg(server.user(), server.host())
                                               .arg(server.port())
                                               .arg(path);
    database_ = std::make_unique<db::Database>(db::DatabaseUrl::parse(location_->url), password_);
    // Comes after the Database object is made, because that object supplies the target to create.
    db::FirebirdClient::create(database_->firebirdTarget(), server.user(), password_);
}

TemporaryDatabase::~TemporaryDatabase() {
    if (!database_)
        return;
    // An exception leaving a destructor would end the whole test program, so a failed drop is only
    // printed.
    try {
        db::dropDatabase(*database_);
    } catch (const Error& error) {
        std::cerr << "TemporaryDatabase: " << error.message().toStdString() << '\n';
    }
    database_.reset();
}

QString TemporaryDatabase::url() const {
    return location_->url;
}

} // namespace zeb::test
