#include "disposal/TfrmBaixaBem.h"

#include "MainWindow.h"

#include "framework/Showavi.h"
#include "framework/TDateEditPlus.h"
#include "ui/MaskedEdit.h"

// Reloads the headers of the company and period of the company panel; the
// operation that was current stays current when it is still listed.
void TfrmBaixaBem::ChamaInfOperacao() {
    Showavi::Busy busy(header::MainWindow(*this), Showavi::kLoad);
    QString current;
    if (!cdsCapaOperaBem->IsEmpty())
        current = cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString();
    Server().GetCapaOperaBem(medCdEmpresa->Text(), depDtInicial->GetDate(), depDtFinal->GetDate());
    if (!current.isEmpty())
        cdsCapaOperaBem->Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {current},
                                zeb::data::LocateOption::CaseInsensitive);
}
