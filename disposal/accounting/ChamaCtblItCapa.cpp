#include "disposal/TfrmBaixaBem.h"

#include "framework/Morvane.h"
#include "framework/Showavi.h"
#include "ui/MaskedEdit.h"

// Reloads the accounting entries of the current item; the entry that was
// current stays current when it is still there, found by the server's row key.
void TfrmBaixaBem::ChamaCtblItCapa() {
    Showavi::Busy busy(*this, Showavi::kLoad);
    QString current;
    const bool remember = cdsCtblItCapa->Active() && !cdsCtblItCapa->IsEmpty();
    if (remember)
        current = cdsCtblItCapa->FieldByName(QStringLiteral("LOCATE")).AsString();
    Server().GetCtblItCapa(
        medCdEmpresa->Text(),
        cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString(),
        cdsItCapaOperaBem->FieldByName(QStringLiteral("NRSEQITCAPAOPE")).AsString());
    cdsCtblItCapa->FieldByName(QStringLiteral("CDCONTCTBL")).SetEditMask(Morvane::DBPict(2));
    if (remember)
        cdsCtblItCapa->Locate(QStringLiteral("LOCATE"), {current},
                              zeb::data::LocateOption::CaseInsensitive);
}
