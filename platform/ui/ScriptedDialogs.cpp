/*
 * Plays the user's part in dialogs from a queue of prepared answers. The Answer methods append to
 * the queue, and PickList, MultiPickList and Confirm each record their box and then take the front
 * entry. Error and info boxes and empty lists are recorded but use up no answer. Busy and cursor
 * calls are logged in order beside the current state, so a script can check both.
 */
#include "ScriptedDialogs.h"

#include "core/Error.h"
#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"

#include <algorithm>

namespace zeb::ui {

namespace {

// Null when there is no dataset, or it is closed or empty; the pick lists treat these cases alike,
// as an empty list.
data::ClientDataSet* Rows(data::DataSource& source) {
    data::ClientDataSet* dataSet = source.DataSet();
    return dataSet && dataSet->Active() && !dataSet->IsEmpty() ? dataSet : nullptr;
}

} // namespace

void ScriptedDialogs::AnswerPickRow(int recNo) {
    Answer answer(BoxKind::PickList);
    answer.recNo = recNo;
    answers_.push_back(answer);
}

// keyFields must not be empty: PickList reads an empty one as a pick by row number.
void ScriptedDialogs::AnswerPick(const QString& keyFields, const QVariantList& values) {
    Answer answer(BoxKind::PickList);
    answer.keyFields = keyFields;
    answer.values = values;
    answers_.push_back(answer);
}

void ScriptedDialogs::AnswerPickCancel() {
    Answer answer(BoxKind::PickList);
    answer.accept = false;
    answers_.push_back(answer);
}

void ScriptedDialogs::AnswerMultiPick(const QStringList& keys) {
    Answer answer(BoxKind::MultiPickList);
    answer.keys = keys;
    answers_.push_back(answer);
}

void ScriptedDialogs::AnswerMultiPickCancel() {
    Answer answer(BoxKind::MultiPickList);
    answer.accept = false;
    answers_.push_back(answer);
}

void ScriptedDialogs::AnswerConfirm(bool yes) {
    Answer answer(BoxKind::Confirm);
    answer.accept = yes;
    answers_.push_back(answer);
}

ScriptedDialogs::Answer ScriptedDialogs::Take(BoxKind kind, const QString& text) {
    // Only the front answer counts. One of another kind is an error and stays in the queue, even
    // if a matching one waits behind it.
    if (answers_.empty() || answers_.front().kind != kind)
        throw Error(QStringLiteral("Não havia resposta preparada para \"%1\".").arg(text));
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QStringList ScriptedDialogs::Texts(BoxKind kind) const {
    QStringList texts;
    for (const Box& box : shown_) {
        if (box.kind == kind)
            texts << box.text;
    }
    return texts;
}

bool ScriptedDialogs::PickList(data::DataSource& source, const QString& title,
                               const QString& emptyText) {
    data::ClientDataSet* dataSet = Rows(source);
    if (!dataSet) {
        shown_.push_back({BoxKind::EmptyList, emptyText});
        return false;
    }
    // Recorded before the answer is taken, so the box shows up in Shown() even when Take throws.
    shown_.push_back({BoxKind::PickList, title});
    const Answer answer = Take(BoxKind::PickList, title);
    if (!answer.accept)
        return false;
    if (answer.keyFields.isEmpty()) {
        // With 3 records, rows 1 to 3 are accepted while 0 and 4 throw.
        if (answer.recNo < 1 || answer.recNo > dataSet->RecordCount())
            throw Error(
                QStringLiteral("A lista \"%1\" não tem a linha %2.").arg(title).arg(answer.recNo));
        dataSet->SetRecNo(answer.recNo);
    } else if (!dataSet->Locate(answer.keyFields, answer.values)) {
        throw Error(QStringLiteral("A lista \"%1\" não tem a linha pedida em %2.")
                        .arg(title, answer.keyFields));
    }
    return true;
}

bool ScriptedDialogs::MultiPickList(data::DataSource& source, const QString& keyField,
                                    const QString& title, const QString& emptyText, QString& list) {
    data::ClientDataSet* dataSet = Rows(source);
    if (!dataSet) {
        shown_.push_back({BoxKind::EmptyList, emptyText});
        return false;
    }
    shown_.push_back({BoxKind::MultiPickList, title});
    const Answer answer = Take(BoxKind::MultiPickList, title);
    if (!answer.accept)
        return false;
    // Locate moves the current row while the keys are being checked, so the starting row is put
    // back on success and on failure alike.
    const int recNo = dataSet->RecNo();
    for (const QString& key : answer.keys) {
        if (!dataSet->Locate(keyField, {key})) {
            dataSet->SetRecNo(recNo);
            throw Error(
                QStringLiteral("A lista \"%1\" não tem %2 = %3.").arg(title, keyField, key));
        }
    }
    dataSet->SetRecNo(recNo);
    // Keys "3" and "7" give "3_7". The list is written only here, so after a cancel or an error
    // the caller's text is unchanged.
    list = answer.keys.join(QLatin1Char('_'));
    return true;
}

void ScriptedDialogs::ErrorBox(const QString& text) {
    shown_.push_back({BoxKind::Error, text});
}

void ScriptedDialogs::InfoBox(const QString& text) {
    shown_.push_back({BoxKind::Info, text});
}

bool ScriptedDialogs::Confirm(const QString& text) {
    shown_.push_back({BoxKind::Confirm, text});
    return Take(BoxKind::Confirm, text).accept;
}

void ScriptedDialogs::SetBusy(int kind, bool on) {
    busyCalls_.push_back({kind, on});
    // One flag per kind, not a count: a single off ends that kind however many times it was turned
    // on.
    busy_[kind] = on;
}

bool ScriptedDialogs::Busy() const {
    return std::any_of(busy_.begin(), busy_.end(), [](const auto& entry) { return entry.second; });
}

void ScriptedDialogs::SetCursor(Cursor cursor) {
    cursor_ = cursor;
    cursors_.push_back(cursor);
}

} // namespace zeb::ui
