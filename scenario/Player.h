#pragma once

#include "scenario/Checks.h"
#include "scenario/PlayResult.h"
#include "scenario/Scenario.h"
#include "scenario/UserActions.h"

namespace zeb::ui {
class Form;
}

namespace zeb::scenario {

class CallLog;
class ScenarioDialogs;
class ScenarioHost;
class Transcript;

// Plays scenarios line by line against a host. A failed check is counted
// and the scenario goes on; a line that cannot run stops it. While a screen
// is shown modally the following lines play inside it, until it closes.
class Player {
public:
    Player(ScenarioHost& host, Transcript& transcript, ScenarioDialogs& dialogs, CallLog& calls);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    PlayResult Play(const Scenario& scenario);

private:
    void RunStep(const Step& step);
    void Perform(const Step& step);
    void Check(const Step& step);
    // Answers left unused and boxes nobody expected fail the scenario's end.
    void Finish();
    void PlayModal(ui::Form& form);
    void Fail(int line, const QString& what);
    void Stop(int line, const QString& what);

    ScenarioHost& host_;
    Transcript& transcript_;
    ScenarioDialogs& dialogs_;
    CallLog& calls_;
    UserActions actions_;
    Checks checks_;

    const Scenario* scenario_ = nullptr;
    std::size_t next_ = 0;
    bool stopped_ = false;
    PlayResult result_;
};

} // namespace zeb::scenario
