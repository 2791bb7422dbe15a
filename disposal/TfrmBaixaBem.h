/*
 * Holds everything one disposal-operations screen works with: pointers to its controls and
 * datasets, the connection, the server object and the handlers of its subsystems. The company code
 * and the two dates select the operation headers; the current header and item then select the
 * accounting entries, so the right header and item must be current before the entries are loaded.
 * The subsystems share this state through public members. The pointers start as null and are
 * filled by FindComponents and FindData, which therefore have to run before a handler or a reload
 * touches them.
 */
#pragma once

#include "module/DataDesign.h"
#include "server/rdmBaixaBem.h"

#include "framework/TADOIBQuery.h"
#include "framework/TNetConnection.h"
#include "framework/TfrmPadraoGrid.h"
#include "ui/DBGrid.h"

#include <QString>

#include <memory>

// Forward declarations are enough because the class keeps only pointers to these controls. A unit
// that calls one of them has to include the control's own header, as ChamaInfOperacao.cpp does for
// TDateEditPlus.
class TBtnPesquisa;
class TDBDateEditPlus;
class TDateEditPlus;

namespace zeb::ui {
// Here too only pointers are kept. Types used below but not listed, such as Panel, Label and
// PageControl, must already be declared by the headers included above, so dropping one of those
// includes can break this class.
class DBEdit;
class DBMemo;
class DBNavigator;
class DBText;
class Edit;
class GroupBox;
class MaskedEdit;
class ScrollBox;
} // namespace zeb::ui

// The disposal-operations screen "Baixa do Bem" (ZEB00500). Its controls
// come from disposal/TfrmBaixaBem.form.json and its datasets, queries, data
// sources and message table from disposal/TfrmBaixaBem.data.json; the members
// below point at them, found by name when the screen is built (a missing name
// stops the creation with an error naming it).
//
// Each subsystem defines its handlers in its own folder and binds them to
// the components in its Bind…Events(), which BindEvents() calls first thing
// in FormCreate (docs/module.md).
class TfrmBaixaBem : public TfrmPadraoGrid {
public:
    using Component = zeb::ui::Component;
    using DataSet = zeb::data::ClientDataSet;
    using Field = zeb::data::Field;

    // Being explicit, it keeps an Application from being converted silently into a screen where
    // one is expected.
    explicit TfrmBaixaBem(zeb::ui::Application& application);
    ~TfrmBaixaBem() override;

    // The connection to the server object; host and port are set again at
    // every connect by netBaixaBemBeforeConnect.
    TNetConnection netBaixaBem;

    // Every remote method, called through netBaixaBem's AppServer.
    const Zeb00500::rdmBaixaBem& Server() const { return *server_; }
    // The datasets, queries and data sources by name.
    const DataDesign& Data() const { return data_; }

    // ---- Toolbar and menus added to the inherited ones.
    zeb::ui::SpeedButton* sbtCadAut = nullptr;
    // The toolbar buttons and the menu items below are separate components with separate click
    // handlers. A change in when a command may run, or in what it runs, has to reach both of them.
    zeb::ui::SpeedButton* sbtProcessar = nullptr;
    zeb::ui::SpeedButton* sbtCancelada = nullptr;
    zeb::ui::SpeedButton* sbtCarregaCtbl = nullptr;
    zeb::ui::SpeedButton* sbtCancelaConta = nullptr;
    zeb::ui::MenuItem* mnuFolhaDados = nullptr;
    zeb::ui::MenuItem* mnuFormulario = nullptr;
    zeb::ui::MenuItem* mnuBens = nullptr;
    zeb::ui::MenuItem* mnuDadosOperacao = nullptr;
    zeb::ui::MenuItem* mnuEspecificacao = nullptr;
    zeb::ui::MenuItem* mnuContab = nullptr;
    zeb::ui::MenuItem* N1 = nullptr;
    zeb::ui::MenuItem* N2 = nullptr;
    zeb::ui::MenuItem* mnuProcessar = nullptr;
    zeb::ui::MenuItem* mnuCancelaTrans = nullptr;
    zeb::ui::MenuItem* mnuContabilizar = nullptr;
    zeb::ui::MenuItem* mnuCancelaConta = nullptr;

