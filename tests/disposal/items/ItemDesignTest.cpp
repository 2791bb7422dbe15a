/*
 * Checks the item part of the disposal screen as it is constructed: dataset fields, tabs, grid
 * columns, edits, memo and navigator. A fresh screen is built for each test directly on the
 * application object, and the tests compare its properties with expected values, several of them
 * kept in tables. The order of the table rows is part of what is tested, because fields, pages,
 * columns and captions are matched by position. A change to the screen's design therefore needs
 * the same change, at the same place, in the matching table.
 */
#include "module/support/ModuleTest.h"

#include "disposal/TfrmBaixaBem.h"

#include "dataset/ClientDataSet.h"
#include "ui/Column.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBNavigator.h"
#include "ui/DBText.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/TabSheet.h"

#include <memory>

namespace {

using zeb::data::FieldType;

// One expected field of the item dataset. Its place in the array is the field's expected position,
// so a row may not be moved just for readability.
struct FieldRow {
    const char* name;
    FieldType type;
    // The length for text fields; 0 for numbers and dates, which carry no size.
    int size;
    const char* label; // nullptr: the label is the name
    bool shown;
    // True expects the two-decimal format, false an empty one. It does not follow from the type:
    // QTITCAPAOPENOVO is a Float without a format.
    bool money;
};

// Short names that keep each field of the table on one line.
constexpr FieldType S = FieldType::String;
constexpr FieldType F = FieldType::Float;
constexpr FieldType D = FieldType::DateTime;

// The item dataset, in order.
const FieldRow kItemFields[] = {
    {"DTBAIXATOTABEMA", D, 0, nullptr, false, false},
    {"CDEMPRESA", S, 2, nullptr, false, false},
    {"IDSIMULOPERABEM", S, 1, nullptr, false, false},
    {"NRSEQCAPAOPEBEM", S, 10, nullptr, false, false},
    {"NRSEQITCAPAOPE", S, 10, nullptr, false, false},
    {"CDBEMATIVO", S, 10, nullptr, false, false},
    {"NMBEMATIVO", S, 50, "Nome", true, false},
    {"CDOPEATUITCAPA", S, 12, nullptr, false, false},
    {"CDOPEINCITCAPA", S, 12, nullptr, false, false},
    {"VRTAXDEPITCANTE", F, 0, nullptr, false, true},
    {"VRTAXANODEPBEM", F, 0, nullptr, false, true},
    {"CDGRUPOITCANTE", S, 6, nullptr, false, false},
    {"CDPATRIBEMATIVO", S, 30, "Cód.Patrimônio", true, false},
    {"CDGRUPOBEM", S, 6, nullptr, false, false},
    {"QTMESDEPITCNOVO", F, 0, nullptr, false, false},
    {"QTMESDEPITCANTE", F, 0, nullptr, false, false},
    {"QTMESDEPBEM", F, 0, nullptr, false, false},
    {"VRTAXDEPITCNOVO", F, 0, nullptr, false, true},
    {"NRSEQOPERABEM", S, 10, nullptr, false, false},
    {"CDFILIALNF", S, 4, nullptr, false, false},
    {"NRLANCTONF", S, 10, nullptr, false, false},
    {"DSLOCALITCANTE", S, 255, nullptr, false, false},
    {"DSLOCALBEMATIVO", S, 255, nullptr, false, false},
    {"QTITCAPAOPEANTE", F, 0, "Qtde.Atual", true, false},
    {"QTITCAPAOPENOVO", F, 0, "Qtde. Operação", true, false},
    {"VRITCAPAOPERA", F, 0, "Valor Operação", true, true},
    {"CDFILIALITCANTE", S, 4, nullptr, false, false},
    {"NMFILIAL", S, 30, "Filial", true, false},
    {"CDCENTCUITCANTE", S, 4, nullptr, false, false},
    {"NMCENTCUST", S, 40, "Centro de Custo", true, false},
    {"CDSETORITCANTE", S, 4, nullptr, false, false},
    {"CDCLIENTE", S, 21, nullptr, false, false},
    {"NMFANTCLIE", S, 50, nullptr, false, false},
    {"NMSETOR", S, 30, nullptr, false, false},
    {"CDSERIENFITCAPA", S, 5, nullptr, false, false},
    {"CDINSCMUNI", S, 16, nullptr, false, false},
    {"NRNOTAFIITCAPA", S, 20, nullptr, false, false},
    {"VRAQUIBEMATIVO", F, 0, nullptr, false, true},
    {"VRINIDEPBEM", F, 0, nullptr, false, true},
    {"VRJADEPBEMATIVO", F, 0, nullptr, false, true},
    {"VRFALTADEPBEM", F, 0, nullptr, false, true},
    {"DTINIDEPRECBEM", D, 0, nullptr, false, false},
    {"DTULTDEPBEM", D, 0, nullptr, false, false},
    {"DTFINDEPBEM", D, 0, nullptr, false, false},
    {"QTATUABEMATIVO", F, 0, nullptr, false, false},
    {"DSOBSITCAPAOPER", S, 2000, nullptr, false, false},
    {"DEPREC", S, 9, nullptr, false, false},
    {"RESULTADO", F, 0, nullptr, true, false},
    {"NOTA", S, 20, nullptr, false, false},
    {"PROPROCIONAL", F, 0, nullptr, false, true},
    {"IDTPIJURCLIE", S, 1, nullptr, false, false},
    {"NRINSJURCLIE", S, 20, nullptr, false, false},
};

// Parent() is compared with pointers to tabs, panels and group boxes. Going through the base type
// gives both sides of EXPECT_EQ the same pointer type.
const zeb::ui::Component* AsComponent(const zeb::ui::Component* component) {
    return component;
}

// NMBEMATIVO gives "Nome", while CDEMPRESA, with no label of its own, gives its field name. The
// table is written in UTF-8, so accented labels have to be decoded.
QString LabelOf(const FieldRow& row) {
    return QString::fromUtf8(row.label ? row.label : row.name);
}

// The screen as its designs build it, before its creation handler and the
// command rules change anything.
class ItemDesign : public zeb::test::ModuleTest {
protected:
    // The base comes first because it provides the application the screen is built on. The screen
    // is constructed here and not taken from the module's start routine, which keeps it in its
    // designed state.
    void SetUp() override {
        ModuleTest::SetUp();
        screen_ = std::make_unique<TfrmBaixaBem>(*application);
    }
    // The reverse of SetUp: the screen was built on the application and has to go before the base
    // takes its environment down.
    void TearDown() override {
        screen_.reset();
        ModuleTest::TearDown();
    }
    // Hands out a changeable screen although the method is const, since only the pointer is const
    // here. Valid between SetUp and TearDown.
    TfrmBaixaBem& Screen() const { return *screen_; }

private:
    std::unique_ptr<TfrmBaixaBem> screen_;
};

TEST_F(ItemDesign, ItemFieldsInOrderWithTheirKindsLabelsAndFormats) {
    const auto& fields = Screen().cdsItCapaOperaBem->Fields();
    // Has to stop the test on a mismatch, because the loop uses the same index for the fields and
    // the table.
    ASSERT_EQ(fields.size(), std::size(kItemFields));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldRow& row = kItemFields[i];
        const zeb::data::Field& field = *fields[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(field.FieldName(), QLatin1String(row.name));
        EXPECT_EQ(field.DataType(), row.type);
        EXPECT_EQ(field.Size(), row.size);
        // An empty display label stands for the field name, and LabelOf applies the same rule to
        // the table, so a field without a label passes on either form.
        EXPECT_EQ(field.DisplayLabel().isEmpty() ? field.FieldName() : field.DisplayLabel(),
                  LabelOf(row));
        EXPECT_EQ(field.Visible(), row.shown);
        // VRITCAPAOPERA is expected with the money format; RESULTADO, also a Float, without one.
        EXPECT_EQ(field.DisplayFormat(), row.money ? "#,##0.00" : "");
    }
    // Checked apart from the loop because the table has no column for the display width.
    EXPECT_EQ(Screen().cdsItCapaOperaBem->FieldByName(QStringLiteral("NOTA")).DisplayWidth(), 20);
}

// The scratch copy: every field shown, no format, its own labels, NOTA
// shorter and NMSETOR moved before CDCLIENTE.
TEST_F(ItemDesign, ScratchCopyDiffersOnlyWhereItShould) {
    // Starts from the main dataset's rows, so a field added to that table is expected in the
    // scratch copy too.
    std::vector<FieldRow> expected(std::begin(kItemFields), std::end(kItemFields));
    const auto setor = std::find_if(expected.begin(), expected.end(), [](const FieldRow& row) {
        return QLatin1String(row.name) == QLatin1String("NMSETOR");
    });
    // Copied before the erase, which makes the iterator invalid. The position of CDCLIENTE is
    // looked up only afterwards for the same reason.
    FieldRow moved = *setor;
    // The main dataset has no label for this field; the scratch copy does.
    moved.label = "Setor";
    expected.erase(setor);
    const auto cliente = std::find_if(expected.begin(), expected.end(), [](const FieldRow& row) {
        return QLatin1String(row.name) == QLatin1String("CDCLIENTE");
    });
    // insert puts the row in front of the position it is given. The order CDSETORITCANTE,
    // CDCLIENTE, NMFANTCLIE, NMSETOR becomes CDSETORITCANTE, NMSETOR, CDCLIENTE, NMFANTCLIE.
    expected.insert(cliente, moved);

    const auto& fields = Screen().cdsItCapaOperaBemAux->Fields();
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldRow& row = expected[i];
        const zeb::data::Field& field = *fields[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(field.FieldName(), QLatin1String(row.name));
        EXPECT_EQ(field.DataType(), row.type);
        // NOTA has size 20 in the main dataset and 14 here; the other sizes are taken over from
        // the table.
        EXPECT_EQ(field.Size(), QLatin1String(row.name) == QLatin1String("NOTA") ? 14 : row.size);
        EXPECT_EQ(field.DisplayLabel().isEmpty() ? field.FieldName() : field.DisplayLabel(),
                  LabelOf(row));
        // The shown column of the table is left out on purpose here: fields hidden in the main
        // dataset are visible in this one.
        EXPECT_TRUE(field.Visible());
        EXPECT_EQ(field.DisplayFormat(), "");
        // Neither text handler may be set, so the values of the scratch copy are shown and entered
        // without conversion.
        EXPECT_FALSE(field.OnGetText);
        EXPECT_FALSE(field.OnSetText);
    }
    EXPECT_EQ(Screen().dtsItCapaOperaBemAux->DataSet(), Screen().cdsItCapaOperaBemAux);
}

// The answer has just a branch and an entry number. Their sizes, 4 and 10, equal those of
// CDFILIALNF and NRLANCTONF in the item dataset.
TEST_F(ItemDesign, InvoiceCheckAnswer) {
    const auto& fields = Screen().cdsVerificaNota->Fields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->FieldName(), "CDFILIAL");
    EXPECT_EQ(fields[0]->Size(), 4);
    EXPECT_EQ(fields[1]->FieldName(), "NRLANCTONF");
    EXPECT_EQ(fields[1]->Size(), 10);
}

