#include "disposal/TfrmBaixaBem.h"

#include "FocusWhenPossible.h"
#include "MainWindow.h"
#include "Refuse.h"

#include "framework/Consiste.h"
#include "framework/Morvane.h"
#include "framework/Showavi.h"
#include "framework/TDBDateEditPlus.h"
#include "ui/MaskedEdit.h"
#include "ui/PageControl.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

namespace {

const QString kPendente = QStringLiteral("1");
// Real operations, as opposed to simulations, are numbered under this indicator.
const QString kReal = QStringLiteral("R");

void Set(zeb::data::ClientDataSet& dataSet, const char* field, const QString& value) {
    dataSet.FieldByName(QLatin1String(field)).SetAsString(value);
}

QString Get(const zeb::data::ClientDataSet& dataSet, const char* field) {
    return dataSet.FieldByName(QLatin1String(field)).AsString();
}

} // namespace

void TfrmBaixaBem::cdsCapaOperaBemNewRecord(DataSet&) {
    depDtOper->Clear();
}

void TfrmBaixaBem::cdsCapaOperaBemAfterInsert(DataSet& dataSet) {
    Set(dataSet, "IDSITCAPAOPER", kPendente);
}

void TfrmBaixaBem::cdsCapaOperaBemBeforePost(DataSet& dataSet) {
    if (Get(dataSet, "DTCAPAOPEBEM").isEmpty())
        header::Refuse(*depDtOper, msgPadrao.Msg(QStringLiteral("DTOPER_INF")));
    depDtOper->CheckValidDate();
    vd_DataCont();
    VdTipoOperacao(true);
    VdMotivoOperacao(true);
    VdResponsavel(true);
    Set(dataSet, "IDIDENTCAPAOPER", Get(dataSet, "IDTIPOOPERBEM"));
    if (dataSet.State() == zeb::data::DataSetState::Insert) {
        const QString company = medCdEmpresa->Text();
        Set(dataSet, "CDEMPRESA", company);
        Set(dataSet, "CDOPEINCCAPA", Morvane::Operador());
        Set(dataSet, "IDSITCAPAOPER", kPendente);
        // A number method: its answer is the number, with no result to check.
        Set(dataSet, "NRSEQCAPAOPEBEM", Server().PrxCapaOperaBem(company, kReal));
    }
    Set(dataSet, "CDOPEATUCAPA", Morvane::Operador());
}

// A refused save keeps the row in edit with what the user typed: the next
// post sends the whole change log again, and an inserted header keeps the
// number it was given.
void TfrmBaixaBem::cdsCapaOperaBemAfterPost(DataSet& dataSet) {
    if (dataSet.ChangeCount() > 0) {
        try {
            Showavi::Busy busy(header::MainWindow(*this), Showavi::kSave);
            Server().SetOperaBem(dataSet);
            dataSet.MergeChangeLog();
        } catch (...) {
            dataSet.Edit();
            throw;
        }
    }
    ChamaInfOperacao();
    HabilitaBotao();
}

void TfrmBaixaBem::cdsCapaOperaBemAfterCancel(DataSet& dataSet) {
    ChamaInfOperacao();
    HabilitaBotao();
    if (dataSet.IsEmpty() && pgcPadrao.ActivePage() != &tshPadrao)
        pgcPadrao.SetActivePage(&tshPadrao);
}

void TfrmBaixaBem::cdsCapaOperaBemBeforeDelete(DataSet&) {
    vd_DataCont();
}

// A refused delete reloads the headers, so the row the server kept shows again.
void TfrmBaixaBem::cdsCapaOperaBemAfterDelete(DataSet& dataSet) {
    try {
        Showavi::Busy busy(header::MainWindow(*this), Showavi::kSave);
        Server().SetOperaBem(dataSet);
        dataSet.MergeChangeLog();
    } catch (...) {
        sbtVerificar.PerformClick();
        throw;
    }
    if (dataSet.IsEmpty()) {
        pgcPadrao.SetActivePage(&tshPadrao);
        header::FocusWhenPossible(*medCdEmpresa);
    }
    ChamaInfOperacao();
    HabilitaBotao();
}

void TfrmBaixaBem::cdsCapaOperaBemAfterScroll(DataSet& dataSet) {
    if (!dataSet.IsEmpty()) {
        ChamaInfItCapa();
        HabilitaBotao();
    }
    HabilitaBotao();
    const bool pending = dataSet.Active() && Get(dataSet, "IDSITCAPAOPER") == kPendente;
    dbgBem->SetOption(zeb::ui::GridOption::Editing, pending);
    for (zeb::ui::TabSheet* tab : {tshDadosOperacao, tshEspecificacao, tshContab})
        Consiste::SetChildEnabled(*tab, pending);
}