    // ---- Company and period panel.
    zeb::ui::Panel* panEmpresa = nullptr;
    zeb::ui::Label* lblEmpresa = nullptr;
    // Its text goes unchanged to the server as the company argument of both GetCapaOperaBem and
    // GetCtblItCapa. It is read at the moment of each reload, so after a change here the rows
    // already loaded still belong to the previous company until ChamaInfOperacao runs again.
    zeb::ui::MaskedEdit* medCdEmpresa = nullptr;
    TBtnPesquisa* btnEmpresa = nullptr;
    zeb::ui::Edit* edtNmEmpresa = nullptr;
    zeb::ui::Label* lblPeriodo = nullptr;
    // Start of the period sent by ChamaInfOperacao, with depDtFinal as its end. That method passes
    // both dates on without comparing them, so a check of their order has to happen before it is
    // called.
    TDateEditPlus* depDtInicial = nullptr;
    zeb::ui::Label* lblA = nullptr;
    TDateEditPlus* depDtFinal = nullptr;

    // ---- Navigator panel (inherited) and the form page.
    zeb::ui::DBNavigator* dbnPadrao = nullptr;
    zeb::ui::DBText* dbtNmTipoOper = nullptr;
    zeb::ui::TabSheet* tshFormulario = nullptr;
    zeb::ui::Panel* panFormulario = nullptr;

    // ---- Header panel.
    zeb::ui::Panel* panOperacao = nullptr;
    zeb::ui::Panel* panOper = nullptr;
    zeb::ui::Label* lblNrOper = nullptr;
    zeb::ui::DBEdit* dbeNrOper = nullptr;
    zeb::ui::Label* lblDtOper = nullptr;
    TDBDateEditPlus* depDtOper = nullptr;
    zeb::ui::Label* lblTipoOper = nullptr;
    zeb::ui::DBEdit* dbeCdTipoOper = nullptr;
    TBtnPesquisa* btnTipoOper = nullptr;
    zeb::ui::DBEdit* dbeNmTipoOper = nullptr;
    zeb::ui::DBEdit* dbeIdTipoOperBem = nullptr;
    zeb::ui::Label* lblMotivoOper = nullptr;
    zeb::ui::DBEdit* dbeCdMotivoOper = nullptr;
    // The capital B is part of the looked-up name as well: FindComponents quotes the member's own
    // spelling, so renaming the member also changes the component name that is searched for.
    TBtnPesquisa* BtnMotivoOper = nullptr;
    zeb::ui::DBEdit* dbeNmMotivoOper = nullptr;
    zeb::ui::Label* lblResp = nullptr;
    zeb::ui::DBEdit* dbeCdResp = nullptr;
    TBtnPesquisa* BtnResp = nullptr;
    zeb::ui::DBEdit* dbeNmResp = nullptr;

