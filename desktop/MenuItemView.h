#pragma once

#include "ControlView.h"

#include <memory>

class QAction;
class QMenu;

namespace zeb::ui {
class MenuItem;
}

namespace zeb::desktop {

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
