/*
 * Shares one server process among the tests of a suite through the static server_ and rebuilds the
 * rest around each test. SetUp clears the package's globals and the clock, points the settings at
 * the server and logs in, and only then sets the database and creates the application. TearDown
 * takes the application away first, while the database is still set.
 */
#include "ModuleTest.h"

#include "module/Cli_zeb00500.h"
#include "module/Cli_zeb00510.h"

#include "core/Clock.h"
#include "database/Database.h"
#include "database/DatabaseUrl.h"
#include "framework/DBGeral.h"
#include "framework/Morvane.h"
#include "framework/TNetConnection.h"
#include "settings/Settings.h"

namespace zeb::test {

std::unique_ptr<AppServerProcess> ModuleTest::server_;

namespace {

// These globals outlive a test, so whatever one test left would be seen by the next. The screen
// pointers are only set to null; nothing is deleted here.
void ForgetModuleState() {
    Cli_zeb00500::frmBaixaBem = nullptr;
    Cli_zeb00500::boIdCriado = false;
    Cli_zeb00500::StIdOrigDest.clear();
    Cli_zeb00500::inValor = 0;
    Cli_zeb00510::frmCadAuto = nullptr;
    Cli_zeb00510::boStCriado = false;
    Cli_zeb00510::stCDFilial.clear();
    Cli_zeb00510::stCDCentCust.clear();
    Cli_zeb00510::stListaGrupo.clear();
    Cli_zeb00510::stListaBem.clear();
}

} // namespace

void ModuleTest::SetUpTestSuite() {
    // No settings file of the developer's takes part.
    qputenv("ZEB_SETTINGS", "/dev/null");
    server_ = std::make_unique<AppServerProcess>();
}

void ModuleTest::TearDownTestSuite() {
    server_.reset();
}

AppServerProcess& ModuleTest::Server() {
    return *server_;
}

void ModuleTest::LogIn() {
    TNetConnection login;
    login.SetHost(server_->Host());
    login.SetPort(server_->Port());
    login.Login(AppServerProcess::DemoOperator(), AppServerProcess::DemoPassword());
}

void ModuleTest::SetUp() {
    ForgetModuleState();
    Clock::Reset();
    Settings& settings = Settings::instance();
    settings.set(QStringLiteral("server/host"), server_->Host());
    settings.set(QStringLiteral("server/port"), QString::number(server_->Port()));
    // A test may have stopped or killed the shared server. Restart keeps the port, so the settings
    // written just above still hold.
    if (!server_->Running())
        server_->Restart();
    LogIn();
    DBGeral::Use(std::make_shared<db::Database>(db::DatabaseUrl::parse(server_->DatabaseUrl())));
    application = std::make_unique<ui::Application>(dialogs);
}

void ModuleTest::TearDown() {
    application.reset();
    DBGeral::Reset();
    ForgetModuleState();
    Clock::Reset();
}

} // namespace zeb::test
