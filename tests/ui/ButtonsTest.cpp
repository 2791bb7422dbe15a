/*
 * Drives the button controls through Click and Press and checks what they do to the focus, the
 * dataset and the order of their events. Handlers write to a shared log that the tests compare as
 * a whole, so a missing or extra event shows up. Dialogs are scripted: a test queues its answers
 * first, and each dialog opened by a click takes the next one.
 */
#include "DataFixture.h"

#include "ui/DBNavigator.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/LookupButton.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"

#include "core/Error.h"

namespace zeb::ui::test {
namespace {

class ButtonsTest : public DataTest {
protected:
    // Focus starts on the edit, so a test can tell whether a button took it or left it there.
    ButtonsTest() {
        form.Show();
        edit.SetFocus();
    }

    Edit& edit = Make<Edit>("edtCodigo");
};

TEST_F(ButtonsTest, RadioButtonsOfAParentKeepOneCheckedAndClickWhenChecked) {
    auto& group = Make<GroupBox>("grbFilial");
    auto& todos = Make<RadioButton>("rbtFilialTodos", &group);
    auto& lista = Make<RadioButton>("rbtFilialLista", &group);
    auto& elsewhere = Make<RadioButton>("rbtOutro");
    for (RadioButton* r : {&todos, &lista, &elsewhere})
        r->OnClick = [this](Component& c) {
            Log("click " + c.Name());
        };
    // Setting Checked from code also fires OnClick, which is why the log begins with two clicks
    // that no one made.
    lista.SetChecked(true);
    elsewhere.SetChecked(true);
    EXPECT_TRUE(todos.Click());
    EXPECT_TRUE(todos.Focused());
    // A click on a button already checked logs nothing; the log holds rbtFilialTodos once.
    todos.Click();
    EXPECT_TRUE(todos.Checked());
    EXPECT_FALSE(lista.Checked());
    EXPECT_TRUE(elsewhere.Checked());
    EXPECT_EQ(log, (QStringList{"click rbtFilialLista", "click rbtOutro", "click rbtFilialTodos"}));
}

// Within a group, pressing one button releases the other, and a second click on the pressed one
// leaves it down until AllowAllUp is set. Speed buttons do not take the focus.
TEST_F(ButtonsTest, SpeedButtonsOfAGroupStayDown) {
    auto& a = Make<SpeedButton>("sbtA");
    auto& b = Make<SpeedButton>("sbtB");
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    a.Click();
    b.Click();
    EXPECT_FALSE(a.Down());
    EXPECT_TRUE(b.Down());
    b.Click();
    EXPECT_TRUE(b.Down());
    b.SetAllowAllUp(true);
    b.Click();
    EXPECT_FALSE(b.Down());
    EXPECT_TRUE(edit.Focused());
    EXPECT_THROW(a.SetNumGlyphs(0), Error);
}

class LookupTest : public ButtonsTest {
protected:
    LookupTest() {
        lookup.SetDataSource(&dts);
        lookup.SetTitle("Tipo Operação");
        lookup.SetEmptyError("Não há Tipo cadastrado");
        lookup.SetAssociate(&edit);
        lookup.OnBeforePesq = [this](Component&) {
            Log("before");
        };
        lookup.OnAfterPesq = [this](Component&) {
            Log("after " + Field("CDTIPOOPERBEM").AsString());
        };
    }

    // Although declared below the constructor, this is initialized before the constructor's body
    // runs, so the body may use it.
    LookupButton& lookup = Make<LookupButton>("btnTipoOper");
};

// The first click gets a row and the second a cancel, so "before" is logged twice and "after"
// once. The handler reads the field from the dataset, so "after 000002" shows that the cursor is
// already on the chosen row.
TEST_F(LookupTest, BeforeThePickListThenAfterOnTheChosenRow) {
    dialogs.AnswerPick("CDTIPOOPERBEM", {"000002"});
    dialogs.AnswerPickCancel();
    EXPECT_TRUE(lookup.Click());
    EXPECT_TRUE(lookup.Click());
    EXPECT_EQ(log, (QStringList{"before", "after 000002", "before"}));
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::BoxKind::PickList),
              (QStringList{"Tipo Operação", "Tipo Operação"}));
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

// No answer is queued: with no rows the pick list is replaced by a box with the empty text, and
// OnAfterPesq does not run.
TEST_F(LookupTest, AnEmptyListShowsItsTextAndChoosesNothing) {
    cds.EmptyDataSet();
    EXPECT_TRUE(lookup.Click());
    EXPECT_EQ(log, QStringList{"before"});
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::BoxKind::EmptyList),
              QStringList{"Não há Tipo cadastrado"});
}

