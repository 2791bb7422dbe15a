#pragma once

#include "scenario/Screens.h"
#include "scenario/Step.h"

#include <optional>

namespace zeb::data {
class ClientDataSet;
}

namespace zeb::scenario {

class CallLog;
class ScenarioDialogs;
class ScenarioHost;

// The `expect` lines. Each gives nothing when it holds and otherwise what it
// saw; a check naming something that is not there (a control, a dataset, a
// field) throws StepFailure.
class Checks {
public:
    Checks(ScenarioHost& host, ScenarioDialogs& dialogs, CallLog& calls);

    std::optional<QString> Evaluate(const Step& step);

    // The dataset of that name among the host's; StepFailure when none.
    data::ClientDataSet& DataSet(const QString& name) const;

private:
    std::optional<QString> Box(const Step& step);
    std::optional<QString> NoBox();
    std::optional<QString> Focus(const Step& step);
    std::optional<QString> Page(const Step& step);
    std::optional<QString> Current(const Step& step);
    std::optional<QString> FieldText(const Step& step);
    std::optional<QString> Call(const Step& step);
    std::optional<QString> NoCall();
    void RequireTracing() const;

    ScenarioHost& host_;
    ScenarioDialogs& dialogs_;
    CallLog& calls_;
    Screens screens_;
};

} // namespace zeb::scenario
