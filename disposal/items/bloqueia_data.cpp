#include "disposal/TfrmBaixaBem.h"

#include "framework/Consiste.h"
#include "ui/MaskedEdit.h"

namespace {

// Whether the operation date lies before the last depreciation of the asset
// the server has just answered for; an asset with none never does.
bool BeforeLastDepreciation(const TfrmBaixaBem& screen) {
    const zeb::data::Field& last = screen.cdsVdDtultDep->FieldByName(QStringLiteral("DTULTDEPBEM"));
    if (screen.cdsVdDtultDep->IsEmpty() || last.AsString().isEmpty())
        return false;
    return screen.cdsCapaOperaBem->FieldByName(QStringLiteral("DTCAPAOPEBEM")).AsDateTime() <
           last.AsDateTime();
}

} // namespace

// "01": every item, one message for all that fail, after the scratch copy
// took every item; "02": the current item's asset. Other modes check nothing.
void TfrmBaixaBem::bloqueia_data(const QString& modo) {
    const QString company = medCdEmpresa->Text();
    if (modo == QLatin1String("01")) {
        CopiaItCapaOperaBemAux();
        bool failed = false;
        for (cdsItCapaOperaBemAux->First(); !cdsItCapaOperaBemAux->Eof();
             cdsItCapaOperaBemAux->Next()) {
            Server().GetDtultdep(
                company,
                cdsItCapaOperaBemAux->FieldByName(QStringLiteral("CDBEMATIVO")).AsString());
            failed = BeforeLastDepreciation(*this) || failed;
        }
        if (failed)
            Consiste::MensErro(msgPadrao.Msg(QStringLiteral("DTULTDEP2")));
    } else if (modo == QLatin1String("02")) {
        Server().GetDtultdep(
            company, cdsItCapaOperaBem->FieldByName(QStringLiteral("CDBEMATIVO")).AsString());
        if (BeforeLastDepreciation(*this)) {
            FocusField(cdsItCapaOperaBem->FieldByName(QStringLiteral("CDPATRIBEMATIVO")));
            Consiste::MensErro(msgPadrao.Msg(QStringLiteral("DTULTDEP")));
        }
    }
}
