/*
 * Queries read the latest writing, so text drawn over earlier text wins; with nothing written they
 * give an empty string, the current font colour or 0.
 */
#include "Canvas.h"

namespace zeb::ui {

void Canvas::FillRect(const Rect&) {
    background_ = Brush.color;
    writings_.clear();
}

void Canvas::TextOut(int x, int y, const QString& text) {
    // Font is copied in, so changing it later leaves earlier writings as they were.
    writings_.push_back({x, y, text, Font});
}

QString Canvas::Text() const {
    return writings_.empty() ? QString() : writings_.back().text;
}

Color Canvas::TextColor() const {
    return writings_.empty() ? Font.color : writings_.back().font.color;
}

int Canvas::TextX() const {
    return writings_.empty() ? 0 : writings_.back().x - cell_.left;
}

int Canvas::TextY() const {
    return writings_.empty() ? 0 : writings_.back().y - cell_.top;
}

} // namespace zeb::ui
