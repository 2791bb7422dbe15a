#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace zeb::ui {
class Application;
class Component;
} // namespace zeb::ui

namespace zeb::desktop {

class HostWindow;
class Renderer;

// A short run of user steps against the real widgets, one per line, for
// screenshots and demonstrations:
//   open                 Módulos → Baixa do Bem
//   type TEXT            characters into the focused control
//   key NAME             a key: Tab, Enter, Esc, Down, Ctrl+T, F5, …
//   click NAME           the component's widget (by component name)
//   tab NAME             the tab of a tab sheet
//   cell GRID ROW COLUMN a grid cell (0-based)
//   ellipsis GRID        the ellipsis button of the grid's selected cell
//   menu NAME            a menu item of the active screen
//   wait MILLISECONDS
//   shot FILE            the screen (else the host window) into a PNG file
//   quit                 closes the host
// Blank lines and lines starting with "#" are skipped. Steps run from the
// event loop, so a step may open a modal dialog that later steps answer.
class HostScript {
public:
    struct Step {
        int line;
        QString command;
        QStringList arguments;
    };

    // zeb::Error naming the line for an unknown command or wrong arguments.
    static HostScript Parse(const QString& text);
    static HostScript Load(const QString& path);

    const std::vector<Step>& Steps() const { return steps_; }

    // Plays the steps; done gets "" or the first failure's message.
    void Play(HostWindow& window, Renderer& renderer, std::function<void(QString)> done);

private:
    void Run(std::size_t index);
    void Finish(const QString& failure);
    void Execute(const Step& step);
    ui::Component& Find(const QString& name) const;
    QWidget& WidgetOf(const QString& name) const;

    std::vector<Step> steps_;
    HostWindow* window_ = nullptr;
    Renderer* renderer_ = nullptr;
    std::function<void(QString)> done_;
    int pause_ = 150;
    bool finished_ = false;
};

} // namespace zeb::desktop
