/*
 * Loads one form design through the renderer and checks that the Qt widgets and menu actions show
 * the model's values, first as designed and then after the model changes. The fixture loads the
 * same JSON for each test, and each test calls Show() before it looks at a widget. Model objects,
 * widgets and actions are found by the names in the design, so a renamed control must be renamed
 * in the tests too. Changes go in through the model and are read back from Qt, with no event
 * processing in the test bodies in between.
 */
#include "RendererFixture.h"

#include "desktop/MenuItemView.h"

#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace zeb::desktop {
namespace {

// The json delimiter is needed: the caption "Folha de Dados (Grade)" contains a parenthesis
// followed by a quote, which would end a plain raw string. The order of children matters as well,
// since the tests address tabs and menu entries by index: tshPadrao is tab 0 and tshFormulario tab
// 1, mnuFolhaDados is action 0 and mnuProcessar action 1.
const char* const kDesign = R"json({
  "properties": {"Caption": "Teste", "Width": 640, "Height": 400},
  "children": [
    {"kind": "Panel", "name": "panTopo", "properties": {"Align": "Top", "Height": 52},
     "children": [
       {"kind": "Label", "name": "lblEmpresa",
        "properties": {"Caption": "&Empresa", "Left": 8, "Top": 6, "Width": 60, "Height": 13,
                       "Font": {"Bold": true}}},
       {"kind": "MaskedEdit", "name": "medCdEmpresa",
        "properties": {"Left": 8, "Top": 22, "Width": 30, "Height": 21, "Color": "clInfoBk",
                       "MaxLength": 2, "TabOrder": 0}},
       {"kind": "Edit", "name": "edtNmEmpresa",
        "properties": {"Left": 44, "Top": 22, "Width": 200, "Height": 21, "Color": "clBtnFace",
                       "Enabled": false, "TabStop": false}},
       {"kind": "SpeedButton", "name": "sbtProcessar",
        "properties": {"Left": 260, "Top": 22, "Width": 21, "Height": 21, "Flat": true,
                       "Hint": "Processar a operação", "GroupIndex": 1, "AllowAllUp": true}}
     ]},
    {"kind": "Panel", "name": "panRodape", "properties": {"Align": "Bottom", "Height": 20}},
    {"kind": "PageControl", "name": "pgcPadrao", "properties": {"Align": "Client"},
     "children": [
       {"kind": "TabSheet", "name": "tshPadrao", "properties": {"Caption": "Folha de Dados (Grade)"},
        "children": [
          {"kind": "RadioButton", "name": "rbtTodos",
           "properties": {"Caption": "Todos", "Left": 8, "Top": 8, "Width": 80, "Height": 17}},
          {"kind": "RadioButton", "name": "rbtLista",
           "properties": {"Caption": "Lista", "Left": 8, "Top": 28, "Width": 80, "Height": 17,
                          "Checked": true}}
        ]},
       {"kind": "TabSheet", "name": "tshFormulario",
        "properties": {"Caption": "Formulário", "Enabled": false}}
     ]},
    {"kind": "MainMenu", "name": "mnuMenu", "children": [
      {"kind": "MenuItem", "name": "mnuOperacao", "properties": {"Caption": "&Operação"},
       "children": [
         {"kind": "MenuItem", "name": "mnuFolhaDados",
          "properties": {"Caption": "Folha de Dados (Grade)", "Checked": true}},
         {"kind": "MenuItem", "name": "mnuProcessar",
          "properties": {"Caption": "P&rocessar Baixa", "ShortCut": "Ctrl+T"}}
       ]}
    ]}
  ]
})json";

class RendererPropertiesTest : public test::RendererTest {
protected:
    // GoogleTest builds a new fixture object per test, so loading here gives each test an
    // unchanged design, whatever another test did to its model.
    RendererPropertiesTest() { Load(kDesign); }

    // The cast is unchecked, so name must belong to a menu item whose view is a MenuItemView.
    QAction* Action(const QString& name) {
        return static_cast<MenuItemView*>(renderer.ViewOf(Model(name)))->Action();
    }
};

