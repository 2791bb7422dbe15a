/*
 * Runs the steps of a scenario through one shared cursor, next_, which both the main loop and the
 * modal runner advance. Answer steps are queued in the dialogs ahead of the step that raises the
 * question; other steps act on the host, and checks compare what came of it. Exceptions from a
 * step end in RunStep, which records the failure and sets stopped_. All loops test that flag, so a
 * stop inside a modal screen also ends the loops around it.
 */
#include "scenario/Player.h"

#include "scenario/CallLog.h"
#include "scenario/Dump.h"
#include "scenario/ScenarioDialogs.h"
#include "scenario/ScenarioHost.h"
#include "scenario/Transcript.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace zeb::scenario {

namespace {

bool IsAnswer(StepKind kind) {
    switch (kind) {
    case StepKind::PickRow:
    case StepKind::PickMatch:
    case StepKind::PickNone:
    case StepKind::PickList:
    case StepKind::PickListNone:
    case StepKind::Confirm:
        return true;
    default:
        return false;
    }
}

} // namespace

Player::Player(ScenarioHost& host, Transcript& transcript, ScenarioDialogs& dialogs, CallLog& calls)
    : host_(host)
    , transcript_(transcript)
    , dialogs_(dialogs)
    , calls_(calls)
    , actions_(host.App(), transcript)
    , checks_(host, dialogs, calls) {
    // The runner holds this player's address, so the destructor has to remove it before the player
    // goes.
    host_.App().SetModalRunner([this](ui::Form& form) { PlayModal(form); });
}

Player::~Player() {
    host_.App().SetModalRunner({});
}

PlayResult Player::Play(const Scenario& scenario) {
    scenario_ = &scenario;
    next_ = 0;
    stopped_ = false;
    result_ = {};
    // A scenario that stopped early skips Finish and can leave boxes, answers and problems behind.
    // They are dropped here so that they don't count against this one.
    dialogs_.TakeBoxes();
    dialogs_.TakeUnusedAnswers();
    dialogs_.TakeProblems();
    calls_.SetTracing(false);
    transcript_.Plain(QStringLiteral("scenario %1").arg(scenario.Name()));
    for (const LineError& error : scenario.Errors())
        Fail(error.line, QStringLiteral("not a scenario line: %1").arg(error.message));
    // One bad line is enough to play nothing; each bad line has already been counted as a failure.
    if (scenario.Errors().empty()) {
        // The cursor moves on before the step runs. If step 3 opens a modal screen, next_ is
        // already 4; PlayModal may play 4 and 5 inside it, and this loop then continues with 6.
        while (!stopped_ && next_ < scenario.Steps().size())
            RunStep(scenario.Steps()[next_++]);
        if (!stopped_)
            Finish();
    } else {
        transcript_.Event(QStringLiteral("nothing was played"));
    }
    scenario_ = nullptr;
    return result_;
}

void Player::RunStep(const Step& step) {
    transcript_.Step(step.line, step.source);
    dialogs_.SetLine(step.line);
    try {
        if (step.IsCheck())
            Check(step);
        else
            Perform(step);
    } catch (const std::exception& error) {
        const auto* known = dynamic_cast<const zeb::Error*>(&error);
        Stop(step.line, known ? known->message() : QString::fromUtf8(error.what()));
    }
}

void Player::Perform(const Step& step) {
    // An answer is only stored here. It takes effect when a later step makes a screen ask.
    if (IsAnswer(step.kind)) {
        dialogs_.Answer(step);
        return;
    }
    switch (step.kind) {
    case StepKind::Open:
        host_.App().Dispatch([this] { host_.Open(); });
        break;
    case StepKind::Sql:
        host_.RunSql(step.text);
        break;
    case StepKind::Today:
        host_.SetToday(step.date);
        break;
    case StepKind::Operator:
        host_.SetOperator(step.text);
        break;
    case StepKind::Server:
        host_.SetServerUp(step.flag);
        break;
    case StepKind::TraceCalls:
        calls_.SetTracing(step.flag);
        break;
    case StepKind::Dump:
        Dump::Write(host_, transcript_);
        break;
    default:
        actions_.Run(step);
        break;
    }
    // Steps played inside a modal screen may have stopped the scenario already; its failure is
    // recorded, so nothing more is reported for this step.
    if (stopped_)
        return;
    // Dialogs note problems while screen code is running and can't throw from there. They become a
    // StepFailure here, once the action has returned, and RunStep turns that into a stop.
    QStringList problems = dialogs_.TakeProblems();
    if (const std::optional<int> busy = dialogs_.Busy())
        problems << QStringLiteral("the busy animation (kind %1) was left on").arg(*busy);
    if (!problems.isEmpty())
        throw StepFailure(problems.join(QStringLiteral("; ")));
}

void Player::Check(const Step& step) {
    const std::optional<QString> failure = checks_.Evaluate(step);
    if (!failure) {
        ++result_.passed;
        transcript_.Event(QStringLiteral("ok"));
        return;
    }
    Fail(step.line, QStringLiteral("%1: %2").arg(step.source, *failure));
}

void Player::Finish() {
    // Leftover boxes are reported against the last step's line, or 0 for a scenario without steps.
    const int last = scenario_->Steps().empty() ? 0 : scenario_->Steps().back().line;
    for (const Step& answer : dialogs_.TakeUnusedAnswers())
        Fail(answer.line,
             QStringLiteral("%1: no question was asked for this answer").arg(answer.source));
    QStringList boxes;
    for (const Box& box : dialogs_.TakeBoxes())
        boxes << box.Describe();
    if (!boxes.isEmpty())
        Fail(last, QStringLiteral("boxes shown that no expect took: %1")
                       .arg(boxes.join(QStringLiteral(", "))));
}

void Player::PlayModal(ui::Form& form) {
    // Outside Play there are no steps to drive the form, so it is left at once.
    if (!scenario_)
        return;
    const std::vector<Step>& steps = scenario_->Steps();
    // Ends as soon as a step closes the form; the steps not yet played go back to the caller's
    // loop.
    while (form.Modal() && !stopped_ && next_ < steps.size())
        RunStep(steps[next_++]);
    // The steps have run out and none is left to close the form, so this is a stop rather than a
    // normal end.
    if (form.Modal() && !stopped_)
        Stop(steps.empty() ? 0 : steps.back().line,
             QStringLiteral("the scenario ended while %1 was shown modally").arg(form.Name()));
}

void Player::Fail(int line, const QString& what) {
    // Needs scenario_ to be set, so it may be called only during Play. Each call adds one to the
    // count and one line to the list, which keeps the two equal.
    ++result_.failed;
    result_.failures << QStringLiteral("%1:%2: %3").arg(scenario_->Name()).arg(line).arg(what);
    transcript_.Event(QStringLiteral("FAILED: %1").arg(what));
}

void Player::Stop(int line, const QString& what) {
    stopped_ = true;
    Fail(line, QStringLiteral("cannot run: %1").arg(what));
    transcript_.Event(QStringLiteral("the scenario stops here"));
}

} // namespace zeb::scenario
