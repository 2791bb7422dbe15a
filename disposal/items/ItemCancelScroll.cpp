#include "disposal/TfrmBaixaBem.h"

#include "ui/PageControl.h"

// A cancel takes the items back as the server holds them.
void TfrmBaixaBem::cdsItCapaOperaBemAfterCancel(DataSet& dataSet) {
    ChamaInfItCapa();
    HabilitaBotao();
    if (cdsItCapaOperaBem->IsEmpty() && pgcBem->ActivePage() != tshBens)
        pgcBem->SetActivePage(tshBens);
}

// The especificação and accounting pages show the current item's rows.
void TfrmBaixaBem::cdsItCapaOperaBemAfterScroll(DataSet& dataSet) {
    if (pgcBem->ActivePage() == tshEspecificacao)
        ChamaEspecItCapa();
    else if (pgcBem->ActivePage() == tshContab)
        ChamaCtblItCapa();
    HabilitaBotao();
}
