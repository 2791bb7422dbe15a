#pragma once

#include "support/TemporaryDatabase.h"

#include <gtest/gtest.h>

namespace zeb::test {

// One test, run on every engine: SQLite always, Firebird when a server was started
// for the tests. An unreachable Firebird skips with the reason, but fails under CI
// (CI=true), where it must be there.
class EngineTest : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Engine engine() const { return GetParam(); }
    db::Database& database() { return temporary_->database(); }
    TemporaryDatabase& temporary() { return *temporary_; }

private:
    std::unique_ptr<TemporaryDatabase> temporary_;
};

// Skips (or, under CI, fails) the calling test when `engine` cannot be reached.
// Use as: ZEB_REQUIRE_ENGINE(engine);
#define ZEB_REQUIRE_ENGINE(engine)                                                                 \
    do {                                                                                           \
        QString zebReason;                                                                         \
        if (!::zeb::test::TemporaryDatabase::isAvailable((engine), &zebReason)) {                  \
            if (::zeb::test::runningUnderCi()) {                                                   \
                FAIL() << zebReason.toStdString();                                                 \
            }                                                                                      \
            GTEST_SKIP() << zebReason.toStdString();                                               \
        }                                                                                          \
    } while (false)

bool runningUnderCi();

std::string engineTestName(const ::testing::TestParamInfo<db::Engine>& info);

} // namespace zeb::test

#define ZEB_INSTANTIATE_ON_ENGINES(Suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Engines, Suite, ::testing::Values(::zeb::db::Engine::SQLite, ::zeb::db::Engine::Firebird), \
        ::zeb::test::engineTestName)