TEST_F(ItemDesign, FourTabsWithTheItemsGrid) {
    TfrmBaixaBem& screen = Screen();
    // The expected tab order; the captions further down are listed in the same order and matched
    // by index.
    const std::vector<zeb::ui::TabSheet*> pages = {screen.tshBens, screen.tshDadosOperacao,
                                                   screen.tshEspecificacao, screen.tshContab};
    EXPECT_EQ(screen.pgcBem->Pages(), pages);
    EXPECT_FALSE(screen.pgcBem->TabStop());
    // The page control is not placed on the form page itself but in a container on it, hence the
    // two steps up.
    EXPECT_EQ(screen.pgcBem->Parent()->Parent(), AsComponent(screen.tshFormulario));
    const char* captions[] = {"Bens", "Dados da Operação", "Especificação", "Contabilização"};
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i]->Caption(), QString::fromUtf8(captions[i]));

    const zeb::ui::DBGrid& grid = *screen.dbgBem;
    EXPECT_EQ(grid.Parent(), AsComponent(screen.tshBens));
    EXPECT_EQ(grid.DataSource(), screen.dtsItCapaOperaBem);
    EXPECT_EQ(grid.GetColor(), zeb::ui::clInfoBk);
    using O = zeb::ui::GridOption;
    // The option is printed as a number on failure, so the message tells which one of the loop was
    // missing.
    for (O option : {O::Editing, O::Titles, O::ColumnResize, O::ColLines, O::RowLines, O::Tabs,
                     O::AlwaysShowSelection, O::ConfirmDelete, O::CancelOnExit})
        EXPECT_TRUE(grid.HasOption(option)) << int(option);
    // The one option named here that must be off: the grid has no marker column at its left edge.
    EXPECT_FALSE(grid.HasOption(O::Indicator));
    // Field and width of the columns from left to right. All seven fields are also among those
    // marked as shown in the item table; RESULTADO is shown there but has no column.
    const std::pair<const char*, int> columns[] = {
        {"CDPATRIBEMATIVO", 94},  {"NMBEMATIVO", 181},   {"QTITCAPAOPEANTE", 108},
        {"QTITCAPAOPENOVO", 115}, {"VRITCAPAOPERA", 95}, {"NMFILIAL", 132},
        {"NMCENTCUST", 145}};
    // Stops before the loop if the counts differ, as the loop reads the array up to the grid's own
    // count.
    ASSERT_EQ(grid.ColumnCount(), int(std::size(columns)));
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        const zeb::ui::Column& column = grid.ColumnAt(i);
        EXPECT_EQ(column.FieldName(), QLatin1String(columns[i].first));
        EXPECT_EQ(column.Width(), columns[i].second);
        // Only the first column, the one with the asset's code, carries an ellipsis button; the
        // comparison with i == 0 checks its absence on the others too.
        EXPECT_EQ(column.GetButtonStyle() == zeb::ui::ButtonStyle::Ellipsis, i == 0);
    }
}

