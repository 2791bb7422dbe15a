/*
 * Tests the Consiste helpers that work on live controls: reading the text of a grid column,
 * finding a column by field name and enabling the children of a container. The fixture links a
 * two-row dataset through a data source to an editable grid on a shown form, so typed keys reach a
 * real cell editor. The last test ignores the grid and builds its own tree of controls.
 */
#include "FrameworkFixture.h"

#include "core/Error.h"
#include "framework/Consiste.h"
#include "ui/DBGrid.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TabSheet.h"

namespace fwtest {
namespace {

class ConsisteControls : public FrameworkTest {
protected:
    ConsisteControls() {
        grid.SetDataSource(&source);
        grid.AddColumn("CODIGO");
        grid.AddColumn("NOME");
        // Without this option typing would not open the cell editor that GridText is meant to
        // read.
        grid.SetOption(zeb::ui::GridOption::Editing, true);
        form.Show();
    }

    // The order matters: the source takes the dataset's pointer, and the constructor body then
    // hands the source to the grid.
    std::unique_ptr<zeb::data::ClientDataSet> cds = CodesDataSet({"01", "02"});
    zeb::data::DataSource source{cds.get()};
    zeb::ui::DBGrid& grid = Make<zeb::ui::DBGrid>("dbgCodigos");
};

TEST_F(ConsisteControls, GridTextReadsTheEditorOfTheColumnBeingEdited) {
    grid.SetFocus();
    // Column 1 is NOME, so the typed X opens the editor there and CODIGO stays unedited.
    grid.SetSelectedIndex(1);
    form.TypeText("X");
    ASSERT_TRUE(grid.EditorActive());
    struct Case {
        const char* field;
        bool typed;
        QString text;
    };
    // Typed text is returned only when it is asked for and the column is the one being edited.
    // NOME without it gives the stored "Nome 01", and CODIGO gives "01" either way. Field names
    // match in any case.
    const Case cases[] = {
        {"NOME", true, grid.EditorText()},
        {"nome", true, grid.EditorText()},
        {"NOME", false, "Nome 01"},
        {"CODIGO", true, "01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Consiste::GridText(grid, c.field, c.typed), c.text) << c.field << c.typed;
    EXPECT_TRUE(grid.EditorText().endsWith("X"));
    EXPECT_THROW(Consiste::GridText(grid, "NAOEXISTE", true), zeb::Error);
}

TEST_F(ConsisteControls, IndiceColGivesTheColumnOrMinusOne) {
    EXPECT_EQ(Consiste::IndiceCol(grid, "CODIGO"), 0);
    EXPECT_EQ(Consiste::IndiceCol(grid, "nome"), 1);
    // An unknown field is an ordinary answer here, while GridText throws for it.
    EXPECT_EQ(Consiste::IndiceCol(grid, "NAOEXISTE"), -1);
}

TEST_F(ConsisteControls, SetChildEnabledReachesEveryLevelButTheContainer) {
    auto& panel = Make<zeb::ui::Panel>("panDados");
    auto& label = Make<zeb::ui::Label>("lblNome", &panel);
    auto& group = Make<zeb::ui::GroupBox>("grbInterno", &panel);
    auto& inner = Make<zeb::ui::Edit>("edtInterno", &group);
    auto& outside = Make<zeb::ui::Edit>("edtFora");
    // Starting and ending with false checks both directions, from the initial state and back
    // again.
    for (bool enabled : {false, true, false}) {
        Consiste::SetChildEnabled(panel, enabled);
        for (const zeb::ui::Component* c :
             std::initializer_list<zeb::ui::Component*>{&label, &group, &inner})
            EXPECT_EQ(c->Enabled(), enabled) << c->Name().toStdString();
        EXPECT_TRUE(panel.Enabled());
        EXPECT_TRUE(outside.Enabled());
    }
}

} // namespace
} // namespace fwtest
