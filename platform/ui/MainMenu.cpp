/*
 * Finds the menu item for a shortcut by a depth-first walk, and passes item changes on to
 * OnChange.
 */
#include "MainMenu.h"

#include "MenuItem.h"
#include "ShortCut.h"

namespace zeb::ui {

namespace {

MenuItem* FindIn(const Component& parent, const ShortCut& shortCut) {
    for (Component* child : parent.Children()) {
        auto* item = static_cast<MenuItem*>(child);
        // Skipping an item skips its whole submenu too, so nothing below a disabled or hidden
        // parent is found.
        if (!item->Enabled() || !item->Visible())
            continue;
        if (item->GetShortCut() == shortCut)
            return item;
        // With duplicate shortcuts the first in menu order wins.
        if (MenuItem* below = FindIn(*item, shortCut))
            return below;
    }
    return nullptr;
}

} // namespace

MainMenu::MainMenu(Form& owner, const QString& name)
    : Component(owner, name) {}

MenuItem* MainMenu::FindShortCut(const ShortCut& shortCut) const {
    return shortCut.IsNone() ? nullptr : FindIn(*this, shortCut);
}

void MainMenu::ItemChanged(MenuItem& item, bool rebuild) {
    Raise(OnChange, *this, &item, rebuild);
}

} // namespace zeb::ui