// Base is the palette role Qt uses as the background of text entry widgets. The colour comes from
// the widget's current colour group, so for the disabled edtNmEmpresa this reads the Disabled
// group.
QColor BaseOf(QWidget* widget) {
    return widget->palette().color(QPalette::Base);
}

TEST_F(RendererPropertiesTest, DesignValuesReachTheWidgets) {
    Show();
    // The label drops the accelerator mark of "&Empresa", whereas a menu action keeps it in its
    // text.
    EXPECT_EQ(Widget<QLabel>("lblEmpresa")->text(), "Empresa");
    EXPECT_TRUE(Widget<QLabel>("lblEmpresa")->font().bold());
    EXPECT_EQ(BaseOf(WidgetOf("medCdEmpresa")), QColor(0xff, 0xff, 0xe1));
    EXPECT_EQ(BaseOf(WidgetOf("edtNmEmpresa")), QColor(0xc0, 0xc0, 0xc0));
    EXPECT_FALSE(WidgetOf("edtNmEmpresa")->isEnabled());
    // The geometry is relative to the parent panel, so it equals the design's Left, Top, Width and
    // Height directly.
    EXPECT_EQ(WidgetOf("medCdEmpresa")->geometry(), QRect(8, 22, 30, 21));
    EXPECT_EQ(WidgetOf("sbtProcessar")->toolTip(), "Processar a operação");
    auto* tabs = Widget<QTabWidget>("pgcPadrao");
    EXPECT_EQ(tabs->tabText(0), "Folha de Dados (Grade)");
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_TRUE(Widget<QRadioButton>("rbtLista")->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>("rbtTodos")->isChecked());
    // The edit with TabOrder 0 gets the focus when the form opens; its neighbour edtNmEmpresa is
    // disabled and has no tab stop.
    EXPECT_TRUE(Widget<QLineEdit>("medCdEmpresa")->hasFocus());
}

TEST_F(RendererPropertiesTest, AlignedPanelsShareTheFormAsOnThePlatform) {
    Show();
    // The sizes come from the widget that holds the panels, not from the design's 640 by 400, so
    // the expectations hold whatever client area the form ends up with.
    QWidget* client = WidgetOf("panTopo")->parentWidget();
    const int width = client->width();
    const int height = client->height();
    EXPECT_EQ(WidgetOf("panTopo")->geometry(), QRect(0, 0, width, 52));
    EXPECT_EQ(WidgetOf("panRodape")->geometry(), QRect(0, height - 20, width, 20));
    // The client-aligned control gets what the top and bottom panels leave: 52 + 20 = 72. A client
    // area 400 high would give it 328.
    EXPECT_EQ(WidgetOf("pgcPadrao")->geometry(), QRect(0, 52, width, height - 72));
    // Hiding the bottom panel must lay out its siblings again within the call: the page control
    // grows by the 20 pixels set free, from height - 72 to height - 52.
    Model("panRodape").SetVisible(false);
    EXPECT_EQ(WidgetOf("pgcPadrao")->geometry(), QRect(0, 52, width, height - 52));
}

