#include "disposal/TfrmBaixaBem.h"

#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"

// The overrides of the inherited commands and of the current data source's
// state change are bound by the base screen.
void TfrmBaixaBem::BindStateEvents() {
    pgcPadrao.OnChange = [this](Component& sender) {
        pgcPadraoChange(sender);
    };
    mnuMenu.OnChange = [this](zeb::ui::MainMenu& sender, zeb::ui::MenuItem* item, bool rebuild) {
        mnuMenuChange(sender, item, rebuild);
    };
    const std::pair<zeb::ui::MenuItem*, void (TfrmBaixaBem::*)(Component&)> pages[] = {
        {mnuFolhaDados, &TfrmBaixaBem::mnuFolhaDadosClick},
        {mnuFormulario, &TfrmBaixaBem::mnuFormularioClick},
        {mnuBens, &TfrmBaixaBem::mnuBensClick},
        {mnuDadosOperacao, &TfrmBaixaBem::mnuDadosOperacaoClick},
        {mnuEspecificacao, &TfrmBaixaBem::mnuEspecificacaoClick},
        {mnuContab, &TfrmBaixaBem::mnuContabClick},
    };
    for (const auto& [item, handler] : pages)
        item->OnClick = [this, handler](Component& sender) {
            (this->*handler)(sender);
        };
}

// Every change of the current dataset's state reruns the whole rule, which
// covers the record commands the base would set.
void TfrmBaixaBem::dtsPadraoStateChange(zeb::data::DataSource&) {
    HabilitaBotao();
}
