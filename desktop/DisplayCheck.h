#pragma once

namespace zeb::desktop {

// Whether the window system can be reached: an explicit platform other than
// X11 or Wayland (offscreen, vnc, …), a Wayland display, or an X display whose
// local socket exists (a remote X display is taken on trust).
bool HasDisplay();

} // namespace zeb::desktop
