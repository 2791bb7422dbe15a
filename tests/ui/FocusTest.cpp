/*
 * Checks the order of exit and enter events when the focus moves through nested containers, and
 * what happens when a handler throws or moves the focus itself. A move runs exits from the focused
 * control outwards to the container both controls share, changes the active control, then runs
 * enters inwards to the target. Other tests cover which controls can take the focus, how clicks
 * and Tab reach them, and the order of events when a form is shown. Handlers write to a shared
 * log, which most tests clear just before the move they examine.
 */
#include "UiFixture.h"

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Panel.h"
#include "ui/SpeedButton.h"

#include "core/Abort.h"
#include "core/Error.h"

namespace zeb::ui::test {
namespace {

// form ── panA ── edtA1
//      │       └─ panA2 ── edtA21
//      ├─ panB ── edtB1
//      └─ edtC
class FocusTest : public UiTest {
protected:
    // Tracking attaches logging handlers to the controls. A test that assigns its own OnExit or
    // OnEnter replaces that logging, so it must call Log itself if the event should appear.
    FocusTest() {
        TrackAll();
        form.Show();
        log.clear();
    }

    // The order of these members matters: a panel must be created before the controls that take
    // its address as their parent.
    Panel& panA = Make<Panel>("panA");
    Edit& edtA1 = Make<Edit>("edtA1", &panA);
    Panel& panA2 = Make<Panel>("panA2", &panA);
    Edit& edtA21 = Make<Edit>("edtA21", &panA2);
    Panel& panB = Make<Panel>("panB");
    Edit& edtB1 = Make<Edit>("edtB1", &panB);
    Edit& edtC = Make<Edit>("edtC");
};

// A container holding both controls gets no event. From edtA1 to edtA21 the focus stays inside
// panA, so panA2 is the only container entered; from edtA21 to edtB1 both panA2 and panA are left
// before panB is entered.
TEST_F(FocusTest, ExitsInnermostFirstThenEntersOutermostFirst) {
    struct Case {
        const char* from;
        const char* to;
        QStringList events;
    };
    const Case cases[] = {
        {"edtA1", "edtA21", {"exit edtA1", "enter panA2", "enter edtA21"}},
        {"edtA21", "edtA1", {"exit edtA21", "exit panA2", "enter edtA1"}},
        {"edtA21",
         "edtB1",
         {"exit edtA21", "exit panA2", "exit panA", "enter panB", "enter edtB1"}},
        {"edtB1",
         "edtA21",
         {"exit edtB1", "exit panB", "enter panA", "enter panA2", "enter edtA21"}},
        {"edtC", "edtA21", {"exit edtC", "enter panA", "enter panA2", "enter edtA21"}},
        {"edtA21", "edtC", {"exit edtA21", "exit panA2", "exit panA", "enter edtC"}},
    };
    for (const Case& c : cases) {
        form.FindComponent(c.from).SetFocus();
        // Reaching the starting control raises events of its own, which do not belong to the case.
        log.clear();
        form.FindComponent(c.to).SetFocus();
        EXPECT_EQ(log, c.events) << c.from << " -> " << c.to;
        EXPECT_EQ(form.ActiveControl(), &form.FindComponent(c.to));
    }
}

TEST_F(FocusTest, FocusingTheFocusedControlRunsNothing) {
    edtA1.SetFocus();
    log.clear();
    edtA1.SetFocus();
    EXPECT_TRUE(log.isEmpty());
}

// The exception stops the move at the first exit, so panA2 and panA are not told of an exit that
// did not happen.
TEST_F(FocusTest, AbortInControlExitKeepsTheFocus) {
    edtA21.SetFocus();
    edtA21.OnExit = [this](Component&) {
        Log("exit edtA21");
        throw Abort();
    };
    log.clear();
    EXPECT_THROW(edtB1.SetFocus(), Abort);
    EXPECT_EQ(form.ActiveControl(), &edtA21);
    EXPECT_EQ(log, QStringList{"exit edtA21"});
}

TEST_F(FocusTest, AbortInContainerExitLeavesTheFocusWhereTheHandlerPutIt) {
    edtA21.SetFocus();
    panA.OnExit = [this](Component&) {
        Log("exit panA");
        // This starts a second move while the first is still running its exits. The target lies
        // inside panA, so it can be entered directly, and the exception then ends the outer move
        // without taking the focus back to edtA21.
        edtA1.SetFocus();
        throw Abort();
    };
    log.clear();
    EXPECT_THROW(edtB1.SetFocus(), Abort);
    EXPECT_EQ(form.ActiveControl(), &edtA1);
    // The exits already run are not run again by the handler's own move.
    EXPECT_EQ(log, (QStringList{"exit edtA21", "exit panA2", "exit panA", "enter edtA1"}));
}

// The inner move to edtC finishes the exits that are left, here panA, and enters edtC. The outer
// move then gives up quietly: no exception, and neither panB nor edtB1 is entered.
TEST_F(FocusTest, ExitHandlerMovingTheFocusWinsOverTheMove) {
    edtA1.SetFocus();
    edtA1.OnExit = [this](Component&) {
        Log("exit edtA1");
        edtC.SetFocus();
    };
    log.clear();
    edtB1.SetFocus();
    EXPECT_EQ(form.ActiveControl(), &edtC);
    EXPECT_EQ(log, (QStringList{"exit edtA1", "exit panA", "enter edtC"}));
}

// An abort also forgets which exits have run. The second attempt therefore starts again with
// edtA1, whose exit is logged twice, while panA is left once.
TEST_F(FocusTest, ExitsRunAgainOnTheNextMoveAfterAnAbort) {
    edtA1.SetFocus();
    bool refuse = true;
    edtA1.OnExit = [&](Component&) {
        Log("exit edtA1");
        if (refuse)
            throw Abort();
    };
    log.clear();
    EXPECT_THROW(edtC.SetFocus(), Abort);
    refuse = false;
    edtC.SetFocus();
    EXPECT_EQ(log, (QStringList{"exit edtA1", "exit edtA1", "exit panA", "enter edtC"}));
}

// By the time enter handlers run the active control has already changed, so an exception does not
// bring the focus back. It does cut short the enters: panA2 and edtA21 log nothing.
TEST_F(FocusTest, EnterHandlerExceptionPropagatesAfterTheMove) {
    edtC.SetFocus();
    panA.OnEnter = [this](Component&) {
        Log("enter panA");
        throw Error("falhou");
    };
    log.clear();
    EXPECT_THROW(edtA21.SetFocus(), Error);
    EXPECT_EQ(form.ActiveControl(), &edtA21);
    EXPECT_EQ(log, (QStringList{"exit edtC", "enter panA"}));
}

TEST_F(FocusTest, UnreachableControlsRefuseTheFocus) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"disabled",
         [&] {
             edtB1.SetEnabled(false);
         }},
        {"invisible",
         [&] {
             edtB1.SetVisible(false);
         }},
        {"disabled parent",
         [&] {
             panB.SetEnabled(false);
         }},
        {"invisible parent",
         [&] {
             panB.SetVisible(false);
         }},
        {"out of the tree",
         [&] {
             edtB1.SetParent(nullptr);
         }},
    };
    for (const Case& c : cases) {
        // The focus is put on edtC before the change so that the test can show that a refused move
        // leaves it there and runs no exit.
        edtC.SetFocus();
        c.make();
        log.clear();
        try {
            edtB1.SetFocus();
            ADD_FAILURE() << c.name;
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), "Não é possível dar o foco a um controle desabilitado ou "
                                       "invisível ('edtB1').")
                << c.name;
        }
        EXPECT_FALSE(edtB1.Reachable()) << c.name;
        EXPECT_EQ(form.ActiveControl(), &edtC) << c.name;
        EXPECT_TRUE(log.isEmpty()) << c.name;
        // Restores everything that any of the cases may have changed, whichever one ran, so the
        // next starts from a reachable edtB1.
        edtB1.SetParent(&panB);
        edtB1.SetEnabled(true);
        edtB1.SetVisible(true);
        panB.SetEnabled(true);
        panB.SetVisible(true);
    }
}

