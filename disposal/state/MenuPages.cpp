#include "disposal/TfrmBaixaBem.h"

#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

// The check marks follow the pages shown: one outer page and one tab. A mark
// set again reports no change, so the reaction to its own marks ends.
void TfrmBaixaBem::mnuMenuChange(zeb::ui::MainMenu&, zeb::ui::MenuItem*, bool) {
    const std::pair<zeb::ui::MenuItem*, bool> marks[] = {
        {mnuFolhaDados, pgcPadrao.ActivePage() == &tshPadrao},
        {mnuFormulario, pgcPadrao.ActivePage() == tshFormulario},
        {mnuBens, pgcBem->ActivePage() == tshBens},
        {mnuDadosOperacao, pgcBem->ActivePage() == tshDadosOperacao},
        {mnuEspecificacao, pgcBem->ActivePage() == tshEspecificacao},
        {mnuContab, pgcBem->ActivePage() == tshContab},
    };
    for (const auto& [item, checked] : marks)
        item->SetChecked(checked);
}

// The page items only show their page: the current dataset follows when the
// focus next enters a panel or page control.

void TfrmBaixaBem::mnuFolhaDadosClick(Component&) {
    pgcPadrao.SetActivePage(&tshPadrao);
}

void TfrmBaixaBem::mnuFormularioClick(Component&) {
    pgcPadrao.SetActivePage(tshFormulario);
}

void TfrmBaixaBem::mnuBensClick(Component&) {
    pgcBem->SetActivePage(tshBens);
}

void TfrmBaixaBem::mnuDadosOperacaoClick(Component&) {
    pgcBem->SetActivePage(tshDadosOperacao);
}

void TfrmBaixaBem::mnuEspecificacaoClick(Component&) {
    pgcBem->SetActivePage(tshEspecificacao);
}

void TfrmBaixaBem::mnuContabClick(Component&) {
    pgcBem->SetActivePage(tshContab);
}
