#pragma once

#include "ui/Component.h"

#include <functional>
#include <vector>

namespace zeb::ui {

class TabSheet;

// Pages in the order they were placed. Selecting a page by code runs no
// event; a click on a tab runs OnChanging (which may refuse) and OnChange.
// The page control is a container for the focus: a control on a sheet is
// inside it.
class PageControl : public Component {
public:
    using ChangingEvent = std::function<void(PageControl& sender, bool& allowChange)>;

    PageControl(Form& owner, const QString& name);

    ComponentKind Kind() const override { return ComponentKind::PageControl; }
    bool Focusable() const override { return true; }

    std::vector<TabSheet*> Pages() const;
    int PageCount() const { return int(Children().size()); }
    TabSheet* ActivePage() const { return activePage_; }
    int ActivePageIndex() const;
    // By code: no event. When the focus is on the page being left, it first
    // moves to the page control (its exit handlers may refuse by throwing).
    // zeb::Error for a sheet of another page control.
    void SetActivePage(TabSheet* page);
    // The user clicks the tab of page: refused (false) when the page control
    // cannot be reached or the sheet is disabled or its tab hidden. The page
    // control takes the focus first.
    bool ClickTab(TabSheet& page);

    ChangingEvent OnChanging;
    Event OnChange;

protected:
    bool ShowsChild(const Component& child) const override;
    void ChildAdded(Component& child) override;
    void ChildRemoved(Component& child) override;

private:
    void CheckPage(const TabSheet& page) const;

    TabSheet* activePage_ = nullptr;
};

} // namespace zeb::ui
