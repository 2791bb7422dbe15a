#pragma once

#include "module/support/AppServerProcess.h"

#include "ui/Application.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace zeb::test {

// The ground of the package's tests: one application server per test suite
// on its own demo database; per test the application with scripted dialogs,
// the settings pointing at that server, the demo operator logged in (its
// token kept as the framework's session) and the company database for the
// screens' queries. Every test starts with the package as freshly loaded:
// no screen, its flags cleared, today the real day.
class ModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static AppServerProcess& Server();
    // Logs the demo operator in, as the host does before opening a screen.
    static void LogIn();

    ui::ScriptedDialogs dialogs;
    std::unique_ptr<ui::Application> application;

private:
    static std::unique_ptr<AppServerProcess> server_;
};

} // namespace zeb::test