    // ---- Item pages.
    zeb::ui::PageControl* pgcBem = nullptr;
    zeb::ui::TabSheet* tshBens = nullptr;
    zeb::ui::DBGrid* dbgBem = nullptr;
    zeb::ui::TabSheet* tshDadosOperacao = nullptr;
    zeb::ui::Panel* panDadosOper = nullptr;
    zeb::ui::ScrollBox* sbxDadosOper = nullptr;
    zeb::ui::GroupBox* gpbNotaFiscal = nullptr;
    zeb::ui::Label* lblNFDestinatario = nullptr;
    zeb::ui::DBEdit* dbeCdDestinatario = nullptr;
    TBtnPesquisa* BtnNFDestinatario = nullptr;
    zeb::ui::DBEdit* dbeNmDestinatario = nullptr;
    zeb::ui::Label* lblNFSerie = nullptr;
    zeb::ui::DBEdit* dbeCdSerie = nullptr;
    TBtnPesquisa* BtnNFSerie = nullptr;
    zeb::ui::Label* lblNFSaida = nullptr;
    zeb::ui::DBEdit* dbeNFsaida = nullptr;
    TBtnPesquisa* BtnNFSaida = nullptr;
    zeb::ui::DBEdit* dbeNota = nullptr;
    zeb::ui::GroupBox* gpbDadosDeprec = nullptr;
    zeb::ui::Label* lblQtBaixa = nullptr;
    zeb::ui::DBEdit* dbeQTITCAPAOPENOVO = nullptr;
    zeb::ui::Label* lblVrTransacao = nullptr;
    zeb::ui::DBEdit* dbeVrItCapaOpera = nullptr;
    zeb::ui::Label* lblVrAquisicao = nullptr;
    zeb::ui::DBEdit* dbeVrAquisicao = nullptr;
    zeb::ui::Label* lblVrIni = nullptr;
    zeb::ui::DBEdit* dbeVrIni = nullptr;
    zeb::ui::Label* lblVrDeprec = nullptr;
    zeb::ui::DBEdit* dbeVrDeprec = nullptr;
    zeb::ui::Label* lblVrADeprec = nullptr;
    zeb::ui::DBEdit* dbeVrADeprec = nullptr;
    zeb::ui::Label* lblDtIni = nullptr;
    zeb::ui::DBEdit* dbeDtIni = nullptr;
    zeb::ui::Label* lblDtUltDep = nullptr;
    zeb::ui::DBEdit* dbeDtUltDep = nullptr;
    zeb::ui::Label* lblDtFimDep = nullptr;
    zeb::ui::DBEdit* dbeDtFimDep = nullptr;
    zeb::ui::Label* lblProporcional = nullptr;
    zeb::ui::DBEdit* dbeProporcional = nullptr;
    zeb::ui::DBEdit* dbeBemDeprec = nullptr;
    zeb::ui::DBEdit* dbeGanhoPerda = nullptr;
    zeb::ui::GroupBox* gpbObsOperBaixa = nullptr;
    zeb::ui::DBMemo* dbmObsOperBaixa = nullptr;
    zeb::ui::TabSheet* tshEspecificacao = nullptr;
    zeb::ui::DBGrid* dbgEspecificacao = nullptr;
    zeb::ui::TabSheet* tshContab = nullptr;
    zeb::ui::DBGrid* dbgContab = nullptr;
    zeb::ui::Panel* panNaviItCapa = nullptr;
    zeb::ui::DBNavigator* dbnItCapa = nullptr;
    zeb::ui::DBText* dbtNmBemAtivo = nullptr;

