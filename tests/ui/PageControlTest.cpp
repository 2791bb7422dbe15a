/*
 * Checks how a page control switches sheets and how that interacts with focus. The fixture places
 * two sheets, each with an edit, beside an edit outside the page control, and logs focus and page
 * events. A tab click moves the focus, then runs OnChanging and OnChange; SetActivePage runs
 * neither of those two, but moves the focus out of a page it is about to leave.
 */
#include "UiFixture.h"

#include "ui/Edit.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

#include "core/Abort.h"
#include "core/Error.h"

namespace zeb::ui::test {
namespace {

class PageControlTest : public UiTest {
protected:
    PageControlTest() {
        // The member initialisers have run by now, so the controls declared below are tracked;
        // those a test creates later are not.
        TrackAll();
        pages.OnChange = [this](Component&) {
            Log("change " + pages.ActivePage()->Name());
        };
        pages.OnChanging = [this](PageControl&, bool& allow) {
            Log("changing");
            // The handler answers through this reference, so a test refuses a page change by
            // clearing allowChange.
            allow = allowChange;
        };
        form.Show();
        log.clear();
    }

    // Holds the focus once the form is shown, which is why the logs of several tests begin with
    // its exit.
    Edit& outside = Make<Edit>("edtFora");
    PageControl& pages = Make<PageControl>("pgcBem");
    TabSheet& bens = Make<TabSheet>("tshBens", &pages);
    TabSheet& dados = Make<TabSheet>("tshDadosOperacao", &pages);
    Edit& onBens = Make<Edit>("edtBens", &bens);
    Edit& onDados = Make<Edit>("edtDados", &dados);
    bool allowChange = true;
};

TEST_F(PageControlTest, TheFirstPageIsActiveAndOnlyItsControlsShow) {
    EXPECT_EQ(pages.ActivePage(), &bens);
    EXPECT_EQ(dados.PageIndex(), 1);
    EXPECT_TRUE(onBens.Showing());
    EXPECT_FALSE(onDados.Showing());
    EXPECT_THROW(onDados.SetFocus(), Error);
}

TEST_F(PageControlTest, SelectingByCodeRunsNoEvent) {
    pages.SetActivePage(&dados);
    EXPECT_EQ(pages.ActivePage(), &dados);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(PageControlTest, ClickingATabFocusesThePageControlThenChangesThePage) {
    EXPECT_TRUE(pages.ClickTab(dados));
    EXPECT_EQ(log,
              (QStringList{"exit edtFora", "enter pgcBem", "changing", "change tshDadosOperacao"}));
    EXPECT_TRUE(pages.Focused());
}

TEST_F(PageControlTest, DisabledOrHiddenTabsAndARefusingHandlerKeepThePage) {
    dados.SetEnabled(false);
    EXPECT_FALSE(pages.ClickTab(dados));
    dados.SetEnabled(true);
    dados.SetTabVisible(false);
    EXPECT_FALSE(pages.ClickTab(dados));
    dados.SetTabVisible(true);
    EXPECT_TRUE(log.isEmpty());
    // Disabled and hidden tabs were turned down before any event. A refusal by the handler comes
    // later, so the focus has already moved to the page control and stays in the log.
    allowChange = false;
    EXPECT_FALSE(pages.ClickTab(dados));
    EXPECT_EQ(pages.ActivePage(), &bens);
    EXPECT_EQ(log, (QStringList{"exit edtFora", "enter pgcBem", "changing"}));
}

TEST_F(PageControlTest, ADisabledSheetDisablesItsControls) {
    bens.SetEnabled(false);
    EXPECT_FALSE(onBens.Reachable());
    EXPECT_THROW(onBens.SetFocus(), Error);
}

TEST_F(PageControlTest, ControlsOnASheetAreInsideThePageControl) {
    onBens.SetFocus();
    outside.SetFocus();
    // Enter events run from the outermost container inwards and exit events run back outwards.
    EXPECT_EQ(log, (QStringList{"exit edtFora", "enter pgcBem", "enter tshBens", "enter edtBens",
                                "exit edtBens", "exit tshBens", "exit pgcBem", "enter edtFora"}));
}

TEST_F(PageControlTest, LeavingThePageOfTheFocusedControlMovesTheFocusFirst) {
    onBens.SetFocus();
    log.clear();
    pages.SetActivePage(&dados);
    EXPECT_TRUE(pages.Focused());
    // The page control already contained the focus, so it gets no second enter; only the edit and
    // its sheet are left.
    EXPECT_EQ(log, (QStringList{"exit edtBens", "exit tshBens"}));

    onDados.SetFocus();
    onDados.OnExit = [](Component&) {
        throw Abort();
    };
    // The focus moves before the page switches, so an exception from the exit handler escapes with
    // the old page still active.
    EXPECT_THROW(pages.SetActivePage(&bens), Abort);
    EXPECT_EQ(pages.ActivePage(), &dados);
}

TEST_F(PageControlTest, OnlyTabSheetsGoIntoAPageControlAndOnlyThere) {
    EXPECT_THROW(outside.SetParent(&pages), Error);
    auto& stray = form.Create<TabSheet>("tshSolta");
    EXPECT_THROW(stray.SetParent(&form), Error);
    auto& other = Make<PageControl>("pgcOutro");
    // A page control accepts only its own sheets as the active page, and this one belongs to the
    // other control.
    EXPECT_THROW(other.SetActivePage(&bens), Error);
}

} // namespace
} // namespace zeb::ui::test
