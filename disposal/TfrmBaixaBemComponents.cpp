/*
 * Connects the screen's pointer members to the objects built from its design, using each member's
 * identifier as the name to look up. Controls are searched on the form itself, while datasets,
 * queries and data sources are searched in data_. Four short macros quote the member name, so
 * member and component cannot drift apart in spelling, and they are undefined again at the end.
 * The two functions only store addresses: they create nothing, connect nothing and attach no
 * events.
 */
#include "TfrmBaixaBem.h"

#include "framework/TBtnPesquisa.h"
#include "framework/TDBDateEditPlus.h"
#include "framework/TDateEditPlus.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBNavigator.h"
#include "ui/DBText.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/MaskedEdit.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/ScrollBox.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

namespace {

// T is deduced from the member's declared type, so the declaration in the class also decides which
// component type is asked for. The lookup yields a reference, so a member is not null after a
// successful call. If the lookup throws, the assignment is not reached and the member keeps its
// earlier value.
template <class T> void Find(const zeb::ui::Form& form, T*& member, const char* name) {
    member = &form.FindComponent<T>(QLatin1String(name));
}

} // namespace

// Each member takes the component of its own name.
#define ZEB_FIND(member) Find(*this, member, #member)
// The quoting has to happen directly in this macro: # takes the argument exactly as it is written,
// before any macro expansion.
#define ZEB_DATASET(member) member = &data_.DataSet(QStringLiteral(#member))
// Kept apart from ZEB_DATASET because Query returns another type; using the wrong macro for a
// member fails to compile.
#define ZEB_QUERY(member) member = &data_.Query(QStringLiteral(#member))
// Serves the data sources of client datasets and of queries alike.
#define ZEB_SOURCE(member) member = &data_.Source(QStringLiteral(#member))

// The order of the lookups follows the class declaration, which makes a forgotten member easy to
// spot. No lookup depends on an earlier one, but the first that fails ends the function and leaves
// the members after it null.
void TfrmBaixaBem::FindComponents() {
    ZEB_FIND(sbtCadAut);
    ZEB_FIND(sbtProcessar);
    ZEB_FIND(sbtCancelada);
    ZEB_FIND(sbtCarregaCtbl);
    ZEB_FIND(sbtCancelaConta);
    ZEB_FIND(mnuFolhaDados);
    ZEB_FIND(mnuFormulario);
    ZEB_FIND(mnuBens);
    ZEB_FIND(mnuDadosOperacao);
    ZEB_FIND(mnuEspecificacao);
    ZEB_FIND(mnuContab);
    ZEB_FIND(N1);
    ZEB_FIND(N2);
    ZEB_FIND(mnuProcessar);
    ZEB_FIND(mnuCancelaTrans);
    ZEB_FIND(mnuContabilizar);
    ZEB_FIND(mnuCancelaConta);

    ZEB_FIND(panEmpresa);
    ZEB_FIND(lblEmpresa);
    ZEB_FIND(medCdEmpresa);
    ZEB_FIND(btnEmpresa);
    ZEB_FIND(edtNmEmpresa);
    ZEB_FIND(lblPeriodo);
    ZEB_FIND(depDtInicial);
    ZEB_FIND(lblA);
    ZEB_FIND(depDtFinal);

    ZEB_FIND(dbnPadrao);
    ZEB_FIND(dbtNmTipoOper);
    ZEB_FIND(tshFormulario);
    ZEB_FIND(panFormulario);

    ZEB_FIND(panOperacao);
    ZEB_FIND(panOper);
    ZEB_FIND(lblNrOper);
    ZEB_FIND(dbeNrOper);
    ZEB_FIND(lblDtOper);
    ZEB_FIND(depDtOper);
    ZEB_FIND(lblTipoOper);
    ZEB_FIND(dbeCdTipoOper);
    ZEB_FIND(btnTipoOper);
    ZEB_FIND(dbeNmTipoOper);
    ZEB_FIND(dbeIdTipoOperBem);
    ZEB_FIND(lblMotivoOper);
    ZEB_FIND(dbeCdMotivoOper);
    ZEB_FIND(BtnMotivoOper);
    ZEB_FIND(dbeNmMotivoOper);
    ZEB_FIND(lblResp);
    ZEB_FIND(dbeCdResp);
    ZEB_FIND(BtnResp);
    ZEB_FIND(dbeNmResp);

    ZEB_FIND(pgcBem);
    ZEB_FIND(tshBens);
    ZEB_FIND(dbgBem);
    ZEB_FIND(tshDadosOperacao);
    ZEB_FIND(panDadosOper);
    ZEB_FIND(sbxDadosOper);
    ZEB_FIND(gpbNotaFiscal);
    ZEB_FIND(lblNFDestinatario);
    ZEB_FIND(dbeCdDestinatario);
    ZEB_FIND(BtnNFDestinatario);
    ZEB_FIND(dbeNmDestinatario);
    ZEB_FIND(lblNFSerie);
    ZEB_FIND(dbeCdSerie);
    ZEB_FIND(BtnNFSerie);
    ZEB_FIND(lblNFSaida);
    ZEB_FIND(dbeNFsaida);
    ZEB_FIND(BtnNFSaida);
    ZEB_FIND(dbeNota);
    ZEB_FIND(gpbDadosDeprec);
    ZEB_FIND(lblQtBaixa);
    ZEB_FIND(dbeQTITCAPAOPENOVO);
    ZEB_FIND(lblVrTransacao);
    ZEB_FIND(dbeVrItCapaOpera);
    ZEB_FIND(lblVrAquisicao);
    ZEB_FIND(dbeVrAquisicao);
    ZEB_FIND(lblVrIni);
    ZEB_FIND(dbeVrIni);
    ZEB_FIND(lblVrDeprec);
    ZEB_FIND(dbeVrDeprec);
    ZEB_FIND(lblVrADeprec);
    ZEB_FIND(dbeVrADeprec);
    ZEB_FIND(lblDtIni);
    ZEB_FIND(dbeDtIni);
    ZEB_FIND(lblDtUltDep);
    ZEB_FIND(dbeDtUltDep);
    ZEB_FIND(lblDtFimDep);
    ZEB_FIND(dbeDtFimDep);
    ZEB_FIND(lblProporcional);
    ZEB_FIND(dbeProporcional);
    ZEB_FIND(dbeBemDeprec);
    ZEB_FIND(dbeGanhoPerda);
    ZEB_FIND(gpbObsOperBaixa);
    ZEB_FIND(dbmObsOperBaixa);
    ZEB_FIND(tshEspecificacao);
    ZEB_FIND(dbgEspecificacao);
    ZEB_FIND(tshContab);
    ZEB_FIND(dbgContab);
    ZEB_FIND(panNaviItCapa);
    ZEB_FIND(dbnItCapa);
    ZEB_FIND(dbtNmBemAtivo);
}

