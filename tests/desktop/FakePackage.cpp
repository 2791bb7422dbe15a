// A stand-in package for the host's loading tests: its IniProc opens one MDI
// child form through the process's application, as the real package does.
#include "ui/Application.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"

#include <algorithm>

namespace {

zeb::ui::Form* screen = nullptr;

} // namespace

extern "C" void IniProc() {
    zeb::ui::Application& app = zeb::ui::Application::Instance();
    // A test may have released the screen without closing it.
    if (std::find(app.Forms().begin(), app.Forms().end(), screen) == app.Forms().end())
        screen = nullptr;
    if (!screen) {
        zeb::ui::Form& form = app.CreateForm<zeb::ui::Form>(QStringLiteral("frmFake"));
        form.SetFormStyle(zeb::ui::FormStyle::MDIChild);
        form.SetCaption(QStringLiteral("Tela de Teste"));
        form.SetBounds(0, 0, 500, 300);
        auto& edit = form.Create<zeb::ui::Edit>(QStringLiteral("edtCodigo"), &form);
        edit.SetBounds(8, 8, 80, 21);
        auto& menu = form.Create<zeb::ui::MainMenu>(QStringLiteral("mnuMenu"), &form);
        auto& operation = form.Create<zeb::ui::MenuItem>(QStringLiteral("mnuOperacao"), &menu);
        operation.SetCaption(QStringLiteral("&Operação"));
        form.OnClose = [](zeb::ui::Form& closing, zeb::ui::CloseAction& action) {
            action = zeb::ui::CloseAction::Free;
            screen = nullptr;
        };
        screen = &form;
    }
    screen->Show();
    screen->SetWindowState(zeb::ui::WindowState::Normal);
}
