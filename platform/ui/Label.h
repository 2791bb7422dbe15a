#pragma once

#include "ui/Component.h"

namespace zeb::ui {

// A caption on the form; FocusControl names the control it labels.
class Label : public Component {
public:
    Label(Form& owner, const QString& name)
        : Component(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::Label; }

    Component* FocusControl() const { return focusControl_; }
    void SetFocusControl(Component* control) { focusControl_ = control; }

private:
    Component* focusControl_ = nullptr;
};

} // namespace zeb::ui
