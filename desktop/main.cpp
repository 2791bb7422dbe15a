/*
 * Starts the desktop host: reads the options, sets up Qt, joins the main window, the model
 * application and the renderer, logs in and runs the event loop, with a script playing if one was
 * given. Options and display are checked before QApplication exists, so help and refusals need no
 * display. The exit code is 2 for bad options, an unreadable script or no display, and 1 for a
 * login not completed or a failed script.
 */
#include "DisplayCheck.h"
#include "Glyphs.h"
#include "HostOptions.h"
#include "HostScript.h"
#include "HostSession.h"
#include "HostTexts.h"
#include "HostWindow.h"
#include "LoginDialog.h"
#include "ModuleLoader.h"
#include "Palette.h"
#include "QtDialogs.h"
#include "Renderer.h"
#include "WindowActivation.h"

#include "core/Error.h"
#include "framework/DBGeral.h"
#include "framework/Morvane.h"
#include "settings/Settings.h"
#include "ui/Application.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>

#include <cstdio>
#include <memory>

using namespace zeb;
using namespace zeb::desktop;

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "zeb-host: %s\n", qPrintable(message));
    return 2;
}

// Logs in: with --auto-login from the settings' demo password, falling back
// to the dialog (with the refusal shown) when that fails.
bool LogIn(const HostOptions& options, HostWindow& window) {
    const QString code =
        options.operatorCode.isEmpty() ? Morvane::Operador() : options.operatorCode;
    LoginDialog dialog(&HostSession::Login, HostSession::ServerText(), HostSession::DatabaseText(),
                       &window);
    dialog.SetOperator(code);
    if (options.autoLogin) {
        const QString password = Settings::instance().value(QStringLiteral("demo/password"));
        try {
            // The code is taken from the dialog, so the automatic login uses the operator that the
            // dialog would show if it has to open.
            HostSession::Login(dialog.OperatorCode(), password);
            return true;
        } catch (const Error& error) {
            std::fprintf(stderr, "zeb-host: %s\n", qPrintable(error.message()));
            dialog.ShowRefusal(error.message());
        }
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    // Converted by hand because Qt's own argument list needs the application object, which comes
    // later.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    HostOptions options;
    try {
        options = HostOptions::Parse(arguments);
    } catch (const Error& error) {
        return Fail(error.message() + QLatin1Char('\n') + HostOptions::Usage());
    }
    if (options.help) {
        std::printf("%s", qPrintable(HostOptions::Usage()));
        return 0;
    }
    // Asked before QApplication is built, because that ends the process itself when it cannot open
    // a display.
    if (!HasDisplay()) {
        std::fprintf(stderr, "%s\n", qPrintable(texts::kNoDisplay));
        return 2;
    }
    if (options.checkDisplay)
        return 0;

    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zeb-host"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(ClassicPalette());
    QApplication::setFont(DesignFont());
    QApplication::setWindowIcon(Glyphs::Icon(QStringLiteral("application")));
    // Code that uses the default QLocale then formats dates and numbers the Brazilian way,
    // whatever the machine is set to.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    // Has to come before the settings are read, as the module name and the demo password are
    // below.
    options.ApplyToSettings();
    // Loaded before any window is made, so a bad script ends the run without showing anything.
    std::unique_ptr<HostScript> script;
    try {
        if (!options.scriptFile.isEmpty())
            script = std::make_unique<HostScript>(HostScript::Load(options.scriptFile));
    } catch (const Error& error) {
        return Fail(error.message());
    }

    HostWindow window;
    // The parent is worked out when asked for, not now: an open modal widget comes before the main
    // window.
    QtDialogs dialogs([&window]() -> QWidget* {
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return &window;
    });
    ui::Application app(dialogs);
    // Locals are destroyed in reverse order, and the renderer's destructor still calls app, so it
    // must be declared after it.
    Renderer renderer(app, &window);
    window.SetRenderer(&renderer);
    ModuleLoader loader(Settings::instance().value(QStringLiteral("host/module")));
    window.SetOpenDisposal([&loader] { loader.IniProc(); });

    // Without a window manager (Xvfb) maximising does nothing: take the screen.
    if (const QScreen* screen = QApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    window.activateWindow();
    if (!LogIn(options, window))
        return 1;
    RestoreActivation(&window);
    window.SetSession(Morvane::Operador(),
                      texts::kStatusServer.arg(Morvane::WebURL()).arg(Morvane::WebPort()));
    if (options.openDisposal)
        window.OpenDisposal();

    int status = 0;
    if (script) {
        // An empty text means no failure. Otherwise status keeps the 1, and the last return
        // prefers it to whatever exec() gave back.
        script->Play(window, renderer, [&status](const QString& failure) {
            if (failure.isEmpty())
                return;
            std::fprintf(stderr, "zeb-host: %s\n", qPrintable(failure));
            status = 1;
            QApplication::exit(1);
        });
    }
    const int result = QApplication::exec();
    // Screens still open close before the application object goes.
    for (ui::Form* form : std::vector<ui::Form*>(app.Forms()))
        form->Release();
    // The loop above goes over a copy, so a Release that changes the application's list cannot
    // upset it. The renderer is still observing here and can drop the views of forms that go.
    app.ProcessReleases();
    // The company database goes while Qt's SQL layer is still there.
    DBGeral::Reset();
    return status ? status : result;
}
