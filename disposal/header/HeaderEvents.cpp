/*
 * Connects the events of the operation header, its fields and its panels to the methods of the
 * screen. The code edits share one pattern: a key filter while typing, a change handler that drops
 * what was derived from the old code, and an exit handler that checks the new one. Lookup buttons
 * open their list before the search and copy the chosen row after it. The dataset events carry the
 * header to the server, so a Post or Delete on the dataset is all that other code has to call.
 */
#include "disposal/TfrmBaixaBem.h"

#include "disposal/ScreenHandler.h"

#include "framework/TBtnPesquisa.h"
#include "framework/TDBDateEditPlus.h"
#include "framework/TDateEditPlus.h"
#include "ui/DBEdit.h"
#include "ui/MaskedEdit.h"
#include "ui/Panel.h"

void TfrmBaixaBem::BindHeaderEvents() {
    using S = TfrmBaixaBem;
    // Posting runs in two halves: BeforePost checks and completes the row and may refuse it, and
    // AfterPost sends the change log to the server. A delete is likewise sent from AfterDelete,
    // after BeforeDelete had its chance to refuse.
    DataSet& headers = *cdsCapaOperaBem;
    headers.OnNewRecord = ScreenHandler(this, &S::cdsCapaOperaBemNewRecord);
    headers.AfterInsert = ScreenHandler(this, &S::cdsCapaOperaBemAfterInsert);
    headers.BeforePost = ScreenHandler(this, &S::cdsCapaOperaBemBeforePost);
    headers.AfterPost = ScreenHandler(this, &S::cdsCapaOperaBemAfterPost);
    headers.AfterCancel = ScreenHandler(this, &S::cdsCapaOperaBemAfterCancel);
    headers.BeforeDelete = ScreenHandler(this, &S::cdsCapaOperaBemBeforeDelete);
    headers.AfterDelete = ScreenHandler(this, &S::cdsCapaOperaBemAfterDelete);
    headers.AfterScroll = ScreenHandler(this, &S::cdsCapaOperaBemAfterScroll);

    // The situation is compared as text with "1" elsewhere, through AsString, so the set-text
    // handler has to leave the stored code in the field and not the text shown to the user.
    Field& situation = headers.FieldByName(QStringLiteral("IDSITCAPAOPER"));
    situation.OnGetText = ScreenHandler(this, &S::cdsCapaOperaBemIDSITCAPAOPERGetText);
    situation.OnSetText = ScreenHandler(this, &S::cdsCapaOperaBemIDSITCAPAOPERSetText);
    Field& typeIdentifier = headers.FieldByName(QStringLiteral("IDTIPOOPERBEM"));
    typeIdentifier.OnGetText = ScreenHandler(this, &S::cdsCapaOperaBemIDTIPOOPERBEMGetText);
    typeIdentifier.OnSetText = ScreenHandler(this, &S::cdsCapaOperaBemIDTIPOOPERBEMSetText);
    Field& identifier = headers.FieldByName(QStringLiteral("IDIDENTCAPAOPER"));
    identifier.OnGetText = ScreenHandler(this, &S::cdsCapaOperaBemIDIDENTCAPAOPERGetText);
    identifier.OnSetText = ScreenHandler(this, &S::cdsCapaOperaBemIDIDENTCAPAOPERSetText);

    medCdEmpresa->OnKeyPress = ScreenHandler(this, &S::medCdEmpresaKeyPress);
    medCdEmpresa->OnChange = ScreenHandler(this, &S::medCdEmpresaChange);
    medCdEmpresa->OnExit = ScreenHandler(this, &S::medCdEmpresaExit);
    btnEmpresa->OnBeforePesq = ScreenHandler(this, &S::btnEmpresaBeforePesq);
    btnEmpresa->OnAfterPesq = ScreenHandler(this, &S::btnEmpresaAfterPesq);
    depDtInicial->OnExit = ScreenHandler(this, &S::depDtInicialExit);
    depDtFinal->OnExit = ScreenHandler(this, &S::depDtFinalExit);
    // Entering closes the header and item data, and leaving loads the headers again, so moving the
    // focus through this panel is itself a reload.
    panEmpresa->OnEnter = ScreenHandler(this, &S::panEmpresaEnter);
    panEmpresa->OnExit = ScreenHandler(this, &S::panEmpresaExit);

    depDtOper->OnExit = ScreenHandler(this, &S::depDtOperExit);
    // One key filter serves the three code edits. Their change and exit handlers differ, because
    // each clears and checks its own fields.
    for (zeb::ui::DBEdit* code : {dbeCdTipoOper, dbeCdMotivoOper, dbeCdResp})
        code->OnKeyPress = ScreenHandler(this, &S::dbeCdTipoOperKeyPress);
    dbeCdTipoOper->OnChange = ScreenHandler(this, &S::dbeCdTipoOperChange);
    dbeCdMotivoOper->OnChange = ScreenHandler(this, &S::dbeCdMotivoOperChange);
    dbeCdResp->OnChange = ScreenHandler(this, &S::dbeCdRespChange);
    dbeCdTipoOper->OnExit = ScreenHandler(this, &S::dbeCdTipoOperExit);
    dbeCdMotivoOper->OnExit = ScreenHandler(this, &S::dbeCdMotivoOperExit);
    dbeCdResp->OnExit = ScreenHandler(this, &S::dbeCdRespExit);
    btnTipoOper->OnBeforePesq = ScreenHandler(this, &S::btnTipoOperBeforePesq);
    btnTipoOper->OnAfterPesq = ScreenHandler(this, &S::btnTipoOperAfterPesq);
    BtnMotivoOper->OnBeforePesq = ScreenHandler(this, &S::BtnMotivoOperBeforePesq);
    BtnMotivoOper->OnAfterPesq = ScreenHandler(this, &S::BtnMotivoOperAfterPesq);
    BtnResp->OnBeforePesq = ScreenHandler(this, &S::BtnRespBeforePesq);
    BtnResp->OnAfterPesq = ScreenHandler(this, &S::BtnRespAfterPesq);
    panOper->OnEnter = ScreenHandler(this, &S::panOperEnter);
    panOper->OnExit = ScreenHandler(this, &S::panOperExit);
}
