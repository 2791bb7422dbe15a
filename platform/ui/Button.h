#pragma once

#include "ui/Component.h"

namespace zeb::ui {

// A push button: clicking it takes the focus when it is a tab stop, then
// runs OnClick.
class Button : public Component {
public:
    Button(Form& owner, const QString& name)
        : Component(owner, name) {
        SetDefaultTabStop(true);
    }

    ComponentKind Kind() const override { return ComponentKind::Button; }
    bool Focusable() const override { return true; }

protected:
    bool FocusesOnClick() const override { return TabStop(); }
};

} // namespace zeb::ui
