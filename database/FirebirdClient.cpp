/*
 * Attaches to, creates and drops Firebird databases by calling the C client library through
 * function pointers. Each public method goes through api(), which loads the library and resolves
 * the functions on first use. Results come back in a status array owned by the caller: failed()
 * tells whether it holds an error and describe() turns it into text for the exception. Attaching
 * first packs user and password into a parameter block, and a handle obtained this way is released
 * by a detach or consumed by a drop.
 */
#include "database/FirebirdClient.h"

#include "core/Error.h"

#include <QByteArray>
#include <QLibrary>
#include <QMutex>

#include <cstdint>

namespace zeb::db {

namespace {

// The client API's types on 64-bit Linux (ibase.h of Firebird 3).
using Status = std::intptr_t;
using Handle = unsigned int;

using ExecuteImmediate = Status (*)(Status*, Handle*, Handle*, unsigned short, const char*,
                                    unsigned short, const void*);
using Attach = Status (*)(Status*, short, const char*, Handle*, short, const char*);
using Detach = Status (*)(Status*, Handle*);
using Interpret = int (*)(char*, unsigned int, const Status**);

// The library is never told the size of the array it writes to, so this must not be smaller than
// ISC_STATUS_LENGTH in ibase.h, which is 20.
constexpr int statusLength = 20;
constexpr char dpbVersion1 = 1;
constexpr char dpbUserName = 28;
constexpr char dpbPassword = 29;

struct Api {
    ExecuteImmediate executeImmediate = nullptr;
    Attach attach = nullptr;
    Detach detach = nullptr;
    // Dropping takes the same arguments as detaching, so one pointer type serves both.
    Detach drop = nullptr;
    Interpret interpret = nullptr;
};

// The mutex makes concurrent first calls load once. The reference stays valid after the lock is
// released because the table is static and is not written again once ready is set.
const Api& api() {
    static QMutex mutex;
    static Api loaded;
    static bool ready = false;
    const QMutexLocker lock(&mutex);
    if (ready)
        return loaded;
    // Version 2 makes Qt look for libfbclient.so.2. The QLibrary object is local, but its
    // destructor does not unload the library, so the resolved pointers outlive it.
    QLibrary library(QStringLiteral("fbclient"), 2);
    if (!library.load())
        throw Error(QStringLiteral("A biblioteca cliente do Firebird (libfbclient) não foi "
                                   "encontrada: %1")
                        .arg(library.errorString()));
    loaded.executeImmediate =
        reinterpret_cast<ExecuteImmediate>(library.resolve("isc_dsql_execute_immediate"));
    loaded.attach = reinterpret_cast<Attach>(library.resolve("isc_attach_database"));
    loaded.detach = reinterpret_cast<Detach>(library.resolve("isc_detach_database"));
    loaded.drop = reinterpret_cast<Detach>(library.resolve("isc_drop_database"));
    loaded.interpret = reinterpret_cast<Interpret>(library.resolve("fb_interpret"));
    if (!loaded.executeImmediate || !loaded.attach || !loaded.detach || !loaded.drop ||
        !loaded.interpret)
        throw Error(QStringLiteral("A biblioteca cliente do Firebird não tem as funções "
                                   "esperadas."));
    // Set only after every pointer has been checked, so a call after a failure tries the load
    // again instead of returning a partly filled table.
    ready = true;
    return loaded;
}

// Each call to fb_interpret writes one message and moves the cursor to the next, returning 0 at
// the end. Only the local cursor moves; the caller's array is left as it was.
QString describe(const Status* status) {
    QStringList lines;
    const Status* cursor = status;
    char buffer[512];
    while (api().interpret(buffer, sizeof buffer, &cursor) > 0)
        lines << QString::fromUtf8(buffer);
    return lines.join(QStringLiteral("; "));
}

// An error vector begins with 1 followed by a nonzero code. A 1 followed by 0 means success, as
// does the zeroed array the callers start with.
bool failed(const Status* status) {
    return status[0] == 1 && status[1] != 0;
}

// CREATE DATABASE takes its file name, user and password as literals, not as parameters, so
// embedded quotes must be doubled.
QByteArray quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return "'" + escaped.toUtf8() + "'";
}

// After the version byte, each item is a tag, a one-byte length and the bytes. User "ab" with
// password "xyz" gives 1, 28, 2, a, b, 29, 3, x, y, z. An empty value is omitted altogether.
QByteArray parameterBlock(const QString& user, const QString& password) {
    QByteArray block(1, dpbVersion1);
    for (const auto& [tag, value] :
         {std::pair{dpbUserName, user.toUtf8()}, std::pair{dpbPassword, password.toUtf8()}}) {
        if (value.isEmpty())
            continue;
        // The length must fit in one byte, and it counts UTF-8 bytes, so accented letters use up
        // more than one each.
        if (value.size() > 255)
            throw Error(QStringLiteral("Usuário ou senha do Firebird longos demais."));
        block.append(tag);
        block.append(static_cast<char>(value.size()));
        block.append(value);
    }
    return block;
}

// Does not judge the outcome: the caller must test status before using the returned handle.
Handle attach(const QString& target, const QString& user, const QString& password, Status* status) {
    const QByteArray name = target.toUtf8();
    const QByteArray block = parameterBlock(user, password);
    Handle database = 0;
    api().attach(status, static_cast<short>(name.size()), name.constData(), &database,
                 static_cast<short>(block.size()), block.constData());
    return database;
}

} // namespace

// True means that an attach with these credentials succeeded. Any attach failure reported in the
// status gives false, a refused login or an unreachable server as much as a missing file.
bool FirebirdClient::exists(const QString& target, const QString& user, const QString& password) {
    Status status[statusLength] = {};
    Handle database = attach(target, user, password, status);
    if (failed(status))
        return false;
    api().detach(status, &database);
    return true;
}

void FirebirdClient::create(const QString& target, const QString& user, const QString& password) {
    QByteArray statement = "CREATE DATABASE " + quoted(target);
    if (!user.isEmpty())
        statement += " USER " + quoted(user);
    if (!password.isEmpty())
        statement += " PASSWORD " + quoted(password);
    statement += " PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8";
    Status status[statusLength] = {};
    Handle database = 0;
    Handle transaction = 0;
    // Both handles start at zero because no database is attached yet; the call fills in the first
    // one. The 3 is the SQL dialect.
    api().executeImmediate(status, &database, &transaction,
                           static_cast<unsigned short>(statement.size()), statement.constData(), 3,
                           nullptr);
    if (failed(status))
        throw Error(QStringLiteral("Não foi possível criar o banco de dados Firebird %1: %2")
                        .arg(target, describe(status)));
    // Creating a database also leaves it attached, so the handle has to be released.
    api().detach(status, &database);
}

void FirebirdClient::drop(const QString& target, const QString& user, const QString& password) {
    Status status[statusLength] = {};
    Handle database = attach(target, user, password, status);
    // The drop works on an attached handle and reuses the same status array, so the single test
    // below covers a failure of either step.
    if (!failed(status))
        api().drop(status, &database);
    if (failed(status))
        throw Error(QStringLiteral("Não foi possível apagar o banco de dados Firebird %1: %2")
                        .arg(target, describe(status)));
}

} // namespace zeb::db
