/*
 * Checks which datasets BoundDataSets finds in an application before and after the sample screen
 * is opened.
 */
#include "SampleScreen.h"

#include "scenario/BoundDataSets.h"
#include "scenario/ScenarioDialogs.h"
#include "scenario/Transcript.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

using namespace zeb::scenario;

TEST(BoundDataSets, AreTheDatasetsTheControlsShowEachOnce) {
    Transcript transcript([](const QString&) {});
    ScenarioDialogs dialogs(transcript);
    CallLog calls([](const QString&) {});
    zeb::ui::Application app(dialogs);
    EXPECT_TRUE(BoundDataSets(app).empty());
    test::SampleHost host(app, calls);
    host.Open();
    test::SampleScreen& screen = *host.Screen();
    // The vectors hold pointers, so the comparison demands these very objects, in this order, with
    // no duplicates.
    const std::vector<zeb::data::ClientDataSet*> expected = {&screen.cdsEmpresa, &screen.cdsItens,
                                                             &screen.cdsVazio};
    EXPECT_EQ(BoundDataSets(app), expected);
}
