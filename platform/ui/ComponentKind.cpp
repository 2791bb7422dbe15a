#include "ComponentKind.h"

#include <array>

namespace zeb::ui {

namespace {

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
        if (name == QLatin1String(kNames[i]))
            return ComponentKind(i);
    }
    return std::nullopt;
}

} // namespace zeb::ui
