#pragma once

namespace zeb::ui {

// How a control sits in its parent; laying it out is the renderer's work.
enum class Align { None, Top, Bottom, Left, Right, Client };

} // namespace zeb::ui
