/*
 * Shows the model's sheets as the tabs of a QTabWidget, laid out in the order of ChildViews. The
 * model decides which page is active: a left press on the tab bar goes through ClickTab to the
 * model, and ShowActivePage then brings the widget in line with the answer. SyncTab copies one
 * sheet's state to its tab.
 */
#include "PageControlView.h"

#include "TabSheetView.h"

#include "ui/PageControl.h"
#include "ui/TabSheet.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace zeb::desktop {

PageControlView::PageControlView(Renderer& renderer, ui::PageControl& model)
    : ControlView(renderer, model)
    , pages_(model)
    , tabs_(new QTabWidget) {
    tabs_->setObjectName(model.Name());
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
    tabs_->setUsesScrollButtons(true);
    tabs_->setDocumentMode(false);
    Watch(tabs_);
    Watch(tabs_->tabBar());
}

QWidget* PageControlView::Widget() const {
    return tabs_;
}

void PageControlView::AddChild(ControlView&) {
    RebuildTabs();
}

void PageControlView::RemoveChild(ControlView& child) {
    const int index = tabs_->indexOf(child.Widget());
    // removeTab takes the page out without deleting its widget; -1 means it has no tab.
    if (index >= 0)
        tabs_->removeTab(index);
}

void PageControlView::RebuildTabs() {
    // Emptying and refilling would report a run of current tabs that nobody chose, so signals stay
    // blocked.
    const QSignalBlocker block(tabs_);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (ControlView* child : ChildViews()) {
        tabs_->addTab(child->Widget(), QString());
        // Must follow addTab, since SyncTab finds the tab by its widget.
        SyncTab(static_cast<TabSheetView&>(*child));
    }
    ShowActivePage();
}

void PageControlView::SyncTab(TabSheetView& sheet) {
    const int index = tabs_->indexOf(sheet.Widget());
    if (index < 0)
        return;
    const auto& model = static_cast<const ui::TabSheet&>(sheet.Model());
    tabs_->setTabText(index, model.Caption());
    tabs_->setTabEnabled(index, model.Enabled());
    tabs_->setTabVisible(index, model.TabVisible());
    // Changing a tab's state may let the tab bar pick another current tab.
    ShowActivePage();
}

void PageControlView::ShowActivePage() {
    ui::TabSheet* active = pages_.ActivePage();
    ControlView* view = nullptr;
    for (ControlView* child : ChildViews()) {
        if (&child->Model() == active)
            view = child;
    }
    const QSignalBlocker block(tabs_);
    // With no view for the active page, the current tab stays.
    if (view && tabs_->currentWidget() != view->Widget())
        tabs_->setCurrentWidget(view->Widget());
}

void PageControlView::Sync(ui::Property property) {
    if (property == ui::Property::ActivePage)
        ShowActivePage();
    else
        ControlView::Sync(property);
}

bool PageControlView::ClickTab(int index) {
    // tabAt gives -1 for a press beside the tabs, which ends here.
    if (index < 0 || index >= int(ChildViews().size()))
        return false;
    auto* sheet = static_cast<ui::TabSheet*>(&ChildViews()[index]->Model());
    bool clicked = false;
    Act([&] { clicked = pages_.ClickTab(*sheet); });
    // Runs after a refusal too, so the shown tab is again the model's page.
    ShowActivePage();
    return clicked;
}

bool PageControlView::MousePress(QWidget* target, QMouseEvent& event) {
    if (target != tabs_->tabBar())
        return false;
    if (event.button() == Qt::LeftButton)
        ClickTab(tabs_->tabBar()->tabAt(event.position().toPoint()));
    return true;
}

} // namespace zeb::desktop
