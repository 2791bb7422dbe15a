/*
 * Judges the expect steps of a scenario against the running screens, datasets, boxes and recorded
 * calls. Evaluate sends each step to a check that returns nothing when the expectation holds and a
 * "saw …" text when it does not. StepFailure is kept for steps that cannot be judged, such as one
 * naming an unknown dataset, page or field. Checks on boxes and calls take what they look at from
 * the dialogs or the log, so the order of steps counts.
 */
#include "scenario/Checks.h"

#include "dataset/ClientDataSet.h"
#include "scenario/CallLog.h"
#include "scenario/ScenarioDialogs.h"
#include "scenario/ScenarioHost.h"
#include "scenario/StateName.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

#include <QRegularExpression>
#include <QStringList>

namespace zeb::scenario {

namespace {

bool Matches(const Step& step, const QString& seen) {
    if (!step.like)
        return seen == step.text;
    // The text is split at each * before escaping, because escaping first would turn the wildcard
    // into a literal star. "a*c" becomes "a.*c", which matches both "abc" and "ac".
    QStringList parts = step.text.split(u'*');
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    // Anchoring makes the pattern cover the whole text, and the dot option lets a * run across
    // line breaks.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(seen).hasMatch();
}

std::optional<QString> CompareText(const Step& step, const QString& seen) {
    if (Matches(step, seen))
        return std::nullopt;
    return QStringLiteral("saw \"%1\"").arg(seen);
}

std::optional<QString> Compare(const QString& expected, const QString& seen) {
    if (expected == seen)
        return std::nullopt;
    return QStringLiteral("saw %1").arg(seen);
}

QString YesNo(bool yes) {
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

Checks::Checks(ScenarioHost& host, ScenarioDialogs& dialogs, CallLog& calls)
    : host_(host)
    , dialogs_(dialogs)
    , calls_(calls)
    , screens_(host.App()) {}

std::optional<QString> Checks::Evaluate(const Step& step) {
    switch (step.kind) {
    case StepKind::ExpectMessage:
    case StepKind::ExpectInfo:
        return Box(step);
    case StepKind::ExpectNoMessage:
        return NoBox();
    case StepKind::ExpectNoCall:
        return NoCall();
    case StepKind::ExpectEnabled:
        return Compare(YesNo(step.flag), YesNo(screens_.Find(step.target).Enabled()));
    case StepKind::ExpectText:
        return CompareText(step, Screens::Text(screens_.Find(step.target)));
    case StepKind::ExpectFocus:
        return Focus(step);
    case StepKind::ExpectPage:
        return Page(step);
    case StepKind::ExpectCurrent:
        return Current(step);
    case StepKind::ExpectState:
        return Compare(StateName(step.state), StateName(DataSet(step.target).State()));
    case StepKind::ExpectCount: {
        const data::ClientDataSet& dataSet = DataSet(step.target);
        if (!dataSet.Active())
            return QStringLiteral("saw the dataset inactive");
        return Compare(QString::number(step.number), QString::number(dataSet.RecordCount()));
    }
    case StepKind::ExpectField:
        return FieldText(step);
    case StepKind::ExpectScreens:
        return Compare(QString::number(step.number), QString::number(screens_.InPlay().size()));
    // Kinds without a case above are judged as an expected call, so a new kind of expectation
    // needs its own case.
    default:
        return Call(step);
    }
}

// The host's own lookup goes first; after it, dataset names are compared without regard to case.
// The names gathered on the way serve the failure text.
data::ClientDataSet& Checks::DataSet(const QString& name) const {
    if (data::ClientDataSet* named = host_.FindDataSet(name))
        return *named;
    QStringList names;
    for (data::ClientDataSet* dataSet : host_.DataSets()) {
        if (dataSet->Name().compare(name, Qt::CaseInsensitive) == 0)
            return *dataSet;
        names << dataSet->Name();
    }
    if (names.isEmpty())
        throw StepFailure(QStringLiteral("no dataset named %1: no screen is open").arg(name));
    throw StepFailure(QStringLiteral("no dataset named %1 (there are %2)")
                          .arg(name, names.join(QStringLiteral(", "))));
}

std::optional<QString> Checks::Box(const Step& step) {
    const Box::Kind kind = step.kind == StepKind::ExpectInfo ? Box::Kind::Info : Box::Kind::Error;
    // Within this class Box alone is the member function, so the type is written scenario::Box;
    // before :: only types and namespaces are looked up, so Box::Kind works.
    const std::optional<scenario::Box> box = dialogs_.TakeBox();
    if (!box)
        return QStringLiteral("saw no box");
    if (box->kind != kind || !Matches(step, box->text))
        return QStringLiteral("saw %1").arg(box->Describe());
    return std::nullopt;
}

std::optional<QString> Checks::NoBox() {
    QStringList seen;
    for (const scenario::Box& box : dialogs_.TakeBoxes())
        seen << box.Describe();
    if (seen.isEmpty())
        return std::nullopt;
    return QStringLiteral("saw %1").arg(seen.join(QStringLiteral(", then ")));
}

std::optional<QString> Checks::Focus(const Step& step) {
    const ui::Component& wanted = screens_.Find(step.target);
    const ui::Form* front = screens_.Front();
    const ui::Component* focused = front ? front->ActiveControl() : nullptr;
    if (focused == &wanted)
        return std::nullopt;
    return QStringLiteral("saw the focus on %1")
        .arg(focused ? focused->Name() : QStringLiteral("nothing"));
}

std::optional<QString> Checks::Page(const Step& step) {
    const auto& pages = screens_.Find<ui::PageControl>(step.target, "a page control");
    const ui::TabSheet* active = pages.ActivePage();
    // Finding the named page first separates a wrong name, which throws, from a page that exists
    // but is not active.
    for (const ui::TabSheet* sheet : pages.Pages()) {
        if (sheet->Name().compare(step.name, Qt::CaseInsensitive) == 0)
            return active == sheet ? std::nullopt
                                   : std::optional<QString>(QStringLiteral("saw %1").arg(
                                         active ? active->Name() : QStringLiteral("no page")));
    }
    throw StepFailure(QStringLiteral("%1 has no page %2").arg(pages.Name(), step.name));
}

std::optional<QString> Checks::Current(const Step& step) {
    // Called only for its exception: a misspelled name then fails as unknown instead of reading as
    // a mismatch. An empty target means that no dataset should be current.
    if (!step.target.isEmpty())
        DataSet(step.target);
    const data::ClientDataSet* current = host_.CurrentDataSet();
    const QString seen = current ? current->Name() : QStringLiteral("none");
    const QString wanted = step.target.isEmpty() ? QStringLiteral("none") : step.target;
    if (seen.compare(wanted, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return QStringLiteral("saw %1").arg(seen);
}

std::optional<QString> Checks::FieldText(const Step& step) {
    const data::ClientDataSet& dataSet = DataSet(step.target);
    if (!dataSet.Active())
        return QStringLiteral("saw the dataset inactive");
    const data::Field* field = dataSet.FindField(step.name);
    if (!field)
        throw StepFailure(QStringLiteral("%1 has no field %2").arg(dataSet.Name(), step.name));
    // An empty dataset has no row to read, except while a new one is being inserted.
    if (dataSet.IsEmpty() && dataSet.State() != data::DataSetState::Insert)
        return QStringLiteral("saw no current row");
    return CompareText(step, field->DisplayText());
}

// With tracing off the log stays empty, so an expected absence of calls would hold without proving
// anything.
void Checks::RequireTracing() const {
    if (!calls_.Tracing())
        throw StepFailure(
            QStringLiteral("call tracing is off: put \"trace calls on\" before the calls"));
}

std::optional<QString> Checks::NoCall() {
    RequireTracing();
    QStringList seen;
    for (const RemoteCall& call : calls_.TakeAll())
        seen << call.Describe();
    if (seen.isEmpty())
        return std::nullopt;
    return QStringLiteral("saw %1").arg(seen.join(QStringLiteral(", then ")));
}

std::optional<QString> Checks::Call(const Step& step) {
    RequireTracing();
    // The call is taken even when it does not match, so the next step looks at the one after it.
    const std::optional<RemoteCall> call = calls_.TakeNext();
    if (!call)
        return QStringLiteral("saw no further call");
    // Only the arguments given in the step are compared: a step with "5" accepts a call with "5"
    // and "x", while a step with more arguments than the call has cannot match.
    const QStringList first = call->arguments.mid(0, step.arguments.size());
    if (call->method != step.target || first != step.arguments)
        return QStringLiteral("saw %1").arg(call->Describe());
    return std::nullopt;
}

} // namespace zeb::scenario
