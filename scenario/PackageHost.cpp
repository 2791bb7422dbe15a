/*
 * Connects the scenario language to a package loaded at run time. The constructor loads the
 * library and looks up its entry points by name, Open calls the first of them, and the datasets
 * are then found through the forms the application holds. Requests about SQL, the operator and the
 * server are passed on to the session, while the date goes to the Clock.
 */
#include "scenario/PackageHost.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "framework/TfrmPadraoGrid.h"
#include "scenario/BoundDataSets.h"
#include "scenario/Session.h"
#include "ui/Application.h"

#include <QFileInfo>

#include <algorithm>

namespace zeb::scenario {

namespace {

const QString kPackageFile = QStringLiteral("libPKG_ZEB00500.so");

// The disposal screen: the one grid-and-form screen alive.
TfrmPadraoGrid* DisposalScreen(const ui::Application& app) {
    // The first form of this type wins, and nullptr means no such screen exists yet or any more.
    for (ui::Form* form : app.Forms()) {
        if (auto* screen = dynamic_cast<TfrmPadraoGrid*>(form))
            return screen;
    }
    return nullptr;
}

} // namespace

PackageHost::PackageHost(ui::Application& app, Session& session, const QString& packagePath)
    : app_(app)
    , session_(session)
    , library_(packagePath) {
    if (!library_.load())
        throw Error(QStringLiteral("cannot load the package %1: %2")
                        .arg(packagePath, library_.errorString()));
    // resolve() matches the name only. The cast relies on the exported function having exactly the
    // signature of Entry, which nothing checks at run time.
    iniProc_ = reinterpret_cast<Entry>(library_.resolve("IniProc"));
    if (!iniProc_)
        throw Error(QStringLiteral("the package %1 has no IniProc").arg(packagePath));
    // This entry point is optional: without it FindDataSet answers nullptr instead of the
    // constructor failing.
    findScreenDataSet_ = reinterpret_cast<DataSetLookup>(library_.resolve("FindScreenDataSet"));
}

QString PackageHost::FindPackage(const QString& given, const QString& programDir) {
    const QStringList candidates = {
        given,
        qEnvironmentVariable("ZEB_PACKAGE"),
        programDir + u'/' + kPackageFile,
        programDir + QStringLiteral("/../module/") + kPackageFile,
    };
    // Order is priority: the first candidate that exists is taken, and empty ones, such as an
    // unset variable, are skipped.
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo::exists(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    if (!given.isEmpty())
        throw Error(QStringLiteral("no package at %1").arg(given));
    throw Error(QStringLiteral("%1 not found beside %2 or in ../module: give --package PATH")
                    .arg(kPackageFile, programDir));
}

void PackageHost::Open() {
    iniProc_();
}

std::vector<data::ClientDataSet*> PackageHost::DataSets() {
    std::vector<data::ClientDataSet*> dataSets = BoundDataSets(app_);
    // The current dataset may not be among the bound ones, so it is added, but only once: a
    // dataset already listed is not repeated.
    data::ClientDataSet* current = CurrentDataSet();
    if (current && std::find(dataSets.begin(), dataSets.end(), current) == dataSets.end())
        dataSets.push_back(current);
    return dataSets;
}

data::ClientDataSet* PackageHost::FindDataSet(const QString& name) {
    if (!findScreenDataSet_)
        return nullptr;
    // The lookup works per form, so each is asked in turn and the first answer wins.
    for (const ui::Form* form : app_.Forms()) {
        if (data::ClientDataSet* found = findScreenDataSet_(form, &name))
            return found;
    }
    return nullptr;
}

data::ClientDataSet* PackageHost::CurrentDataSet() {
    const TfrmPadraoGrid* screen = DisposalScreen(app_);
    return screen ? screen->dtsPadrao.DataSet() : nullptr;
}

void PackageHost::RunSql(const QString& statement) {
    session_.RunSql(statement);
}

void PackageHost::SetOperator(const QString& code) {
    session_.Login(code);
}

void PackageHost::SetToday(const QDate& date) {
    // The Clock is set through a static call, so the date outlasts the scenario that set it.
    Clock::SetToday(date);
}

void PackageHost::SetServerUp(bool up) {
    session_.SetServerUp(up);
}

} // namespace zeb::scenario