    // ---- Client datasets and their data sources.
    DataSet* cdsCapaOperaBem = nullptr;
    // The NRSEQITCAPAOPE of its current row, together with the header's NRSEQCAPAOPEBEM, tells the
    // server which accounting entries to return. The wanted item must therefore be current before
    // ChamaCtblItCapa is called.
    DataSet* cdsItCapaOperaBem = nullptr;
    DataSet* cdsItCapaOperaBemAux = nullptr;
    DataSet* cdsVerificaNota = nullptr;
    // A client dataset despite its prefix: every answer of BemAtivo.
    DataSet* qryBemAtivo = nullptr;
    DataSet* cdsVdDtultDep = nullptr;
    DataSet* cdsSerieNF = nullptr;
    DataSet* cdsVdSerie = nullptr;
    DataSet* cdsNotaFiscal = nullptr;
    DataSet* cdsEspecItCapa = nullptr;
    DataSet* cdsVdEspec = nullptr;
    // Its LOCATE field is the server's row key, which ChamaCtblItCapa saves before a reload and
    // searches for afterwards. The dataset may still be closed at the first load, so that method
    // tests Active() before it asks IsEmpty() or reads a field. The edit mask of CDCONTCTBL is set
    // again after every load.
    DataSet* cdsCtblItCapa = nullptr;
    DataSet* cdsContCtbl = nullptr;
    DataSet* cdsHistPadr = nullptr;
    // A dataset separate from cdsContCtbl, and separate again from the query qryContCtblVD below.
    // The three names are easily confused, and the compiler does not notice a mix-up between the
    // two client datasets because they have the same type.
    DataSet* cdsVdContCtbl = nullptr;
    DataSet* cdsVdHistPadr = nullptr;
    DataSet* cdsVdData = nullptr;
    DataSet* cdsVdBaixaPendente = nullptr;
    DataSet* cdsBaixa = nullptr;
    // FindData only stores the address of each data source. It does not connect a source to a
    // dataset, so a wrong pairing has to be looked for in the design data and not in these
    // members.
    zeb::data::DataSource* dtsCapaOperaBem = nullptr;
    zeb::data::DataSource* dtsItCapaOperaBem = nullptr;
    zeb::data::DataSource* dtsItCapaOperaBemAux = nullptr;
    zeb::data::DataSource* dtsBemAtivo = nullptr;
    zeb::data::DataSource* dtsSerieNF = nullptr;
    zeb::data::DataSource* dtsNotaFiscal = nullptr;
    zeb::data::DataSource* dtsEspecItCapa = nullptr;
    zeb::data::DataSource* dtsCtblItCapa = nullptr;
    zeb::data::DataSource* dtsContCtbl = nullptr;
    zeb::data::DataSource* dtsHistPadr = nullptr;
    zeb::data::DataSource* dtsBaixa = nullptr;

    // ---- Queries on the company database and their data sources.
    TADOIBQuery* qryEmpresa = nullptr;
    // The queries have a type of their own and come from DataDesign::Query, whereas the client
    // datasets come from DataDesign::DataSet. Moving a member from one group to the other means
    // changing its type here and its macro in FindData.
    TADOIBQuery* qryVd_Empresa = nullptr;
    TADOIBQuery* qryTipoOper = nullptr;
    TADOIBQuery* qryVd_TipoOper = nullptr;
    TADOIBQuery* qryMotOper = nullptr;
    TADOIBQuery* qryVd_MotOper = nullptr;
    TADOIBQuery* qryResponsavel = nullptr;
    TADOIBQuery* qryVd_Responsavel = nullptr;
    TADOIBQuery* qryCliente = nullptr;
    // Written without the underscore that qryVd_Empresa and several others have. The lookup uses
    // the exact member name, so the spelling must agree with the design data and should not be
    // evened out on one side only.
    TADOIBQuery* qryVdCliente = nullptr;
    TADOIBQuery* qryEspecOper = nullptr;
    TADOIBQuery* qryVdEspecOper = nullptr;
    TADOIBQuery* qryFilial = nullptr;
    TADOIBQuery* qryCentCust = nullptr;
    TADOIBQuery* qryVd_CentCust = nullptr;
    TADOIBQuery* qryContCtblVD = nullptr;
    // These sources are found through the same DataDesign::Source lookup as those of the client
    // datasets, so a new name must not repeat one from either group.
    zeb::data::DataSource* dtsEmpresa = nullptr;
    zeb::data::DataSource* dtsTipoOper = nullptr;
    zeb::data::DataSource* dtsMotOper = nullptr;
    zeb::data::DataSource* dtsResponsavel = nullptr;
    zeb::data::DataSource* dtsCliente = nullptr;
    zeb::data::DataSource* dtsEspecOper = nullptr;
    zeb::data::DataSource* dtsVdEspecOper = nullptr;
    zeb::data::DataSource* dtsFilial = nullptr;
    zeb::data::DataSource* dtsCentCust = nullptr;
    zeb::data::DataSource* dtsContCtblVD = nullptr;

