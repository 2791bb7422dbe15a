#pragma once

#include "scenario/Screens.h"
#include "scenario/Step.h"

namespace zeb::ui {
class Application;
class Component;
} // namespace zeb::ui

namespace zeb::scenario {

class Transcript;

// The user's hands: focus, keys, pastes, clicks and grid cells, each run as
// the event loop runs a user action (a failed check's box ends it). A line the
// user could not do (no such control, a disabled button, a cell that cannot
// be edited) throws StepFailure.
class UserActions {
public:
    UserActions(ui::Application& app, Transcript& transcript);

    // step is a Focus, Type, Key, Set, Click, Grid… or Close line.
    void Run(const Step& step);

private:
    void Focus(ui::Component& control);
    // Focuses the control for typing into it; StepFailure unless it ends focused.
    void FocusForInput(ui::Component& control, const Step& step);
    void Type(ui::Component& control, const QString& text);
    void PressKey(ui::Component& control, const KeyStroke& key);
    void Paste(ui::Component& control, const QString& text);
    void Click(ui::Component& control);
    void Grid(const Step& step);
    void Close();
    // The user does action; false when it ended early (a box or an abort).
    bool Act(const std::function<void()>& action);
    // Why the user cannot reach the control now.
    static QString Unreachable(const ui::Component& control);

    ui::Application& app_;
    Transcript& transcript_;
    Screens screens_;
};

} // namespace zeb::scenario
