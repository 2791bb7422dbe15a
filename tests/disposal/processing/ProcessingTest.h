#pragma once

#include "disposal/items/ServerLog.h"

#include "module/support/ModuleTest.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>

class TfrmBaixaBem;

namespace zeb::test {

// The disposal screen open on company "01" against the suite's server, with
// pending operations of its own built through the screen. The company's open
// period is put back after each test.
class ProcessingTest : public ModuleTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    TfrmBaixaBem& Screen() const { return *screen_; }
    static QString Company() { return QStringLiteral("01"); }

    // A new pending operation dated today, without items.
    QString NewOperation();
    // Loads the headers and makes the operation current, its items loaded,
    // the headers the current data and the commands recomputed.
    void OpenOperation(const QString& number);
    // An asset in force held by no operation, with at least this
    // quantity, not returned before in this test: its patrimony code.
    QString FreeAsset(double minimumQuantity);
    // Posts an item of the asset for the quantity in the current operation.
    void AddItem(const QString& patrimony, double quantity);
    QString AssetCode(const QString& patrimony);

    void SetPeriod(const QDate& first, const QDate& last);
    void RemovePeriod();
    // The period the company had before the test.
    void RestorePeriod();
    void SetSituation(const QString& operation, const QString& situation);
    QString Situation(const QString& operation);

    void Sql(const QString& statement, const std::map<QString, QVariant>& binds = {});
    QVariant SqlValue(const QString& statement, const std::map<QString, QVariant>& binds = {});

    // Runs an action as the event loop does; true when it completed.
    bool Act(const std::function<void()>& action);
    QStringList Boxes(ui::ScriptedDialogs::BoxKind kind) const { return dialogs.Texts(kind); }
    bool SawBusy(int kind) const;

    ServerLog log{Server().LogPath()};

private:
    TfrmBaixaBem* screen_ = nullptr;
    QStringList taken_;
    QVariant first_;
    QVariant last_;
};

} // namespace zeb::test