    // ---- Creation, connection and close (disposal/).
    void FormCreate(zeb::ui::Form& sender) override;
    // The action is a non-const reference, so the handler can change what the close will do before
    // control returns to the caller.
    void FormClose(zeb::ui::Form& sender, zeb::ui::CloseAction& action) override;
    void netBaixaBemBeforeConnect(TNetConnection& sender);

    // ---- Operation header (disposal/header/).
    void ChamaInfOperacao();
    void VdEmpresa(bool Obrigatorio);
    void vdData();
    void VdTipoOperacao(bool Obrigatorio);
    void VdMotivoOperacao(bool Obrigatorio);
    void VdResponsavel(bool Obrigatorio);
    // Handlers that are not overrides run only after a Bind…Events() has attached them. Declaring
    // and defining a new one is not enough: its subsystem's binding function needs a line for it
    // too.
    void cdsCapaOperaBemNewRecord(DataSet& dataSet);
    void cdsCapaOperaBemAfterInsert(DataSet& dataSet);
    void cdsCapaOperaBemBeforePost(DataSet& dataSet);
    void cdsCapaOperaBemAfterPost(DataSet& dataSet);
    void cdsCapaOperaBemAfterCancel(DataSet& dataSet);
    void cdsCapaOperaBemBeforeDelete(DataSet& dataSet);
    void cdsCapaOperaBemAfterDelete(DataSet& dataSet);
    void cdsCapaOperaBemAfterScroll(DataSet& dataSet);
    // Turns the stored situation code into its message text through CodeTexts::Situacao(). Code 1
    // gives the message under the key PENDENTE, while a code without an entry, such as 3, gives an
    // empty text and not the bare code.
    void cdsCapaOperaBemIDSITCAPAOPERGetText(Field& sender, QString& text, bool displayText);
    // The reverse of the getter. Both use the same table, which keeps them in agreement: a text
    // shown for a code is found again under that code, provided no two messages of the table are
    // equal.
    void cdsCapaOperaBemIDSITCAPAOPERSetText(Field& sender, const QString& text);
    // Works on the identifier table, whose codes are 04 and 05, and not on the situation table.
    // The two tables must not be swapped, since neither holds the codes of the other and each
    // field would then show as empty.
    void cdsCapaOperaBemIDTIPOOPERBEMGetText(Field& sender, QString& text, bool displayText);
    void cdsCapaOperaBemIDTIPOOPERBEMSetText(Field& sender, const QString& text);
    // IDIDENTCAPAOPER uses the same table as IDTIPOOPERBEM, so a given code reads alike in both
    // fields and a new identifier has to be added in one place only.
    void cdsCapaOperaBemIDIDENTCAPAOPERGetText(Field& sender, QString& text, bool displayText);
    void cdsCapaOperaBemIDIDENTCAPAOPERSetText(Field& sender, const QString& text);
    // The key comes by reference so that the handler can drop a keystroke: setting it to QChar(0)
    // discards it, which is how header::KeepDigitsOr filters the code edits. A key left as it is
    // goes on to the control.
    void medCdEmpresaKeyPress(Component& sender, QChar& key);
    void medCdEmpresaChange(Component& sender);
    void medCdEmpresaExit(Component& sender);
    void btnEmpresaBeforePesq(Component& sender);
    void btnEmpresaAfterPesq(Component& sender);
    void depDtInicialExit(Component& sender);
    void depDtFinalExit(Component& sender);
    void panEmpresaEnter(Component& sender);
    void panEmpresaExit(Component& sender);
    void depDtOperExit(Component& sender);
    void dbeCdTipoOperKeyPress(Component& sender, QChar& key);
    void dbeCdTipoOperChange(Component& sender);
    void dbeCdMotivoOperChange(Component& sender);
    void dbeCdRespChange(Component& sender);
    void dbeCdTipoOperExit(Component& sender);
    void dbeCdMotivoOperExit(Component& sender);
    void dbeCdRespExit(Component& sender);
    void btnTipoOperBeforePesq(Component& sender);
    void btnTipoOperAfterPesq(Component& sender);
    void BtnMotivoOperBeforePesq(Component& sender);
    void BtnMotivoOperAfterPesq(Component& sender);
    void BtnRespBeforePesq(Component& sender);
    void BtnRespAfterPesq(Component& sender);
    void panOperEnter(Component& sender);
    void panOperExit(Component& sender);

