#pragma once

#include "ServerLog.h"

#include "module/support/ModuleTest.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <map>

class TfrmBaixaBem;

namespace zeb::test {

// The disposal screen open on company "01" against the suite's server. Each
// test makes its own pending operation and takes assets no pending operation
// holds, so the tests of a suite do not meet in the shared database.
class ItemsTest : public ModuleTest {
protected:
    void SetUp() override;

    TfrmBaixaBem& Screen() const { return *screen_; }
    static QString Company() { return QStringLiteral("01"); }

    // A new pending operation of the company, dated today, without items.
    QString NewOperation();
    // Loads the period's headers, makes the operation current and its items
    // loaded.
    void OpenOperation(const QString& number);
    // The patrimony code of an asset in force that no pending operation holds
    // and that no earlier call of this test returned, with at least this
    // current quantity.
    QString FreeAsset(double minimumQuantity = 1);
    // Copies the asset into the current item as choosing it does.
    void TakeAsset(const QString& patrimony);
    // Appends an item of that asset for the quantity and posts it; its number.
    QString AddItem(const QString& patrimony, double quantity);

    // Shows the form page on "Dados da Operação" with the focus in the item
    // pages, opened as the command rules open them.
    void ShowItemData();

    // Runs a statement on the company database with ":NAME" parameters.
    void Sql(const QString& statement, const std::map<QString, QVariant>& binds = {});
    QVariant SqlValue(const QString& statement, const std::map<QString, QVariant>& binds = {});
    // The stored value of an item's column.
    QVariant Stored(const QString& operation, const QString& item, const QString& column);
    // Marks the operation processed ("2") or pending again ("1") behind the
    // screen's back.
    void SetSituation(const QString& operation, const QString& situation);

    // Runs an action as the event loop does; true when it completed.
    bool Act(const std::function<void()>& action);
    // The error boxes shown so far, forgotten afterwards.
    QStringList TakeErrors();
    // Whether the busy animation was switched on in that kind.
    bool SawBusy(int kind) const;

    ServerLog log{Server().LogPath()};

private:
    TfrmBaixaBem* screen_ = nullptr;
    QStringList taken_;
};

} // namespace zeb::test