TEST_F(LookupTest, AnAssignedClickReplacesTheLookup) {
    lookup.OnClick = [this](Component&) {
        Log("own click");
    };
    EXPECT_TRUE(lookup.Click());
    EXPECT_EQ(log, QStringList{"own click"});
    lookup.SetEnabled(false);
    EXPECT_FALSE(lookup.Click());
}

TEST_F(LookupTest, AnUnexpectedOrImpossibleAnswerIsAnError) {
    // No answer has been queued, so opening the list is itself an error.
    EXPECT_THROW(lookup.Click(), Error);
    // Row 9 is past the last of the two rows, and the key 999999 below matches neither.
    dialogs.AnswerPickRow(9);
    EXPECT_THROW(lookup.Click(), Error);
    dialogs.AnswerPick("CDTIPOOPERBEM", {"999999"});
    EXPECT_THROW(lookup.Click(), Error);
    lookup.SetDataSource(nullptr);
    EXPECT_THROW(lookup.Click(), Error);
}

TEST_F(ButtonsTest, MultiPickListsJoinTheChosenKeys) {
    dialogs.AnswerMultiPick({"000001", "000002"});
    dialogs.AnswerMultiPick({"000003"});
    // A starting value that must be replaced, not added to.
    QString list = "T";
    EXPECT_TRUE(
        dialogs.MultiPickList(dts, "CDTIPOOPERBEM", "Filial", "Filial não cadastrada.", list));
    EXPECT_EQ(list, "000001_000002");
    // There is no row with key 000003; the list keeps its earlier value after the error.
    EXPECT_THROW(dialogs.MultiPickList(dts, "CDTIPOOPERBEM", "Filial", "vazia", list), Error);
    EXPECT_EQ(list, "000001_000002");
    EXPECT_EQ(cds.RecNo(), 1);
}

TEST_F(ButtonsTest, TheNavigatorMovesAndEditsItsDataset) {
    auto& navigator = Make<DBNavigator>("dbnItens");
    navigator.SetDataSource(&dts);
    navigator.SetVisibleButtons(NavigateButton::First | NavigateButton::Prior |
                                NavigateButton::Next | NavigateButton::Last);
    EXPECT_FALSE(navigator.ButtonEnabled(NavigateButton::Prior));
    EXPECT_TRUE(navigator.Press(NavigateButton::Next));
    EXPECT_EQ(cds.RecNo(), 2);
    // As on the platform, only a move past the last row makes it the end.
    EXPECT_TRUE(navigator.Press(NavigateButton::Next));
    // The second Next has already put the dataset at its end, so Last is disabled and Press
    // returns false.
    EXPECT_FALSE(navigator.Press(NavigateButton::Last));
    // Delete is not among the visible buttons yet, so it is refused without asking.
    EXPECT_FALSE(navigator.Press(NavigateButton::Delete));
    EXPECT_TRUE(navigator.Press(NavigateButton::First));
    EXPECT_EQ(cds.RecNo(), 1);
    EXPECT_TRUE(edit.Focused());

    navigator.SetVisibleButtons(navigator.VisibleButtons() | NavigateButton::Delete);
    // Delete asks first; with the answer no, Press still returns true but both rows remain.
    dialogs.AnswerConfirm(false);
    EXPECT_TRUE(navigator.Press(NavigateButton::Delete));
    EXPECT_EQ(cds.RecordCount(), 2);
}

} // namespace
} // namespace zeb::ui::test
