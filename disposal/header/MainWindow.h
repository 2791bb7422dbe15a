#pragma once

namespace zeb::ui {
class Form;
}

namespace header {

// The application's main window, over which the busy animation shows; the
// screen itself when the application has none.
zeb::ui::Form& MainWindow(zeb::ui::Form& screen);

} // namespace header