    // ---- Command enabling, pages, menus and modes (disposal/state/).
    // Recomputes every command, page, menu item and input area from the
    // datasets; called after every change of state or current row.
    void HabilitaBotao();
    // The direct children of container, except display-only edits (button
    // face colour) and controls tagged 99.
    void SetChildEnabledNovo(Component& container, bool enabled);
    // Shows the page and focuses the control a new or edited row starts in.
    void InsertEditDtsPadrao();
    void pgcPadraoChange(Component& sender);
    // Prepare the page (InsertEditDtsPadrao), then the base command.
    void sbtIncluirClick(Component& sender) override;
    void sbtAlterarClick(Component& sender) override;
    // Reloads the current dataset; replaces the base command.
    void sbtVerificarClick(Component& sender) override;
    // After the base keys: only digits and backspace reach the list.
    void dbgPadraoKeyPress(Component& sender, QChar& key) override;
    // As an override it depends on the base class declaring a virtual function with exactly this
    // signature. If the base changes the signature, this class stops compiling, so the handler
    // cannot silently drop out of use.
    void dtsPadraoStateChange(zeb::data::DataSource& sender) override;
    // Unlike the sender, the item arrives as a pointer, so its type allows for a change that
    // concerns no particular item.
    void mnuMenuChange(zeb::ui::MainMenu& sender, zeb::ui::MenuItem* item, bool rebuild);
    void mnuFolhaDadosClick(Component& sender);
    void mnuFormularioClick(Component& sender);
    void mnuBensClick(Component& sender);
    void mnuDadosOperacaoClick(Component& sender);
    void mnuEspecificacaoClick(Component& sender);
    void mnuContabClick(Component& sender);

    // ---- Items, asset lookup, quantities and values (disposal/items/).
    void ChamaInfItCapa();
    void cdsItCapaOperaBemBeforePost(DataSet& dataSet);
    void cdsItCapaOperaBemAfterPost(DataSet& dataSet);
    void cdsItCapaOperaBemAfterDelete(DataSet& dataSet);
    void cdsItCapaOperaBemAfterCancel(DataSet& dataSet);
    void cdsItCapaOperaBemAfterScroll(DataSet& dataSet);
    void dtsItCapaOperaBemStateChange(zeb::data::DataSource& sender);
    void pgcBemChange(Component& sender);
    void pgcBemEnter(Component& sender);
    void pgcBemExit(Component& sender);
    void dbgBemEditButtonClick(Component& sender);
    void dbgBemColEnter(Component& sender);
    void dbgBemColExit(Component& sender);
    void dbgBemKeyPress(Component& sender, QChar& key);
    void dbgBemDrawColumnCell(zeb::ui::DBGrid& sender, zeb::ui::Canvas& canvas,
                              const zeb::ui::Rect& rect, int dataCol, zeb::ui::Column& column,
                              zeb::ui::DrawState state);
    void Vd_BemAtivoGRID();
    void VdBemAtivo();
    void dbeQTITCAPAOPENOVOExit(Component& sender);
    void dbeQTITCAPAOPENOVOKeyPress(Component& sender, QChar& key);
    void dbeVrItCapaOperaKeyPress(Component& sender, QChar& key);
    // DEPREC and RESULTADO have a text getter but no setter among these handlers, in contrast to
    // the code fields of the header. Nothing declared here turns a typed text back into a value
    // for them.
    void cdsItCapaOperaBemDEPRECGetText(Field& sender, QString& text, bool displayText);
    void cdsItCapaOperaBemRESULTADOGetText(Field& sender, QString& text, bool displayText);
    void bloqueia_data(const QString& modo);
    // Replaces the scratch copy cdsItCapaOperaBemAux with every item (created
    // when closed); texts longer than the copy's fields are cut to their size.
    void CopiaItCapaOperaBemAux();

