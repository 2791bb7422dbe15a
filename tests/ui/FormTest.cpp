/*
 * Exercises forms and the application that owns them: closing, releasing, modal running, focus,
 * naming, parenting, observers and error dispatch. The tests work on the fixture's app, form,
 * dialogs and log, creating further forms through app.CreateForm where a second one is needed.
 * Destruction is a two-stage affair: Close or Release marks a form, and the form leaves
 * app.Forms() once pending releases are processed, either explicitly or at the end of a Dispatch.
 * Modal tests install a runner callback that stands in for the user, since ShowModal hands control
 * to it and returns after it does.
 */
#include "UiFixture.h"

#include "ui/Edit.h"
#include "ui/Observer.h"
#include "ui/Panel.h"

#include "core/Abort.h"
#include "core/Error.h"

namespace zeb::ui::test {
namespace {

class FormTest : public UiTest {};

TEST_F(FormTest, CloseFollowsTheActionTheCloseHandlerLeaves) {
    struct Case {
        const char* name;
        FormStyle style;
        // An empty value means the handler leaves the action untouched, so the row shows which
        // default Close passed in for that form style.
        std::optional<CloseAction> set;
        bool closed;
        bool visible;
        WindowState state;
        bool released;
    };
    // Close reports whether the request was accepted, not whether the form vanished: an MDI child
    // minimizes by default, so it returns true and stays visible. Only None makes it return false.
    const Case cases[] = {
        {"default", FormStyle::Normal, std::nullopt, true, false, WindowState::Normal, false},
        {"MDI child default", FormStyle::MDIChild, std::nullopt, true, true, WindowState::Minimized,
         false},
        {"hide", FormStyle::MDIChild, CloseAction::Hide, true, false, WindowState::Normal, false},
        {"none", FormStyle::Normal, CloseAction::None, false, true, WindowState::Normal, false},
        {"free", FormStyle::MDIChild, CloseAction::Free, true, false, WindowState::Normal, true},
    };
    for (const Case& c : cases) {
        Form& screen = app.CreateForm<Form>(QStringLiteral("frmCaso"));
        screen.SetFormStyle(c.style);
        screen.OnClose = [&](Form&, CloseAction& action) {
            if (c.set)
                action = *c.set;
        };
        screen.Show();
        EXPECT_EQ(screen.Close(), c.closed) << c.name;
        EXPECT_EQ(screen.Visible(), c.visible) << c.name;
        EXPECT_EQ(screen.GetWindowState(), c.state) << c.name;
        // Free hides the form at once but only queues its destruction, so screen can still be
        // queried here.
        EXPECT_EQ(app.ReleasePending(screen), c.released) << c.name;
        app.ProcessReleases();
        // After ProcessReleases a freed form is gone and screen dangles, so only forms that
        // survived the close are released by hand. This leaves just the fixture's form for the
        // final count.
        if (!c.released) {
            screen.Release();
            app.ProcessReleases();
        }
    }
    EXPECT_EQ(app.Forms().size(), 1u);
}

// The query runs before OnClose and a false answer ends the close there, so the form stays visible
// and the close handler is not reached.
TEST_F(FormTest, CloseQueryMayRefuse) {
    form.Show();
    form.OnCloseQuery = [](Form&, bool& canClose) {
        canClose = false;
    };
    bool closeRan = false;
    form.OnClose = [&](Form&, CloseAction&) {
        closeRan = true;
    };
    EXPECT_FALSE(form.Close());
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(closeRan);
}

TEST_F(FormTest, AFormFreedInItsOwnHandlerLivesUntilTheActionEnds) {
    Form& screen = app.CreateForm<Form>(QStringLiteral("frmBaixaBem"));
    auto& button = screen.Create<Edit>("edtFechar", &screen);
    screen.OnClose = [](Form&, CloseAction& action) {
        action = CloseAction::Free;
    };
    bool after = false;
    button.OnClick = [&](Component& sender) {
        sender.Owner().Close();
        // Reads the button after its form has been closed with Free. This works because the
        // release waits until the dispatched action has returned; destroying the form inside Close
        // would leave sender dangling.
        after = sender.Name() == "edtFechar";
    };
    screen.Show();
    EXPECT_TRUE(app.Dispatch([&] { button.Click(); }));
    EXPECT_TRUE(after);
    // No ProcessReleases call is needed here: Dispatch has already destroyed the form by the time
    // it returns.
    EXPECT_EQ(app.Forms(), (std::vector<Form*>{&form}));
}

// Dispatch returns true only for the action that finishes normally. Abort ends an action silently,
// while Error and other standard exceptions put their message in an error box, hence two texts for
// three throws.
TEST_F(FormTest, DispatchShowsErrorsAndSwallowsAborts) {
    EXPECT_FALSE(app.Dispatch([] { throw Abort(); }));
    EXPECT_FALSE(app.Dispatch([] { throw Error("Empresa não cadastrada."); }));
    EXPECT_FALSE(app.Dispatch([] { throw std::runtime_error("falha"); }));
    EXPECT_TRUE(app.Dispatch([] {}));
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::BoxKind::Error),
              (QStringList{"Empresa não cadastrada.", "falha"}));
}

