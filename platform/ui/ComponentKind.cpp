/*
 * Converts component kinds to and from their design names, and holds the placement rules that
 * Component::SetParent enforces.
 */
#include "ComponentKind.h"

#include <array>

namespace zeb::ui {

namespace {

// Linked to the enum by position: DBGrid has value 13 and must stay at index 13. A new kind needs
// its name at the same place here and the array size raised.
constexpr std::array<const char*, 23> kNames{
    "Form",        "Panel",      "GroupBox",    "ScrollBox",   "Label",        "DBText",
    "Edit",        "MaskedEdit", "Memo",        "DateEdit",    "DBEdit",       "DBMemo",
    "DBDateEdit",  "DBGrid",     "PageControl", "TabSheet",    "Button",       "SpeedButton",
    "RadioButton", "MainMenu",   "MenuItem",    "DBNavigator", "LookupButton",
};

} // namespace

QString KindName(ComponentKind kind) {
    return QLatin1String(kNames[std::size_t(kind)]);
}

std::optional<ComponentKind> KindFromName(const QString& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // Case matters here, unlike in component names: "dbgrid" gives nullopt.
        if (name == QLatin1String(kNames[i]))
            return ComponentKind(i);
    }
    return std::nullopt;
}

bool CanHold(ComponentKind parent, ComponentKind child) {
    // Defined by exclusion, so a new kind counts as an ordinary control, accepted by every
    // container below, unless it is added to this list.
    const bool control = child != ComponentKind::Form && child != ComponentKind::TabSheet &&
                         child != ComponentKind::MainMenu && child != ComponentKind::MenuItem;
    switch (parent) {
    case ComponentKind::Form:
        return control || child == ComponentKind::MainMenu;
    case ComponentKind::Panel:
    case ComponentKind::GroupBox:
    case ComponentKind::ScrollBox:
    case ComponentKind::TabSheet:
        return control;
    case ComponentKind::PageControl:
        return child == ComponentKind::TabSheet;
    case ComponentKind::MainMenu:
    case ComponentKind::MenuItem:
        return child == ComponentKind::MenuItem;
    // The remaining kinds are leaves; a new container needs its own case or SetParent will refuse
    // its children.
    default:
        return false;
    }
}

} // namespace zeb::ui
