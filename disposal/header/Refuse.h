#pragma once

#include <QString>

namespace zeb::ui {
class Component;
}

namespace header {

// A failed check: the focus goes to control (when it can take it), then the
// message shows in the error box and the action ends silently.
[[noreturn]] void Refuse(zeb::ui::Component& control, const QString& message);

} // namespace header
