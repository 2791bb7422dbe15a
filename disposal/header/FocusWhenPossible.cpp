/*
 * Asks the control first, so one that cannot take the focus is skipped silently.
 */
#include "FocusWhenPossible.h"

#include "ui/Component.h"

namespace header {

void FocusWhenPossible(zeb::ui::Component& control) {
    if (control.CanFocus())
        control.SetFocus();
}

} // namespace header
