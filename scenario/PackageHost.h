#pragma once

#include "scenario/ScenarioHost.h"

#include <QLibrary>

namespace zeb::ui {
class Form;
}

namespace zeb::scenario {

class Session;

// The scenario host over the loaded package PKG_ZEB00500: `open` calls its
// IniProc as the host's menu does; the session answers for the database,
// the operator and the server. The datasets listed are those the screens'
// controls show and the current data source's; any other is found by name
// through the package's own lookup.
class PackageHost : public ScenarioHost {
public:
    // zeb::Error when the package cannot be loaded or has no IniProc.
    PackageHost(ui::Application& app, Session& session, const QString& packagePath);

    // The package: the given path, else ZEB_PACKAGE, else beside programDir or
    // in ../module; zeb::Error when none is there.
    static QString FindPackage(const QString& given, const QString& programDir);

    ui::Application& App() override { return app_; }
    void Open() override;
    std::vector<data::ClientDataSet*> DataSets() override;
    data::ClientDataSet* CurrentDataSet() override;
    data::ClientDataSet* FindDataSet(const QString& name) override;
    void RunSql(const QString& statement) override;
    void SetOperator(const QString& code) override;
    void SetToday(const QDate& date) override;
    void SetServerUp(bool up) override;

private:
    using Entry = void (*)();
    using DataSetLookup = data::ClientDataSet* (*)(const ui::Form*, const QString*);

    ui::Application& app_;
    Session& session_;
    QLibrary library_;
    Entry iniProc_ = nullptr;
    DataSetLookup findScreenDataSet_ = nullptr;
};

} // namespace zeb::scenario
