#pragma once

#include "ControlView.h"

class QTabWidget;

namespace zeb::ui {
class PageControl;
}

namespace zeb::desktop {

class TabSheetView;

// A page control as tabs: the active page is the model's, and a click on a
// tab asks the model, which refuses a disabled sheet or a refused change.
class PageControlView : public ControlView {
public:
    PageControlView(Renderer& renderer, ui::PageControl& model);

    QWidget* Widget() const override;
    QTabWidget* Tabs() const { return tabs_; }
    void AddChild(ControlView& child) override;
    void RemoveChild(ControlView& child) override;
    void LayoutChildren() override {}
    void Sync(ui::Property property) override;
    bool MousePress(QWidget* target, QMouseEvent& event) override;

    // The user clicks the tab at index; false when the model refused.
    bool ClickTab(int index);
    // Caption, enabled state and visibility of a sheet's tab.
    void SyncTab(TabSheetView& sheet);

private:
    void RebuildTabs();
    void ShowActivePage();

    ui::PageControl& pages_;
    QTabWidget* tabs_;
};

} // namespace zeb::desktop
