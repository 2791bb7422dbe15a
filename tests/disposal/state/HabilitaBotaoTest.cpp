/*
 * Checks which controls of the disposal screen are open for a given operation, current dataset and
 * edit state. Each row of the table names such a state, the parameterized test brings the screen
 * to it and runs HabilitaBotao, and Opened turns the result into one line of names to compare with
 * the expected one. Half-open panels and menu items that disagree with their control are written
 * into the same line, so a single comparison catches them as well. Separate tests cover a screen
 * without a current dataset, the reruns on state changes and the designed state before the first
 * run.
 */
#include "StateScreenTest.h"

#include "ServerChange.h"

#include "ui/DBGrid.h"
#include "ui/MaskedEdit.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

#include <optional>

namespace zeb::test {
namespace {

using ui::Component;

// The outputs of the rule in a fixed order, each as the control the case
// names, with the menu item that must copy it.
struct Output {
    const char* name;
    const char* menuItem;
};

// The order here is the order of the names in every expected text below, so moving an entry breaks
// the rows that list it. A null menu item means the control has no twin to compare.
constexpr Output kOutputs[] = {
    {"sbtIncluir", "mnuIncluir"},
    {"sbtAlterar", "mnuAlterar"},
    {"sbtExcluir", "mnuExcluir"},
    {"sbtProcurar", "mnuProcurar"},
    {"sbtVerificar", "mnuVerificar"},
    {"sbtConfirmar", "mnuConfirmar"},
    {"sbtCancelar", "mnuCancelar"},
    {"sbtCadAut", nullptr},
    {"tshPadrao", "mnuFolhaDados"},
    {"tshFormulario", "mnuFormulario"},
    {"tshBens", "mnuBens"},
    {"tshDadosOperacao", "mnuDadosOperacao"},
    {"tshEspecificacao", "mnuEspecificacao"},
    {"tshContab", "mnuContab"},
    {"sbtCarregaCtbl", "mnuContabilizar"},
    {"sbtProcessar", "mnuProcessar"},
    {"sbtCancelada", "mnuCancelaTrans"},
    {"sbtCancelaConta", "mnuCancelaConta"},
    {"panEmpresa", nullptr},
    {"panOper", nullptr},
    {"panDadosOper", nullptr},
    {"dbgBem", nullptr},
};

// An edit counts as display-only by its button-face colour. The colour alone is not enough: a
// control of another kind in the same colour still counts when a panel's state is worked out.
bool IsDisplay(const ui::Component& control) {
    using ui::ComponentKind;
    const ComponentKind kind = control.Kind();
    return control.GetColor() == ui::clBtnFace &&
           (kind == ComponentKind::Edit || kind == ComponentKind::MaskedEdit ||
            kind == ComponentKind::DBEdit || kind == ComponentKind::DBDateEdit);
}

// A panel is open when every control in it is enabled and closed when none
// is; the display-only edits never count. Anything else is a fault.
QString PanelState(const ui::Component& panel) {
    // Only direct children are counted. Three enabled and none disabled give the panel's name. Two
    // enabled and one disabled give, for instance, "panOper (partly)", which no expected text
    // contains, so the case fails and names the panel.
    int open = 0;
    int closed = 0;
    for (const ui::Component* child : panel.Children()) {
        if (IsDisplay(*child))
            continue;
        (child->Enabled() ? open : closed) += 1;
    }
    if (open && closed)
        return QStringLiteral("%1 (partly)").arg(panel.Name());
    // A closed panel gives an empty text, which Opened leaves out. So does a panel with nothing
    // but display edits, where both counts stay at zero.
    return open ? panel.Name() : QString();
}

// The items grid is open with its editing and the asset column's ellipsis.
QString GridState(const ui::DBGrid& grid) {
    // The two settings are read separately because each can be switched without the other.
    const bool editing = grid.HasOption(ui::GridOption::Editing);
    const bool ellipsis =
        grid.ColumnAt(grid.ColumnOf(QStringLiteral("CDPATRIBEMATIVO"))).HasEllipsis();
    // A disagreement is returned as a text that matches no expected line, so the failure shows
    // which of the two was left behind.
    if (editing != ellipsis)
        return QStringLiteral("dbgBem (editing %1, ellipsis %2)").arg(editing).arg(ellipsis);
    return editing ? grid.Name() : QString();
}

// The open outputs, in the order of kOutputs, plus a line for every menu item
// that does not copy its control.
QString Opened(const TfrmBaixaBem& screen) {
    // Panels and the grid are judged by their contents through the helpers above, the other
    // controls by their own enabled flag.
    QStringList open;
    for (const Output& output : kOutputs) {
        const Component& control = screen.FindComponent<Component>(QLatin1String(output.name));
        QString state;
        if (control.Kind() == ui::ComponentKind::Panel)
            state = PanelState(control);
        else if (control.Kind() == ui::ComponentKind::DBGrid)
            state = GridState(static_cast<const ui::DBGrid&>(control));
        else if (control.Enabled())
            state = control.Name();
        if (!state.isEmpty())
            open << state;
        // The twin is compared even when the control is closed, so a menu item left open over a
        // closed button shows up too. If tshBens and mnuBens disagree, "mnuBens differs" appears
        // at the place of tshBens in the line.
        if (output.menuItem &&
            screen.FindComponent<Component>(QLatin1String(output.menuItem)).Enabled() !=
                control.Enabled())
            open << QStringLiteral("%1 differs").arg(QLatin1String(output.menuItem));
    }
    return open.join(QLatin1Char(' '));
}

// Selects the dataset that is made current before the rule runs, from the operation headers down
// to the accounting entries.
enum class Current { Headers, Items, Specifications, Entries };
// NotLoaded is used with the specifications alone: they become current without having been loaded,
// and the dataset is neither edited nor checked for rows.
enum class Action { Browse, Edit, Insert, NotLoaded };

struct RuleCase {
    const char* name;
    // The operation made current; nullptr for a period without operations.
    const char* operation;
    Current current;
    Action action;
    // The complete line expected from Opened. A control that is missing from it is thereby
    // expected to be closed.
    const char* open;
    // The assets of operation 2 are written off in full before it loads.
    bool writtenOff = false;
};

// Rows are best read in pairs. Operation 1 browsed at its header opens the pages, sbtProcessar and
// all the panels, while the same header in edit leaves only confirm, cancel, the form page, two
// panels and the grid. A total write-off in operation 2 closes panDadosOper and dbgBem but keeps
// sbtProcessar open. At the items it closes sbtAlterar as well, while sbtExcluir stays, so that
// the item can still be removed.
const RuleCase kRuleCases[] = {
    // Operations of the demo: 1 pending with items, 3 pending without items,
    // 4 processed (its asset written off in full), 5 processed in part,
    // 6 with its accounting batch generated ("4").
    {"PendingHeader", "1", Current::Headers, Action::Browse,
     "sbtIncluir sbtAlterar sbtExcluir sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens "
     "tshDadosOperacao sbtProcessar panEmpresa panOper panDadosOper dbgBem"},
    {"PendingHeaderEdited", "1", Current::Headers, Action::Edit,
     "sbtConfirmar sbtCancelar tshFormulario panOper panDadosOper dbgBem"},
    {"PendingHeaderWithItemWrittenOff", "2", Current::Headers, Action::Browse,
     "sbtIncluir sbtAlterar sbtExcluir sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens "
     "tshDadosOperacao sbtProcessar panEmpresa panOper",
     true},
    {"ProcessedHeader", "4", Current::Headers, Action::Browse,
     "sbtIncluir sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens tshDadosOperacao "
     "sbtCarregaCtbl sbtCancelada panEmpresa"},
    {"ProcessedHeaderEdited", "5", Current::Headers, Action::Edit,
     "sbtConfirmar sbtCancelar tshFormulario"},
    // A new header is pending whatever was current before it.
    {"HeaderInsertedAfterProcessed", "4", Current::Headers, Action::Insert,
     "sbtConfirmar sbtCancelar tshFormulario panOper panDadosOper dbgBem"},
    {"BatchGeneratedHeader", "6", Current::Headers, Action::Browse,
     "sbtIncluir sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens tshDadosOperacao "
     "sbtCancelaConta panEmpresa"},
    {"EmptyPeriod", nullptr, Current::Headers, Action::Browse,
     "sbtIncluir tshPadrao tshBens tshDadosOperacao panEmpresa"},
    {"HeaderInsertedInEmptyPeriod", nullptr, Current::Headers, Action::Insert,
     "sbtConfirmar sbtCancelar tshFormulario panOper panDadosOper dbgBem"},

    {"PendingItems", "1", Current::Items, Action::Browse,
     "sbtIncluir sbtAlterar sbtExcluir sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens "
     "tshDadosOperacao tshEspecificacao tshContab sbtProcessar panEmpresa panOper panDadosOper "
     "dbgBem"},
    {"PendingItemWrittenOff", "2", Current::Items, Action::Browse,
     "sbtIncluir sbtExcluir sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens "
     "tshDadosOperacao tshEspecificacao tshContab sbtProcessar panEmpresa panOper",
     true},
    {"PendingItemEdited", "1", Current::Items, Action::Edit,
     "sbtConfirmar sbtCancelar tshFormulario tshBens tshDadosOperacao panDadosOper dbgBem"},
    {"PendingItemInserted", "1", Current::Items, Action::Insert,
     "sbtConfirmar sbtCancelar sbtCadAut tshFormulario tshBens tshDadosOperacao panDadosOper "
     "dbgBem"},
    {"PendingOperationWithoutItems", "3", Current::Items, Action::Browse,
     "sbtIncluir tshPadrao tshFormulario tshBens tshDadosOperacao sbtProcessar panEmpresa panOper "
     "panDadosOper dbgBem"},
    {"ProcessedItems", "4", Current::Items, Action::Browse,
     "sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens tshDadosOperacao tshEspecificacao "
     "tshContab sbtCarregaCtbl sbtCancelada panEmpresa"},
    {"BatchGeneratedItems", "6", Current::Items, Action::Browse,
     "sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens tshDadosOperacao tshEspecificacao "
     "tshContab sbtCancelaConta panEmpresa"},

    {"PendingSpecifications", "1", Current::Specifications, Action::Browse,
     "sbtIncluir sbtAlterar sbtExcluir sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens "
     "tshDadosOperacao tshEspecificacao tshContab sbtProcessar panEmpresa panOper panDadosOper "
     "dbgBem"},
    {"PendingSpecificationEdited", "1", Current::Specifications, Action::Edit,
     "sbtConfirmar sbtCancelar tshFormulario tshEspecificacao panDadosOper dbgBem"},
    {"SpecificationsNotLoaded", "1", Current::Specifications, Action::NotLoaded,
     "sbtIncluir tshFormulario tshEspecificacao panDadosOper dbgBem"},
    {"SpecificationsOfWrittenOffItem", "2", Current::Specifications, Action::Browse,
     "sbtIncluir sbtExcluir sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens "
     "tshDadosOperacao tshEspecificacao tshContab sbtProcessar panEmpresa panOper",
     true},
    {"ProcessedSpecifications", "4", Current::Specifications, Action::Browse,
     "sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens tshDadosOperacao tshEspecificacao "
     "tshContab sbtCarregaCtbl sbtCancelada panEmpresa"},

    {"PendingEntries", "1", Current::Entries, Action::Browse,
     "sbtIncluir sbtAlterar sbtExcluir sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens "
     "tshDadosOperacao tshEspecificacao tshContab sbtProcessar panEmpresa panOper panDadosOper "
     "dbgBem"},
    {"PendingEntryInserted", "1", Current::Entries, Action::Insert,
     "sbtConfirmar sbtCancelar tshFormulario tshContab panDadosOper dbgBem"},
    {"BatchGeneratedEntries", "6", Current::Entries, Action::Browse,
     "sbtProcurar sbtVerificar tshPadrao tshFormulario tshBens tshDadosOperacao tshEspecificacao "
     "tshContab sbtCancelaConta panEmpresa"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the bytes
// of the struct. It has to stay in the namespace of RuleCase to be found.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the screen fixture with the parameter, so each row of the table runs as a test with its
// own set-up.
class HabilitaBotaoRule : public StateScreenTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(HabilitaBotaoRule, OpensWhatTheStateAllows) {
    const RuleCase& c = GetParam();
    // Declared outside the condition so that the change lasts until the end of the test, and
    // optional so that only the flagged cases make it. It comes before the loading because the
    // screen has to read the assets as already written off.
    std::optional<ServerChange> writtenOff;
    if (c.writtenOff)
        writtenOff.emplace(ServerChange::WriteOffItemsOf2(), ServerChange::UndoWriteOffItemsOf2());
    if (c.operation) {
        LoadCompany();
        GoToOperation(QString::fromLatin1(c.operation));
    } else {
        // A case without an operation has nothing to go to, so the screen is left on a period that
        // holds no headers.
        LoadEmptyPeriod();
    }
    TfrmBaixaBem::DataSet* current = nullptr;
    switch (c.current) {
    case Current::Headers:
        current = screen->cdsCapaOperaBem;
        break;
    case Current::Items:
        current = screen->cdsItCapaOperaBem;
        break;
    case Current::Specifications:
        // Skipping the load is the whole point of SpecificationsNotLoaded: the rule then meets a
        // dataset that was never filled, and the expected line closes even the list page.
        if (c.action != Action::NotLoaded)
            LoadSpecifications();
        current = screen->cdsEspecItCapa;
        break;
    case Current::Entries:
        LoadEntries();
        current = screen->cdsCtblItCapa;
        break;
    }
    // Only the period of long ago and the items of operation 3 hold no rows.
    const bool empty =
        c.operation == nullptr || (c.current == Current::Items && std::string(c.operation) == "3");
    // Tells a change in the demo data from a change in the rule: if operation 3 gained an item,
    // the case would stop here rather than fail with a puzzling list of controls. Insert is left
    // out because it adds its own row.
    if (c.action == Action::Browse || c.action == Action::Edit) {
        ASSERT_EQ(current->IsEmpty(), empty) << "the demo data changed";
    }
    // Made current before the edit or insert below, so the dataset changes state while the screen
    // is already attached to it, as in use.
    screen->dtsPadrao.SetDataSet(current);
    if (c.action == Action::Edit)
        current->Edit();
    if (c.action == Action::Insert)
        current->Append();
    // Called directly for every case, since a browsed dataset goes through no state change here
    // that would run the rule.
    screen->HabilitaBotao();
    EXPECT_EQ(Opened(*screen).toStdString(), c.open);
    // Working out the state must not put a message in front of the user.
    EXPECT_TRUE(TakeBoxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HabilitaBotaoRule, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             // The name becomes the end of the test's full name, as in
                             // Cases/HabilitaBotaoRule.OpensWhatTheStateAllows/PendingHeader.
                             // Names therefore have to be unique and made of letters, digits and
                             // underscores.
                             return std::string(info.param.name);
                         });

using HabilitaBotaoTest = StateScreenTest;

// Just opened, the focus in the company panel: only the list can be shown.
TEST_F(HabilitaBotaoTest, NoCurrentDatasetOpensOnlyTheGridPage) {
    EXPECT_EQ(screen->dtsPadrao.DataSet(), nullptr);
    EXPECT_EQ(Opened(*screen).toStdString(), "tshPadrao panEmpresa");
}

// Entering the company panel leaves the automatic loading and the panel's
// own controls as the last run with a current dataset set them.
TEST_F(HabilitaBotaoTest, NoCurrentDatasetLeavesAutomaticLoadingAndCompanyPanel) {
    LoadCompany();
    GoToOperation(QStringLiteral("1"));
    screen->dtsPadrao.SetDataSet(screen->cdsItCapaOperaBem);
    // An inserted item is the state that opens sbtCadAut and closes the company panel, the reverse
    // of what a freshly opened screen shows.
    screen->cdsItCapaOperaBem->Append();
    // Both conditions are confirmed first, or the final comparison could pass without anything
    // having been left in place.
    ASSERT_TRUE(screen->sbtCadAut->Enabled());
    ASSERT_FALSE(screen->medCdEmpresa->Enabled());
    // Taking the dataset away is enough to run the rule, with no direct call. Confirm and cancel
    // close, while sbtCadAut stays open and panEmpresa stays closed. On a screen just opened the
    // same rule gives "tshPadrao panEmpresa".
    screen->dtsPadrao.SetDataSet(nullptr);
    EXPECT_EQ(Opened(*screen).toStdString(), "sbtCadAut tshPadrao panDadosOper dbgBem");
}

// Each state change of the current dataset reruns the rule on its own.
TEST_F(HabilitaBotaoTest, StateChangesOfTheCurrentDatasetRerunIt) {
    LoadCompany();
    GoToOperation(QStringLiteral("1"));
    // HabilitaBotao is not called here, so the line below, the same as for PendingHeaderEdited,
    // can only come from the dataset's own notification.
    screen->cdsCapaOperaBem->Edit();
    EXPECT_EQ(Opened(*screen).toStdString(),
              "sbtConfirmar sbtCancelar tshFormulario panOper panDadosOper dbgBem");
}

// Before the rule first runs (the screen created, not yet shown), the pages
// and buttons are as designed.
using HabilitaBotaoDesign = ModuleTest;

TEST_F(HabilitaBotaoDesign, StatesBeforeTheFirstRun) {
    // The form is created but not shown. That is why this test builds on ModuleTest and not on the
    // fixture whose screen is already open.
    auto& created = application->CreateForm<TfrmBaixaBem>();
    for (const Component* closed :
         {static_cast<Component*>(created.tshFormulario), static_cast<Component*>(created.tshBens),
          static_cast<Component*>(created.tshEspecificacao),
          static_cast<Component*>(created.tshContab), static_cast<Component*>(created.sbtCadAut),
          static_cast<Component*>(&created.sbtImprimir)})
        EXPECT_FALSE(closed->Enabled()) << closed->Name().toStdString();
    // This page tells the design from the rule: it is designed open, whereas the rule without a
    // current dataset closes it, as the first of these tests shows. The closed controls above
    // could not show the difference, since they are closed in both.
    EXPECT_TRUE(created.tshDadosOperacao->Enabled()) << "the rule ran before the screen showed";
}

} // namespace
} // namespace zeb::test
