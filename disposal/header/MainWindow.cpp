/*
 * Falls back to the screen itself, so callers always get a form.
 */
#include "MainWindow.h"

#include "ui/Application.h"

namespace header {

zeb::ui::Form& MainWindow(zeb::ui::Form& screen) {
    zeb::ui::Form* main = screen.App().MainForm();
    return main ? *main : screen;
}

} // namespace header
