#pragma once

#include "ControlView.h"

#include <QList>

#include <memory>

class QAction;
class QMenu;
class QMenuBar;

namespace zeb::ui {
class MainMenu;
class MenuItem;
} // namespace zeb::ui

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

// A menu item: an action with its caption, accelerator, check mark, enabled
// and visible state, and shortcut; choosing it goes to the model.
class MenuItemView : public ControlView {
public:
    MenuItemView(Renderer& renderer, ui::MenuItem& model);
    ~MenuItemView() override;

    QWidget* Widget() const override { return nullptr; }
    QAction* Action() const { return action_; }
    void AddChild(ControlView& child) override { Rebuild(); }
    void RemoveChild(ControlView& child) override { Rebuild(); }
    void LayoutChildren() override {}
    void Sync(ui::Property property) override;
    void Rebuild();

private:
    void Choose();

    ui::MenuItem& item_;
    QAction* action_;
    std::unique_ptr<QMenu> menu_;
};

} // namespace zeb::desktop