    // ---- Recipient and outgoing invoice (disposal/fiscal/). The confirm
    // command's override (sbtConfirmarClick) is declared with its body.
    void Vd_Cliente();
    void vd_serie(const QString& TipoDest);
    void VD_NFSAIDA();
    void dbeCdDestinatarioEnter(Component& sender);
    void dbeCdDestinatarioExit(Component& sender);
    void dbeCdDestinatarioChange(Component& sender);
    void dbeCdDestinatarioKeyPress(Component& sender, QChar& key);
    void dbeCdSerieExit(Component& sender);
    void dbeNFsaidaExit(Component& sender);
    void dbeNFsaidaChange(Component& sender);
    void dbeNFsaidaKeyPress(Component& sender, QChar& key);
    void BtnNFDestinatarioBeforePesq(Component& sender);
    void BtnNFDestinatarioAfterPesq(Component& sender);
    void BtnNFSerieBeforePesq(Component& sender);
    void BtnNFSerieAfterPesq(Component& sender);
    void BtnNFSaidaClick(Component& sender);
    // NRINSJURCLIE exists both in the item dataset and in qryCliente. These are two field objects
    // with one handler each, so a change of how the value is displayed has to be made in both.
    void cdsItCapaOperaBemNRINSJURCLIEGetText(Field& sender, QString& text, bool displayText);
    void qryClienteNRINSJURCLIEGetText(Field& sender, QString& text, bool displayText);
    void qryClienteIDGetText(Field& sender, QString& text, bool displayText);

    // ---- Specifications (disposal/specs/).
    void ChamaEspecItCapa();
    void VdEspec();
    void VdEspecAux();
    void cdsEspecItCapaBeforePost(DataSet& dataSet);
    void cdsEspecItCapaAfterPost(DataSet& dataSet);
    void cdsEspecItCapaAfterDelete(DataSet& dataSet);
    void cdsEspecItCapaAfterCancel(DataSet& dataSet);
    void cdsEspecItCapaAfterScroll(DataSet& dataSet);
    void dtsEspecItCapaStateChange(zeb::data::DataSource& sender);
    // IDESPECIFICABEM likewise has handlers for two datasets, cdsEspecItCapa and qryEspecOper,
    // each with a getter and a setter. All four have to agree on the texts if the grid and the
    // lookup are to read alike.
    void cdsEspecItCapaIDESPECIFICABEMGetText(Field& sender, QString& text, bool displayText);
    void cdsEspecItCapaIDESPECIFICABEMSetText(Field& sender, const QString& text);
    void qryEspecOperIDESPECIFICABEMGetText(Field& sender, QString& text, bool displayText);
    void qryEspecOperIDESPECIFICABEMSetText(Field& sender, const QString& text);
    void cdsEspecItCapaVALORGetText(Field& sender, QString& text, bool displayText);
    // Getter and setter of VALOR form a pair: a format that the getter shows should be one that
    // the setter can read back, so change them together.
    void cdsEspecItCapaVALORSetText(Field& sender, const QString& text);
    void dbgEspecificacaoEnter(Component& sender);
    void dbgEspecificacaoColEnter(Component& sender);
    void dbgEspecificacaoColExit(Component& sender);
    void dbgEspecificacaoKeyPress(Component& sender, QChar& key);
    void dbgEspecificacaoCellClick(zeb::ui::DBGrid& sender, zeb::ui::Column& column);
    void dbgEspecificacaoDrawColumnCell(zeb::ui::DBGrid& sender, zeb::ui::Canvas& canvas,
                                        const zeb::ui::Rect& rect, int dataCol,
                                        zeb::ui::Column& column, zeb::ui::DrawState state);
    void dbgEspecificacaoEditButtonClick(Component& sender);

