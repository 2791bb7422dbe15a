/*
 * Gives each thread its own SQLite or Firebird connection through Qt SQL and turns failed
 * statements into exceptions. connection() looks the calling thread up in connectionNames_ and, on
 * a miss, has openConnection() register, open and configure a new one; prepare() and execute()
 * both go through it. mutex_ guards that table and is not held while a connection opens. The
 * destructor also removes connections that other threads left behind, so no thread may still be
 * using the object by then.
 */
#include "database/Database.h"

#include "database/SqlError.h"
#include "settings/Settings.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace zeb::db {

namespace {

// Numbers the Database objects. Qt's connection names are global to the process, so two objects
// used from one thread need different prefixes, such as zeb.db.0. and zeb.db.1., or the second
// connection would replace the first.
QAtomicInteger<quint64> instanceCounter;

constexpr int busyTimeoutMilliseconds = 10000;

QString driverFor(Engine engine) {
    return engine == Engine::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QIBASE");
}

} // namespace

Database::Database(DatabaseUrl url, std::optional<QString> password)
    : url_(std::move(url))
    , password_(std::move(password))
    , dialect_(Dialect::forEngine(url_.engine()))
    , connectionPrefix_(QStringLiteral("zeb.db.%1.").arg(instanceCounter.fetchAndAddRelaxed(1))) {
    if (!QSqlDatabase::isDriverAvailable(driverFor(engine())))
        throw Error(QStringLiteral("O driver %1 do Qt para %2 não está instalado.")
                        .arg(driverFor(engine()), engineName(engine())));
}

Database::~Database() {
    // Must run before the lock below: it locks mutex_ itself, and QMutex is not recursive.
    releaseThreadConnection();
    // Connections of threads that did not release theirs: removing one closes it
    // (asking for it from this thread would be refused).
    const QMutexLocker lock(&mutex_);
    for (const QString& name : std::as_const(connectionNames_))
        QSqlDatabase::removeDatabase(name);
}

QSqlDatabase Database::connection() {
    const Qt::HANDLE thread = QThread::currentThreadId();
    {
        const QMutexLocker lock(&mutex_);
        if (const auto it = connectionNames_.constFind(thread); it != connectionNames_.constEnd())
            return QSqlDatabase::database(*it, false);
    }
    // Opened without the lock, since opening can be slow and other threads would have to wait. No
    // other thread inserts under this thread's id, and the name is stored only after success, so a
    // failed open is tried again on the next call.
    const QString name = connectionPrefix_ + QString::number(reinterpret_cast<quintptr>(thread));
    QSqlDatabase opened = openConnection(name);
    const QMutexLocker lock(&mutex_);
    connectionNames_.insert(thread, name);
    return opened;
}

void Database::releaseThreadConnection() {
    QString name;
    {
        const QMutexLocker lock(&mutex_);
        name = connectionNames_.take(QThread::currentThreadId());
    }
    if (name.isEmpty())
        return;
    // The temporary handle dies at the end of this statement. Qt expects no handle to be left when
    // removeDatabase() runs.
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase Database::openConnection(const QString& name) {
    QSqlDatabase connection = QSqlDatabase::addDatabase(driverFor(engine()), name);
    if (engine() == Engine::SQLite) {
        // SQLite creates a missing file but not its folder, so the folder and its parents are made
        // first.
        const QFileInfo file(url_.path());
        if (!file.absoluteDir().exists() && !QDir().mkpath(file.absolutePath())) {
            QSqlDatabase::removeDatabase(name);
            throw Error(QStringLiteral("Não foi possível criar a pasta do banco de dados %1.")
                            .arg(file.absolutePath()));
        }
        connection.setDatabaseName(url_.path());
        connection.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMilliseconds));
    } else {
        connection.setDatabaseName(url_.path());
        connection.setHostName(url_.host());
        if (!url_.isEmbedded())
            connection.setPort(url_.port());
        connection.setUserName(url_.user());
        // A password given to the constructor wins even when it is empty, because the optional is
        // tested and not its text.
        connection.setPassword(
            password_ ? *password_
                      : Settings::instance().value(QStringLiteral("database/password")));
        connection.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    }
    if (!connection.open()) {
        // The error is copied before the handle is dropped, and the handle is dropped before the
        // name leaves Qt's registry.
        const QSqlError error = connection.lastError();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw Error(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                        .arg(url_.toString(), error.text().trimmed()));
    }
    try {
        configure(connection);
    } catch (...) {
        connection.close();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw;
    }
    return connection;
}

void Database::configure(QSqlDatabase& connection) {
    if (engine() != Engine::SQLite)
        return;
    // foreign_keys and synchronous hold for one connection, so they are set at every open; WAL
    // mode is kept in the database file.
    for (const char* pragma :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"}) {
        QSqlQuery query(connection);
        if (!query.exec(QString::fromLatin1(pragma)))
            throw SqlError(query.lastError(), QString::fromLatin1(pragma));
    }
    QSqlQuery query(connection);
    const QString busy = QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMilliseconds);
    if (!query.exec(busy))
        throw SqlError(query.lastError(), busy);
}

QString Database::password() const {
    if (engine() == Engine::SQLite)
        return {};
    return password_ ? *password_ : Settings::instance().value(QStringLiteral("database/password"));
}

QString Database::firebirdTarget() const {
    if (url_.isEmbedded())
        return url_.path();
    return QStringLiteral("%1/%2:%3").arg(url_.host()).arg(url_.port()).arg(url_.path());
}

QSqlQuery Database::prepare(const QString& statement) {
    QSqlQuery query(connection());
    // Set before the query runs, so that Qt need not cache the rows; callers can then only read
    // forwards.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw SqlError(query.lastError(), statement);
    return query;
}

void Database::execute(const QString& statement) {
    QSqlQuery query(connection());
    if (!query.exec(statement))
        throw SqlError(query.lastError(), statement);
}

void Database::exec(QSqlQuery& query) {
    if (!query.exec())
        throw SqlError(query.lastError(), query.lastQuery());
}

bool Database::next(QSqlQuery& query) {
    if (query.next())
        return true;
    if (query.lastError().isValid())
        throw SqlError(query.lastError(), query.lastQuery());
    return false;
}

} // namespace zeb::db
