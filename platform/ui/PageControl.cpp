/*
 * Keeps one sheet active among the children and moves the focus out of a sheet before it is left.
 * A tab click passes through the reachability, focus and OnChanging checks, then uses the same
 * switch as code does. Adding or removing sheets adjusts the active one, so it is null only while
 * there are no sheets or after code sets it so.
 */
#include "PageControl.h"

#include "Form.h"
#include "TabSheet.h"

#include "core/Error.h"

namespace zeb::ui {

PageControl::PageControl(Form& owner, const QString& name)
    : Component(owner, name) {
    SetDefaultTabStop(true);
}

std::vector<TabSheet*> PageControl::Pages() const {
    std::vector<TabSheet*> pages;
    for (Component* child : Children())
        pages.push_back(static_cast<TabSheet*>(child));
    return pages;
}

int PageControl::ActivePageIndex() const {
    return activePage_ ? activePage_->PageIndex() : -1;
}

void PageControl::CheckPage(const TabSheet& page) const {
    if (page.Parent() != this)
        throw Error(QStringLiteral("A página '%1' não pertence a '%2'.").arg(page.Name(), Name()));
}

void PageControl::SetActivePage(TabSheet* page) {
    if (page)
        CheckPage(*page);
    if (page == activePage_)
        return;
    Component* focused = Owner().ActiveControl();
    if (activePage_ && focused && focused->Focused() && activePage_->Contains(*focused) &&
        CanFocus()) {
        SetFocus();
        // Handlers run by the focus change may have sent the focus elsewhere; the old page then
        // stays active.
        if (!Focused())
            return;
    }
    activePage_ = page;
    Notify(Property::ActivePage);
}

bool PageControl::ClickTab(TabSheet& page) {
    CheckPage(page);
    if (!Reachable() || !page.Enabled() || !page.TabVisible())
        return false;
    // Comes before the same-page test, so clicking the active tab still focuses the page control.
    if (!FocusByClick())
        return false;
    if (&page == activePage_)
        return true;
    bool allow = true;
    Raise(OnChanging, *this, allow);
    if (!allow)
        return false;
    SetActivePage(&page);
    Raise(OnChange, *this);
    return true;
}

bool PageControl::ShowsChild(const Component& child) const {
    return &child == static_cast<const Component*>(activePage_);
}

void PageControl::ChildAdded(Component& child) {
    if (!activePage_) {
        activePage_ = static_cast<TabSheet*>(&child);
        Notify(Property::ActivePage);
    }
}

void PageControl::ChildRemoved(Component& child) {
    if (activePage_ != &child)
        return;
    // Falls back to the first sheet, not the neighbour, and counts on the removed one having left
    // Children() already.
    activePage_ = Children().empty() ? nullptr : static_cast<TabSheet*>(Children().front());
    Notify(Property::ActivePage);
}

} // namespace zeb::ui
