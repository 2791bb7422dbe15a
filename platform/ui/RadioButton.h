#pragma once

#include "ui/Component.h"

namespace zeb::ui {

// One choice of a group: the radio buttons under the same parent. Becoming
// checked (by a click or by code) unchecks the others and runs OnClick.
class RadioButton : public Component {
public:
    RadioButton(Form& owner, const QString& name)
        : Component(owner, name) {
        SetDefaultTabStop(true);
    }

    ComponentKind Kind() const override { return ComponentKind::RadioButton; }
    bool Focusable() const override { return true; }

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    bool Click() override;

private:
    bool checked_ = false;
};

} // namespace zeb::ui
