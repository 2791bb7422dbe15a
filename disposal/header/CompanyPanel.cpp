/*
 * Drives the panel where the user gives a company and a period before working on operations. A
 * typed company code is checked on leaving its edit, while a chosen one comes from the lookup
 * together with its name. Entering the panel detaches and closes the operation data. Leaving it
 * demands a valid company and period, then loads the operations and attaches the data source
 * again.
 */
#include "disposal/TfrmBaixaBem.h"

#include "CodeKeys.h"
#include "Refuse.h"

#include "framework/Consiste.h"
#include "framework/TDateEditPlus.h"
#include "ui/Edit.h"
#include "ui/MaskedEdit.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

// Tab passes as well: it leaves the edit rather than typing into it.
void TfrmBaixaBem::medCdEmpresaKeyPress(Component&, QChar& key) {
    header::KeepDigitsOr(key, u"\b\t");
}

// The name belongs to the code last checked, so a changed code drops it until VdEmpresa or the
// lookup fills it again.
void TfrmBaixaBem::medCdEmpresaChange(Component&) {
    edtNmEmpresa->Clear();
}

void TfrmBaixaBem::medCdEmpresaExit(Component&) {
    VdEmpresa(false);
}

void TfrmBaixaBem::btnEmpresaBeforePesq(Component&) {
    qryEmpresa->Close();
    qryEmpresa->Open();
}

void TfrmBaixaBem::btnEmpresaAfterPesq(Component&) {
    // Code before name: the change handler of the code edit clears the name.
    medCdEmpresa->SetText(qryEmpresa->FieldByName(QStringLiteral("CDEMPRESA")).AsString());
    edtNmEmpresa->SetText(qryEmpresa->FieldByName(QStringLiteral("NMEMPRESA")).AsString());
}

void TfrmBaixaBem::depDtInicialExit(Component&) {
    depDtInicial->CheckValidDate();
}

void TfrmBaixaBem::depDtFinalExit(Component&) {
    depDtFinal->CheckValidDate();
}

// While the company panel has the focus nothing is loaded and no record
// command is open.
void TfrmBaixaBem::panEmpresaEnter(Component&) {
    if (pgcPadrao.ActivePage() != &tshPadrao)
        pgcPadrao.SetActivePage(&tshPadrao);
    dtsPadrao.SetDataSet(nullptr);
    HabilitaBotao();
    cdsCapaOperaBem->Close();
    cdsItCapaOperaBem->Close();
}

// A refused company or period keeps the focus in the panel.
void TfrmBaixaBem::panEmpresaExit(Component&) {
    // Both checks refuse by throwing, so the load and the attaching below run only with a valid
    // company and period.
    VdEmpresa(true);
    vdData();
    ChamaInfOperacao();
    if (dtsPadrao.DataSet() != cdsCapaOperaBem)
        dtsPadrao.SetDataSet(cdsCapaOperaBem);
    HabilitaBotao();
}

void TfrmBaixaBem::VdEmpresa(bool Obrigatorio) {
    if (Consiste::EmptyString(medCdEmpresa->Text())) {
        if (Obrigatorio)
            header::Refuse(*medCdEmpresa, msgPadrao.Msg(QStringLiteral("EMPRESA_INF")));
        return;
    }
    medCdEmpresa->SetText(Consiste::Ajusta(medCdEmpresa->Text(), 2));
    qryVd_Empresa->Close();
    qryVd_Empresa->ParamByName(QStringLiteral("P_CDEMPRESA")).SetAsString(medCdEmpresa->Text());
    qryVd_Empresa->Open();
    if (qryVd_Empresa->IsEmpty())
        header::Refuse(*medCdEmpresa, msgPadrao.Msg(QStringLiteral("EMPRESA_N_CAD")));
    // Refuse does not return, so a row exists here. The name is set last because rewriting the
    // code above can clear it.
    edtNmEmpresa->SetText(qryVd_Empresa->FieldByName(QStringLiteral("NMEMPRESA")).AsString());
}

void TfrmBaixaBem::vdData() {
    const bool noStart = depDtInicial->Text().isEmpty();
    const bool noEnd = depDtFinal->Text().isEmpty();
    if (noStart && noEnd)
        header::Refuse(*depDtInicial, msgPadrao.Msg(QStringLiteral("PERIODO_INF")));
    if (noStart)
        header::Refuse(*depDtInicial, msgPadrao.Msg(QStringLiteral("DT_INI_INF")));
    if (noEnd)
        header::Refuse(*depDtFinal, msgPadrao.Msg(QStringLiteral("DT_FIN_INF")));
    // Equal dates pass: 10 March to 10 March is accepted, while 10 March to 9 March is refused
    // with the focus on the start.
    if (depDtFinal->GetDate() < depDtInicial->GetDate())
        header::Refuse(*depDtInicial, msgPadrao.Msg(QStringLiteral("DT_ERRO")));
}
