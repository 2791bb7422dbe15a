#include "disposal/TfrmBaixaBem.h"

#include "CommandRule.h"
#include "CurrentData.h"

#include "ui/DBGrid.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

namespace {

using zeb::data::DataSetState;

state::CommandRule::Inputs ReadInputs(const TfrmBaixaBem& screen) {
    state::CommandRule::Inputs in;
    in.current = state::Current(screen);
    if (const zeb::data::ClientDataSet* current = screen.dtsPadrao.DataSet()) {
        in.state = current->State();
        in.empty = current->IsEmpty();
    }
    const TfrmBaixaBem::DataSet& headers = *screen.cdsCapaOperaBem;
    if (headers.Active())
        in.situation = headers.FieldByName(QStringLiteral("IDSITCAPAOPER")).AsString();
    const TfrmBaixaBem::DataSet& items = *screen.cdsItCapaOperaBem;
    if (items.Active())
        in.notWrittenOff =
            items.FieldByName(QStringLiteral("DTBAIXATOTABEMA")).AsString().isEmpty();
    in.itemState = items.State();
    return in;
}

// A command or a page and the menu item that copies it.
struct Output {
    zeb::ui::Component& control;
    zeb::ui::MenuItem& item;
    bool open;
};

} // namespace

// Recomputes from the datasets every command, page, menu item and input area
// the state of the screen decides; the controls keep nothing but the last run.
void TfrmBaixaBem::HabilitaBotao() {
    // While the screen is destroyed its datasets go one by one, each telling
    // its data sources: there is nothing left to open or close.
    if (EventsBlocked())
        return;
    const state::CommandRule rule(ReadInputs(*this));
    const Output outputs[] = {
        {sbtIncluir, mnuIncluir, rule.Insert()},
        {sbtAlterar, mnuAlterar, rule.Edit()},
        {sbtExcluir, mnuExcluir, rule.Delete()},
        {sbtProcurar, mnuProcurar, rule.Search()},
        {sbtVerificar, mnuVerificar, rule.Refresh()},
        {sbtConfirmar, mnuConfirmar, rule.Confirm()},
        {sbtCancelar, mnuCancelar, rule.Cancel()},
        {*sbtCarregaCtbl, *mnuContabilizar, rule.GenerateAccounting()},
        {*sbtProcessar, *mnuProcessar, rule.Process()},
        {*sbtCancelada, *mnuCancelaTrans, rule.CancelDisposal()},
        {*sbtCancelaConta, *mnuCancelaConta, rule.CancelAccounting()},
        {tshPadrao, *mnuFolhaDados, rule.GridPage()},
        {*tshFormulario, *mnuFormulario, rule.FormPage()},
        {*tshBens, *mnuBens, rule.ItemsTab()},
        {*tshDadosOperacao, *mnuDadosOperacao, rule.ItemDataTab()},
        {*tshEspecificacao, *mnuEspecificacao, rule.SpecificationTab()},
        {*tshContab, *mnuContab, rule.AccountingTab()},
    };
    for (const Output& output : outputs) {
        output.control.SetEnabled(output.open);
        output.item.SetEnabled(output.control.Enabled());
    }
    // With no current dataset the company panel has the focus: it and the
    // automatic loading stay as they are.
    if (rule.HasCurrent()) {
        sbtCadAut->SetEnabled(rule.AutomaticLoading());
        SetChildEnabledNovo(*panEmpresa, rule.CompanyPanel());
    }
    SetChildEnabledNovo(*panOper, rule.HeaderPanel());
    SetChildEnabledNovo(*panDadosOper, rule.ItemEditing());
    dbgBem->ColumnAt(dbgBem->ColumnOf(QStringLiteral("CDPATRIBEMATIVO")))
        .SetButtonStyle(rule.ItemEditing() ? zeb::ui::ButtonStyle::Ellipsis
                                           : zeb::ui::ButtonStyle::None);
    dbgBem->SetOption(zeb::ui::GridOption::Editing, rule.ItemEditing());
}