// One expected edit of the write-off group. The label and typed together select one of three
// looks: an input edit, a greyed value, or a status line without a caption.
struct EditRow {
    const char* edit;
    const char* field;
    const char* label; // "" for the two status edits
    // True for the two edits the user fills in; the others only show values.
    bool typed;
};

// The order matters for the labels: those that are not empty must appear in the group in this same
// order.
const EditRow kDepreciationEdits[] = {
    {"dbeQTITCAPAOPENOVO", "QTITCAPAOPENOVO", "Qtde. Baixa", true},
    {"dbeVrItCapaOpera", "VRITCAPAOPERA", "Valor da Transação", true},
    {"dbeVrAquisicao", "VRAQUIBEMATIVO", "Vr. Aquisição", false},
    {"dbeVrIni", "VRINIDEPBEM", "Vr Inicial Depreciação", false},
    {"dbeVrDeprec", "VRJADEPBEMATIVO", "Valor Depreciado", false},
    {"dbeVrADeprec", "VRFALTADEPBEM", "Valor à Depreciar", false},
    {"dbeDtIni", "DTINIDEPRECBEM", "Início Depreciação", false},
    {"dbeDtUltDep", "DTULTDEPBEM", "Última Depreciação", false},
    {"dbeDtFimDep", "DTFINDEPBEM", "Final Depreciação", false},
    {"dbeProporcional", "PROPROCIONAL", "Vr. Depreciado Proporcional", false},
    {"dbeBemDeprec", "DEPREC", "", false},
    {"dbeGanhoPerda", "RESULTADO", "", false},
};

