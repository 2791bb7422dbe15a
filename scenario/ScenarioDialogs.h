#pragma once

#include "scenario/Box.h"
#include "scenario/Step.h"
#include "ui/Dialogs.h"

#include <QStringList>

#include <deque>
#include <optional>

namespace zeb::data {
class ClientDataSet;
}

namespace zeb::scenario {

class Transcript;

// The person in front of the screen, as a scenario describes them: pick
// lists, multi-select lists and confirmations take the answers given ahead
// by `pick`, `picklist` and `confirm`; boxes are printed and kept until an
// `expect` consumes them. A question without an answer (or with one that does
// not fit) is refused as a user closing it would, and noted as a problem
// that fails the line.
class ScenarioDialogs : public ui::Dialogs {
public:
    explicit ScenarioDialogs(Transcript& transcript);

    // The scenario line now playing, for boxes and problems.
    void SetLine(int line) { line_ = line; }

    // step is a PickRow, PickMatch, PickNone, PickList, PickListNone or Confirm line.
    void Answer(const Step& step);
    // Answers given but never asked for, in the order given.
    std::vector<Step> TakeUnusedAnswers();

    // The oldest box not yet expected.
    std::optional<Box> TakeBox();
    std::vector<Box> TakeBoxes();
    bool HasBoxes() const { return !boxes_.empty(); }

    // What went wrong with questions since the last call.
    QStringList TakeProblems();
    // The kind of busy animation on, if any.
    std::optional<int> Busy() const { return busy_; }

    bool PickList(data::DataSource& source, const QString& title,
                  const QString& emptyText) override;
    bool MultiPickList(data::DataSource& source, const QString& keyField, const QString& title,
                       const QString& emptyText, QString& list) override;
    void ErrorBox(const QString& text) override;
    void InfoBox(const QString& text) override;
    bool Confirm(const QString& text) override;
    void SetBusy(int kind, bool on) override;
    void SetCursor(ui::Cursor cursor) override {}

private:
    // The dataset offered, or nullptr after noting why there is none to offer.
    data::ClientDataSet* Offered(data::DataSource& source, const QString& what,
                                 const QString& title, const QString& emptyText);
    bool Choose(data::ClientDataSet& dataSet, const Step& answer, const QString& title);
    void Show(Box::Kind kind, const QString& text);
    void Problem(const QString& text);

    Transcript& transcript_;
    int line_ = 0;
    std::deque<Step> picks_;
    std::deque<Step> multiPicks_;
    std::deque<Step> confirms_;
    std::deque<Box> boxes_;
    QStringList problems_;
    std::optional<int> busy_;
};

} // namespace zeb::scenario
