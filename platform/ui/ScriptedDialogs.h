#pragma once

#include "ui/Dialogs.h"

#include <QStringList>
#include <QVariantList>

#include <deque>
#include <map>
#include <vector>

namespace zeb::ui {

// Dialogs for tests and the scenario driver: answers are queued beforehand
// and taken in order; every box shown is recorded. A pick list with no queued
// answer of its kind is a zeb::Error, so a script cannot run past a question
// it did not expect.
class ScriptedDialogs : public Dialogs {
public:
    enum class BoxKind { PickList, MultiPickList, EmptyList, Error, Info, Confirm };
    struct Box {
        BoxKind kind;
        // The title of a pick list; the text of any other box.
        QString text;
    };
    struct BusyCall {
        int kind;
        bool on;
    };

    // The next pick list chooses the row with this RecNo (1-based).
    void AnswerPickRow(int recNo);
    // The next pick list chooses the first row matching (as Locate does).
    void AnswerPick(const QString& keyFields, const QVariantList& values);
    void AnswerPickCancel();
    // The next multi-select pick list marks the rows with these key values.
    void AnswerMultiPick(const QStringList& keys);
    void AnswerMultiPickCancel();
    void AnswerConfirm(bool yes);
    int PendingAnswers() const { return int(answers_.size()); }

    const std::vector<Box>& Shown() const { return shown_; }
    QStringList Texts(BoxKind kind) const;
    void ClearShown() { shown_.clear(); }
    const std::vector<BusyCall>& BusyCalls() const { return busyCalls_; }
    // Whether any busy animation is on.
    bool Busy() const;
    Cursor CurrentCursor() const { return cursor_; }
    const std::vector<Cursor>& CursorChanges() const { return cursors_; }

    bool PickList(data::DataSource& source, const QString& title,
                  const QString& emptyText) override;
    bool MultiPickList(data::DataSource& source, const QString& keyField, const QString& title,
                       const QString& emptyText, QString& list) override;
    void ErrorBox(const QString& text) override;
    void InfoBox(const QString& text) override;
    bool Confirm(const QString& text) override;
    void SetBusy(int kind, bool on) override;
    void SetCursor(Cursor cursor) override;

private:
    struct Answer {
        explicit Answer(BoxKind answered)
            : kind(answered) {}
        BoxKind kind;
        bool accept = true;
        int recNo = 0;
        QString keyFields;
        QVariantList values;
        QStringList keys;
    };
    Answer Take(BoxKind kind, const QString& text);

    std::deque<Answer> answers_;
    std::vector<Box> shown_;
    std::vector<BusyCall> busyCalls_;
    std::map<int, bool> busy_;
    std::vector<Cursor> cursors_;
    Cursor cursor_ = Cursor::Default;
};

} // namespace zeb::ui
