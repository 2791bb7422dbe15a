#pragma once

namespace zeb::ui {

enum class FormStyle { Normal, MDIChild };
enum class WindowState { Normal, Minimized, Maximized };
// What closing does, as the close handler leaves it.
enum class CloseAction { None, Hide, Free, Minimize };
enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

} // namespace zeb::ui