// Client datasets and their sources come first, then the queries with theirs. As with the
// controls, a failed lookup leaves the remaining members unset, so the screen must not be used
// after an error here.
void TfrmBaixaBem::FindData() {
    ZEB_DATASET(cdsCapaOperaBem);
    ZEB_DATASET(cdsItCapaOperaBem);
    ZEB_DATASET(cdsItCapaOperaBemAux);
    ZEB_DATASET(cdsVerificaNota);
    // Taken with ZEB_DATASET despite the qry prefix, because the member is declared as a client
    // dataset. Choose the macro by the declared type and not by the name.
    ZEB_DATASET(qryBemAtivo);
    ZEB_DATASET(cdsVdDtultDep);
    ZEB_DATASET(cdsSerieNF);
    ZEB_DATASET(cdsVdSerie);
    ZEB_DATASET(cdsNotaFiscal);
    ZEB_DATASET(cdsEspecItCapa);
    ZEB_DATASET(cdsVdEspec);
    ZEB_DATASET(cdsCtblItCapa);
    ZEB_DATASET(cdsContCtbl);
    ZEB_DATASET(cdsHistPadr);
    ZEB_DATASET(cdsVdContCtbl);
    ZEB_DATASET(cdsVdHistPadr);
    ZEB_DATASET(cdsVdData);
    ZEB_DATASET(cdsVdBaixaPendente);
    ZEB_DATASET(cdsBaixa);
    ZEB_SOURCE(dtsCapaOperaBem);
    ZEB_SOURCE(dtsItCapaOperaBem);
    ZEB_SOURCE(dtsItCapaOperaBemAux);
    ZEB_SOURCE(dtsBemAtivo);
    ZEB_SOURCE(dtsSerieNF);
    ZEB_SOURCE(dtsNotaFiscal);
    ZEB_SOURCE(dtsEspecItCapa);
    ZEB_SOURCE(dtsCtblItCapa);
    ZEB_SOURCE(dtsContCtbl);
    ZEB_SOURCE(dtsHistPadr);
    ZEB_SOURCE(dtsBaixa);

    ZEB_QUERY(qryEmpresa);
    ZEB_QUERY(qryVd_Empresa);
    ZEB_QUERY(qryTipoOper);
    ZEB_QUERY(qryVd_TipoOper);
    ZEB_QUERY(qryMotOper);
    ZEB_QUERY(qryVd_MotOper);
    ZEB_QUERY(qryResponsavel);
    ZEB_QUERY(qryVd_Responsavel);
    ZEB_QUERY(qryCliente);
    ZEB_QUERY(qryVdCliente);
    ZEB_QUERY(qryEspecOper);
    ZEB_QUERY(qryVdEspecOper);
    ZEB_QUERY(qryFilial);
    ZEB_QUERY(qryCentCust);
    ZEB_QUERY(qryVd_CentCust);
    ZEB_QUERY(qryContCtblVD);
    ZEB_SOURCE(dtsEmpresa);
    ZEB_SOURCE(dtsTipoOper);
    ZEB_SOURCE(dtsMotOper);
    ZEB_SOURCE(dtsResponsavel);
    ZEB_SOURCE(dtsCliente);
    ZEB_SOURCE(dtsEspecOper);
    ZEB_SOURCE(dtsVdEspecOper);
    ZEB_SOURCE(dtsFilial);
    ZEB_SOURCE(dtsCentCust);
    ZEB_SOURCE(dtsContCtblVD);
}

#undef ZEB_FIND
#undef ZEB_DATASET
#undef ZEB_QUERY
#undef ZEB_SOURCE
