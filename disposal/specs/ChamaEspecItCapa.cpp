#include "disposal/TfrmBaixaBem.h"

#include "framework/Showavi.h"
#include "ui/MaskedEdit.h"

// Reloads the especificações of the current item; the especificação that was
// current stays current when it is still there (its code compared ignoring case).
void TfrmBaixaBem::ChamaEspecItCapa() {
    Showavi::Busy busy(*this, Showavi::kLoad);
    QString current;
    const bool remember = cdsEspecItCapa->Active() && !cdsEspecItCapa->IsEmpty();
    if (remember)
        current = cdsEspecItCapa->FieldByName(QStringLiteral("CDESPECIFICABEM")).AsString();
    Server().GetEspecItCapa(
        medCdEmpresa->Text(),
        cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString(),
        cdsItCapaOperaBem->FieldByName(QStringLiteral("NRSEQITCAPAOPE")).AsString());
    if (remember)
        cdsEspecItCapa->Locate(QStringLiteral("CDESPECIFICABEM"), {current},
                               zeb::data::LocateOption::CaseInsensitive);
}
