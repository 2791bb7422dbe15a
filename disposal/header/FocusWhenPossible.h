#pragma once

namespace zeb::ui {
class Component;
}

namespace header {

// Puts the focus on control when it can take it: a check that fails while
// its control is out of reach (the form page hidden) still shows its message.
void FocusWhenPossible(zeb::ui::Component& control);

} // namespace header
