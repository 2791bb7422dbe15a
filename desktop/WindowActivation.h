#pragma once

class QWidget;

namespace zeb::desktop {

// Gives the activation back to window's top-level window when a dialog or
// box that closed left no window active, as happens without a window manager
// (Xvfb): keys would otherwise reach no widget.
void RestoreActivation(QWidget* window);

} // namespace zeb::desktop
