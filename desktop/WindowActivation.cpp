/*
 * Reactivates a top-level window only while the application has no active one; a null or hidden
 * window is ignored.
 */
#include "WindowActivation.h"

#include <QApplication>
#include <QWidget>

namespace zeb::desktop {

void RestoreActivation(QWidget* window) {
    if (window && !QApplication::activeWindow() && window->window()->isVisible())
        window->window()->activateWindow();
}

} // namespace zeb::desktop
