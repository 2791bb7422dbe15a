/*
 * Compares the controls of the disposal screen and the loading screen, as their constructors leave
 * them, with the expected design. Most expectations are table rows of component, property and
 * value: CheckAll finds the component by name, Property turns the property into text, and the two
 * texts are compared. Grid columns are put into one line of text per grid in the same spirit,
 * while options, data sources and colours are compared directly on the screen's members. The
 * fixture builds and keeps the disposal screen; the loading screen is a local of its own test.
 */
#include "module/support/ModuleTest.h"

#include "autoload/TfrmCadAuto.h"
#include "disposal/TfrmBaixaBem.h"

#include "framework/TBtnPesquisa.h"
#include "framework/TDBDateEditPlus.h"
#include "framework/TDateEditPlus.h"
#include "ui/Column.h"
#include "ui/DBEdit.h"
#include "ui/DBNavigator.h"
#include "ui/DBText.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/MenuItem.h"
#include "ui/Panel.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

namespace {

using zeb::ui::Component;

// One design property of one component, as text, so a table can name it.
QString Property(const Component& component, const QString& property) {
    // The names are tried one after another and the first match returns. A component without a
    // parent gives an empty text.
    if (property == "Parent")
        return component.Parent() ? component.Parent()->Name() : QString();
    if (property == "Left")
        return QString::number(component.Left());
    if (property == "Top")
        return QString::number(component.Top());
    if (property == "Width")
        return QString::number(component.Width());
    if (property == "Height")
        return QString::number(component.Height());
    // Truth values are written as yes and no here and in the other branches, so the tables must
    // use these two words.
    if (property == "Enabled")
        return component.Enabled() ? "yes" : "no";
    if (property == "Visible")
        return component.Visible() ? "yes" : "no";
    if (property == "TabOrder")
        return QString::number(component.TabOrder());
    if (property == "TabStop")
        return component.TabStop() ? "yes" : "no";
    if (property == "Color")
        return component.GetColor().Name();
    if (property == "Caption")
        return component.Caption();
    // A hint that is set but not switched on is reported as (no hint). A table row with a hint
    // text therefore checks both the text and that it will be shown.
    if (property == "Hint")
        return component.ShowHint() ? component.Hint() : "(no hint)";
    if (property == "Bold")
        return component.GetFont().bold ? "yes" : "no";
    // The branches for properties of one control class cast to a reference. If the table asks for
    // such a property on a component of another class, the cast throws std::bad_cast and the test
    // ends there, instead of reporting a wrong value.
    if (property == "MaxLength")
        return QString::number(dynamic_cast<const zeb::ui::Edit&>(component).MaxLength());
    if (property == "ReadOnly")
        return dynamic_cast<const zeb::ui::Edit&>(component).ReadOnly() ? "yes" : "no";
    if (property == "DataField") {
        // Two unrelated casts are needed because the data field can sit on a plain edit or on a
        // date edit. The first uses a pointer, which is null for a date edit and lets the code go
        // on to the second.
        if (const auto* edit = dynamic_cast<const zeb::ui::DBEdit*>(&component))
            return edit->DataField();
        return dynamic_cast<const TDBDateEditPlus&>(component).DataField();
    }
    if (property == "NumGlyphs")
        return QString::number(dynamic_cast<const zeb::ui::SpeedButton&>(component).NumGlyphs());
    if (property == "ShortCut")
        return dynamic_cast<const zeb::ui::MenuItem&>(component).GetShortCut().ToString();
    if (property == "GroupIndex")
        return QString::number(dynamic_cast<const zeb::ui::MenuItem&>(component).GroupIndex());
    if (property == "Checked")
        return dynamic_cast<const zeb::ui::RadioButton&>(component).Checked() ? "yes" : "no";
    if (property == "Title")
        return dynamic_cast<const TBtnPesquisa&>(component).Title();
    if (property == "EmptyError")
        return dynamic_cast<const TBtnPesquisa&>(component).EmptyError();
    if (property == "Associate") {
        // A search button without an associated control gives an empty text and not an error.
        const Component* associate = dynamic_cast<const TBtnPesquisa&>(component).Associate();
        return associate ? associate->Name() : QString();
    }
    if (property == "Children") {
        // The names are joined in the order in which the children are listed, so a row with this
        // property checks the order as well as the set. A child added to or moved in the design
        // changes the text.
        QStringList names;
        for (const Component* child : component.Children())
            names << child->Name();
        return names.join(' ');
    }
    // The cast goes to the common date edit, so this serves both depDtInicial, which has no data
    // field in the table, and depDtOper, which is bound to one.
    if (property == "Weekdays")
        return dynamic_cast<const zeb::ui::DateEdit&>(component).WeekdayNames().join(' ');
    if (property == "ValidDateColor")
        return dynamic_cast<const zeb::ui::DateEdit&>(component).ValidDateColor().Name();
    // Reached by a property name that has no branch above, such as a misspelled one. The failure
    // is recorded here, so even a row that expects an empty value cannot pass by way of the empty
    // return.
    ADD_FAILURE() << "no reader for " << property.toStdString();
    return {};
}

// One row of a design table. Numbers, flags, colours and lists are all written as text, in the
// form that Property gives them.
struct Expected {
    const char* component;
    const char* property;
    // Compared as UTF-8 bytes, so accents, capitals and spaces must agree exactly.
    const char* value;
};

// Goes through the whole table even when rows fail, because the comparison is not fatal; one run
// lists all the differing values.
void CheckAll(const zeb::ui::Form& form, const std::vector<Expected>& table) {
    for (const Expected& row : table) {
        // Names the row in a failure message, for example sbtCadAut.Left. The conversion to
        // std::string is needed because two character pointers cannot be added.
        SCOPED_TRACE(std::string(row.component) + "." + row.property);
        const Component& component = form.FindComponent(QString::fromUtf8(row.component));
        EXPECT_EQ(Property(component, QString::fromUtf8(row.property)).toStdString(), row.value);
    }
}

// Starts with Sunday and has single spaces, which is how the Weekdays branch of Property joins the
// names.
const char* const kWeekdays = "Domingo Segunda Terça Quarta Quinta Sexta Sábado";

// The screens as their designs build them: constructed but not yet created,
// so no handler of theirs has run.
class ScreenDesign : public zeb::test::ModuleTest {
protected:
    const TfrmBaixaBem& Disposal() {
        // Each call builds a new screen and destroys the previous one, so a reference from an
        // earlier call must not be used after it. The tests here call it once each and keep the
        // reference.
        disposal_ = std::make_unique<TfrmBaixaBem>(*application);
        return *disposal_;
    }

