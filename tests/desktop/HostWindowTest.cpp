/*
 * Runs the host window with its renderer, dialogs and application model, and checks that the
 * model's forms and the Qt widgets stay in step. Forms come either from a package loaded by path
 * or from the test itself. Both sides are then examined: the application's form list, and the
 * windows, menus and focus on screen. Some of the Qt side settles only once the event loop has
 * run, hence the short waits.
 */
#include "ModalHelper.h"

#include "desktop/FormView.h"
#include "desktop/HostWindow.h"
#include "desktop/ModuleLoader.h"
#include "desktop/QtDialogs.h"
#include "desktop/Renderer.h"

#include "core/Error.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace zeb::desktop {
namespace {

// The host window with the real dialogs, as zeb-host puts them together.
class HostWindowTest : public ::testing::Test {
protected:
    // The window must be active before a test starts, since Qt reports a focus widget only for an
    // active window.
    HostWindowTest() {
        window.SetRenderer(&renderer);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~HostWindowTest() override {
        // Works on a copy, so releasing a form cannot disturb the loop. The releases are then
        // carried out here, while the renderer and the window still exist.
        for (ui::Form* form : std::vector<ui::Form*>(app.Forms()))
            form->Release();
        app.ProcessReleases();
    }

    QStringList MenuTitles() const {
        QStringList titles;
        for (QAction* action : window.menuBar()->actions())
            titles << action->text();
        return titles;
    }

    // The order matters: members are destroyed in reverse, so the renderer goes before the
    // application it refers to, and the window outlives everything that holds its address.
    HostWindow window;
    QtDialogs dialogs{[this] {
        return &window;
    }};
    ui::Application app{dialogs};
    Renderer renderer{app, &window};
};

TEST_F(HostWindowTest, ThePackageOpensItsScreenAsAChildOfTheDocumentArea) {

    ModuleLoader loader(ZEB_FAKE_PACKAGE);
    window.SetOpenDisposal([&] { loader.IniProc(); });
    window.DisposalAction()->trigger();
    ASSERT_EQ(app.Forms().size(), 1u);
    ui::Form& screen = *app.Forms().front();
    EXPECT_EQ(screen.Name(), "frmFake");
    ASSERT_EQ(window.Area()->subWindowList().size(), 1);
    QMdiSubWindow* child = window.Area()->subWindowList().front();
    EXPECT_EQ(child->windowTitle(), "Tela de Teste");
    EXPECT_EQ(child->size(), QSize(500, 300));
    EXPECT_EQ(window.Area()->activeSubWindow(), child);
    EXPECT_EQ(MenuTitles(), (QStringList{"&Módulos", "&Operação", "&Janelas"}));
    // Lets pending events run before the focus is read.
    QTest::qWait(10);
    EXPECT_EQ(QApplication::focusWidget(), renderer.WidgetOf(screen.FindComponent("edtCodigo")));

    // A second open brings the same screen back.
    window.DisposalAction()->trigger();
    // IniProc finds its form still in the application's list and shows it again instead of
    // creating another.
    EXPECT_EQ(app.Forms().size(), 1u);
    EXPECT_EQ(window.Area()->subWindowList().size(), 1);
}

TEST_F(HostWindowTest, ClosingTheChildWindowAsksTheScreen) {
    ModuleLoader loader(ZEB_FAKE_PACKAGE);
    window.SetOpenDisposal([&] { loader.IniProc(); });
    window.OpenDisposal();
    QMdiSubWindow* child = window.Area()->subWindowList().front();
    child->close();
    // The form leaves the model at once, but its subwindow is looked for only after events have
    // run.
    EXPECT_TRUE(app.Forms().empty());
    QTest::qWait(10);
    EXPECT_TRUE(window.Area()->subWindowList().isEmpty());
    EXPECT_EQ(MenuTitles(), (QStringList{"&Módulos", "&Janelas"}));
    // Closing made the package forget its screen, so this open creates a new one.
    window.OpenDisposal();
    EXPECT_EQ(app.Forms().size(), 1u);
}

TEST_F(HostWindowTest, LoadingFailuresSayWhatIsWrong) {
    struct Case {
        QString path;
        QString says;
    } cases[] = {
        {"/nao/existe/libPKG_ZEB00500.so", "não foi encontrado"},
        {ZEB_EMPTY_PACKAGE, "não tem a entrada IniProc"},
    };
    for (const Case& c : cases) {
        // Constructed outside the try block: a bad path must be reported by IniProc, not by the
        // constructor.
        ModuleLoader loader(c.path);
        try {
            loader.IniProc();
            ADD_FAILURE() << c.path.toStdString();
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(c.says)) << error.message().toStdString();
        }
    }
    // Through the menu, the failure is an error box and the host goes on.
    ModuleLoader missing(QStringLiteral("/nao/existe/libPKG_ZEB00500.so"));
    window.SetOpenDisposal([&] { missing.IniProc(); });
    QString shown;
    // Set up before the trigger, because the error box opens and waits inside that call.
    test::AnswerNextBox(shown);
    window.DisposalAction()->trigger();
    EXPECT_TRUE(shown.contains("PKG_ZEB00500")) << shown.toStdString();
}

TEST_F(HostWindowTest, AModalFormRunsInADialogUntilTheModelClosesIt) {
    ui::Form& main = app.CreateForm<ui::Form>(QStringLiteral("frmPrincipal"));
    main.SetFormStyle(ui::FormStyle::MDIChild);
    auto& open = main.Create<ui::Button>(QStringLiteral("btnAbrir"), &main);
    open.SetBounds(8, 8, 75, 25);
    ui::Form& loading = app.CreateForm<ui::Form>(QStringLiteral("frmCadAuto"));
    loading.SetCaption(QStringLiteral("Cadastramento Automático"));
    loading.SetBounds(0, 0, 349, 166);
    auto& code = loading.Create<ui::Edit>(QStringLiteral("edtFilial"), &loading);
    code.SetBounds(8, 8, 60, 21);
    ui::ModalResult result = ui::ModalResult::None;
    // ShowModal returns only when the form is closed, so result is set late, while the click below
    // is still being handled.
    open.OnClick = [&](ui::Component&) {
        result = loading.ShowModal();
    };
    main.Show();

    // Registered ahead of the click, which does not return until this callback has closed the
    // dialog.
    test::WhenModalShows([&](QWidget& modal) {
        EXPECT_EQ(modal.windowTitle(), "Cadastramento Automático");
        EXPECT_FALSE(main.Reachable());
        QTest::keyClicks(QApplication::focusWidget(), "0001");
        EXPECT_EQ(code.Text(), "0001");
        // Closing the window without choosing a button must count as Cancel.
        modal.close();
    });
    QTest::mouseClick(renderer.WidgetOf(open), Qt::LeftButton);
    EXPECT_EQ(result, ui::ModalResult::Cancel);
    EXPECT_FALSE(loading.Visible());
    EXPECT_TRUE(main.Reachable());
}

} // namespace
} // namespace zeb::desktop
