#include "disposal/TfrmBaixaBem.h"

#include "disposal/state/CurrentData.h"

#include "ui/PageControl.h"

namespace {

using state::MakeCurrent;

// The record commands act on the rows of the page shown: the items on
// "Bens" and "Dados da Operação", the current item's specifications or
// accounting entries (read again) on their own pages. True when the items
// became current.
bool ShowPageData(TfrmBaixaBem& screen) {
    zeb::ui::TabSheet* page = screen.pgcBem->ActivePage();
    if (page == screen.tshEspecificacao) {
        MakeCurrent(screen, screen.cdsEspecItCapa);
        screen.ChamaEspecItCapa();
        return false;
    }
    if (page == screen.tshContab) {
        MakeCurrent(screen, screen.cdsCtblItCapa);
        screen.ChamaCtblItCapa();
        return false;
    }
    MakeCurrent(screen, screen.cdsItCapaOperaBem);
    return true;
}

} // namespace

// While an item is being typed, changing between its two pages leaves the
// commands as they are.
void TfrmBaixaBem::pgcBemChange(Component& sender) {
    if (!ShowPageData(*this) || cdsItCapaOperaBem->State() == zeb::data::DataSetState::Browse)
        HabilitaBotao();
}

void TfrmBaixaBem::pgcBemEnter(Component& sender) {
    ShowPageData(*this);
    HabilitaBotao();
}

void TfrmBaixaBem::pgcBemExit(Component& sender) {
    HabilitaBotao();
}