TEST_F(FormTest, AnExceptionFromOnCreateDestroysTheForm) {
    struct Failing : Form {
        Failing(Application& application)
            : Form(application, QStringLiteral("frmFalha")) {
            // The handler is assigned in the constructor body, after the Form base is built, so
            // CreateForm has to run OnCreate once construction is complete. The throw then reaches
            // the caller and the form is dropped from the list.
            OnCreate = [](Form&) {
                throw Error("sem conexão");
            };
        }
    };
    EXPECT_THROW(app.CreateForm<Failing>(), Error);
    EXPECT_EQ(app.Forms().size(), 1u);
}

TEST_F(FormTest, AModalFormRunsUntilTheRunnerClosesIt) {
    Form& modal = app.CreateForm<Form>(QStringLiteral("frmCadAuto"));
    auto& edit = modal.Create<Edit>("edtModal", &modal);
    auto& behind = form.Create<Edit>("edtAtras", &form);
    form.Show();
    bool blocked = false;
    // The runner is called from within ShowModal, with the form already shown, marked modal and
    // its first edit focused. Setting a result and returning is enough to end the modal run.
    app.SetModalRunner([&](Form& running) {
        EXPECT_EQ(&running, &modal);
        EXPECT_TRUE(running.Modal());
        EXPECT_TRUE(edit.Focused());
        // Controls of the form behind are cut off only while the modal form runs; the last
        // expectation checks that they become reachable again.
        blocked = !behind.Reachable() && edit.Reachable();
        running.SetModalResult(ModalResult::Ok);
    });
    EXPECT_EQ(modal.ShowModal(), ModalResult::Ok);
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(modal.Visible());
    EXPECT_FALSE(modal.Modal());
    EXPECT_TRUE(behind.Reachable());
}

TEST_F(FormTest, FocusGivenBehindAModalFormMovesWhenItCloses) {
    Form& modal = app.CreateForm<Form>(QStringLiteral("frmCadAuto"));
    auto& first = form.Create<Edit>("edtPrimeiro", &form);
    auto& second = form.Create<Edit>("edtSegundo", &form);
    Track(first);
    Track(second);
    form.Show();
    app.SetModalRunner([&](Form& running) {
        // Behind a modal form SetFocus only records the new active control. The real focus stays
        // on first, with no exit or enter logged, and the form refuses keys until the modal one
        // closes.
        second.SetFocus();
        Log("focus given");
        EXPECT_EQ(form.ActiveControl(), &second);
        EXPECT_TRUE(first.Focused());
        EXPECT_FALSE(form.KeyPress('x'));
        running.Close();
    });
    // Drops what showing the form logged, so the list holds only events from the modal run onward.
    log.clear();
    modal.ShowModal();
    EXPECT_TRUE(second.Focused());
    EXPECT_EQ(log, (QStringList{"focus given", "exit edtPrimeiro", "enter edtSegundo"}));
}

// Without a modal result from the runner, ShowModal answers Cancel. The second half shows that a
// form already visible cannot be shown modally, even with a runner installed.
TEST_F(FormTest, AModalRunnerThatReturnsClosesTheFormAsCancelled) {
    Form& modal = app.CreateForm<Form>(QStringLiteral("frmCadAuto"));
    app.SetModalRunner([](Form&) {});
    EXPECT_EQ(modal.ShowModal(), ModalResult::Cancel);
    modal.Show();
    EXPECT_THROW(modal.ShowModal(), Error);
}

// The missing runner is detected before any state changes, so the form stays hidden and no modal
// form is left registered.
TEST_F(FormTest, ShowModalNeedsARunner) {
    Form& modal = app.CreateForm<Form>(QStringLiteral("frmCadAuto"));
    EXPECT_THROW(modal.ShowModal(), Error);
    EXPECT_FALSE(modal.Visible());
    EXPECT_EQ(app.ModalForm(), nullptr);
}

// Names match without regard to case, and FindChild searches nested containers: the edit sits in
// the panel yet is found from the form. A container does not find itself, so the last lookup
// throws.
TEST_F(FormTest, ComponentsAreFoundByNameAndKind) {
    auto& panel = form.Create<Panel>("panEmpresa", &form);
    auto& edit = form.Create<Edit>("medCdEmpresa", &panel);
    EXPECT_EQ(&form.FindComponent<Edit>("MEDCDEMPRESA"), &edit);
    EXPECT_EQ(&form.FindChild<Edit>("medCdEmpresa"), &edit);
    EXPECT_EQ(&panel.FindChild("medCdEmpresa"), &edit);
    try {
        form.FindComponent("nada");
        // Reached only if the lookup wrongly returns. A name that exists with another type gives a
        // different message from a name that is absent.
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Não há componente 'nada' em frmTeste.");
    }
    try {
        form.FindComponent<Panel>("medCdEmpresa");
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "O componente 'medCdEmpresa' (Edit) não é do tipo pedido.");
    }
    EXPECT_THROW(panel.FindChild("panEmpresa"), Error);
}

