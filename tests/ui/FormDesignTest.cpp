/*
 * Builds forms from JSON designs and checks the resulting components, the effect of a second
 * design on an existing form, and the error for each kind of malformed design. A design is a tree
 * of components with properties, and some properties refer to other components or to data sources
 * by name. Component names may point further down the design, while data sources come from a map
 * given by the caller. A load either succeeds as a whole or leaves the form as it was, which lets
 * the failure cases run one after another on the same form.
 */
#include "DataFixture.h"

#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DateEdit.h"
#include "ui/FormDesign.h"
#include "ui/Label.h"
#include "ui/LookupButton.h"
#include "ui/MainMenu.h"
#include "ui/MaskedEdit.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

#include "core/Error.h"

#include <QFile>
#include <QTemporaryDir>

namespace zeb::ui::test {
namespace {

// Several references here point forward: the form's ActiveControl names an edit inside a panel,
// the label's FocusControl names the edit after it, and ActivePage names a page that is a child of
// its own control. They can be resolved only when the named component exists, so a loader that set
// each property as it met it would fail on this design.
const char* const kDesign = R"({
  "kind": "Form",
  "properties": {"Caption": "Baixa do Bem", "ScreenCode": "ZEB00500", "FormStyle": "MDIChild",
                 "Width": 1033, "Height": 600, "ActiveControl": "medCdEmpresa"},
  "children": [
    {"kind": "Panel", "name": "panEmpresa", "properties": {"Align": "Top", "Height": 52},
     "children": [
       {"kind": "Label", "name": "lblEmpresa",
        "properties": {"Caption": "Empresa", "Font": {"Bold": true}, "FocusControl": "medCdEmpresa"}},
       {"kind": "MaskedEdit", "name": "medCdEmpresa",
        "properties": {"MaxLength": 2, "TabOrder": 0, "Color": "clInfoBk"}},
       {"kind": "LookupButton", "name": "btnEmpresa",
        "properties": {"Title": "Empresa", "Associate": "medCdEmpresa", "DataSource": "dtsCapa",
                       "EmptyError": "Não há Empresa cadastrada", "Flat": true}},
       {"kind": "DateEdit", "name": "depDtInicial",
        "properties": {"TabOrder": 2, "Text": "01/02/2026",
                       "WeekdayNames": ["Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"]}}
     ]},
    {"kind": "PageControl", "name": "pgcBem", "properties": {"TabStop": false, "ActivePage": "tshDados"},
     "children": [
       {"kind": "TabSheet", "name": "tshBens", "properties": {"Caption": "Bens", "Enabled": false},
        "children": [
          {"kind": "DBGrid", "name": "dbgBem",
           "properties": {"DataSource": "dtsCapa", "Color": "clInfoBk",
                          "Options": ["Editing", "Titles", "Tabs", "CancelOnExit"]},
           "columns": [
             {"FieldName": "CDTIPOOPERBEM", "Width": 94, "ButtonStyle": "Ellipsis"},
             {"FieldName": "NMTIPOOPERBEM", "Title": "Nome", "ReadOnly": true,
              "PickList": ["Crédito", "Débito"]}
           ]}
        ]},
       {"kind": "TabSheet", "name": "tshDados", "properties": {"Caption": "Dados da Operação"},
        "children": [
          {"kind": "DBEdit", "name": "dbeNmTipo",
           "properties": {"DataSource": "dtsCapa", "DataField": "NMTIPOOPERBEM", "Enabled": false,
                          "Color": "clBtnFace"}}
        ]}
     ]},
    {"kind": "MainMenu", "name": "mnuMenu", "children": [
      {"kind": "MenuItem", "name": "mnuManutencao", "properties": {"Caption": "&Manutenção"},
       "children": [
         {"kind": "MenuItem", "name": "mnuProcessar",
          "properties": {"Caption": "P&rocessar Baixa", "ShortCut": "Ctrl+T"}}
       ]}
    ]}
  ]
})";

// Builds on the data fixture because designs may bind controls to a data source, and the dataset
// gives those controls a current row to show.
class FormDesignTest : public DataTest {
protected:
    // The map gives the names that a design may use for DataSource. Here "dtsCapa" stands for the
    // fixture's source, and another name is refused as unknown. The form is not shown, so a test
    // can inspect it before focus events run.
    void Load(const QString& json) { FormDesign::Load(form, json, {{"dtsCapa", &dts}}); }
};

