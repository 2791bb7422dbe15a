/*
 * Reads a script of user steps and plays it against the live widgets. Parse checks the commands,
 * argument counts and numbers before anything runs. Play then starts a chain of timers in which
 * Run schedules the following step before it executes the current one. Execute finds components by
 * name and sends synthetic input to their widgets or calls the host directly. Finish ends the run
 * and reports the first outcome, either success or an error with its line number.
 */
#include "HostScript.h"

#include "GridView.h"
#include "HostWindow.h"
#include "MenuItemView.h"
#include "PageControlView.h"
#include "Renderer.h"
#include "SyntheticInput.h"

#include "core/Error.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <map>

namespace zeb::desktop {

namespace {

// Each command and how many arguments it takes (-1: the rest of the line).
const std::map<QString, int>& Commands() {
    static const std::map<QString, int> commands{
        {QStringLiteral("open"), 0},     {QStringLiteral("type"), -1}, {QStringLiteral("key"), 1},
        {QStringLiteral("click"), 1},    {QStringLiteral("tab"), 1},   {QStringLiteral("cell"), 3},
        {QStringLiteral("ellipsis"), 1}, {QStringLiteral("menu"), 1},  {QStringLiteral("wait"), 1},
        {QStringLiteral("shot"), 1},     {QStringLiteral("quit"), 0},
    };
    return commands;
}

int Number(const HostScript::Step& step, int index) {
    bool ok = false;
    // QStringList::value gives an empty string for an index that is out of range, which fails the
    // conversion instead of reading past the end.
    const int value = step.arguments.value(index).toInt(&ok);
    if (!ok || value < 0)
        throw Error(QStringLiteral("Linha %1: \"%2\" não é um número.")
                        .arg(step.line)
                        .arg(step.arguments.value(index)));
    return value;
}

} // namespace

HostScript HostScript::Parse(const QString& text) {
    HostScript script;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes a carriage return left by Windows line ends, and makes indented
        // comments recognisable.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int space = line.indexOf(QLatin1Char(' '));
        // Lines are counted from 1 for messages. "cell Grid 2 0" becomes the command "cell" with
        // the arguments "Grid", "2" and "0".
        Step step{i + 1, space < 0 ? line : line.left(space), {}};
        const auto command = Commands().find(step.command);
        if (command == Commands().end())
            throw Error(QStringLiteral("Linha %1: comando desconhecido \"%2\".")
                            .arg(step.line)
                            .arg(step.command));
        const QString rest = space < 0 ? QString() : line.mid(space + 1);
        // The text for "type" stays one argument with its inner spaces intact. A bare "type" gets
        // an empty argument, so Execute can still read arguments[0].
        if (command->second < 0)
            step.arguments << rest;
        else if (!rest.isEmpty())
            step.arguments = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (command->second >= 0 && step.arguments.size() != command->second)
            throw Error(QStringLiteral("Linha %1: %2 espera %3 argumento(s).")
                            .arg(step.line)
                            .arg(step.command)
                            .arg(command->second));
        // Called for the check alone, so a bad number stops the load rather than a half-played
        // script; the value is converted again when the step runs.
        if (step.command == QLatin1String("wait"))
            Number(step, 0);
        if (step.command == QLatin1String("cell")) {
            Number(step, 1);
            Number(step, 2);
        }
        script.steps_.push_back(step);
    }
    return script;
}

HostScript HostScript::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(
            QStringLiteral("O roteiro %1 não pôde ser lido: %2").arg(path, file.errorString()));
    return Parse(QString::fromUtf8(file.readAll()));
}

void HostScript::Play(HostWindow& window, Renderer& renderer, std::function<void(QString)> done) {
    // Only pointers are kept, and the timers capture this. The script object must therefore stay
    // alive and in place until the run ends. The window is the timers' context, so destroying it
    // cancels the pending steps.
    window_ = &window;
    renderer_ = &renderer;
    done_ = std::move(done);
    QTimer::singleShot(pause_, &window, [this] { Run(0); });
}

void HostScript::Finish(const QString& failure) {
    if (finished_)
        return;
    // Set before done_ is called, so a nested or later call to Finish finds the run already ended
    // and done_ runs once per script.
    finished_ = true;
    done_(failure);
}