// The cases run in order on one form and keep their effects, so a new case must fit the state left
// by those before it. For example, "enable" undoes "disable", and the second tab is enabled before
// it becomes the active page, which in turn happens before the first tab is hidden.
TEST_F(RendererPropertiesTest, WidgetsFollowEveryModelChange) {
    Show();
    // One model change and the test of its visible effect. The lambdas look the objects up again
    // by name when called, and what names the case in a failure message.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> shown;
    } cases[] = {
        {"disable", [&] { Model("medCdEmpresa").SetEnabled(false); },
         [&] {
             return !WidgetOf("medCdEmpresa")->isEnabled();
         }},
        {"enable", [&] { Model("medCdEmpresa").SetEnabled(true); },
         [&] {
             return WidgetOf("medCdEmpresa")->isEnabled();
         }},
        {"hide", [&] { Model("edtNmEmpresa").SetVisible(false); },
         [&] {
             // isHidden() reports the widget's own hidden state, while isVisible() would also be
             // false because of a hidden ancestor.
             return WidgetOf("edtNmEmpresa")->isHidden();
         }},
        {"text", [&] { Model<ui::Edit>("edtNmEmpresa").SetText("Matriz"); },
         [&] {
             return Widget<QLineEdit>("edtNmEmpresa")->text() == "Matriz";
         }},
        {"caption", [&] { Model("lblEmpresa").SetCaption("Companhia"); },
         [&] {
             return Widget<QLabel>("lblEmpresa")->text() == "Companhia";
         }},
        {"colour", [&] { Model("medCdEmpresa").SetColor(ui::clBtnFace); },
         [&] {
             return BaseOf(WidgetOf("medCdEmpresa")) == QColor(0xc0, 0xc0, 0xc0);
         }},
        {"font colour",
         [&] {
             // The design makes this label bold, so passing false as the second value shows that
             // the weight is taken back as well as the colour being set.
             Model("lblEmpresa").SetFont({ui::clRed, false});
         },
         [&] {
             return WidgetOf("lblEmpresa")->palette().color(QPalette::WindowText) == Qt::red &&
                    !WidgetOf("lblEmpresa")->font().bold();
         }},
        {"bounds", [&] { Model("medCdEmpresa").SetBounds(10, 20, 40, 21); },
         [&] {
             return WidgetOf("medCdEmpresa")->geometry() == QRect(10, 20, 40, 21);
         }},
        {"radio check", [&] { Model<ui::RadioButton>("rbtTodos").SetChecked(true); },
         [&] {
             // The design checks rbtLista, so checking the other button must also clear it in the
             // widgets.
             return Widget<QRadioButton>("rbtTodos")->isChecked() &&
                    !Widget<QRadioButton>("rbtLista")->isChecked();
         }},
        {"down", [&] { Model<ui::SpeedButton>("sbtProcessar").SetDown(true); },
         [&] {
             // A QToolButton can report isChecked() only when it is checkable, so this also covers
             // the button having been made checkable.
             return Widget<QToolButton>("sbtProcessar")->isChecked();
         }},
        {"tab enabled", [&] { Model("tshFormulario").SetEnabled(true); },
         [&] {
             return Widget<QTabWidget>("pgcPadrao")->isTabEnabled(1);
         }},
        {"active page",
         [&] {
             Model<ui::PageControl>("pgcPadrao")
                 .SetActivePage(&Model<ui::TabSheet>("tshFormulario"));
         },
         [&] {
             return Widget<QTabWidget>("pgcPadrao")->currentIndex() == 1;
         }},
        {"tab hidden", [&] { Model<ui::TabSheet>("tshPadrao").SetTabVisible(false); },
         [&] {
             // The page keeps its index when its tab is hidden, so index 0 still means tshPadrao
             // here.
             return !Widget<QTabWidget>("pgcPadrao")->isTabVisible(0);
         }},
        {"menu check", [&] { Model<ui::MenuItem>("mnuFolhaDados").SetChecked(false); },
         [&] {
             return !Action("mnuFolhaDados")->isChecked();
         }},
        {"menu disabled", [&] { Model("mnuProcessar").SetEnabled(false); },
         [&] {
             return !Action("mnuProcessar")->isEnabled();
         }},
        {"menu shortcut", [&] { Model<ui::MenuItem>("mnuProcessar").SetShortCut("Ctrl+E"); },
         [&] {
             return Action("mnuProcessar")->shortcut() == QKeySequence("Ctrl+E");
         }},
    };
    // EXPECT rather than ASSERT lets the later cases run after a failure.
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(c.shown()) << c.what;
    }
}

TEST_F(RendererPropertiesTest, TheMenuBarCarriesTheItemsWithTheirMarks) {
    Show();
    QAction* operation = Action("mnuOperacao");
    ASSERT_NE(operation, nullptr);
    // The ampersand stays, because Qt itself reads it as the mnemonic mark in an action's text.
    EXPECT_EQ(operation->text(), "&Operação");
    ASSERT_NE(operation->menu(), nullptr);
    // The size is asserted because the next lines index the list.
    ASSERT_EQ(operation->menu()->actions().size(), 2);
    EXPECT_TRUE(operation->menu()->actions()[0]->isChecked());
    EXPECT_EQ(operation->menu()->actions()[1]->shortcut(), QKeySequence("Ctrl+T"));
}

} // namespace
} // namespace zeb::desktop