// The labels of the group, in placing order, give the edits' captions.
QStringList Captions(const zeb::ui::Component& group) {
    // Walks the direct children only and keeps those that are labels, so captions of edits or
    // nested groups do not get into the list.
    QStringList captions;
    for (const zeb::ui::Component* child : group.Children())
        if (child->Kind() == zeb::ui::ComponentKind::Label)
            captions << child->Caption();
    return captions;
}

TEST_F(ItemDesign, WriteOffGroupEditsColoursAndTabOrder) {
    TfrmBaixaBem& screen = Screen();
    EXPECT_EQ(screen.gpbDadosDeprec->Caption(), "Dados da Baixa");
    EXPECT_EQ(screen.gpbNotaFiscal->Caption(), "Dados da Nota Fiscal");
    EXPECT_EQ(screen.gpbObsOperBaixa->Caption(), "Observações da Operação");
    // Filled while the edits are checked and compared once at the end. That catches an extra or
    // misplaced label, which checks on single edits would miss.
    QStringList labels;
    for (const EditRow& row : kDepreciationEdits) {
        SCOPED_TRACE(row.edit);
        // The lookup is by component name, so the table also fixes the names of the edits.
        const auto& edit = screen.FindComponent<zeb::ui::DBEdit>(QLatin1String(row.edit));
        EXPECT_EQ(edit.Parent(), AsComponent(screen.gpbDadosDeprec));
        EXPECT_EQ(edit.DataSource(), screen.dtsItCapaOperaBem);
        EXPECT_EQ(edit.DataField(), QLatin1String(row.field));
        // The two status edits are recognised by their empty label; the table has no flag of its
        // own for them.
        const bool status = *row.label == '\0';
        if (!status)
            labels << QString::fromUtf8(row.label);
        // dbeVrIni is neither typed nor status, so it must be disabled, not read-only and not
        // bold. dbeBemDeprec is a status edit and must be enabled, read-only and bold. Both kinds
        // share the button colour and are skipped by the Tab key.
        if (row.typed) {
            EXPECT_TRUE(edit.Enabled());
            EXPECT_TRUE(edit.TabStop());
            EXPECT_EQ(edit.GetColor(), zeb::ui::clInfoBk);
        } else {
            EXPECT_EQ(edit.GetColor(), zeb::ui::clBtnFace);
            EXPECT_FALSE(edit.TabStop());
            EXPECT_EQ(edit.Enabled(), status);
            EXPECT_EQ(edit.ReadOnly(), status);
            EXPECT_EQ(edit.GetFont().bold, status);
        }
    }
    EXPECT_EQ(Captions(*screen.gpbDadosDeprec), labels);
    // The two input edits come first in the group's tab order, quantity before value.
    EXPECT_EQ(screen.dbeQTITCAPAOPENOVO->TabOrder(), 0);
    EXPECT_EQ(screen.dbeVrItCapaOpera->TabOrder(), 1);
}

