/*
 * Handles the panel where the type, reason and responsible of an operation are typed or looked up.
 * Typed codes are checked on exit by the Vd methods, which fill in the names; lookups copy code
 * and name straight from the chosen row. Changing a code first clears what depended on it. The
 * change and exit handlers act only while the header is in edit or insert, so browsing alters
 * nothing.
 */
#include "disposal/TfrmBaixaBem.h"

#include "CodeKeys.h"

#include "framework/TDBDateEditPlus.h"
#include "ui/DBEdit.h"
#include "ui/MaskedEdit.h"

namespace {

// Insert counts as editing too, so a new header gets the same clearing and checks as a changed
// one.
bool Editing(const zeb::data::ClientDataSet& dataSet) {
    const zeb::data::DataSetState state = dataSet.State();
    return state == zeb::data::DataSetState::Edit || state == zeb::data::DataSetState::Insert;
}

// A choice from a lookup edits the header shown (a new one is already in insert).
void EditForLookup(zeb::data::ClientDataSet& dataSet) {
    // Without a row there is nothing to edit, and a row already in edit or insert keeps its state
    // and what was typed.
    if (!dataSet.IsEmpty() && !Editing(dataSet))
        dataSet.Edit();
}

void Copy(zeb::data::ClientDataSet& from, const char* fromField, zeb::data::ClientDataSet& to,
          const char* toField) {
    to.FieldByName(QLatin1String(toField))
        .SetAsString(from.FieldByName(QLatin1String(fromField)).AsString());
}

} // namespace

void TfrmBaixaBem::depDtOperExit(Component&) {
    depDtOper->CheckValidDate();
}

// Shared by the type, reason and responsible edits; Tab and Enter move on.
void TfrmBaixaBem::dbeCdTipoOperKeyPress(Component&, QChar& key) {
    header::KeepDigitsOr(key, u"\b\t\r");
}

// Another type has other reasons: the reason goes with the type's name.
void TfrmBaixaBem::dbeCdTipoOperChange(Component&) {
    // The text of the edit can also change because another row is shown; outside an edit that must
    // not clear the stored names.
    if (!Editing(*cdsCapaOperaBem))
        return;
    for (const char* field : {"NMTIPOOPERBEM", "IDTIPOOPERBEM", "CDMOTIVOOPER", "NMMOTIVOOPER"})
        cdsCapaOperaBem->FieldByName(QLatin1String(field)).Clear();
}

void TfrmBaixaBem::dbeCdMotivoOperChange(Component&) {
    if (Editing(*cdsCapaOperaBem))
        dbeNmMotivoOper->Clear();
}

void TfrmBaixaBem::dbeCdRespChange(Component&) {
    if (Editing(*cdsCapaOperaBem))
        dbeNmResp->Clear();
}

void TfrmBaixaBem::dbeCdTipoOperExit(Component&) {
    // Optional here, so the user may leave an empty code and fill it later; BeforePost repeats the
    // check as required.
    if (Editing(*cdsCapaOperaBem))
        VdTipoOperacao(false);
}

void TfrmBaixaBem::dbeCdMotivoOperExit(Component&) {
    if (Editing(*cdsCapaOperaBem))
        VdMotivoOperacao(false);
}

void TfrmBaixaBem::dbeCdRespExit(Component&) {
    if (Editing(*cdsCapaOperaBem))
        VdResponsavel(false);
}

void TfrmBaixaBem::btnTipoOperBeforePesq(Component&) {
    qryTipoOper->Close();
    qryTipoOper->ParamByName(QStringLiteral("P_CDEMPRESA")).SetAsString(medCdEmpresa->Text());
    qryTipoOper->Open();
}

// The code first: its change reaction empties the reason and the type's own
// fields, which are then filled from the chosen row.
void TfrmBaixaBem::btnTipoOperAfterPesq(Component&) {
    EditForLookup(*cdsCapaOperaBem);
    for (const char* field : {"CDTIPOOPERBEM", "NMTIPOOPERBEM", "IDTIPOOPERBEM"})
        Copy(*qryTipoOper, field, *cdsCapaOperaBem, field);
}

void TfrmBaixaBem::BtnMotivoOperBeforePesq(Component&) {
    qryMotOper->Close();
    qryMotOper->ParamByName(QStringLiteral("P_CDEMPRESA")).SetAsString(medCdEmpresa->Text());
    // The list depends on the type now in the header, so the query is closed and given its
    // parameters again for each search.
    qryMotOper->ParamByName(QStringLiteral("P_CDTIPOOPERBEM"))
        .SetAsString(cdsCapaOperaBem->FieldByName(QStringLiteral("CDTIPOOPERBEM")).AsString());
    qryMotOper->Open();
}

void TfrmBaixaBem::BtnMotivoOperAfterPesq(Component&) {
    EditForLookup(*cdsCapaOperaBem);
    // The code goes first, because its change handler clears the name that the second copy fills.
    for (const char* field : {"CDMOTIVOOPER", "NMMOTIVOOPER"})
        Copy(*qryMotOper, field, *cdsCapaOperaBem, field);
}

void TfrmBaixaBem::BtnRespBeforePesq(Component&) {
    qryResponsavel->Close();
    qryResponsavel->Open();
}

void TfrmBaixaBem::BtnRespAfterPesq(Component&) {
    EditForLookup(*cdsCapaOperaBem);
    // Same order as for the reason: the change of the code clears the name, so the name has to
    // follow it.
    Copy(*qryResponsavel, "CDOPERADOR", *cdsCapaOperaBem, "CDOPERESPOPERA");
    Copy(*qryResponsavel, "NMOPERADOR", *cdsCapaOperaBem, "NMOPERESPOPERA");
}

void TfrmBaixaBem::panOperEnter(Component&) {
    // The company panel sets the data source to null on entry, so it is attached again here if
    // that has not happened yet.
    if (dtsPadrao.DataSet() != cdsCapaOperaBem)
        dtsPadrao.SetDataSet(cdsCapaOperaBem);
    HabilitaBotao();
}

void TfrmBaixaBem::panOperExit(Component&) {
    HabilitaBotao();
}
