/*
 * Gives a tab sheet's place within its page control and its tab's visibility.
 */
#include "TabSheet.h"

#include "PageControl.h"

#include <algorithm>

namespace zeb::ui {

// The cast is unchecked, so a parent must be a PageControl; without a parent the result is null.
PageControl* TabSheet::GetPageControl() const {
    return static_cast<PageControl*>(Parent());
}

int TabSheet::PageIndex() const {
    if (!Parent())
        return -1;
    const auto& pages = Parent()->Children();
    return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TabSheet::SetTabVisible(bool visible) {
    if (tabVisible_ == visible)
        return;
    tabVisible_ = visible;
    Notify(Property::TabVisible);
}

} // namespace zeb::ui
