#pragma once

#include <QString>

namespace zeb::desktop {

// A caption as shown where "&" marks nothing: single "&" dropped, "&&" kept as "&".
QString WithoutAccelerator(const QString& caption);

} // namespace zeb::desktop
