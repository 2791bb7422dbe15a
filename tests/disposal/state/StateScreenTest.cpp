/*
 * Creates the disposal screen for each test and drives it to a starting point through focus
 * changes and dataset moves. The usual order is LoadCompany, then GoToOperation, then the loads
 * for the current item, since each step relies on the row the one before made current. Loads and
 * TakeBoxes read what the scripted dialogs recorded.
 */
#include "StateScreenTest.h"

#include "module/Cli_zeb00500.h"

#include "framework/Showavi.h"
#include "framework/TDateEditPlus.h"
#include "ui/DBGrid.h"
#include "ui/MaskedEdit.h"

namespace zeb::test {

void StateScreenTest::SetUp() {
    ModuleTest::SetUp();
    Cli_zeb00500::CriaBaixaBem();
    screen = Cli_zeb00500::frmBaixaBem;
    ASSERT_NE(screen, nullptr);
}

// The load comes from focus leaving the company panel, so the text is set while the field has
// focus. A failed assertion ends only this helper, not the calling test.
void StateScreenTest::LoadCompany(const QString& company) {
    screen->medCdEmpresa->SetFocus();
    screen->medCdEmpresa->SetText(company);
    screen->dbgPadrao.SetFocus();
    ASSERT_EQ(screen->dtsPadrao.DataSet(), screen->cdsCapaOperaBem) << "the panel was not left";
}

void StateScreenTest::LoadEmptyPeriod() {
    // The period has to be set before LoadCompany, whose load uses it.
    screen->depDtInicial->SetDate(QDate(2001, 1, 1));
    screen->depDtFinal->SetDate(QDate(2001, 1, 31));
    LoadCompany();
    ASSERT_TRUE(screen->cdsCapaOperaBem->IsEmpty());
}

void StateScreenTest::GoToOperation(const QString& number) {
    ASSERT_TRUE(screen->cdsCapaOperaBem->Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {number}))
        << "no operation " << number.toStdString() << " in the period";
}

namespace {

QString Value(const zeb::data::ClientDataSet& dataSet, const char* field) {
    return dataSet.FieldByName(QLatin1String(field)).AsString();
}

} // namespace

// The keys come from the current header and item rows, so an operation must be current first.
void StateScreenTest::LoadSpecifications() {
    screen->Server().GetEspecItCapa(screen->medCdEmpresa->Text(),
                                    Value(*screen->cdsCapaOperaBem, "NRSEQCAPAOPEBEM"),
                                    Value(*screen->cdsItCapaOperaBem, "NRSEQITCAPAOPE"));
}

void StateScreenTest::LoadEntries() {
    screen->Server().GetCtblItCapa(screen->medCdEmpresa->Text(),
                                   Value(*screen->cdsCapaOperaBem, "NRSEQCAPAOPEBEM"),
                                   Value(*screen->cdsItCapaOperaBem, "NRSEQITCAPAOPE"));
}

int StateScreenTest::Loads() const {
    int loads = 0;
    for (const ui::ScriptedDialogs::BusyCall& call : dialogs.BusyCalls())
        loads += call.kind == Showavi::kLoad && call.on;
    return loads;
}

// Clears the record after copying it, so a second call straight away returns an empty list.
QStringList StateScreenTest::TakeBoxes() {
    QStringList boxes;
    for (const ui::ScriptedDialogs::Box& box : dialogs.Shown())
        boxes << box.text;
    dialogs.ClearShown();
    return boxes;
}

} // namespace zeb::test
