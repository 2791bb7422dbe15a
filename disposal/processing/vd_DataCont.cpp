#include "disposal/TfrmBaixaBem.h"

#include "framework/Consiste.h"
#include "ui/MaskedEdit.h"

// The operation date against the company's open period, both ends included.
// No period, several periods or no date yet: nothing to hold the date to.
void TfrmBaixaBem::vd_DataCont() {
    Server().getVdData(medCdEmpresa->Text());
    if (cdsVdData->RecordCount() != 1)
        return;
    const Field& date = cdsCapaOperaBem->FieldByName(QStringLiteral("DTCAPAOPEBEM"));
    if (date.AsString().isEmpty())
        return;
    const QDateTime operation = date.AsDateTime();
    if (cdsVdData->FieldByName(QStringLiteral("DTFININTCONTZEB")).AsDateTime() < operation ||
        cdsVdData->FieldByName(QStringLiteral("DTINIINTCONTZEB")).AsDateTime() > operation) {
        FocusField(date);
        Consiste::MensErro(msgPadrao.Msg(QStringLiteral("DT_FORA_PERIODO")));
    }
}