TEST_F(FocusTest, EnabledAsTheUserSeesItFollowsEveryParent) {
    panA.SetEnabled(false);
    // Enabled reports the control's own flag, while Reachable also takes its parents into account.
    // A click on an unreachable control returns false.
    EXPECT_TRUE(edtA21.Enabled());
    EXPECT_FALSE(edtA21.Reachable());
    EXPECT_FALSE(edtA21.Click());
    panA.SetEnabled(true);
    panA2.SetEnabled(false);
    EXPECT_TRUE(edtA1.Reachable());
    EXPECT_FALSE(edtA21.Reachable());
}

TEST_F(FocusTest, ClickFocusesAnEditAndAButtonOnlyWhenItIsATabStop) {
    auto& button = Make<Button>("btnOk");
    auto& noStop = Make<Button>("btnSemParada");
    auto& speed = Make<SpeedButton>("sbtFerramenta");
    noStop.SetTabStop(false);
    // The buttons were made after the fixture set up its tracking, so they need it separately.
    for (Component* c : {static_cast<Component*>(&button), static_cast<Component*>(&noStop),
                         static_cast<Component*>(&speed)})
        Track(*c);
    edtA1.SetFocus();
    log.clear();

    // A speed button and a button that is no tab stop run their click handlers without moving the
    // focus. For a control that does take it, the exits and enters come before its click event.
    EXPECT_TRUE(speed.Click());
    EXPECT_TRUE(noStop.Click());
    EXPECT_EQ(form.ActiveControl(), &edtA1);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(form.ActiveControl(), &button);
    EXPECT_TRUE(edtC.Click());
    EXPECT_EQ(form.ActiveControl(), &edtC);
    EXPECT_EQ(
        log, (QStringList{"click sbtFerramenta", "click btnSemParada", "exit edtA1", "exit panA",
                          "enter btnOk", "click btnOk", "exit btnOk", "enter edtC", "click edtC"}));
}