TEST_F(FormDesignTest, BuildsTheTreeWithItsProperties) {
    Load(kDesign);
    EXPECT_EQ(form.Caption(), "Baixa do Bem");
    EXPECT_EQ(form.ScreenCode(), "ZEB00500");
    EXPECT_EQ(form.GetFormStyle(), FormStyle::MDIChild);
    EXPECT_EQ(form.Width(), 1033);
    auto& company = form.FindComponent<MaskedEdit>("medCdEmpresa");
    // The form has not been shown yet, so this is the recorded choice. The focus itself is checked
    // at the end of the test, after Show.
    EXPECT_EQ(form.ActiveControl(), &company);
    EXPECT_EQ(company.Parent(), &form.FindComponent("panEmpresa"));
    EXPECT_EQ(company.MaxLength(), 2);
    EXPECT_EQ(company.GetColor(), clInfoBk);
    EXPECT_EQ(form.FindComponent("panEmpresa").Align(), Align::Top);
    auto& label = form.FindComponent<Label>("lblEmpresa");
    EXPECT_TRUE(label.GetFont().bold);
    EXPECT_EQ(label.FocusControl(), &company);
    auto& lookup = form.FindComponent<LookupButton>("btnEmpresa");
    EXPECT_EQ(lookup.Associate(), &company);
    // Compares addresses: the control must use the caller's own data source object.
    EXPECT_EQ(lookup.DataSource(), &dts);
    EXPECT_TRUE(lookup.Flat());
    auto& date = form.FindComponent<DateEdit>("depDtInicial");
    // The text is read day first, so this is 1 February 2026. That day is a Sunday, which takes
    // the first of the seven weekday names.
    EXPECT_EQ(date.Date(), QDate(2026, 2, 1));
    EXPECT_EQ(date.WeekdayName(), "Domingo");

    auto& pages = form.FindComponent<PageControl>("pgcBem");
    EXPECT_FALSE(pages.TabStop());
    // The second page is active although the design lists another page first.
    EXPECT_EQ(pages.ActivePage(), &form.FindComponent("tshDados"));
    EXPECT_FALSE(form.FindComponent("tshBens").Enabled());
    auto& grid = form.FindComponent<DBGrid>("dbgBem");
    // An exact comparison, so it would also fail if an option that the design does not list were
    // left switched on.
    EXPECT_EQ(grid.Options(), GridOption::Editing | GridOption::Titles | GridOption::Tabs |
                                  GridOption::CancelOnExit);
    // Stops the test if the count is wrong, since the lines below read columns 0 and 1.
    ASSERT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.ColumnAt(0).Width(), 94);
    EXPECT_TRUE(grid.ColumnAt(0).HasEllipsis());
    EXPECT_EQ(grid.ColumnAt(1).Title(), "Nome");
    EXPECT_TRUE(grid.ColumnAt(1).ReadOnly());
    EXPECT_TRUE(grid.ColumnAt(1).HasPickList());
    // The edit is disabled, yet it shows the name from the dataset's first row, so the binding
    // works without the user being able to type.
    EXPECT_EQ(form.FindComponent<DBEdit>("dbeNmTipo").Text(), "Venda");

    auto& item = form.FindComponent<MenuItem>("mnuProcessar");
    EXPECT_EQ(item.GetShortCut().ToString(), "Ctrl+T");
    // The item sits one level down, under another item, and still reports the main menu at the
    // top. Loading also made that menu the form's own.
    EXPECT_EQ(item.Menu(), form.Menu());
    form.Show();
    EXPECT_TRUE(company.Focused());
}

// The second load works on the components the first one left. An entry marked as inherited is
// looked up by name and keeps each property it does not mention: sbtProcurar moves from 44 to 68
// but stays 21 wide. It may repeat the kind, as this button does, or leave it out. An entry
// without the mark is created, here inside the inherited panel.
TEST_F(FormDesignTest, ADerivedDesignChangesInheritedComponentsAndAddsItsOwn) {
    Load(R"({"children": [
      {"kind": "Panel", "name": "panMenu", "children": [
        {"kind": "SpeedButton", "name": "sbtProcurar", "properties": {"Left": 44, "Width": 21}},
        {"kind": "SpeedButton", "name": "sbtImprimir"}]}]})");
    Load(R"({"children": [
      {"name": "panMenu", "inherited": true, "children": [
        {"name": "sbtProcurar", "inherited": true, "kind": "SpeedButton", "properties": {"Left": 68}},
        {"name": "sbtImprimir", "inherited": true, "properties": {"Enabled": false}},
        {"kind": "SpeedButton", "name": "sbtProcessar", "properties": {"Hint": "Processar a operação"}}]}]})");
    auto& search = form.FindComponent<SpeedButton>("sbtProcurar");
    EXPECT_EQ(search.Left(), 68);
    EXPECT_EQ(search.Width(), 21);
    EXPECT_FALSE(form.FindComponent("sbtImprimir").Enabled());
    EXPECT_EQ(form.FindComponent("sbtProcessar").Parent(), &form.FindComponent("panMenu"));
    EXPECT_EQ(form.FindComponent("sbtProcessar").Hint(), "Processar a operação");
}