TEST_F(FormTest, NamesAreUniqueIdentifiers) {
    form.Create<Edit>("edtA", &form);
    // Rejected in turn: a duplicate, the same name in other case, the form's own name, a leading
    // digit, a hyphen and a space. Empty names are exempt and may repeat, so the count is edtA
    // plus two unnamed edits; failed creations leave nothing behind.
    for (const char* bad : {"edtA", "EDTA", "frmTeste", "1x", "a-b", "a b"})
        EXPECT_THROW(form.Create<Edit>(bad, &form), Error) << bad;
    form.Create<Edit>("", &form);
    form.Create<Edit>("", &form);
    EXPECT_EQ(form.Components().size(), 3u);
}

TEST_F(FormTest, ParentsMustBeContainersOfTheSameForm) {
    auto& edit = form.Create<Edit>("edtA", &form);
    Form& other = app.CreateForm<Form>(QStringLiteral("frmOutro"));
    EXPECT_THROW(form.Create<Edit>("edtB", &edit), Error);
    EXPECT_THROW(edit.SetParent(&other), Error);
    auto& panel = form.Create<Panel>("panA", &form);
    auto& inner = form.Create<Panel>("panB", &panel);
    // Moving panA into panB, which already lies inside panA, would make a cycle of parents.
    EXPECT_THROW(panel.SetParent(&inner), Error);
    EXPECT_EQ(form.FindComponentOrNull("edtB"), nullptr);
}

// Writes notifications as text so that a test can compare their order. Properties appear as their
// integer value, and the expected strings are built with the same conversion.
class Recorder : public Observer {
public:
    void Created(Component& component) override { events << "created " + component.Name(); }
    void Changed(Component& component, Property property) override {
        events << QStringLiteral("changed %1 %2").arg(component.Name()).arg(int(property));
    }
    void Destroying(Form& form) override { events << "destroying " + form.Name(); }
    QStringList events;
};

TEST_F(FormTest, ObserversHearOfEveryVisibleChange) {
    Recorder recorder;
    app.AddObserver(recorder);
    Form& screen = app.CreateForm<Form>(QStringLiteral("frmTela"));
    auto& edit = screen.Create<Edit>("edtA", &screen);
    recorder.events.clear();
    edit.SetText("x");
    // Setting the same text again is not a change and produces no second event.
    edit.SetText("x");
    edit.SetEnabled(false);
    edit.SetColor(clBtnFace);
    screen.Release();
    app.ProcessReleases();
    // The recorder is a local while app belongs to the fixture, so it must be unregistered before
    // it goes out of scope.
    app.RemoveObserver(recorder);
    EXPECT_EQ(recorder.events,
              (QStringList{QStringLiteral("changed edtA %1").arg(int(Property::Text)),
                           QStringLiteral("changed edtA %1").arg(int(Property::Enabled)),
                           QStringLiteral("changed edtA %1").arg(int(Property::Color)),
                           "destroying frmTela"}));
}

TEST_F(FormTest, ObserversHearOfFormsAndTheirComponentsOnCreation) {
    Recorder recorder;
    app.AddObserver(recorder);
    struct Screen : Form {
        Screen(Application& application)
            : Form(application, QStringLiteral("frmTela")) {
            Create<Edit>("edtA", this);
        }
    };
    Screen& screen = app.CreateForm<Screen>();
    screen.Create<Edit>("edtB", &screen);
    app.RemoveObserver(recorder);
    // The form is announced before edtA although edtA is created inside the constructor, and edtB,
    // added later, follows. Only the first three events are compared.
    EXPECT_EQ(recorder.events.mid(0, 3),
              (QStringList{"created frmTela", "created edtA", "created edtB"}));
}

// Each cursor change is passed to the dialogs in order, including the return to the default.
TEST_F(FormTest, TheCursorGoesThroughTheDialogs) {
    app.SetCursor(crHourGlass);
    app.SetCursor(crDefault);
    EXPECT_EQ(app.GetCursor(), crDefault);
    EXPECT_EQ(dialogs.CursorChanges(), (std::vector<Cursor>{crHourGlass, crDefault}));
}

// The fixture's app already holds the single instance, so constructing another throws even with
// dialogs of its own.
TEST_F(FormTest, OneApplicationAtATime) {
    EXPECT_EQ(&Application::Instance(), &app);
    ScriptedDialogs more;
    EXPECT_THROW(Application second(more), Error);
}

} // namespace
} // namespace zeb::ui::test
