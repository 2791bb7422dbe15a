#pragma once

#include "ControlView.h"

#include <QList>

class QAction;
class QMenuBar;

namespace zeb::ui {
class MainMenu;
}

namespace zeb::desktop {

// A form's main menu as a menu bar. An MDI child's host shows the same
// actions in its own bar while the child is active.
class MenuBarView : public ControlView {
public:
    MenuBarView(Renderer& renderer, ui::MainMenu& model);

    QWidget* Widget() const override;
    QMenuBar* Bar() const { return bar_; }
    void AddChild(ControlView& child) override { Rebuild(); }
    void RemoveChild(ControlView& child) override { Rebuild(); }
    void LayoutChildren() override {}
    void Sync(ui::Property property) override;
    QList<QAction*> TopActions() const;
    void Rebuild();

protected:
    void ApplyVisible() override {}

private:
    QMenuBar* bar_;
};

} // namespace zeb::desktop
