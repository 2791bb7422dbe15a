#pragma once

#include <QChar>

namespace zeb::ui {

// Keys that type no character (a typed character goes through KeyPress).
enum class Key { Up, Down, Left, Right, Home, End, Insert, Delete, BackTab, CtrlDelete };

// Characters with a meaning of their own when typed.
inline constexpr QChar kBackspace = QChar(8);
inline constexpr QChar kTab = QChar(9);
inline constexpr QChar kEnter = QChar(13);
inline constexpr QChar kEscape = QChar(27);

// How the focus reached a control: an edit selects its whole text unless it
// was clicked.
enum class FocusCause { Code, Tab, Click };

} // namespace zeb::ui
