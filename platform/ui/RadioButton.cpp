/*
 * Unchecks the sibling radio buttons when one becomes checked.
 */
#include "RadioButton.h"

namespace zeb::ui {

void RadioButton::SetChecked(bool checked) {
    if (checked_ == checked)
        return;
    checked_ = checked;
    if (checked_ && Parent()) {
        for (Component* sibling : Parent()->Children()) {
            if (sibling != this && sibling->Kind() == ComponentKind::RadioButton)
                static_cast<RadioButton*>(sibling)->SetChecked(false);
        }
    }
    Notify(Property::Checked);
    if (checked_)
        Raise(OnClick, *this);
}

bool RadioButton::Click() {
    if (!Reachable() || !FocusByClick())
        return false;
    // Clicking a checked button succeeds without running OnClick again.
    SetChecked(true);
    return true;
}

} // namespace zeb::ui
