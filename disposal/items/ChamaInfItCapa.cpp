#include "disposal/TfrmBaixaBem.h"

#include "disposal/header/MainWindow.h"

#include "framework/Showavi.h"
#include "ui/MaskedEdit.h"

// Reloads the items of the current operation. The item that was current stays
// current when it is still there; its number is compared ignoring case, as the
// server's numbers are texts.
void TfrmBaixaBem::ChamaInfItCapa() {
    Showavi::Busy busy(header::MainWindow(*this), Showavi::kLoad);
    QString current;
    const bool remember = !cdsItCapaOperaBem->IsEmpty();
    if (remember)
        current = cdsItCapaOperaBem->FieldByName(QStringLiteral("NRSEQITCAPAOPE")).AsString();
    Server().GetItCapaOperaBem(
        medCdEmpresa->Text(),
        cdsCapaOperaBem->FieldByName(QStringLiteral("IDSIMULOPERABEM")).AsString(),
        cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString());
    if (remember)
        cdsItCapaOperaBem->Locate(QStringLiteral("NRSEQITCAPAOPE"), {current},
                                  zeb::data::LocateOption::CaseInsensitive);
}
