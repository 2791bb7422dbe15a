/*
 * Shows the top-level items of a form's menu in a QMenuBar. Rebuild refills the bar from
 * TopActions, which also serves others that want the same actions.
 */
#include "MenuBarView.h"

#include "MenuItemView.h"

#include "ui/MainMenu.h"

#include <QAction>
#include <QMenuBar>

namespace zeb::desktop {

MenuBarView::MenuBarView(Renderer& renderer, ui::MainMenu& model)
    : ControlView(renderer, model)
    , bar_(new QMenuBar) {
    bar_->setObjectName(model.Name());
    bar_->setNativeMenuBar(false);
}

QWidget* MenuBarView::Widget() const {
    return bar_;
}

void MenuBarView::Sync(ui::Property property) {
    if (property == ui::Property::Font || property == ui::Property::Color)
        return;
    if (property == ui::Property::Enabled)
        bar_->setEnabled(Model().Enabled());
}

QList<QAction*> MenuBarView::TopActions() const {
    QList<QAction*> actions;
    // The cast relies on the children of a main menu being MenuItemViews.
    for (ControlView* child : ChildViews())
        actions << static_cast<MenuItemView*>(child)->Action();
    return actions;
}

void MenuBarView::Rebuild() {
    // Emptying the bar first drops removed items and restores the child order.
    bar_->clear();
    bar_->addActions(TopActions());
}

} // namespace zeb::desktop
