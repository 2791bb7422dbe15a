/*
 * Stands in for the user whenever a screen asks something. Answers are queued beforehand, and each
 * question takes the oldest answer from the queue of its own kind. A question that can't be
 * answered is treated as declined and noted as a problem, which the player collects after the
 * step. Message boxes need no answer: they pile up in order until a check or the end of the
 * scenario takes them.
 */
#include "scenario/ScenarioDialogs.h"

#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"
#include "scenario/Transcript.h"

#include <algorithm>

namespace zeb::scenario {

namespace {

// Lists visible fields only, in dataset order, for example: A="1" B="x".
QString RowText(const data::ClientDataSet& dataSet) {
    QStringList values;
    for (const data::Field* field : dataSet.Fields()) {
        if (field->Visible())
            values << QStringLiteral("%1=\"%2\"").arg(field->FieldName(), field->DisplayText());
    }
    return values.join(QLatin1Char(' '));
}

QString LineRef(const Step& step) {
    return QStringLiteral("line %1: %2").arg(step.line).arg(step.source);
}

} // namespace

ScenarioDialogs::ScenarioDialogs(Transcript& transcript)
    : transcript_(transcript) {}

// Each kind of question has its own queue, so order matters only within a kind: a `confirm`
// written before a pick still waits for the first confirmation.
void ScenarioDialogs::Answer(const Step& step) {
    switch (step.kind) {
    case StepKind::PickList:
    case StepKind::PickListNone:
        multiPicks_.push_back(step);
        break;
    case StepKind::Confirm:
        confirms_.push_back(step);
        break;
    default:
        picks_.push_back(step);
        break;
    }
}

// Empties all three queues. Joining them loses the order of the file, so the result is sorted by
// line to report failures in that order.
std::vector<Step> ScenarioDialogs::TakeUnusedAnswers() {
    std::vector<Step> unused(picks_.begin(), picks_.end());
    unused.insert(unused.end(), multiPicks_.begin(), multiPicks_.end());
    unused.insert(unused.end(), confirms_.begin(), confirms_.end());
    picks_.clear();
    multiPicks_.clear();
    confirms_.clear();
    std::sort(unused.begin(), unused.end(),
              [](const Step& a, const Step& b) { return a.line < b.line; });
    return unused;
}

std::optional<Box> ScenarioDialogs::TakeBox() {
    if (boxes_.empty())
        return std::nullopt;
    Box box = boxes_.front();
    boxes_.pop_front();
    return box;
}

std::vector<Box> ScenarioDialogs::TakeBoxes() {
    std::vector<Box> boxes(boxes_.begin(), boxes_.end());
    boxes_.clear();
    return boxes;
}

QStringList ScenarioDialogs::TakeProblems() {
    QStringList problems;
    // The swap leaves the stored list empty, so each problem is reported once.
    problems.swap(problems_);
    return problems;
}

// Gives the dataset to choose from, or nullptr when the list can't be shown. A missing or closed
// dataset is a problem and stops the step, whereas an empty one with an emptyText raises an error
// box like any other, which an `expect` may take. An empty one without that text is still offered.
// No answer is used up when nullptr is returned.
data::ClientDataSet* ScenarioDialogs::Offered(data::DataSource& source, const QString& what,
                                              const QString& title, const QString& emptyText) {
    data::ClientDataSet* dataSet = source.DataSet();
    if (!dataSet || !dataSet->Active()) {
        Problem(QStringLiteral("the %1 \"%2\" has no open dataset to offer").arg(what, title));
        return nullptr;
    }
    transcript_.Event(
        QStringLiteral("%1 \"%2\": %3 rows").arg(what, title).arg(dataSet->RecordCount()));
    if (dataSet->IsEmpty() && !emptyText.isEmpty()) {
        ErrorBox(emptyText);
        return nullptr;
    }
    return dataSet;
}

bool ScenarioDialogs::PickList(data::DataSource& source, const QString& title,
                               const QString& emptyText) {
    data::ClientDataSet* dataSet = Offered(source, QStringLiteral("pick list"), title, emptyText);
    if (!dataSet)
        return false;
    // False tells the screen that nothing was chosen; the problem makes the player stop once the
    // screen's code returns.
    if (picks_.empty()) {
        Problem(QStringLiteral("the pick list \"%1\" was shown but no pick answers it").arg(title));
        return false;
    }
    // Copied, not referenced, because pop_front destroys the queue's own element.
    const Step answer = picks_.front();
    picks_.pop_front();
    return Choose(*dataSet, answer, title);
}

bool ScenarioDialogs::Choose(data::ClientDataSet& dataSet, const Step& answer,
                             const QString& title) {
    const int count = dataSet.RecordCount();
    switch (answer.kind) {
    case StepKind::PickNone:
        transcript_.Event(QStringLiteral("closed without a choice"));
        return false;
    case StepKind::PickRow:
        // Row numbers count from 1 as RecNo does: with 3 rows, 3 is accepted and 4 is a problem.
        if (answer.number > count) {
            Problem(QStringLiteral("%1: the pick list \"%2\" has %3 rows")
                        .arg(LineRef(answer), title)
                        .arg(count));
            return false;
        }
        dataSet.SetRecNo(answer.number);
        break;
    default: {
        const data::Field* field = dataSet.FindField(answer.name);
        if (!field) {
            Problem(QStringLiteral("%1: the pick list \"%2\" has no field %3")
                        .arg(LineRef(answer), title, answer.name));
            return false;
        }
        // Rows are read where they stand, as a list shows them: only the
        // chosen one becomes current, so the screen's scroll reactions run once.
        int chosen = -1;
        // Stops at the first match, so of several rows with the same text the topmost is chosen.
        for (int row = 0; row < count && chosen < 0; ++row) {
            dataSet.ReadDisplayRow(row, [&] {
                // The field shows the row being read only inside this callback. The comparison is
                // exact and uses the displayed text, not the raw value.
                if (field->DisplayText() == answer.text)
                    chosen = row;
            });
        }
        if (chosen < 0) {
            Problem(QStringLiteral("%1: the pick list \"%2\" has no row with %3=\"%4\"")
                        .arg(LineRef(answer), title, answer.name, answer.text));
            return false;
        }
        // Rows are read from 0 but RecNo counts from 1: a match at index 2 makes record 3 current.
        dataSet.SetRecNo(chosen + 1);
        break;
    }
    }
    transcript_.Event(
        QStringLiteral("chose row %1: %2").arg(dataSet.RecNo()).arg(RowText(dataSet)));
    return true;
}

// Returns true and fills list only when every requested code is offered; on all other paths list
// keeps what the caller had in it.
bool ScenarioDialogs::MultiPickList(data::DataSource& source, const QString& keyField,
                                    const QString& title, const QString& emptyText, QString& list) {
    data::ClientDataSet* dataSet =
        Offered(source, QStringLiteral("multi-select list"), title, emptyText);
    if (!dataSet)
        return false;
    if (multiPicks_.empty()) {
        Problem(QStringLiteral("the multi-select list \"%1\" was shown but no picklist answers it")
                    .arg(title));
        return false;
    }
    const Step answer = multiPicks_.front();
    multiPicks_.pop_front();
    if (answer.kind == StepKind::PickListNone) {
        transcript_.Event(QStringLiteral("closed without a choice"));
        return false;
    }
    const data::Field* key = dataSet->FindField(keyField);
    if (!key) {
        Problem(QStringLiteral("the multi-select list \"%1\" has no key field %2")
                    .arg(title, keyField));
        return false;
    }
    // All keys are collected before the check, so that the problem text can name everything on
    // offer.
    QStringList offered;
    for (int row = 0; row < dataSet->RecordCount(); ++row)
        dataSet->ReadDisplayRow(row, [&] { offered << key->AsString(); });
    // "3_7" asks for the codes 3 and 7. Empty parts are skipped, so "3__7" passes the same test,
    // but list receives the text exactly as written.
    for (const QString& code : answer.text.split(u'_', Qt::SkipEmptyParts)) {
        if (!offered.contains(code)) {
            Problem(
                QStringLiteral("%1: the multi-select list \"%2\" offers no %3 %4 (it offers %5)")
                    .arg(LineRef(answer), title, keyField, code,
                         offered.join(QStringLiteral(", "))));
            return false;
        }
    }
    list = answer.text;
    transcript_.Event(QStringLiteral("marked \"%1\"").arg(list));
    return true;
}

void ScenarioDialogs::ErrorBox(const QString& text) {
    Show(Box::Kind::Error, text);
}

void ScenarioDialogs::InfoBox(const QString& text) {
    Show(Box::Kind::Info, text);
}

bool ScenarioDialogs::Confirm(const QString& text) {
    // An unanswered confirmation counts as no, so the screen doesn't go ahead with something the
    // scenario never agreed to.
    if (confirms_.empty()) {
        Problem(QStringLiteral("the confirmation \"%1\" was asked but no confirm answers it")
                    .arg(text));
        return false;
    }
    const bool yes = confirms_.front().flag;
    confirms_.pop_front();
    transcript_.Event(QStringLiteral("confirmation \"%1\": %2")
                          .arg(text, yes ? QStringLiteral("yes") : QStringLiteral("no")));
    return yes;
}

void ScenarioDialogs::SetBusy(int kind, bool on) {
    // Only one kind is remembered: a new one replaces the last, and switching off clears it
    // whichever kind is passed. The player looks at this after each action and fails the step if
    // it is still set.
    busy_ = on ? std::optional<int>(kind) : std::nullopt;
}

void ScenarioDialogs::Show(Box::Kind kind, const QString& text) {
    // The box takes line_ as it stands now, not as it is when a check later takes the box.
    const Box box{kind, text, line_};
    transcript_.Event(
        QStringLiteral("%1 box: \"%2\"")
            .arg(kind == Box::Kind::Error ? QStringLiteral("error") : QStringLiteral("info"),
                 text));
    boxes_.push_back(box);
}

// Records instead of throwing, because the caller is a screen in the middle of its own work. The
// text stays until TakeProblems fetches it.
void ScenarioDialogs::Problem(const QString& text) {
    transcript_.Event(QStringLiteral("problem: %1").arg(text));
    problems_ << text;
}

} // namespace zeb::scenario
