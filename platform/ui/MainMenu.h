#pragma once

#include "ui/Component.h"

#include <functional>

namespace zeb::ui {

class MenuItem;
class ShortCut;

// A form's menu bar; its children are the top-level MenuItems.
class MainMenu : public Component {
public:
    // item is the item whose caption, enabled, visible or checked state
    // changed; rebuild is true when the menu's layout changed (visibility).
    using ChangeEvent = std::function<void(MainMenu& sender, MenuItem* item, bool rebuild)>;

    MainMenu(Form& owner, const QString& name);

    ComponentKind Kind() const override { return ComponentKind::MainMenu; }

    // The enabled, visible item (under enabled, visible parents) with this
    // shortcut, or nullptr.
    MenuItem* FindShortCut(const ShortCut& shortCut) const;

    ChangeEvent OnChange;

private:
    friend class MenuItem;
    void ItemChanged(MenuItem& item, bool rebuild);
};

} // namespace zeb::ui
