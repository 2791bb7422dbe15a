/*
 * Names two cursor shapes and gives each a short constant.
 */
#pragma once

namespace zeb::ui {

enum class Cursor { Default, HourGlass };

inline constexpr Cursor crDefault = Cursor::Default;
inline constexpr Cursor crHourGlass = Cursor::HourGlass;

} // namespace zeb::ui
