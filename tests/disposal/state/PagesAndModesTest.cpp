#include "StateScreenTest.h"

#include "ServerChange.h"

#include "framework/TDBDateEditPlus.h"
#include "ui/DBGrid.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

namespace zeb::test {
namespace {

using zeb::data::DataSetState;

class PagesAndModesTest : public StateScreenTest {
protected:
    // A pending operation with two items, its form page shown.
    void OnTheFormOfOperation1() {
        LoadCompany();
        GoToOperation(QStringLiteral("1"));
        ASSERT_TRUE(screen->pgcPadrao.ClickTab(*screen->tshFormulario));
    }
    QString CurrentOperation() const {
        return screen->cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString();
    }
    QString CurrentItem() const {
        return screen->cdsItCapaOperaBem->FieldByName(QStringLiteral("NRSEQITCAPAOPE")).AsString();
    }
};

TEST_F(PagesAndModesTest, InsertFromTheListOpensTheFormReloadsAndStartsTheHeader) {
    LoadCompany();
    GoToOperation(QStringLiteral("1"));
    ASSERT_TRUE(screen->mnuDadosOperacao->Click());
    const int rows = screen->cdsCapaOperaBem->RecordCount();
    const ServerChange added(ServerChange::AddOperation900(), ServerChange::RemoveOperation900());
    ASSERT_TRUE(screen->sbtIncluir.Click());
    EXPECT_EQ(screen->pgcPadrao.ActivePage(), screen->tshFormulario);
    EXPECT_EQ(screen->cdsCapaOperaBem->RecordCount(), rows + 1)
        << "the headers were not read again";
    EXPECT_EQ(screen->pgcBem->ActivePage(), screen->tshBens);
    EXPECT_EQ(screen->ActiveControl(), screen->depDtOper);
    EXPECT_EQ(screen->dtsPadrao.DataSet(), screen->cdsCapaOperaBem);
    EXPECT_EQ(screen->cdsCapaOperaBem->State(), DataSetState::Insert);
    EXPECT_TRUE(TakeBoxes().isEmpty());
}

// The rule closes the form page on an empty list; the insert opens it. With
// no operation current the header panel is closed while the focus is to go
// to the date, and opens once the new pending row has started.
TEST_F(PagesAndModesTest, InsertInAnEmptyPeriodOpensTheClosedFormPage) {
    LoadEmptyPeriod();
    ASSERT_FALSE(screen->tshFormulario->Enabled());
    ASSERT_TRUE(screen->sbtIncluir.Click());
    EXPECT_EQ(screen->pgcPadrao.ActivePage(), screen->tshFormulario);
    EXPECT_TRUE(screen->tshFormulario->Enabled());
    EXPECT_EQ(screen->cdsCapaOperaBem->State(), DataSetState::Insert);
    EXPECT_TRUE(screen->depDtOper->CanFocus());
    EXPECT_TRUE(TakeBoxes().isEmpty());
}

// A processed operation current: the date edit is closed, so the focus stays
// where it was, and the new row opens the header panel.
TEST_F(PagesAndModesTest, InsertFromAProcessedOperationStartsAPendingHeader) {
    LoadCompany();
    GoToOperation(QStringLiteral("4"));
    ASSERT_TRUE(screen->sbtIncluir.Click());
    EXPECT_EQ(screen->pgcPadrao.ActivePage(), screen->tshFormulario);
    EXPECT_EQ(screen->cdsCapaOperaBem->State(), DataSetState::Insert);
    EXPECT_EQ(screen->cdsCapaOperaBem->FieldByName(QStringLiteral("IDSITCAPAOPER")).AsString(),
              QLatin1String("1"));
    EXPECT_TRUE(screen->depDtOper->CanFocus());
}

TEST_F(PagesAndModesTest, EditOnTheFormChangesNoPageAndReloadsNothing) {
    OnTheFormOfOperation1();
    screen->depDtOper->SetFocus();
    ASSERT_TRUE(screen->mnuDadosOperacao->Click());
    const int loads = Loads();
    ASSERT_TRUE(screen->sbtAlterar.Click());
    EXPECT_EQ(Loads(), loads);
    EXPECT_EQ(screen->pgcPadrao.ActivePage(), screen->tshFormulario);
    EXPECT_EQ(screen->pgcBem->ActivePage(), screen->tshDadosOperacao);
    EXPECT_EQ(screen->ActiveControl(), screen->depDtOper);
    EXPECT_EQ(screen->cdsCapaOperaBem->State(), DataSetState::Edit);
}

TEST_F(PagesAndModesTest, TheFormTabWhileBrowsingReloadsKeepingTheOperationAndShowsBens) {
    LoadCompany();
    GoToOperation(QStringLiteral("5"));
    ASSERT_TRUE(screen->mnuDadosOperacao->Click());
    const int rows = screen->cdsCapaOperaBem->RecordCount();
    const ServerChange added(ServerChange::AddOperation900(), ServerChange::RemoveOperation900());
    ASSERT_TRUE(screen->pgcPadrao.ClickTab(*screen->tshFormulario));
    EXPECT_EQ(screen->cdsCapaOperaBem->RecordCount(), rows + 1)
        << "the headers were not read again";
    EXPECT_EQ(CurrentOperation(), QLatin1String("5"));
    EXPECT_EQ(screen->pgcBem->ActivePage(), screen->tshBens);
    EXPECT_EQ(screen->dtsPadrao.DataSet(), screen->cdsCapaOperaBem);
}

// A header put into edit on the list (its navigator can): the form page is
// open, the list closed, and reaching the form reads nothing again.
TEST_F(PagesAndModesTest, TheFormTabWhileEditingReloadsNothing) {
    LoadCompany();
    GoToOperation(QStringLiteral("1"));
    screen->cdsCapaOperaBem->Edit();
    ASSERT_FALSE(screen->tshPadrao.Enabled());
    const int loads = Loads();
    ASSERT_TRUE(screen->pgcPadrao.ClickTab(*screen->tshFormulario));
    EXPECT_EQ(Loads(), loads);
    EXPECT_EQ(screen->cdsCapaOperaBem->State(), DataSetState::Edit);
    EXPECT_EQ(screen->pgcBem->ActivePage(), screen->tshBens);
    EXPECT_FALSE(screen->pgcPadrao.ClickTab(screen->tshPadrao));
}

// From the items, insert and edit act on the items: the preparation shows
// "Bens" and leaves the focus on the asset column of the items grid.
struct ItemCommandCase {
    const char* name;
    // The tab showing and whether the focus is already in the items grid.
    const char* tab;
    bool inGrid;
    bool insert;
    DataSetState state;
};

const ItemCommandCase kItemCommandCases[] = {
    {"InsertFromItemData", "tshDadosOperacao", false, true, DataSetState::Insert},
    {"InsertFromTheItemsTab", "tshBens", false, true, DataSetState::Insert},
    {"InsertInTheItemsGrid", "tshBens", true, true, DataSetState::Insert},
    {"EditInTheItemsGrid", "tshBens", true, false, DataSetState::Edit},
    {"EditFromTheItemsTab", "tshBens", false, false, DataSetState::Edit},
};

void PrintTo(const ItemCommandCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemCommands : public PagesAndModesTest,
                     public ::testing::WithParamInterface<ItemCommandCase> {};

TEST_P(ItemCommands, ActOnTheItemsFromTheItemsGrid) {
    const ItemCommandCase& c = GetParam();
    OnTheFormOfOperation1();
    screen->cdsItCapaOperaBem->Last();
    const QString item = CurrentItem();
    auto& tab = screen->FindComponent<ui::TabSheet>(QLatin1String(c.tab));
    if (c.inGrid)
        screen->dbgBem->SetFocus();
    else if (&tab != screen->pgcBem->ActivePage())
        ASSERT_TRUE(screen->pgcBem->ClickTab(tab));
    else
        screen->pgcBem->SetFocus();
    ASSERT_EQ(screen->dtsPadrao.DataSet(), screen->cdsItCapaOperaBem);
    ASSERT_TRUE((c.insert ? screen->sbtIncluir : screen->sbtAlterar).Click());
    EXPECT_EQ(screen->pgcBem->ActivePage(), screen->tshBens);
    EXPECT_EQ(screen->ActiveControl(), screen->dbgBem);
    EXPECT_EQ(screen->dbgBem->SelectedColumn()->FieldName(), QLatin1String("CDPATRIBEMATIVO"));
    EXPECT_EQ(screen->dtsPadrao.DataSet(), screen->cdsItCapaOperaBem);
    EXPECT_EQ(screen->cdsItCapaOperaBem->State(), c.state);
    EXPECT_EQ(screen->cdsCapaOperaBem->State(), DataSetState::Browse);
    EXPECT_EQ(screen->sbtCadAut->Enabled(), c.insert);
    if (!c.insert) {
        EXPECT_EQ(CurrentItem(), item) << "the item being edited is not the one that was current";
    }
    EXPECT_TRUE(TakeBoxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemCommands, ::testing::ValuesIn(kItemCommandCases),
                         [](const ::testing::TestParamInfo<ItemCommandCase>& info) {
                             return std::string(info.param.name);
                         });

// On "Dados da Operação" the edit stays on that tab, with nothing reloaded.
TEST_F(PagesAndModesTest, EditOnItemDataEditsTheItemWhereItIs) {
    OnTheFormOfOperation1();
    ASSERT_TRUE(screen->pgcBem->ClickTab(*screen->tshDadosOperacao));
    const int loads = Loads();
    ASSERT_TRUE(screen->sbtAlterar.Click());
    EXPECT_EQ(Loads(), loads);
    EXPECT_EQ(screen->pgcBem->ActivePage(), screen->tshDadosOperacao);
    EXPECT_EQ(screen->cdsItCapaOperaBem->State(), DataSetState::Edit);
}

// The especificação grid before a row is inserted: the kind never typed, the
// code only in a new row, every other column typed.
struct SpecificationColumnCase {
    const char* column;
    bool inserting;
    bool editing;
};

TEST_F(PagesAndModesTest, InsertSetsTheSpecificationGridEditingByColumn) {
    const SpecificationColumnCase cases[] = {
        {"IDESPECIFICABEM", false, false},
        {"IDESPECIFICABEM", true, false},
        {"CDESPECIFICABEM", false, false},
        {"CDESPECIFICABEM", true, true},
        {"VALOR", false, true},
        {"VALOR", true, true},
    };
    LoadCompany();
    GoToOperation(QStringLiteral("1"));
    LoadSpecifications();
    screen->dtsPadrao.SetDataSet(nullptr);
    for (const SpecificationColumnCase& c : cases) {
        SCOPED_TRACE(std::string(c.column) + (c.inserting ? " inserting" : " browsing"));
        if (c.inserting)
            screen->cdsEspecItCapa->Append();
        screen->dbgEspecificacao->SetSelectedIndex(
            screen->dbgEspecificacao->ColumnOf(QLatin1String(c.column)));
        screen->dbgEspecificacao->SetOption(ui::GridOption::Editing, !c.editing);
        screen->sbtIncluirClick(screen->sbtIncluir);
        EXPECT_EQ(screen->dbgEspecificacao->HasOption(ui::GridOption::Editing), c.editing);
        if (c.inserting)
            screen->cdsEspecItCapa->Cancel();
    }
}

// Each reload keeps its current row; without a current dataset nothing is
// read, and the commands are still recomputed.
TEST_F(PagesAndModesTest, RefreshKeepsTheCurrentRows) {
    OnTheFormOfOperation1();
    screen->dbgBem->SetFocus();
    screen->cdsItCapaOperaBem->Last();
    const QString item = CurrentItem();
    const int loads = Loads();
    screen->sbtVerificar.Click();
    EXPECT_GT(Loads(), loads);
    EXPECT_EQ(CurrentItem(), item);
    screen->depDtOper->SetFocus();
    screen->sbtVerificar.Click();
    EXPECT_EQ(CurrentOperation(), QLatin1String("1"));
}

TEST_F(PagesAndModesTest, RefreshWithoutCurrentDatasetReadsNothing) {
    ASSERT_EQ(screen->dtsPadrao.DataSet(), nullptr);
    screen->tshFormulario->SetEnabled(true);
    const int loads = Loads();
    screen->sbtVerificar.PerformClick();
    EXPECT_EQ(Loads(), loads);
    EXPECT_FALSE(screen->tshFormulario->Enabled()) << "the commands were not recomputed";
    EXPECT_TRUE(TakeBoxes().isEmpty());
}

// The page items show their page and nothing else: no reload, and the
// record commands stay on the dataset they were on.
struct MenuPageCase {
    const char* item;
    const char* pageControl;
    const char* page;
};

TEST_F(PagesAndModesTest, PageMenuItemsOnlyShowTheirPage) {
    const MenuPageCase cases[] = {
        {"mnuEspecificacao", "pgcBem", "tshEspecificacao"},
        {"mnuContab", "pgcBem", "tshContab"},
        {"mnuDadosOperacao", "pgcBem", "tshDadosOperacao"},
        {"mnuBens", "pgcBem", "tshBens"},
        {"mnuFolhaDados", "pgcPadrao", "tshPadrao"},
        {"mnuFormulario", "pgcPadrao", "tshFormulario"},
    };
    OnTheFormOfOperation1();
    screen->dbgBem->SetFocus();
    for (const MenuPageCase& c : cases) {
        SCOPED_TRACE(c.item);
        const int loads = Loads();
        ASSERT_TRUE(screen->FindComponent<ui::MenuItem>(QLatin1String(c.item)).Click());
        EXPECT_EQ(screen->FindComponent<ui::PageControl>(QLatin1String(c.pageControl)).ActivePage(),
                  &screen->FindComponent<ui::TabSheet>(QLatin1String(c.page)));
        EXPECT_EQ(Loads(), loads);
        EXPECT_EQ(screen->dtsPadrao.DataSet(), screen->cdsItCapaOperaBem);
    }
}

// Chosen from the menu while the focus stays in the items grid, the tab is
// shown and the items stay current until the focus enters the lower page
// control again.
TEST_F(PagesAndModesTest, TheCurrentDatasetFollowsAMenuChosenTabOnTheNextEnter) {
    OnTheFormOfOperation1();
    screen->dbgBem->SetFocus();
    ASSERT_TRUE(screen->mnuEspecificacao->Click());
    EXPECT_EQ(screen->pgcBem->ActivePage(), screen->tshEspecificacao);
    EXPECT_EQ(screen->dtsPadrao.DataSet(), screen->cdsItCapaOperaBem);
    screen->depDtOper->SetFocus();
    EXPECT_EQ(screen->dtsPadrao.DataSet(), screen->cdsCapaOperaBem);
    screen->pgcBem->SetFocus();
    EXPECT_EQ(screen->dtsPadrao.DataSet(), screen->cdsEspecItCapa);
}

// One outer item and one tab item carry the mark, those of the pages shown.
TEST_F(PagesAndModesTest, CheckMarksFollowThePagesShown) {
    LoadCompany();
    GoToOperation(QStringLiteral("1"));
    const std::vector<ui::MenuItem*> items = {
        screen->mnuFolhaDados,    screen->mnuFormulario,    screen->mnuBens,
        screen->mnuDadosOperacao, screen->mnuEspecificacao, screen->mnuContab,
    };
    auto marked = [&] {
        std::string names;
        for (const ui::MenuItem* item : items)
            if (item->Checked())
                names += (names.empty() ? "" : " ") + item->Name().toStdString();
        return names;
    };
    EXPECT_EQ(marked(), "mnuFolhaDados mnuBens") << "the load changed the menu";
    const std::pair<ui::TabSheet*, ui::TabSheet*> shown[] = {
        {screen->tshFormulario, screen->tshContab},
        {screen->tshFormulario, screen->tshEspecificacao},
        {&screen->tshPadrao, screen->tshDadosOperacao},
        {screen->tshFormulario, screen->tshBens},
    };
    for (const auto& [outer, tab] : shown) {
        screen->pgcPadrao.SetActivePage(outer);
        screen->pgcBem->SetActivePage(tab);
        screen->mnuMenuChange(screen->mnuMenu, nullptr, false);
        const std::string expected =
            (outer == &screen->tshPadrao ? "mnuFolhaDados " : "mnuFormulario ") +
            std::string(tab == screen->tshBens            ? "mnuBens"
                        : tab == screen->tshDadosOperacao ? "mnuDadosOperacao"
                        : tab == screen->tshEspecificacao ? "mnuEspecificacao"
                                                          : "mnuContab");
        EXPECT_EQ(marked(), expected);
    }
}

// The list takes digits and backspace; a pending new especificação row is
// dropped by any key typed there.
TEST_F(PagesAndModesTest, HeaderListKeepsDigitsAndBackspace) {
    const std::pair<QChar, bool> keys[] = {
        {QLatin1Char('0'), true},  {QLatin1Char('9'), true},  {QChar(8), true},
        {QLatin1Char('a'), false}, {QLatin1Char(' '), false}, {QChar(9), false},
    };
    LoadCompany();
    for (const auto& [typed, passes] : keys) {
        QChar key = typed;
        screen->dbgPadraoKeyPress(screen->dbgPadrao, key);
        EXPECT_EQ(key, passes ? typed : QChar(0)) << int(typed.unicode());
    }
}

TEST_F(PagesAndModesTest, EnterOnTheListOpensTheFormAndIsDiscarded) {
    LoadCompany();
    GoToOperation(QStringLiteral("1"));
    QChar key = QChar(13);
    screen->dbgPadraoKeyPress(screen->dbgPadrao, key);
    EXPECT_EQ(key, QChar(0));
    EXPECT_EQ(screen->pgcPadrao.ActivePage(), screen->tshFormulario);
    EXPECT_EQ(screen->pgcBem->ActivePage(), screen->tshBens);
}

TEST_F(PagesAndModesTest, TypingInTheListCancelsANewSpecification) {
    LoadCompany();
    GoToOperation(QStringLiteral("1"));
    LoadSpecifications();
    const int rows = screen->cdsEspecItCapa->RecordCount();
    screen->cdsEspecItCapa->Append();
    QChar key = QLatin1Char('5');
    screen->dbgPadraoKeyPress(screen->dbgPadrao, key);
    EXPECT_EQ(key, QLatin1Char('5'));
    EXPECT_EQ(screen->cdsEspecItCapa->State(), DataSetState::Browse);
    EXPECT_EQ(screen->cdsEspecItCapa->RecordCount(), rows);
}

// The processing items answer their shortcuts only while the rule opens them.
TEST_F(PagesAndModesTest, ShortcutsReachTheProcessingItemsTheRuleOpens) {
    const std::pair<const char*, const char*> shortcuts[] = {
        {"Ctrl+T", "mnuProcessar"},
        {"Ctrl+F", "mnuCancelaTrans"},
        {"Ctrl+O", "mnuContabilizar"},
        {"Ctrl+E", "mnuCancelaConta"},
    };
    LoadCompany();
    for (const char* operation : {"1", "4", "6"}) {
        GoToOperation(QLatin1String(operation));
        for (const auto& [shortcut, name] : shortcuts) {
            const auto& item = screen->FindComponent<ui::MenuItem>(QLatin1String(name));
            EXPECT_EQ(screen->mnuMenu.FindShortCut(ui::ShortCut::Parse(QLatin1String(shortcut))),
                      item.Enabled() ? &item : nullptr)
                << operation << " " << shortcut;
        }
    }
    EXPECT_EQ(screen->mnuProcessar->Accelerator(), QLatin1Char('R'));
    EXPECT_EQ(screen->mnuContabilizar->Accelerator(), QLatin1Char('O'));
    EXPECT_EQ(screen->mnuCancelaConta->Accelerator(), QLatin1Char('E'));
    EXPECT_EQ(screen->mnuCancelaTrans->Accelerator(), QChar());
}

// The new toolbar buttons are flat and show their hints.
TEST_F(PagesAndModesTest, ToolbarButtonsAreFlatAndShowTheirHints) {
    for (const ui::SpeedButton* button :
         {screen->sbtCadAut, screen->sbtProcessar, screen->sbtCancelada, screen->sbtCarregaCtbl,
          screen->sbtCancelaConta}) {
        EXPECT_TRUE(button->Flat()) << button->Name().toStdString();
        EXPECT_TRUE(button->ShowHint()) << button->Name().toStdString();
        EXPECT_EQ(button->Height(), 21);
    }
}

} // namespace
} // namespace zeb::test
