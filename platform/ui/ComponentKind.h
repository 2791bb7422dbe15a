#pragma once

#include <QString>

#include <optional>

namespace zeb::ui {

// The kinds of component, by the class names the form designs use.
enum class ComponentKind {
    Form,
    Panel,
    GroupBox,
    ScrollBox,
    Label,
    DBText,
    Edit,
    MaskedEdit,
    Memo,
    DateEdit,
    DBEdit,
    DBMemo,
    DBDateEdit,
    DBGrid,
    PageControl,
    TabSheet,
    Button,
    SpeedButton,
    RadioButton,
    MainMenu,
    MenuItem,
    DBNavigator,
    LookupButton,
};

QString KindName(ComponentKind kind);
std::optional<ComponentKind> KindFromName(const QString& name);
// Whether a component of kind parent can hold one of kind child: containers
// hold controls, a page control its tab sheets, menus their items, and a
// form also its main menu.
bool CanHold(ComponentKind parent, ComponentKind child);

} // namespace zeb::ui