    // ---- Accounting entries and their lookups (disposal/accounting/).
    void ChamaCtblItCapa();
    void VdContCtbl(bool Obrigatorio);
    void VdHistPadr(bool Obrigatorio);
    void vd_filial(bool Obrigatorio);
    void vd_centcusto(bool Obrigatorio);
    void cdsCtblItCapaBeforePost(DataSet& dataSet);
    void cdsCtblItCapaAfterPost(DataSet& dataSet);
    void cdsCtblItCapaAfterDelete(DataSet& dataSet);
    void cdsCtblItCapaAfterCancel(DataSet& dataSet);
    void dtsCtblItCapaStateChange(zeb::data::DataSource& sender);
    void cdsCtblItCapaIDTIPOOPERCONTGetText(Field& sender, QString& text, bool displayText);
    void cdsCtblItCapaIDTIPOOPERCONTSetText(Field& sender, const QString& text);
    // Receives only the field and no text, so the value has to be read from the sender.
    void cdsCtblItCapaIDTIPOOPERCONTChange(Field& sender);
    void cdsCtblItCapaCDCONTCTBLChange(Field& sender);
    void cdsCtblItCapaCDHISTPADRChange(Field& sender);
    void dbgContabEnter(Component& sender);
    void dbgContabKeyPress(Component& sender, QChar& key);
    void dbgContabEditButtonClick(Component& sender);
    void dbgContabColExit(Component& sender);

    // ---- Processing, cancelling, accounting and their checks
    // (disposal/processing/).
    void sbtProcessarClick(Component& sender);
    void mnuProcessarClick(Component& sender);
    void sbtCanceladaClick(Component& sender);
    void mnuCancelaTransClick(Component& sender);
    void sbtCarregaCtblClick(Component& sender);
    void mnuContabilizarClick(Component& sender);
    void sbtCancelaContaClick(Component& sender);
    void mnuCancelaContaClick(Component& sender);
    void vd_DataCont();
    // The caller hands over the CDBEMATIVO to check, so the answer need not concern the current
    // item. vd_DataCont takes no argument and has only the state of the screen to go by.
    void vd_baixaPendente(const QString& CDBEMATIVO);

    // ---- The automatic-loading button (autoload/).
    void sbtCadAutClick(Component& sender);

private:
    // The event bindings of every subsystem; run first in FormCreate.
    void BindEvents();
    // Each subsystem's bindings, defined in its folder.
    void BindShellEvents();
    // A handler that is defined but missing from its binding function compiles without complaint
    // and simply does not run, so look here first when an event seems to be ignored.
    void BindHeaderEvents();
    void BindStateEvents();
    void BindItemEvents();
    void BindAssetEvents();
    void BindFiscalEvents();
    void BindSpecEvents();
    void BindAccountingEvents();
    void BindProcessingEvents();
    // Fills the control pointers by name. A new control needs a member above, an entry in the form
    // description and a line in this function; without the line its member stays null.
    void FindComponents();
    // Does the same for the datasets, queries and data sources, which it takes from data_. The
    // names must therefore already be present in data_ when it runs.
    void FindData();

    // The dataset, query and source members keep addresses obtained from this object. Replacing it
    // while the screen is in use would leave them pointing at the old objects, so FindData would
    // have to run again.
    DataDesign data_;
    // Server() dereferences this pointer without a test, so it must be set before the first remote
    // call. Members are destroyed in reverse order of declaration: the server object goes first,
    // then data_, and netBaixaBem, declared at the top, outlives both.
    std::unique_ptr<Zeb00500::rdmBaixaBem> server_;
};
