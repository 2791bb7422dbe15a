#pragma once

namespace zeb::ui {

enum class Bevel { None, Lowered, Raised };

} // namespace zeb::ui
