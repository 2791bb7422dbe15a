#pragma once

#include "ui/Color.h"
#include "ui/Font.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace zeb::desktop {

QColor ToQColor(ui::Color color);
// base with the style of font (bold, italic, underline); the colour is not a
// QFont's and goes through ToQColor.
QFont ToQFont(const ui::Font& font, const QFont& base);
// Fills the widget's background with the colour in every state (a disabled
// control keeps its colour, as on the platform).
void FillBackground(QWidget& widget, ui::Color color);
// The classic desktop scheme the screens were designed on: button-face
// windows, white fields, navy selection.
QPalette ClassicPalette();
// The font the designs' positions assume (8-point sans serif).
QFont DesignFont();

} // namespace zeb::desktop
