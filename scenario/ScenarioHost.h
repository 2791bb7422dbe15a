#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace zeb::data {
class ClientDataSet;
}

namespace zeb::ui {
class Application;
}

namespace zeb::scenario {

// What a scenario plays against: the host side of the package (its entry and
// its screens' datasets) and the session around it (database, operator,
// date). The driver implements it over the loaded package; tests over a
// small form of their own.
class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;

    virtual ui::Application& App() = 0;
    // The host opens the screen, as its menu does.
    virtual void Open() = 0;
    // The datasets of the open screens, for `expect` and `dump`.
    virtual std::vector<data::ClientDataSet*> DataSets() = 0;
    // A dataset of an open screen by name, also one no control shows;
    // nullptr when the host cannot tell.
    virtual data::ClientDataSet* FindDataSet(const QString& name) { return nullptr; }
    // The dataset of the disposal screen's current data source; nullptr for none.
    virtual data::ClientDataSet* CurrentDataSet() = 0;
    // Throws zeb::Error when the statement fails.
    virtual void RunSql(const QString& statement) = 0;
    virtual void SetOperator(const QString& code) = 0;
    virtual void SetToday(const QDate& date) = 0;
    // Takes the application server away from the screens, or brings it back.
    virtual void SetServerUp(bool up) = 0;
};

} // namespace zeb::scenario