// The design gives the properties in the unhelpful order on purpose, as the result must not depend
// on it. With the mask in place first, "1234" becomes "12/34". With the group known before the
// check mark, checking mnuB clears mnuA, because two radio items of one group cannot both be
// checked.
TEST_F(FormDesignTest, PropertiesApplyMaskBeforeTextAndGroupBeforeCheckMark) {
    Load(R"({"children": [
      {"kind": "MaskedEdit", "name": "medA", "properties": {"Text": "1234", "EditMask": "99/99;1;_"}},
      {"kind": "MainMenu", "name": "mnu", "children": [
        {"kind": "MenuItem", "name": "mnuA", "properties": {"Checked": true, "GroupIndex": 1, "RadioItem": true}},
        {"kind": "MenuItem", "name": "mnuB", "properties": {"Checked": true, "GroupIndex": 1, "RadioItem": true}}]}]})");
    EXPECT_EQ(form.FindComponent<MaskedEdit>("medA").Text(), "12/34");
    EXPECT_FALSE(form.FindComponent<MenuItem>("mnuA").Checked());
    EXPECT_TRUE(form.FindComponent<MenuItem>("mnuB").Checked());
}

TEST_F(FormDesignTest, LoadsFromAFile) {
    // The directory and what is in it are removed when this object goes out of scope, also when an
    // assertion ends the test early.
    QTemporaryDir dir;
    QFile file(dir.filePath("frm.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"children": [{"kind": "Edit", "name": "edtA"}]})");
    // The file must be closed before loading, so that the buffered text is on disk when it is read
    // by name.
    file.close();
    // Called without data sources, which a design that names none does not need.
    FormDesign::LoadFile(form, file.fileName());
    EXPECT_NE(form.FindComponentOrNull("edtA"), nullptr);
    try {
        FormDesign::LoadFile(form, dir.filePath("nada.json"));
        ADD_FAILURE();
    } catch (const Error& error) {
        // Compares just the start of the message and leaves the details that follow it open.
        EXPECT_TRUE(error.message().startsWith("Não foi possível ler o desenho"))
            << error.message().toStdString();
    }
}

TEST_F(FormDesignTest, BadDesignsAreRefusedNamingWhereAndChangeNothing) {
    // Gives the form one component before the failures begin. The cases about inherited components
    // and duplicate names need it, and it makes the count of one at the end of each pass
    // meaningful.
    Load(R"({"children": [{"kind": "Panel", "name": "panBase"}]})");
    struct Case {
        const char* json;
        // The full text is compared, including the place it names. The root is "raiz", a component
        // without a usable name is given by its index as in "children[0]", and a named one by its
        // path, as in "panA/panBase" or "dbgA/columns[0]".
        const char* message;
    };
    // The cases go roughly from the outside in: broken JSON, the shape of the root, names and
    // kinds, nesting, property values, references and grid columns. The first one ends right after
    // 14 characters, hence position 14 in its message. Names are compared without regard to case,
    // so "edtA" and "EDTA" clash. When a message lists the accepted values, as for Align or
    // Options, adding or reordering a value means changing the text here.
    const Case cases[] = {
        {R"({"children": [)",
         "Desenho de frmTeste: JSON inválido na posição 14: unterminated array."},
        {R"([1])", "Desenho de frmTeste: o desenho é um objeto JSON."},
        {R"({"kids": []})", "Desenho de frmTeste, raiz: chave desconhecida \"kids\"."},
        {R"({"kind": "Panel"})", "Desenho de frmTeste, raiz: a raiz deve ser do tipo Form."},
        {R"({"name": "frmOutro"})", "Desenho de frmTeste, raiz: o desenho é de \"frmOutro\"."},
        {R"({"children": {}})", "Desenho de frmTeste, raiz: children deve ser uma lista."},
        {R"({"children": [3]})", "Desenho de frmTeste, children[0]: cada componente é um objeto."},
        {R"({"children": [{"kind": "Edit"}]})",
         "Desenho de frmTeste, children[0]: nome de componente inválido: [null]."},
        {R"({"children": [{"kind": "Edit", "name": "1a"}]})",
         "Desenho de frmTeste, children[0]: nome de componente inválido: [\"1a\"]."},
        {R"({"children": [{"kind": "Gadget", "name": "gdtA"}]})",
         "Desenho de frmTeste, gdtA: tipo de componente desconhecido Gadget."},
        {R"({"children": [{"name": "edtA"}]})",
         "Desenho de frmTeste, edtA: falta o tipo do componente (kind)."},
        {R"({"children": [{"kind": "Edit", "name": "edtA"}, {"kind": "Edit", "name": "EDTA"}]})",
         "Desenho de frmTeste, EDTA: já existe um componente chamado \"EDTA\"."},
        {R"({"children": [{"kind": "Edit", "name": "panBase"}]})",
         "Desenho de frmTeste, panBase: já existe um componente chamado \"panBase\"."},
        {R"({"children": [{"name": "panNada", "inherited": true}]})",
         "Desenho de frmTeste, panNada: não há componente herdado \"panNada\"."},
        {R"({"children": [{"name": "panBase", "inherited": true, "kind": "GroupBox"}]})",
         "Desenho de frmTeste, panBase: o componente herdado é do tipo Panel."},
        {R"({"children": [{"kind": "Panel", "name": "panA", "children": [{"name": "panBase", "inherited": true}]}]})",
         "Desenho de frmTeste, panA/panBase: o componente herdado fica em \"frmTeste\"."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "children": [{"kind": "Edit", "name": "edtB"}]}]})",
         "Desenho de frmTeste, edtA/edtB: Edit não pode ficar dentro de Edit."},
        {R"({"children": [{"kind": "TabSheet", "name": "tshA"}]})",
         "Desenho de frmTeste, tshA: TabSheet não pode ficar dentro de Form."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "color": "clRed"}]})",
         "Desenho de frmTeste, edtA: chave desconhecida \"color\"."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "properties": {"Colour": "clRed"}}]})",
         "Desenho de frmTeste, edtA: Edit não tem a propriedade \"Colour\"."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "properties": {"EditMask": "99"}}]})",
         "Desenho de frmTeste, edtA: Edit não tem a propriedade \"EditMask\"."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "properties": {"Width": "abc"}}]})",
         "Desenho de frmTeste, edtA: propriedade Width: esperado um número inteiro, não \"abc\"."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "properties": {"Width": 1.5}}]})",
         "Desenho de frmTeste, edtA: propriedade Width: esperado um número inteiro, não 1.5."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "properties": {"Visible": "yes"}}]})",
         "Desenho de frmTeste, edtA: propriedade Visible: esperado true ou false, não \"yes\"."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "properties": {"Color": "clRosa"}}]})",
         "Desenho de frmTeste, edtA: propriedade Color: Cor inválida \"clRosa\": use um nome como "
         "clInfoBk ou #RRGGBB."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "properties": {"Align": "Middle"}}]})",
         "Desenho de frmTeste, edtA: propriedade Align: esperado um de None, Top, Bottom, Left, "
         "Right, Client, não \"Middle\"."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "properties": {"Font": {"Colour": "clRed"}}}]})",
         "Desenho de frmTeste, edtA: propriedade Font: a fonte não tem \"Colour\"."},
        {R"({"children": [{"kind": "DBGrid", "name": "dbgA", "properties": {"Options": ["Editng"]}}]})",
         "Desenho de frmTeste, dbgA: propriedade Options: esperado um de Editing, Titles, "
         "Indicator, ColumnResize, ColLines, RowLines, Tabs, AlwaysShowSelection, "
         "ConfirmDelete, CancelOnExit, não \"Editng\"."},
        {R"({"children": [{"kind": "MaskedEdit", "name": "medA", "properties": {"EditMask": "99;2"}}]})",
         "Desenho de frmTeste, medA: propriedade EditMask: Máscara de edição inválida \"99;2\": "
         "o indicador de literais deve ser 0 ou 1."},
        {R"({"children": [{"kind": "MaskedEdit", "name": "medA", "properties": {"EditMask": "99", "Text": "123"}}]})",
         "Desenho de frmTeste, medA: o texto \"123\" não cabe na máscara \"99\"."},
        {R"({"children": [{"kind": "DateEdit", "name": "depA", "properties": {"WeekdayNames": ["Dom"]}}]})",
         "Desenho de frmTeste, depA: propriedade WeekdayNames: são sete nomes de dia da semana, "
         "não 1."},
        {R"({"children": [{"kind": "SpeedButton", "name": "sbtA", "properties": {"NumGlyphs": 9}}]})",
         "Desenho de frmTeste, sbtA: propriedade NumGlyphs: o número de imagens vai de 1 a 4, "
         "não 9."},
        {R"({"children": [{"kind": "MainMenu", "name": "mnu", "children": [{"kind": "MenuItem", "name": "mnuA", "properties": {"ShortCut": "Ctrl+"}}]}]})",
         "Desenho de frmTeste, mnu/mnuA: propriedade ShortCut: Tecla de atalho inválida: "
         "\"Ctrl+\"."},
        {R"({"children": [{"kind": "DBEdit", "name": "dbeA", "properties": {"DataSource": "dtsNada"}}]})",
         "Desenho de frmTeste, dbeA: propriedade DataSource: não há fonte de dados \"dtsNada\"."},
        {R"({"properties": {"ActiveControl": "edtNada"}})",
         "Desenho de frmTeste, raiz: não há componente \"edtNada\"."},
        {R"({"children": [{"kind": "PageControl", "name": "pgcA", "properties": {"ActivePage": "panBase"}}]})",
         "Desenho de frmTeste, pgcA: \"panBase\" não é do tipo TabSheet."},
        {R"({"children": [{"kind": "PageControl", "name": "pgcA", "properties": {"ActivePage": "tshB"}},
                          {"kind": "PageControl", "name": "pgcB", "children": [{"kind": "TabSheet", "name": "tshB"}]}]})",
         "Desenho de frmTeste, pgcA: \"tshB\" não é uma página deste controle."},
        {R"({"children": [{"kind": "Edit", "name": "edtA", "columns": []}]})",
         "Desenho de frmTeste, edtA: só DBGrid tem columns."},
        {R"({"children": [{"kind": "DBGrid", "name": "dbgA", "columns": [{"Width": 3}]}]})",
         "Desenho de frmTeste, dbgA/columns[0]: cada coluna é um objeto com FieldName."},
        {R"({"children": [{"kind": "DBGrid", "name": "dbgA", "columns": [{"FieldName": "A", "Size": 3}]}]})",
         "Desenho de frmTeste, dbgA/columns[0]: a coluna não tem a propriedade \"Size\"."},
        {R"({"children": [{"kind": "DBGrid", "name": "dbgA", "columns": [{"FieldName": "A", "ButtonStyle": "Big"}]}]})",
         "Desenho de frmTeste, dbgA/columns[0]: propriedade ButtonStyle: esperado um de Auto, "
         "Ellipsis, None, não \"Big\"."},
    };
    for (const Case& c : cases) {
        try {
            // Both the design and the expected message are narrow literals with accented letters
            // in places, so they are converted from UTF-8 explicitly.
            Load(QString::fromUtf8(c.json));
            ADD_FAILURE() << c.json;
        } catch (const Error& error) {
            // The design is added to the output because the message alone may not tell which case
            // failed.
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message)) << c.json;
        }
        // Just panBase may be left. A component surviving from a refused design would break this
        // count and could also clash with the names used by later cases, many of which reuse
        // "edtA".
        EXPECT_EQ(form.Components().size(), 1u) << c.json;
    }
}

// Covers a design that is good until its last component. The form starts without components here,
// so whatever remains must come from the failed load.
TEST_F(FormDesignTest, AFailureLateInTheDesignLeavesNothingBuilt) {
    try {
        // The caption, the panel and the edit inside it are all valid; the Tag value of edtB, at
        // the very end, is what gets refused. The message does not matter here, so the catch below
        // accepts any Error.
        Load(R"({"properties": {"Caption": "Novo"}, "children": [
          {"kind": "Panel", "name": "panA", "children": [{"kind": "Edit", "name": "edtA"}]},
          {"kind": "Edit", "name": "edtB", "properties": {"Tag": "x"}}]})");
        ADD_FAILURE();
    } catch (const Error&) {
    }
    // Both halves are needed: the first shows that no component remains, the second that the
    // form's own properties did not change either, although the design gives them before its
    // children.
    EXPECT_TRUE(form.Components().empty());
    EXPECT_EQ(form.Caption(), "");
}

} // namespace
} // namespace zeb::ui::test