TEST_F(ItemDesign, RemarksMemoTakesAtMost255TypedCharacters) {
    const zeb::ui::DBMemo& memo = *Screen().dbmObsOperBaixa;
    EXPECT_EQ(memo.Parent(), AsComponent(Screen().gpbObsOperBaixa));
    EXPECT_EQ(memo.DataSource(), Screen().dtsItCapaOperaBem);
    EXPECT_EQ(memo.DataField(), "DSOBSITCAPAOPER");
    // The limit belongs to the memo and not to the field: DSOBSITCAPAOPER itself has size 2000, so
    // longer text fits the dataset but cannot be typed here.
    EXPECT_EQ(memo.MaxLength(), 255);
    EXPECT_EQ(memo.GetColor(), zeb::ui::clInfoBk);
}

TEST_F(ItemDesign, NavigatorBarWithTheAssetName) {
    TfrmBaixaBem& screen = Screen();
    EXPECT_EQ(screen.dbnItCapa->Parent(), AsComponent(screen.panNaviItCapa));
    EXPECT_EQ(screen.dbnItCapa->DataSource(), screen.dtsItCapaOperaBem);
    using B = zeb::ui::NavigateButton;
    const auto buttons = screen.dbnItCapa->VisibleButtons();
    // The bar only moves between items. The buttons that would insert, delete, edit, post or
    // cancel must be hidden, which the second loop checks.
    for (B button : {B::First, B::Prior, B::Next, B::Last})
        EXPECT_TRUE(buttons.testFlag(button));
    for (B button : {B::Insert, B::Delete, B::Edit, B::Post, B::Cancel})
        EXPECT_FALSE(buttons.testFlag(button));
    EXPECT_EQ(screen.dbtNmBemAtivo->Parent(), AsComponent(screen.panNaviItCapa));
    EXPECT_EQ(screen.dbtNmBemAtivo->DataField(), "NMBEMATIVO");
    // The name is bound to the same source as the navigator and the grid, so it follows the
    // current item when the user moves with either of them.
    EXPECT_EQ(screen.dbtNmBemAtivo->DataSource(), screen.dtsItCapaOperaBem);
    EXPECT_TRUE(screen.dbtNmBemAtivo->GetFont().bold);
}

} // namespace
