#pragma once

#include "scenario/CallProxy.h"
#include "scenario/DriverOptions.h"
#include "scenario/ServerProcess.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace zeb::db {
class Database;
}

namespace zeb::scenario {

class CallLog;

// Everything around the screens for one run: the company database (a new
// demo one unless given), the application server (the driver's own unless
// given), the call tracer in front of it, the settings the screens read
// (server host and port, database, operator, session token) and the login.
// Destroying it stops what it started and removes what it made.
class Session {
public:
    // programDir is where zeb-script lives, to find zeb-appserver; a demo
    // database is built around demoDay (null: the real date).
    Session(const DriverOptions& options, const QDate& demoDay, CallLog& calls,
            const QString& programDir);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Logs in as the operator for the calls that follow; zeb::Error with the
    // server's message when refused.
    void Login(const QString& operatorCode);
    // zeb::Error when there is no company database or the statement fails.
    void RunSql(const QString& statement);
    void SetServerUp(bool up);

    const QString& DatabaseUrl() const { return databaseUrl_; }

private:
    // The company database for the sql lines and the screens' queries.
    void OpenDatabase();
    void StartServer(const QString& program);
    // The call tracer in front of the server, and the settings that send the
    // screens to it.
    void StartTracer(const QString& host, int port, CallLog& calls);
    // A file in the run's temporary directory, made on first use.
    QString WorkFile(const QString& name);
    void CreateDemo(const QDate& demoDay);
    // zeb::Error naming the server when it does not answer (before any tracing).
    static void CheckAnswers(const QString& host, int port);
    QString AppServerProgram(const DriverOptions& options, const QString& programDir) const;

    std::optional<QTemporaryDir> workDir_;
    QString databaseUrl_;
    QString password_;
    std::shared_ptr<db::Database> database_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<CallProxy> proxy_;
};

} // namespace zeb::scenario
