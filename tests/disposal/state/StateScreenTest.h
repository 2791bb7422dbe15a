#pragma once

#include "module/support/ModuleTest.h"

#include "disposal/TfrmBaixaBem.h"

#include <QString>

namespace zeb::test {

// The disposal screen open on the demo data of a server of its own, with
// the helpers to bring it where a case starts.
class StateScreenTest : public ModuleTest {
protected:
    void SetUp() override;

    // Types the company and leaves the company panel: the headers of the
    // period (today - 30 days … today) load and become current.
    void LoadCompany(const QString& company = QStringLiteral("01"));
    // The same with a period of long ago, which holds no operation.
    void LoadEmptyPeriod();
    // Makes the operation of that number the current header (its items load).
    void GoToOperation(const QString& number);
    // Loads the current item's specifications or accounting entries straight
    // from the server, whatever the screen's own loads do.
    void LoadSpecifications();
    void LoadEntries();
    // How many loads (busy animation of kind 6) have been started so far.
    int Loads() const;
    // The texts of the boxes shown since the last look.
    QStringList TakeBoxes();

    TfrmBaixaBem* screen = nullptr;
};

} // namespace zeb::test