void HostScript::Run(std::size_t index) {
    // A step that fails has already scheduled its successor; this test stops that timer when it
    // fires.
    if (finished_)
        return;
    if (index >= steps_.size()) {
        Finish(QString());
        return;
    }
    const Step& step = steps_[index];
    // A wait is nothing but a longer delay to the next step: "wait 500" replaces the usual 150 ms
    // with 500, and Execute has no branch for it.
    const int delay = step.command == QLatin1String("wait") ? Number(step, 0) : pause_;
    // The next step is due even while this one waits in a modal dialog.
    if (step.command != QLatin1String("quit"))
        QTimer::singleShot(delay, window_, [this, index] { Run(index + 1); });
    try {
        Execute(step);
    } catch (const Error& error) {
        Finish(QStringLiteral("Linha %1: %2").arg(step.line).arg(error.message()));
    }
}

ui::Component& HostScript::Find(const QString& name) const {
    const auto& forms = renderer_->App().Forms();
    // Goes from the last form in the list to the first, so when two forms have a component of the
    // same name, the later form wins.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        if (ui::Component* found = (*it)->FindComponentOrNull(name))
            return *found;
    }
    throw Error(QStringLiteral("Não há componente '%1' nas telas abertas.").arg(name));
}

QWidget& HostScript::WidgetOf(const QString& name) const {
    QWidget* widget = renderer_->WidgetOf(Find(name));
    if (!widget)
        throw Error(QStringLiteral("'%1' não tem janela.").arg(name));
    return *widget;
}

void HostScript::Execute(const Step& step) {
    const QString& command = step.command;
    if (command == QLatin1String("open")) {
        window_->OpenDisposal();
    } else if (command == QLatin1String("type")) {
        SyntheticInput::Type(step.arguments[0]);
    } else if (command == QLatin1String("key")) {
        SyntheticInput::Key(step.arguments[0]);
    } else if (command == QLatin1String("click")) {
        SyntheticInput::Click(WidgetOf(step.arguments[0]));
    } else if (command == QLatin1String("tab")) {
        auto* sheet = dynamic_cast<ui::TabSheet*>(&Find(step.arguments[0]));
        if (!sheet || !sheet->GetPageControl())
            throw Error(QStringLiteral("'%1' não é uma página.").arg(step.arguments[0]));
        auto* tabs = qobject_cast<QTabWidget*>(renderer_->WidgetOf(*sheet->GetPageControl()));
        // The page's position is asked of the tab widget, and the click lands on the middle of
        // that tab, so the page changes the way it does for a user.
        const int index = tabs->indexOf(renderer_->WidgetOf(*sheet));
        SyntheticInput::Click(*tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
    } else if (command == QLatin1String("cell")) {
        auto* grid = dynamic_cast<GridView*>(renderer_->ViewOf(Find(step.arguments[0])));
        if (!grid)
            throw Error(QStringLiteral("'%1' não é uma grade.").arg(step.arguments[0]));
        const QModelIndex index = grid->Table()->model()->index(Number(step, 1), Number(step, 2));
        // The model gives an invalid index for a row or column beyond its counts.
        if (!index.isValid())
            throw Error(QStringLiteral("A grade '%1' não tem essa célula.").arg(step.arguments[0]));
        SyntheticInput::Click(*grid->Table()->viewport(),
                              grid->Table()->visualRect(index).center());
    } else if (command == QLatin1String("ellipsis")) {
        auto* grid = dynamic_cast<GridView*>(renderer_->ViewOf(Find(step.arguments[0])));
        if (!grid)
            throw Error(QStringLiteral("'%1' não é uma grade.").arg(step.arguments[0]));
        // The table's current index follows the grid's selection through GridView::ShowSelection,
        // so the click hits the button of the selected cell.
        const QRect cell = grid->Table()->visualRect(grid->Table()->currentIndex());
        SyntheticInput::Click(*grid->Table()->viewport(), grid->ButtonRect(cell).center());
    } else if (command == QLatin1String("menu")) {
        auto* item = dynamic_cast<MenuItemView*>(renderer_->ViewOf(Find(step.arguments[0])));
        if (!item)
            throw Error(QStringLiteral("'%1' não é um item de menu.").arg(step.arguments[0]));
        // Triggers the action itself, so the menu need not be open.
        item->Action()->trigger();
    } else if (command == QLatin1String("shot")) {
        // The whole screen, so that dialogs over the host show too.
        QScreen* screen = window_->screen();
        // Window 0 stands for the whole screen. The result is null where the platform does not
        // allow that, and the picture then shows the host window alone.
        QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
        if (picture.isNull())
            picture = window_->grab();
        if (!picture.save(step.arguments[0]))
            throw Error(QStringLiteral("A imagem %1 não pôde ser gravada.").arg(step.arguments[0]));
    } else if (command == QLatin1String("quit")) {
        // Success is reported before the window closes. Run schedules nothing after "quit", so any
        // steps below it are not played.
        Finish(QString());
        window_->close();
    }
}

} // namespace zeb::desktop
