#include "disposal/TfrmBaixaBem.h"

#include "CurrentData.h"

#include "ui/PageControl.h"
#include "ui/TabSheet.h"

// Changing the outer page puts the commands back on the headers. Arriving at
// the form while browsing reads the headers again (the current operation and
// its items stay current) and shows the operation's items.
void TfrmBaixaBem::pgcPadraoChange(Component&) {
    state::MakeCurrent(*this, cdsCapaOperaBem);
    const bool formPage = pgcPadrao.ActivePage() == tshFormulario;
    if (formPage && cdsCapaOperaBem->State() == zeb::data::DataSetState::Browse)
        ChamaInfOperacao();
    if (formPage && pgcBem->ActivePage() != tshBens)
        pgcBem->SetActivePage(tshBens);
    HabilitaBotao();
}