    // Held by the fixture, so the reference handed out by Disposal stays valid for the length of
    // the test.
    std::unique_ptr<TfrmBaixaBem> disposal_;
};

// Covers the disposal screen from the toolbar down to the item data tab. Enabled, Visible and
// Checked values are those of the constructed screen, so a tab shown here as disabled may well be
// opened later by a handler. Texts are checked letter by letter, including the ampersand that
// marks the access key of a menu entry, so a caption changed in the design must be changed here
// too.
TEST_F(ScreenDesign, DisposalScreenControls) {
    // Positions depend on each other: sbtProcessar starts at 197 and is 21 wide, so sbtCancelada
    // starts at 197 + 21 = 218. Tab orders count within one parent, which is why medCdEmpresa,
    // depDtOper, dbeCdDestinatario and dbeQTITCAPAOPENOVO can all be 0. Among the four pages of
    // pgcBem, tshDadosOperacao is the one that starts enabled.
    CheckAll(
        Disposal(),
        {
            // Toolbar.
            {"sbtCadAut", "Left", "172"},
            {"sbtCadAut", "Width", "20"},
            {"sbtCadAut", "Enabled", "no"},
            {"sbtCadAut", "NumGlyphs", "2"},
            {"sbtCadAut", "Hint", "Cadastramento Automático"},
            {"sbtProcessar", "Left", "197"},
            {"sbtProcessar", "Width", "21"},
            {"sbtProcessar", "Height", "21"},
            {"sbtProcessar", "Hint", "Processar a operação"},
            {"sbtCancelada", "Left", "218"},
            {"sbtCancelada", "Hint", "Cancela a operação"},
            {"sbtCarregaCtbl", "Left", "254"},
            {"sbtCarregaCtbl", "Hint", "Contabilizar"},
            {"sbtCancelaConta", "Left", "276"},
            {"sbtCancelaConta", "Width", "20"},
            {"sbtCancelaConta", "Hint", "Cancelar Contabilização"},
            {"sbtProcurar", "Left", "68"},
            {"sbtProcurar", "Width", "20"},
            {"sbtOrdenar", "Width", "3"},
            {"sbtImprimir", "Left", "313"},
            {"sbtImprimir", "Enabled", "no"},
            {"sbtAjuda", "Left", "334"},
            {"sbtFechar", "Left", "370"},
            {"lblCodTela", "Caption", "ZEB00500"},
            // Menus.
            {"mnuOperacao", "Children",
             "mnuFolhaDados mnuFormulario N1 mnuListagem mnuConfigImpressora mnuLinha2 mnuSair"},
            {"mnuFolhaDados", "Caption", "Folha de Dados (Grade)"},
            {"mnuFolhaDados", "GroupIndex", "0"},
            {"mnuFormulario", "Caption", "Formulário"},
            {"mnuFormulario", "GroupIndex", "1"},
            {"mnuFormulario", "Children", "mnuBens mnuDadosOperacao mnuEspecificacao mnuContab"},
            {"mnuBens", "Caption", "Bens"},
            {"mnuDadosOperacao", "Caption", "Dados da Operação"},
            {"mnuEspecificacao", "Caption", "Especificação"},
            {"mnuContab", "Caption", "Contabilização"},
            {"N1", "Caption", "-"},
            {"N1", "GroupIndex", "1"},
            {"mnuListagem", "Enabled", "no"},
            {"mnuConfigImpressora", "Enabled", "no"},
            {"mnuConfigImpressora", "Visible", "no"},
            {"mnuManutencao", "Children",
             "mnuIncluir mnuAlterar mnuExcluir mnuProcurar mnuVerificar mnuConfirmar mnuCancelar "
             "N2 "
             "mnuProcessar mnuCancelaTrans mnuContabilizar mnuCancelaConta"},
            {"mnuProcessar", "Caption", "P&rocessar Baixa"},
            {"mnuProcessar", "ShortCut", "Ctrl+T"},
            {"mnuCancelaTrans", "Caption", "Cancelar Baixa"},
            {"mnuCancelaTrans", "ShortCut", "Ctrl+F"},
            {"mnuContabilizar", "Caption", "C&ontabiliar Baixa"},
            {"mnuContabilizar", "ShortCut", "Ctrl+O"},
            {"mnuCancelaConta", "Caption", "Canc&elar Contabilização"},
            {"mnuCancelaConta", "ShortCut", "Ctrl+E"},
            // Company and period panel.
            {"panEmpresa", "Height", "52"},
            {"lblEmpresa", "Caption", "Empresa"},
            {"lblEmpresa", "Bold", "yes"},
            {"medCdEmpresa", "MaxLength", "2"},
            {"medCdEmpresa", "TabOrder", "0"},
            {"medCdEmpresa", "Color", "clInfoBk"},
            {"btnEmpresa", "Title", "Empresa"},
            {"btnEmpresa", "Associate", "medCdEmpresa"},
            {"btnEmpresa", "EmptyError", "Não há Empresa cadastrada"},
            {"edtNmEmpresa", "Enabled", "no"},
            {"edtNmEmpresa", "TabStop", "no"},
            {"edtNmEmpresa", "Color", "clBtnFace"},
            {"lblPeriodo", "Caption", "Período"},
            {"lblPeriodo", "Bold", "yes"},
            {"depDtInicial", "TabOrder", "2"},
            {"depDtInicial", "Weekdays", kWeekdays},
            {"depDtInicial", "ValidDateColor", "clBlue"},
            {"lblA", "Caption", "à"},
            {"lblA", "Bold", "yes"},
            {"depDtFinal", "TabOrder", "3"},
            {"depDtFinal", "Weekdays", kWeekdays},
            // Pages.
            {"pgcPadrao", "Children", "tshPadrao tshFormulario"},
            {"tshPadrao", "Caption", "Folha de Dados (Grade)"},
            {"tshFormulario", "Caption", "Formulário"},
            {"tshFormulario", "Enabled", "no"},
            {"panOperacao", "Height", "126"},
            {"panOperacao", "Parent", "panFormulario"},
            {"panOper", "Parent", "panOperacao"},
            {"pgcBem", "Children", "tshBens tshDadosOperacao tshEspecificacao tshContab"},
            {"pgcBem", "TabStop", "no"},
            {"tshBens", "Caption", "Bens"},
            {"tshBens", "Enabled", "no"},
            {"tshDadosOperacao", "Caption", "Dados da Operação"},
            {"tshDadosOperacao", "Enabled", "yes"},
            {"tshEspecificacao", "Caption", "Especificação"},
            {"tshEspecificacao", "Enabled", "no"},
            {"tshContab", "Caption", "Contabilização"},
            {"tshContab", "Enabled", "no"},
            {"panNaviItCapa", "Height", "18"},
            // Header panel.
            {"lblNrOper", "Caption", "Nr. Operação"},
            {"dbeNrOper", "DataField", "NRSEQCAPAOPEBEM"},
            {"dbeNrOper", "Enabled", "no"},
            {"dbeNrOper", "Color", "clBtnFace"},
            {"dbeNrOper", "TabOrder", "4"},
            {"lblDtOper", "Caption", "Data Operação"},
            {"depDtOper", "DataField", "DTCAPAOPEBEM"},
            {"depDtOper", "TabOrder", "0"},
            {"depDtOper", "Weekdays", kWeekdays},
            {"depDtOper", "ValidDateColor", "clBlue"},
            {"lblTipoOper", "Caption", "Tipo Operação"},
            {"dbeCdTipoOper", "DataField", "CDTIPOOPERBEM"},
            {"dbeCdTipoOper", "TabOrder", "1"},
            {"btnTipoOper", "Title", "Tipo Operação"},
            {"dbeNmTipoOper", "DataField", "NMTIPOOPERBEM"},
            {"dbeNmTipoOper", "Color", "clBtnFace"},
            {"dbeIdTipoOperBem", "DataField", "IDTIPOOPERBEM"},
            {"dbeIdTipoOperBem", "Enabled", "no"},
            {"lblMotivoOper", "Caption", "Motivo Operação"},
            {"dbeCdMotivoOper", "DataField", "CDMOTIVOOPER"},
            {"dbeCdMotivoOper", "TabOrder", "2"},
            {"BtnMotivoOper", "Title", "Motivo Operação"},
            {"dbeNmMotivoOper", "DataField", "NMMOTIVOOPER"},
            {"lblResp", "Caption", "Responsável"},
            {"dbeCdResp", "DataField", "CDOPERESPOPERA"},
            {"dbeCdResp", "TabOrder", "3"},
            {"BtnResp", "Title", "Responsável"},
            {"dbeNmResp", "DataField", "NMOPERESPOPERA"},
            {"dbeNmResp", "Color", "clBtnFace"},
            // Item data tab: one scroll box holds the three groups.
            {"panDadosOper", "Children", "sbxDadosOper"},
            {"sbxDadosOper", "Children", "gpbNotaFiscal gpbDadosDeprec gpbObsOperBaixa"},
            {"gpbNotaFiscal", "Caption", "Dados da Nota Fiscal"},
            {"lblNFDestinatario", "Caption", "Destinatário"},
            {"dbeCdDestinatario", "DataField", "NRINSJURCLIE"},
            {"dbeCdDestinatario", "TabOrder", "0"},
            {"BtnNFDestinatario", "Title", "Destinatário"},
            {"BtnNFDestinatario", "Associate", "dbeCdDestinatario"},
            {"dbeNmDestinatario", "DataField", "NMFANTCLIE"},
            {"dbeNmDestinatario", "Enabled", "no"},
            {"dbeNmDestinatario", "TabStop", "no"},
            {"lblNFSerie", "Caption", "Série NF"},
            {"dbeCdSerie", "DataField", "CDSERIENFITCAPA"},
            {"dbeCdSerie", "TabOrder", "2"},
            {"BtnNFSerie", "Title", "Série Nota Fiscal"},
            {"BtnNFSerie", "Associate", "dbeCdSerie"},
            {"lblNFSaida", "Caption", "N.F. Saída"},
            {"dbeNFsaida", "DataField", "NRNOTAFIITCAPA"},
            {"dbeNFsaida", "TabOrder", "3"},
            {"BtnNFSaida", "Title", "Nota Fiscal Saída"},
            {"BtnNFSaida", "Associate", "dbeNFsaida"},
            {"dbeNota", "DataField", "NOTA"},
            {"dbeNota", "Enabled", "no"},
            {"dbeNota", "TabStop", "no"},
            {"gpbDadosDeprec", "Caption", "Dados da Baixa"},
            {"lblQtBaixa", "Caption", "Qtde. Baixa"},
            {"dbeQTITCAPAOPENOVO", "DataField", "QTITCAPAOPENOVO"},
            {"dbeQTITCAPAOPENOVO", "TabOrder", "0"},
            {"dbeQTITCAPAOPENOVO", "Color", "clInfoBk"},
            {"lblVrTransacao", "Caption", "Valor da Transação"},
            {"dbeVrItCapaOpera", "DataField", "VRITCAPAOPERA"},
            {"dbeVrItCapaOpera", "TabOrder", "1"},
            {"dbeVrItCapaOpera", "Color", "clInfoBk"},
            {"lblVrAquisicao", "Caption", "Vr. Aquisição"},
            {"dbeVrAquisicao", "DataField", "VRAQUIBEMATIVO"},
            {"dbeVrAquisicao", "Enabled", "no"},
            {"lblVrIni", "Caption", "Vr Inicial Depreciação"},
            {"dbeVrIni", "DataField", "VRINIDEPBEM"},
            {"lblVrDeprec", "Caption", "Valor Depreciado"},
            {"dbeVrDeprec", "DataField", "VRJADEPBEMATIVO"},
            {"lblVrADeprec", "Caption", "Valor à Depreciar"},
            {"dbeVrADeprec", "DataField", "VRFALTADEPBEM"},
            {"lblDtIni", "Caption", "Início Depreciação"},
            {"dbeDtIni", "DataField", "DTINIDEPRECBEM"},
            {"lblDtUltDep", "Caption", "Última Depreciação"},
            {"dbeDtUltDep", "DataField", "DTULTDEPBEM"},
            {"lblDtFimDep", "Caption", "Final Depreciação"},
            {"dbeDtFimDep", "DataField", "DTFINDEPBEM"},
            {"lblProporcional", "Caption", "Vr. Depreciado Proporcional"},
            {"dbeProporcional", "DataField", "PROPROCIONAL"},
            {"dbeProporcional", "Enabled", "no"},
            {"dbeBemDeprec", "DataField", "DEPREC"},
            {"dbeBemDeprec", "ReadOnly", "yes"},
            {"dbeBemDeprec", "Bold", "yes"},
            {"dbeBemDeprec", "TabStop", "no"},
            {"dbeGanhoPerda", "DataField", "RESULTADO"},
            {"dbeGanhoPerda", "ReadOnly", "yes"},
            {"dbeGanhoPerda", "Bold", "yes"},
            {"dbeGanhoPerda", "TabStop", "no"},
            {"gpbObsOperBaixa", "Caption", "Observações da Operação"},
            {"dbmObsOperBaixa", "MaxLength", "255"},
            {"dbtNmBemAtivo", "Bold", "yes"},
        });
}

// The expected columns of one grid in a single text, separated by one space and listed from left
// to right.
struct Columns {
    const char* grid;
    // FIELD:width, "E" after the width for an ellipsis, "R" for read-only.
    const char* columns;
};

// Checks each grid in two parts: first the columns as text, then the options, colours and data
// sources. The header grid dbgPadrao is treated apart from the three detail grids, because it has
// no in-place editing.
TEST_F(ScreenDesign, DisposalScreenGrids) {
    const TfrmBaixaBem& screen = Disposal();
    const std::vector<Columns> grids = {
        {"dbgPadrao", "IDSITCAPAOPER:70 DTCAPAOPEBEM:83 NRSEQCAPAOPEBEM:72 NMTIPOOPERBEM:153 "
                      "IDIDENTCAPAOPER:90 DTINCCAPAOPER:117 NMOPEINCCAPA:155 DTATUCAPAOPER:127 "
                      "NMOPEATUCAPA:207"},
        {"dbgBem", "CDPATRIBEMATIVO:94E NMBEMATIVO:181 QTITCAPAOPEANTE:108 QTITCAPAOPENOVO:115 "
                   "VRITCAPAOPERA:95 NMFILIAL:132 NMCENTCUST:145"},
        {"dbgEspecificacao", "CDESPECIFICABEM:202ER IDESPECIFICABEM:92R VALOR:200"},
        {"dbgContab", "NRSEQCTBLITCAPA:67 IDTIPOOPERCONT:76 CDCONTCTBL:90E NMCONTCTBL:64R "
                      "VRCONTCTBLITC:69 CDHISTPADR:74E DSHISTPADR:208R CDFILIAL:46E "
                      "CDCENTCUST:83E"},
    };
    for (const Columns& expected : grids) {
        // Looked up by name and as a grid, since the table holds names and the column functions
        // belong to the grid class.
        const auto& grid = screen.FindComponent<zeb::ui::DBGrid>(QLatin1String(expected.grid));
        QStringList columns;
        for (int i = 0; i < grid.ColumnCount(); ++i) {
            const zeb::ui::Column& column = grid.ColumnAt(i);
            // Builds the notation of the table. A column of width 202 with an ellipsis button and
            // read-only becomes CDESPECIFICABEM:202ER, and one with neither becomes
            // NMBEMATIVO:181, because the empty texts leave nothing behind. E comes before R, so
            // the table must keep that order.
            columns << QStringLiteral("%1:%2%3%4")
                           .arg(column.FieldName())
                           .arg(column.Width())
                           .arg(column.HasEllipsis() ? "E" : "")
                           .arg(column.ReadOnly() ? "R" : "");
        }
        // The line is compared as a whole, so a column that moved, is missing or is new fails just
        // like a changed width.
        EXPECT_EQ(columns.join(' ').toStdString(), expected.columns) << expected.grid;
    }
    // Column 1 is the second one, IDTIPOOPERCONT in the table above. The order of the two entries
    // is checked along with their texts.
    EXPECT_EQ(screen.dbgContab->ColumnAt(1).PickList(), QStringList({"Crédito", "Débito"}));

    using zeb::ui::GridOption;
    // The options shared by all four grids. Editing is left out here and added below for the grids
    // that have it.
    const zeb::ui::GridOptions list = GridOption::Titles | GridOption::ColumnResize |
                                      GridOption::ColLines | GridOption::RowLines |
                                      GridOption::Tabs | GridOption::AlwaysShowSelection |
                                      GridOption::ConfirmDelete | GridOption::CancelOnExit;
    // An exact comparison: an option too many fails as well as one that is missing.
    EXPECT_EQ(screen.dbgPadrao.Options(), list);
    // The three detail grids differ from the header grid by the Editing option alone, and they
    // carry the info-background colour that input controls have on this screen.
    for (const zeb::ui::DBGrid* grid : {screen.dbgBem, screen.dbgEspecificacao, screen.dbgContab}) {
        EXPECT_EQ(grid->Options(), list | GridOption::Editing) << grid->Name().toStdString();
        EXPECT_EQ(grid->GetColor(), zeb::ui::clInfoBk);
    }
    // Ties each grid to its own source. Two grids with exchanged sources could still have the
    // right columns and pass the text comparison above, so the link is checked separately.
    EXPECT_EQ(screen.dbgPadrao.DataSource(), screen.dtsCapaOperaBem);
    EXPECT_EQ(screen.dbgBem->DataSource(), screen.dtsItCapaOperaBem);
    EXPECT_EQ(screen.dbgEspecificacao->DataSource(), screen.dtsEspecItCapa);
    EXPECT_EQ(screen.dbgContab->DataSource(), screen.dtsCtblItCapa);
    // Titles are the fields' labels.
    EXPECT_EQ(screen.dbgPadrao.ColumnAt(0).Title(), "Situação");
    EXPECT_EQ(screen.dbgBem->ColumnAt(0).Title(), "Cód.Patrimônio");
}

// The navigators must share their source with the grid they serve: dbnPadrao with dbgPadrao,
// dbnItCapa with dbgBem. Only then does a step in the navigator move the row that the grid shows.
TEST_F(ScreenDesign, NavigatorsFollowTheirDataSources) {
    const TfrmBaixaBem& screen = Disposal();
    EXPECT_EQ(screen.dbnPadrao->DataSource(), screen.dtsCapaOperaBem);
    // This text and dbtNmBemAtivo below are display texts bound to a field, here the name of the
    // operation type and there the name of the asset.
    EXPECT_EQ(screen.dbtNmTipoOper->DataField(), "NMTIPOOPERBEM");
    EXPECT_EQ(screen.dbnItCapa->DataSource(), screen.dtsItCapaOperaBem);
    using zeb::ui::NavigateButton;
    // Just the four moves are offered for items. The comparison is exact, so a button that
    // inserts, deletes or posts would fail it.
    EXPECT_EQ(screen.dbnItCapa->VisibleButtons(), NavigateButton::First | NavigateButton::Prior |
                                                      NavigateButton::Next | NavigateButton::Last);
    EXPECT_EQ(screen.dbtNmBemAtivo->DataField(), "NMBEMATIVO");
}

// Display-only edits keep the button-face colour, every input edit has the
// info-background colour: the rule by which panels open and close their controls.
TEST_F(ScreenDesign, InputAndDisplayColours) {
    const TfrmBaixaBem& screen = Disposal();
    // The panels are members of different classes. The casts give the list one element type,
    // without which the loop would not compile.
    for (const Component* panel : {static_cast<const Component*>(screen.panEmpresa),
                                   static_cast<const Component*>(screen.panOper),
                                   static_cast<const Component*>(screen.gpbNotaFiscal),
                                   static_cast<const Component*>(screen.gpbDadosDeprec)}) {
        for (const Component* child : panel->Children()) {
            // Labels, buttons and other children that are not edits are passed over. Just the
            // direct children are visited, so an edit inside a nested container would not be
            // checked.
            if (!dynamic_cast<const zeb::ui::Edit*>(child))
                continue;
            // Either sign is enough to count as display: dbeNrOper is disabled, and dbeBemDeprec
            // is kept out of the tab order. medCdEmpresa is enabled and has a tab stop, so it must
            // have the info-background colour.
            const bool display = !child->Enabled() || !child->TabStop();
            EXPECT_EQ(child->GetColor(), display ? zeb::ui::clBtnFace : zeb::ui::clInfoBk)
                << child->Name().toStdString();
        }
    }
}

// Checks the smaller loading screen: its size, the button bar, the four selection groups and the
// sources behind their search buttons.
TEST_F(ScreenDesign, LoadingScreenControls) {
    // Built directly and destroyed at the end of this test; the fixture's member holds the
    // disposal screen alone.
    const TfrmCadAuto screen(*application);
    EXPECT_EQ(screen.Width(), 349);
    EXPECT_EQ(screen.Height(), 166);
    // The button bar stands at the right from x = 294.
    EXPECT_EQ(screen.panMenu.Align(), zeb::ui::Align::Right);
    // The bar is aligned to the right, so its left edge is the screen width less its own width.
    // With a width of 349 the bar must be 349 - 294 = 55 wide; changing either width alone fails
    // here.
    EXPECT_EQ(screen.Width() - screen.panMenu.Width(), 294);
    // The groups are listed in one order and tabbed through in another: grbGrupoBem is 0, grbBem
    // 1, grbFilial 2 and grbCentCusto 3, although grbFilial is the first child. Each search button
    // is associated with a radio button of its group, and those four start out checked. The empty
    // EmptyError of btpBem is part of the expected design, so a text given to it would fail.
    CheckAll(screen, {
                         {"lblCodTela", "Caption", "ZEB00510"},
                         {"grbIntervalo", "Bold", "yes"},
                         {"grbIntervalo", "Children", "grbFilial grbCentCusto grbGrupoBem grbBem"},
                         {"grbFilial", "Caption", "Filial"},
                         {"grbFilial", "TabOrder", "2"},
                         {"grbCentCusto", "Caption", "Centro de Custo"},
                         {"grbCentCusto", "TabOrder", "3"},
                         {"grbGrupoBem", "Caption", "Grupo de Bem"},
                         {"grbGrupoBem", "TabOrder", "0"},
                         {"grbBem", "Caption", "Bem"},
                         {"grbBem", "TabOrder", "1"},
                         {"rbtFilialTodos", "Caption", "Todos"},
                         {"rbtFilialTodos", "Checked", "no"},
                         {"rbtFilialLista", "Caption", "Lista"},
                         {"rbtFilialLista", "Checked", "yes"},
                         {"rbtCentCusto", "Checked", "yes"},
                         {"rbtGrupoBLista", "Checked", "yes"},
                         {"rbtBemLista", "Checked", "yes"},
                         {"btpFilial", "Hint", "Pesquisar"},
                         {"btpFilial", "Associate", "rbtFilialLista"},
                         {"btpFilial", "EmptyError", "Não há filial cadastrada."},
                         {"btpCentCusto", "Associate", "rbtCentCusto"},
                         {"btpCentCusto", "EmptyError", "Não há Centro de custo cadastrado."},
                         {"btpGrupo", "Associate", "rbtGrupoBLista"},
                         {"btpGrupo", "EmptyError", "Não há Grupo de Bem Cadastrado"},
                         {"btpBem", "Associate", "rbtBemLista"},
                         {"btpBem", "EmptyError", ""},
                         {"btpBem", "Hint", "Pesquisar"},
                     });
    // As built, this button has no data source, while the other three are already linked to
    // theirs. Code that uses btpFilial must not count on a source being there after construction.
    EXPECT_EQ(screen.btpFilial->DataSource(), nullptr);
    EXPECT_EQ(screen.btpCentCusto->DataSource(), screen.dtsCentCusto);
    EXPECT_EQ(screen.btpGrupo->DataSource(), screen.dtsPesqGrupo);
    EXPECT_EQ(screen.btpBem->DataSource(), screen.dtsBemAtivo);
}

} // namespace
