/*
 * Gives each engine test a fresh database in SetUp and drops it in TearDown.
 */
#include "support/EngineTest.h"

namespace zeb::test {

bool runningUnderCi() {
    return qEnvironmentVariable("CI").toLower() == QLatin1String("true");
}

std::string engineTestName(const ::testing::TestParamInfo<db::Engine>& info) {
    return db::engineName(info.param).toStdString();
}

void EngineTest::SetUp() {
    // A skip or failure returns from SetUp here, before any database is created.
    ZEB_REQUIRE_ENGINE(engine());
    temporary_ = std::make_unique<TemporaryDatabase>(engine());
}

void EngineTest::TearDown() {
    temporary_.reset();
}

} // namespace zeb::test