TEST_F(FocusTest, AbortedFocusByClickRunsNoClickHandler) {
    auto& button = Make<Button>("btnOk");
    Track(button);
    edtA1.SetFocus();
    // This handler does not log, so the empty log shows that neither the button's enter nor its
    // click handler ran.
    edtA1.OnExit = [](Component&) {
        throw Abort();
    };
    log.clear();
    EXPECT_THROW(button.Click(), Abort);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(FocusTest, FormNotShownRefusesTheFocus) {
    Form& hidden = app.CreateForm<Form>(QStringLiteral("frmOculto"));
    auto& edit = hidden.Create<Edit>("edtOculto", &hidden);
    EXPECT_THROW(edit.SetFocus(), Error);
}

// Creates controls in an order that differs from their tab order. Tab should go edtX, p2, p1, edtZ
// and round again: p3 is disabled, p4 is no tab stop and edtY is invisible.
class TabOrderTest : public UiTest {
protected:
    TabOrderTest() {
        edtX.SetTabOrder(0);
        panP.SetTabOrder(1);
        edtY.SetTabOrder(2);
        edtZ.SetTabOrder(3);
        p1.SetTabOrder(1);
        p2.SetTabOrder(0);
        p3.SetTabOrder(2);
        p4.SetTabOrder(3);
        p3.SetEnabled(false);
        p4.SetTabStop(false);
        edtY.SetVisible(false);
        // Comes last because showing the form picks the first control to focus from the tab orders
        // and states set above.
        form.Show();
    }
    // Needs an active control, which the form has once it is shown.
    QString Focused() const { return form.ActiveControl()->Name(); }

    Edit& edtZ = Make<Edit>("edtZ");
    Edit& edtY = Make<Edit>("edtY");
    Panel& panP = Make<Panel>("panP");
    Edit& p1 = Make<Edit>("p1", &panP);
    Edit& p2 = Make<Edit>("p2", &panP);
    Edit& p3 = Make<Edit>("p3", &panP);
    Edit& p4 = Make<Edit>("p4", &panP);
    Edit& edtX = Make<Edit>("edtX");
};

TEST_F(TabOrderTest, ShowFocusesTheFirstTabStopWithoutAnActiveControl) {
    EXPECT_EQ(Focused(), "edtX");
}

// Four steps go once round the ring and end on edtX again, in both directions. Forward goes
// through KeyPress and backward through KeyDown, as the two arrive as different kinds of key.
TEST_F(TabOrderTest, TabWalksTheTreeInTabOrderSkippingWhatCannotTakeIt) {
    QStringList forward;
    for (int i = 0; i < 4; ++i) {
        form.KeyPress(kTab);
        forward << Focused();
    }
    EXPECT_EQ(forward, (QStringList{"p2", "p1", "edtZ", "edtX"}));
    QStringList backward;
    for (int i = 0; i < 4; ++i) {
        form.KeyDown(Key::BackTab);
        backward << Focused();
    }
    EXPECT_EQ(backward, (QStringList{"edtZ", "p1", "p2", "edtX"}));
}

TEST_F(TabOrderTest, TabGoesThroughTheKeyPressHandlerFirst) {
    // The handler sees Tab before the form acts on it, so discarding the key keeps the focus in
    // place.
    edtX.OnKeyPress = [](Component&, QChar& key) {
        if (key == kTab)
            key = QChar();
    };
    form.KeyPress(kTab);
    EXPECT_EQ(Focused(), "edtX");
    edtX.OnKeyPress = {};
    form.KeyPress(kTab);
    EXPECT_EQ(Focused(), "p2");
}

// Leaves the form unshown, so that a test can set handlers and the active control first.
class ShowTest : public UiTest {};

TEST_F(ShowTest, ShowRunsOnShowThenFocusesTheActiveControlThenOnActivate) {
    auto& panel = Make<Panel>("panEmpresa");
    auto& first = Make<Edit>("edtPrimeiro");
    auto& edit = Make<Edit>("medCdEmpresa", &panel);
    Track(panel);
    Track(edit);
    Track(first);
    form.OnShow = [this](Form&) {
        Log("show");
    };
    form.OnActivate = [this](Form&) {
        Log("activate");
    };
    // Before the form is shown this just records the control. The log is not cleared afterwards,
    // so its starting with "show" proves that no enter event ran early.
    form.SetActiveControl(&edit);
    EXPECT_EQ(form.ActiveControl(), &edit);
    form.Show();
    EXPECT_EQ(log, (QStringList{"show", "enter panEmpresa", "enter medCdEmpresa", "activate"}));
    EXPECT_TRUE(edit.Focused());
}

} // namespace
} // namespace zeb::ui::test
